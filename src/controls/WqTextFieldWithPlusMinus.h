#pragma once

#include "controls/WqTextFieldRoundCorner.h"

class QPushButton;

// A WqTextFieldRoundCorner with a minus button at its left end and a plus button at its
// right end: white squares (height - 4) points on a side, 2 points in from the edges, placed
// again on every resize; the text runs between them. The buttons change nothing by
// themselves: the field's user connects to their clicked().
class WqTextFieldWithPlusMinus : public WqTextFieldRoundCorner
{
    Q_OBJECT

public:
    static constexpr int kButtonInset = 2;
    static constexpr int kTitleSize = 15;

    explicit WqTextFieldWithPlusMinus(QWidget *parent = nullptr);

    QPushButton *btnPlus() const { return m_btnPlus; }
    QPushButton *btnMinus() const { return m_btnMinus; }

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    QPushButton *makeButton(const char *title, const char *tooltip);
    void initSubView();

    QPushButton *m_btnPlus;
    QPushButton *m_btnMinus;
};
