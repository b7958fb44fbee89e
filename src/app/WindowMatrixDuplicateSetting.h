#pragma once

#include <QString>
#include <QWidget>

class QLineEdit;
class QPushButton;
class WindowMatrixDuplicateSettingDelegate;
class WqWatermarkView;

// The window that asks for the rows and columns of a grid of copies of the selected
// objects, and says how many the canvas makes at most. Apply hands the window to its
// delegate, which has the grid made on its canvas (duplicateSelectedObjects); the window
// stays open with what was typed. Its opener makes it on first use and keeps it; closing
// only hides it.
class WindowMatrixDuplicateSetting : public QWidget
{
    Q_OBJECT

public:
    explicit WindowMatrixDuplicateSetting(QWidget *parent = nullptr);


    WindowMatrixDuplicateSettingDelegate *delegateSetting() const { return m_delegateSetting; }
    void setDelegateSetting(WindowMatrixDuplicateSettingDelegate *delegate) { m_delegateSetting = delegate; }
    QLineEdit *textFieldRows() const { return m_textFieldRows; }
    QLineEdit *textFieldCols() const { return m_textFieldCols; }
    QPushButton *buttonApply() const { return m_buttonApply; }

    // The numbers typed, read by gridCount.
    qint64 rows() const;
    qint64 cols() const;
    // A field's number as a string's integer value reads it (blanks skipped, an optional
    // sign, the leading digits; 0 without them), held to the canvas's largest grid.
    // Numbers below 1 stay as they are: the canvas makes no copies for them.
    static qint64 gridCount(const QString &text);
    // The grid of rows() by cols() copies of each selected object of the canvas, text and
    // image objects alike; nothing when none is selected.
    void duplicateSelectedObjects(WqWatermarkView &canvas) const;

    // Apply's action: only the Apply button reaches the delegate.
    void controlValueChanged(QObject *sender);

private:
    void windowDidLoad();

    WindowMatrixDuplicateSettingDelegate *m_delegateSetting = nullptr;
    QLineEdit *m_textFieldRows = nullptr;
    QLineEdit *m_textFieldCols = nullptr;
    QPushButton *m_buttonApply = nullptr;
};
