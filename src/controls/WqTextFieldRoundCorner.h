#pragma once

#include <QLineEdit>

// A text field with a square border two points wide inside its bounds: colorWhite while
// the field is enabled, colorLightGray while it is not, drawn only while it is bordered.
// While the user edits it in the active window a focus ring in the palette's highlight
// colour runs along the border. The background is the palette's Base colour, so a panel
// makes it clear or dark grey through the palette.
class WqTextFieldRoundCorner : public QLineEdit
{
    Q_OBJECT

public:
    static constexpr int kBorderWidth = 2;

    explicit WqTextFieldRoundCorner(QWidget *parent = nullptr);

    bool isBordered() const { return m_bordered; }
    void setBordered(bool bordered);
    // It holds the keyboard focus in the active window.
    bool isBeingEdited() const;

protected:
    void paintEvent(QPaintEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void drawSquare(QPainter *painter, const QColor &color) const;

    bool m_bordered = true;
};
