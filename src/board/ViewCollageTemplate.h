#pragma once

#include "board/BoardAutoLayout.h"
#include "panels/PanelView.h"
#include "records/CollageBoardSetting.h"

class QLabel;
class QPushButton;
class ViewCollageTemplateDelegate;
class WqTextFieldRoundCorner;

// The collage layout panel: two fields for the width-to-height ratio of the cells and two
// buttons that start the automatic layout of the board's selected cells, as a grid of equal
// cells (mode 0) or as a fill of the design panel (mode 1). The buttons count the selected
// cells in their titles, and every control is disabled while none is selected.
//
// The ratio fields keep digits and points and go into the panel's record (sizeSmallImageWH)
// however their editing ends. A click first ends any editing, so the ratio being typed
// counts, then hands the record and the mode to the delegate, but only when the ratio is
// one the layout accepts: a refused ratio reaches no one, and the field at fault says why.
class ViewCollageTemplate : public PanelView
{
    Q_OBJECT

public:
    static constexpr int kDocumentHeight = 1000;

    explicit ViewCollageTemplate(QWidget *parent = nullptr);
    ~ViewCollageTemplate() override;

    ViewCollageTemplateDelegate *delegate() const { return m_delegate; }
    void setDelegate(ViewCollageTemplateDelegate *delegate) { m_delegate = delegate; }

    const CollageBoardSetting &collageBoardSetting() const { return m_collageBoardSetting; }
    // Takes a copy; the fields show it at the next refresh.
    void setCollageBoardSetting(const CollageBoardSetting &collageBoardSetting)
    {
        m_collageBoardSetting = collageBoardSetting;
    }

    // The number of the board's selected cells, handed in whenever the selection changes;
    // the panel keeps no cells, so a cell the board deletes is never held here.
    qsizetype arrayObjectsCount() const { return m_arrayObjectsCount; }
    void setArrayObjects(qsizetype selectedCellCount);

    QLabel *textFieldWidthImageTitle() const { return m_textFieldWidthImageTitle; }
    WqTextFieldRoundCorner *textFieldWidthImage() const { return m_textFieldWidthImage; }
    QLabel *textFieldHeightImageTitle() const { return m_textFieldHeightImageTitle; }
    WqTextFieldRoundCorner *textFieldHeightImage() const { return m_textFieldHeightImage; }
    QPushButton *btnRelayerPropartion() const { return m_btnRelayerPropartion; }
    QPushButton *btnRelayerFullFill() const { return m_btnRelayerFullFill; }

protected:
    void initSubView() override;

private:
    QPushButton *makeButton(const char *tooltipEnglish, BoardAutoLayout::LayerMode layerMode);
    void showUIText();
    void ratioCommitted();
    void buttonClicked(BoardAutoLayout::LayerMode layerMode);
    void showRefusedRatio(const BoardAutoLayout::SmallImageRatio &ratio);
    void showReasonAt(WqTextFieldRoundCorner *field, const QString &reason);

    CollageBoardSetting m_collageBoardSetting;
    qsizetype m_arrayObjectsCount = 0;
    ViewCollageTemplateDelegate *m_delegate = nullptr;

    QLabel *m_textFieldWidthImageTitle;
    WqTextFieldRoundCorner *m_textFieldWidthImage;
    QLabel *m_textFieldHeightImageTitle;
    WqTextFieldRoundCorner *m_textFieldHeightImage;
    QPushButton *m_btnRelayerPropartion;
    QPushButton *m_btnRelayerFullFill;
};
