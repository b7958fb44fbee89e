#pragma once

#include "app/ToolbarState.h"
#include "controls/CurrentMouseEvent.h"
#include "platform/RgbaColor.h"

#include <QHash>
#include <QObject>
#include <QStringList>

class ColorWell;
class DragDropImageView;
class EToolbarItem;
class QMainWindow;
class QMenu;
class QToolBar;
class SegmentedControl;
class TavSlider;
class ViewItemHost;
class WqDragDropView;
class WqDragDropViewDelegate;

// The main window's toolbar: every command of the program as an EToolbarItem with its
// identifier, image, tooltip and label, six of them showing views of their own (the
// import and export icons, the alignment and output-type segments, the text colour well
// and the zoom slider). The user hides and shows items from the toolbar's context
// menu; the choice is kept in the settings and a hidden item neither shows nor reacts.
//
// The toolbar decides nothing itself: the window reads the interface state once per
// change and hands it to applyState, which sets every item's enabled state, label and
// image from it. Clicks go out as itemClicked with the item's identifier; the views'
// own actions as the signals below.
class MainToolbar : public QObject
{
    Q_OBJECT

public:
    static constexpr int kIconSide = 30;
    static constexpr double kDimmedOpacity = 0.5;
    static constexpr double kOutputTypeDimmedOpacity = 0.6;
    static constexpr double kMinZoom = 1.0;
    static constexpr double kMaxZoom = 5.0;

    // Drops on the import icon go to the delegate, which must outlive the toolbar.
    MainToolbar(QMainWindow *window, WqDragDropViewDelegate *importDelegate);

    // Every identifier, in the toolbar's order.
    static QStringList itemIdentifiers();

    QToolBar *toolbar() const { return m_toolbar; }
    // The item with the identifier, shown or not; null for an unknown identifier.
    EToolbarItem *item(const QString &identifier) const;
    // The item while it is shown; null while it is hidden.
    EToolbarItem *visibleItem(const QString &identifier) const;
    // Shows or hides the item and keeps the choice for the next start.
    void setItemShown(const QString &identifier, bool shown);
    // The context menu's choices: one checkable entry per item. Owned by the caller.
    QMenu *customizeMenu();

    // Sets every item, label and view from the state, in one pass.
    void applyState(const ToolbarState &state);
    // The output-type item names the chosen type, and its control explains it.
    void showSwapRGBSliderLabel();

    WqDragDropView *viewImportFile() const { return m_viewImportFile; }
    DragDropImageView *viewSave() const { return m_viewSave; }
    ViewItemHost *viewSaveHost() const { return m_viewSaveHost; }
    SegmentedControl *segmentedTextAlign() const { return m_segmentedTextAlign; }
    ColorWell *colorWellText() const { return m_colorWellText; }
    TavSlider *sliderZoomCanvas() const { return m_sliderZoomCanvas; }
    SegmentedControl *segmentedControlOutputType() const { return m_segmentedControlOutputType; }

Q_SIGNALS:
    void itemClicked(const QString &identifier);
    void importViewClicked();
    void exportViewClicked();
    void textAlignChanged(int segment);
    void textColorChanged(const RgbaColor &color, CurrentMouseEvent event);
    void zoomChanged(double zoom);
    void outputTypeChanged(int segment);

private:
    void makeItems();
    void lightenOverflowButton();
    EToolbarItem *addImageItem(const QString &identifier, const char *label, const QString &imageName);
    void addSmallItem(const QString &identifier, const char *label, const QString &imageName);
    EToolbarItem *addViewItem(const QString &identifier, const char *label, QWidget *view);
    void makeImportView();
    void makeSaveView();
    void makeTextViews();
    void makeZoomAndOutputViews();
    void restoreHiddenItems();
    void storeHiddenItems() const;
    void setEnabled(const QString &identifier, bool enabled);
    void setLabel(const QString &identifier, const QString &label);
    void applyLabels(const ToolbarState &state);
    void applySaveView(const ToolbarState &state);
    // The add icons are green while the canvas waits for the click that places a new
    // object of their kind, white otherwise.
    void applyAddingIcons(const ToolbarState &state);

    WqDragDropViewDelegate *m_importDelegate;
    QToolBar *m_toolbar = nullptr;
    QHash<QString, EToolbarItem *> m_items;
    WqDragDropView *m_viewImportFile = nullptr;
    DragDropImageView *m_viewSave = nullptr;
    ViewItemHost *m_viewSaveHost = nullptr;
    SegmentedControl *m_segmentedTextAlign = nullptr;
    ColorWell *m_colorWellText = nullptr;
    TavSlider *m_sliderZoomCanvas = nullptr;
    SegmentedControl *m_segmentedControlOutputType = nullptr;
};
