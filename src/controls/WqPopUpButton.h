#pragma once

#include <QColor>
#include <QComboBox>

// A flat pop-up button: it shows the chosen item's title without a bezel, in the item's
// own colour and alignment, with the arrow at its right end. Items, choice and signals are
// QComboBox's.
class WqPopUpButton : public QComboBox
{
    Q_OBJECT

public:
    explicit WqPopUpButton(QWidget *parent = nullptr);

    // The title of one item as the button and the list show it.
    void setItemTitle(int index, const QString &title, const QColor &color, Qt::Alignment alignment);
    // A square outline one point wide along the bounds; an invalid colour draws none.
    QColor borderColor() const { return m_borderColor; }
    void setBorderColor(const QColor &color);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QRect arrowRect() const;
    QColor titleColor() const;
    Qt::Alignment titleAlignment() const;

    QColor m_borderColor;
};
