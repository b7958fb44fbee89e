/*
 * Builds the main window's toolbar and keeps it in step with the program's state. Construction
 * creates the items in display order, registers each in m_items by its identifier, and only then
 * applies the stored or default hidden set, because hiding looks the items up there. Clicks leave
 * as signals, and state comes back through applyState, whose helpers change items by identifier
 * and pass over hidden ones. The embedded views are reached through their own pointers, so they
 * are updated even while their items are hidden.
 */
#include "app/MainToolbar.h"

#include "canvas/DragDropImageView.h"
#include "canvas/ViewItemHost.h"
#include "controls/ColorWell.h"
#include "controls/ControlFont.h"
#include "controls/EToolbarItem.h"
#include "controls/ImageResources.h"
#include "controls/SegmentedControl.h"
#include "controls/TavSlider.h"
#include "controls/WqDragDropView.h"
#include "imaging/ImageMethods.h"
#include "platform/Localization.h"
#include "records/CollageBoardSetting.h"

#include <QGraphicsOpacityEffect>
#include <QMainWindow>
#include <QMenu>
#include <QSettings>
#include <QStyle>
#include <QToolBar>
#include <QToolButton>

namespace {

// The stored value is a list of item identifiers. Changing this key, or an identifier, makes
// earlier choices of the user go unnoticed.
const QString kHiddenItemsKey = QStringLiteral("MainToolbar/hiddenItems");
// Shown only on the user's request, so that the rest fits a window of the smallest width
// also when the counted labels grow ("Remove 12 Images", "Export 12 Images"): the board
// commands for many cells (the window shows one), Clear Board, which the File menu holds
// too, the grid of copies, underline and the output-setting window, which holds nothing.
const QStringList kHiddenByDefault{QStringLiteral("MatrixDuplicate"), QStringLiteral("Underline"),
                                   QStringLiteral("clearFile"),       QStringLiteral("OutputSetting"),
                                   QStringLiteral("SelectAll"),       QStringLiteral("UnselectAll"),
                                   QStringLiteral("Invert"),          QStringLiteral("OutputType")};
const QSize kIconSize(24, 24);
constexpr int kLabelSize = 10;
// Used for the picture of a disabled icon; the embedded views are dimmed separately, through
// setWidgetOpacity.
constexpr double kDisabledIconOpacity = 0.35;
const QSize kZoomSliderSize(80, 25);
const QSize kTextAlignSize(160, 40);
const QSize kOutputTypeSize(120, 40);
// The platform's green, which marks the icon of an object waiting to be placed.
const RgbaColor kAddingGreen(52.0 / 255.0, 199.0 / 255.0, 89.0 / 255.0, 1.0);

// A disabled icon is the artwork faded: the style's grey would hardly differ from the
// white artwork on the dark toolbar.
QIcon tintedIcon(const QString &imageName, const std::optional<RgbaColor> &tint)
{
    // The artwork is requested at twice the icon size, 48 by 48 for a 24 by 24 icon, which leaves
    // pixels to spare on a high-density screen.
    const QImage image =
        ImageMethods::imageTintedWithColor(ImageResources::imageNamed(imageName, kIconSize * 2), tint);
    QIcon icon(QPixmap::fromImage(image));
    // Giving the icon its own Disabled pixmap keeps Qt from asking the style to generate a grey
    // one.
    icon.addPixmap(QPixmap::fromImage(ImageMethods::imageWithAlpha(image, kDisabledIconOpacity)), QIcon::Disabled);
    return icon;
}

// Sets the opacity of a whole widget. The effect is made on the first call and reused afterwards,
// as applyState comes here on every refresh. A widget holds one graphics effect and owns it, so an
// effect of another kind would be deleted and replaced here.
void setWidgetOpacity(QWidget *widget, double opacity)
{
    auto *effect = qobject_cast<QGraphicsOpacityEffect *>(widget->graphicsEffect());
    if (effect == nullptr) {
        effect = new QGraphicsOpacityEffect(widget);
        widget->setGraphicsEffect(effect);
    }
    effect->setOpacity(opacity);
}

// "One" when the count is 1, else "many" with the count, both looked up first.
QString countedLabel(int count, const char *one, const char *many)
{
    // Zero takes the plural form: with "Clear %1 Objects" a count of 0 reads "Clear 0 Objects", 1
    // takes the other text, and 12 reads "Clear 12 Objects".
    if (count == 1)
        return Localization::text(one).arg(1);
    return Localization::text(many).arg(count);
}

} // namespace

// The order of the last three calls matters: restoreHiddenItems finds its items in m_items, which
// makeItems fills. The labels and enabled states set here are provisional until the window calls
// applyState for the first time.
MainToolbar::MainToolbar(QMainWindow *window, WqDragDropViewDelegate *importDelegate)
    : QObject(window), m_importDelegate(importDelegate)
{
    m_toolbar = window->addToolBar(Localization::text("Toolbar"));
    // QMainWindow's saveState and restoreState recognise a toolbar by its object name, so the name
    // should stay stable.
    m_toolbar->setObjectName(QStringLiteral("MainToolbar"));
    m_toolbar->setMovable(false);
    m_toolbar->setIconSize(kIconSize);
    m_toolbar->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    // Small labels, so every item fits the smallest window.
    m_toolbar->setFont(ControlFont::ofSize(kLabelSize));
    // Without this policy the signal below would not be sent, and a right click would bring up the
    // main window's own menu for hiding whole toolbars.
    m_toolbar->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(m_toolbar, &QWidget::customContextMenuRequested, this, [this](const QPoint &pos) {
        QMenu *menu = customizeMenu();
        // A new menu is built for every right click and popup returns at once, so the menu deletes
        // itself on closing; otherwise the old ones would pile up as children of the toolbar.
        menu->setAttribute(Qt::WA_DeleteOnClose);
        menu->popup(m_toolbar->mapToGlobal(pos));
    });
    makeItems();
    lightenOverflowButton();
    restoreHiddenItems();
}

// The style draws the chevron of the items that do not fit in a dark colour, which the
// dark toolbar hides; without it the last items (Export among them) seem gone.
void MainToolbar::lightenOverflowButton()
{
    // The name is the one Qt gives its internal extension button. If no such child is found, the
    // style's own chevron stays.
    auto *overflow = m_toolbar->findChild<QToolButton *>(QStringLiteral("qt_toolbar_ext_button"));
    if (overflow == nullptr)
        return;
    const QIcon chevron = m_toolbar->style()->standardIcon(QStyle::SP_ToolBarHorizontalExtensionButton, nullptr, m_toolbar);
    // The chevron is drawn into an image so that it can be tinted; 16 by 16 stands in when the
    // button reports no valid icon size.
    const QImage drawn = chevron.pixmap(overflow->iconSize().isValid() ? overflow->iconSize() : QSize(16, 16)).toImage();
    overflow->setIcon(QIcon(QPixmap::fromImage(ImageMethods::imageTintedWithColor(drawn, RgbaColor::white()))));
}

// The context menu and the stored hidden list are both built by walking this list, and both use
// the looked-up item directly. Every identifier here must therefore have been created by
// makeItems, and a new item must be added in both places to be offered to the user and remembered.
QStringList MainToolbar::itemIdentifiers()
{
    return {QStringLiteral("importFile"),      QStringLiteral("RemoveFile"),  QStringLiteral("Templates"),
            QStringLiteral("AddText"),         QStringLiteral("AddImage"),    QStringLiteral("MatrixDuplicate"),
            QStringLiteral("ClearText"),       QStringLiteral("SaveProject"), QStringLiteral("Undo"),
            QStringLiteral("Redo"),            QStringLiteral("TextAlign"),   QStringLiteral("GradientColor"),
            QStringLiteral("TextColor"),       QStringLiteral("Font"),        QStringLiteral("Underline"),
            QStringLiteral("clearFile"),       QStringLiteral("OutputSetting"), QStringLiteral("SelectAll"),
            QStringLiteral("UnselectAll"),     QStringLiteral("Invert"),      QStringLiteral("Preview"),
            QStringLiteral("Zoom"),            QStringLiteral("OutputType"),  QStringLiteral("saveTo")};
}

// The calls run in display order, since each one appends to the toolbar; keep them in the order of
// itemIdentifiers. makeTextViews and makeZoomAndOutputViews each add several neighbouring items.
void MainToolbar::makeItems()
{
    makeImportView();
    addImageItem(QStringLiteral("RemoveFile"), "Remove", QStringLiteral("delete.png"));
    addImageItem(QStringLiteral("Templates"), "Templates", QStringLiteral("Template.png"));
    addImageItem(QStringLiteral("AddText"), "Add Text", QStringLiteral("AddText.png"));
    addImageItem(QStringLiteral("AddImage"), "Add Image", QStringLiteral("AddImage.png"));
    addImageItem(QStringLiteral("MatrixDuplicate"), "Duplicate", QStringLiteral("MatrixDuplicate.png"))
        ->setToolTip(Localization::text("Duplicate object(s) as a  marix "));
    // The count in this label is only a starting text; applyLabels replaces it with the number of
    // selected objects.
    addImageItem(QStringLiteral("ClearText"), "Clear 0 Objects", QStringLiteral("delete.png"));
    addImageItem(QStringLiteral("SaveProject"), "Save Design", QStringLiteral("SaveProject.png"));
    addSmallItem(QStringLiteral("Undo"), "Undo", QStringLiteral("Undo.png"));
    addSmallItem(QStringLiteral("Redo"), "Redo", QStringLiteral("Redo.png"));
    makeTextViews();
    addImageItem(QStringLiteral("clearFile"), "Clear Board", QStringLiteral("delete.png"));
    addImageItem(QStringLiteral("OutputSetting"), "Settings", QStringLiteral("settings-50.png"));
    addSmallItem(QStringLiteral("SelectAll"), "Select All", QStringLiteral("Select.png"));
    addSmallItem(QStringLiteral("UnselectAll"), "Unselect All", QStringLiteral("Unselect.png"));
    addSmallItem(QStringLiteral("Invert"), "Invert", QStringLiteral("DeselectMore.png"));
    addSmallItem(QStringLiteral("Preview"), "Preview", QStringLiteral("Compare.png"));
    makeZoomAndOutputViews();
    makeSaveView();
}

// Creates a button item, tints its artwork white and registers it. The label is the key passed to
// Localization::text, while the identifier is captured by value, so the click signal carries it
// long after this call has returned. The item is returned so that a caller can adjust its tooltip
// or icon.
EToolbarItem *MainToolbar::addImageItem(const QString &identifier, const char *label, const QString &imageName)
{
    auto *item = new EToolbarItem(identifier, m_toolbar);
    item->setLabel(Localization::text(label));
    item->setIcon(tintedIcon(imageName, RgbaColor::white()));
    connect(item, &QAction::triggered, this, [this, identifier] { Q_EMIT itemClicked(identifier); });
    m_toolbar->addAction(item);
    m_items.insert(identifier, item);
    return item;
}

// The small commands show their icon alone and name themselves in the tooltip.
void MainToolbar::addSmallItem(const QString &identifier, const char *label, const QString &imageName)
{
    EToolbarItem *item = addImageItem(identifier, label, imageName);
    item->setToolTip(item->label());
    // The toolbar creates the button when the action is added, so this must come after
    // addImageItem. The style set here overrides the toolbar's text-under-icon style for this one
    // button.
    if (auto *button = qobject_cast<QToolButton *>(m_toolbar->widgetForAction(item)))
        button->setToolButtonStyle(Qt::ToolButtonIconOnly);
}

// The counterpart of addImageItem for an item that shows a widget. No icon is set, as the view
// draws itself, and registering it in m_items lets labels, enabling and hiding work the same for
// both kinds. Callers give the view its size first.
EToolbarItem *MainToolbar::addViewItem(const QString &identifier, const char *label, QWidget *view)
{
    EToolbarItem *item = EToolbarItem::withView(identifier, view, m_toolbar);
    item->setLabel(Localization::text(label));
    connect(item, &QAction::triggered, this, [this, identifier] { Q_EMIT itemClicked(identifier); });
    m_toolbar->addAction(item);
    m_items.insert(identifier, item);
    return item;
}

void MainToolbar::makeImportView()
{
    m_viewImportFile = new WqDragDropView;
    m_viewImportFile->resize(kIconSide, kIconSide);
    m_viewImportFile->setAllowDrop(true);
    m_viewImportFile->setImageBackground(
        ImageResources::imageNamed(QStringLiteral("ArrowDown.png"), QSize(kIconSide, kIconSide)));
    m_viewImportFile->setToolTip(Localization::text("You can also drag  images or folders on here"));
    m_viewImportFile->setDelegate(m_importDelegate);
    // A click on the view goes out as importViewClicked, while dropped files bypass the signals
    // and go to the delegate.
    connect(m_viewImportFile, &WqDragDropView::clicked, this, &MainToolbar::importViewClicked);
    addViewItem(QStringLiteral("importFile"), "Import", m_viewImportFile);
}

// The export icon refuses drops and starts no drag: the desktop does not tell a program
// which folder a dragged file landed in, so a drag out could not choose the export's folder.
void MainToolbar::makeSaveView()
{
    m_viewSave = new DragDropImageView(QRectF(0, 0, kIconSide, kIconSide));
    m_viewSave->setAllowDrop(false);
    m_viewSave->setAllowDrag(false);
    m_viewSave->setImage(ImageResources::imageNamed(QStringLiteral("ArrowUp.png"), QSize(kIconSide, kIconSide)));
    connect(m_viewSave, &ViewItem::clickGesture, this, [this] { Q_EMIT exportViewClicked(); });
    // addViewItem takes a QWidget and the icon is a ViewItem, so it enters the toolbar inside a
    // host widget of the same size. The host's transparent background lets the toolbar show behind
    // the icon.
    m_viewSaveHost = new ViewItemHost(m_viewSave);
    m_viewSaveHost->resize(kIconSide, kIconSide);
    m_viewSaveHost->setStyleSheet(QStringLiteral("background: transparent"));
    m_viewSaveHost->setToolTip(Localization::text("You can also drag this icon out to save the result"));
    addViewItem(QStringLiteral("saveTo"), "Export", m_viewSaveHost);
}

void MainToolbar::makeTextViews()
{
    // The segment's index leaves unchanged in textAlignChanged, so the order of these images fixes
    // the numbers: left is 0, centre 1, right 2 and justify 3.
    m_segmentedTextAlign = new SegmentedControl({QStringLiteral("align_left_50.png"), QStringLiteral("align_center_50.png"),
                                                 QStringLiteral("align_right_50.png"),
                                                 QStringLiteral("align_justify_50.png")});
    m_segmentedTextAlign->resize(kTextAlignSize);
    connect(m_segmentedTextAlign, &SegmentedControl::segmentChanged, this, &MainToolbar::textAlignChanged);
    addViewItem(QStringLiteral("TextAlign"), "Align", m_segmentedTextAlign);

    // addImageItem has just given this item a white tint; the second icon replaces it with artwork
    // requested without any tint.
    addImageItem(QStringLiteral("GradientColor"), "Gradient", QStringLiteral("GradientColor.png"))
        ->setIcon(tintedIcon(QStringLiteral("GradientColor.png"), std::nullopt));

    m_colorWellText = new ColorWell;
    m_colorWellText->resize(kIconSide, kIconSide);
    connect(m_colorWellText, &ColorWell::colorChanged, this, &MainToolbar::textColorChanged);
    addViewItem(QStringLiteral("TextColor"), "Color", m_colorWellText);

    addImageItem(QStringLiteral("Font"), "Font", QStringLiteral("Font.png"))
        ->setToolTip(Localization::text("You should to double click the text object then select some or all of its "
                                        "charaters,and this item will be available"));
    addImageItem(QStringLiteral("Underline"), "Underline", QStringLiteral("delete.png"));
}

void MainToolbar::makeZoomAndOutputViews()
{
    m_sliderZoomCanvas = new TavSlider;
    m_sliderZoomCanvas->resize(kZoomSliderSize);
    m_sliderZoomCanvas->setMinValue(kMinZoom);
    m_sliderZoomCanvas->setMaxValue(kMaxZoom);
    // The window multiplies the visible size by this value, so 1.0 makes the document exactly fill
    // the view and the maximum of 5.0 makes it five times as wide and as high.
    m_sliderZoomCanvas->setDoubleValue(kMinZoom);
    m_sliderZoomCanvas->setContinuous(false);
    m_sliderZoomCanvas->setToolTip(Localization::text("Zoom canvas"));
    connect(m_sliderZoomCanvas, &TavSlider::triggered, this, &MainToolbar::zoomChanged);
    addViewItem(QStringLiteral("Zoom"), "Zoom", m_sliderZoomCanvas);

    m_segmentedControlOutputType = new SegmentedControl(
        {QStringLiteral("GroupSpritesWithFrame.png"), QStringLiteral("GroupSprites.png"),
         QStringLiteral("IndependentSprites.png")});
    m_segmentedControlOutputType->resize(kOutputTypeSize);
    // The enum value serves directly as the segment index, and the window casts the index back to
    // OutputType, so images and enumerators must keep the same order. The segment is chosen before
    // the signal is connected, so this first choice emits no outputTypeChanged.
    m_segmentedControlOutputType->setSelectedSegment(OutputTypeIndependentImage);
    connect(m_segmentedControlOutputType, &SegmentedControl::segmentChanged, this, [this](int segment) {
        showSwapRGBSliderLabel();
        Q_EMIT outputTypeChanged(segment);
    });
    addViewItem(QStringLiteral("OutputType"), "Output type", m_segmentedControlOutputType);
    // Must follow addViewItem, because the label is set through the item's entry in m_items. It
    // also gives the control its first tooltip.
    showSwapRGBSliderLabel();
}

EToolbarItem *MainToolbar::item(const QString &identifier) const
{
    return m_items.value(identifier, nullptr);
}

// isVisible is the action's own flag, not a test of what is on the screen: an item pushed behind
// the overflow chevron still counts as shown.
EToolbarItem *MainToolbar::visibleItem(const QString &identifier) const
{
    EToolbarItem *found = item(identifier);
    return found != nullptr && found->isVisible() ? found : nullptr;
}

// An unknown identifier changes nothing and writes nothing. Otherwise the setting is stored at
// once, so no separate save is needed on exit.
void MainToolbar::setItemShown(const QString &identifier, bool shown)
{
    EToolbarItem *found = item(identifier);
    if (found == nullptr)
        return;
    found->setVisible(shown);
    storeHiddenItems();
}

QMenu *MainToolbar::customizeMenu()
{
    // The toolbar is the parent, so a menu its caller has not deleted goes with the toolbar at the
    // latest.
    auto *menu = new QMenu(m_toolbar);
    for (const QString &identifier : itemIdentifiers()) {
        EToolbarItem *found = item(identifier);
        QAction *choice = menu->addAction(found->text().isEmpty() ? found->iconText() : found->text());
        choice->setCheckable(true);
        // The check mark is set before the connection is made; the other way round, merely
        // building the menu would call setItemShown and write the settings.
        choice->setChecked(found->isVisible());
        connect(choice, &QAction::toggled, this, [this, identifier](bool shown) { setItemShown(identifier, shown); });
    }
    return menu;
}

void MainToolbar::restoreHiddenItems()
{
    // The defaults apply only while nothing is stored. Once the user has changed any item, the
    // stored list replaces them entirely instead of being merged with them.
    const QStringList hidden = QSettings().value(kHiddenItemsKey, kHiddenByDefault).toStringList();
    for (const QString &identifier : hidden) {
        // Stored identifiers without a matching item are skipped. The items are hidden directly
        // and not through setItemShown, which would write the list back; a user who has changed
        // nothing thus keeps following kHiddenByDefault.
        if (EToolbarItem *found = item(identifier))
            found->setVisible(false);
    }
}

// Rebuilds the list from the items' present visibility, so the stored value is complete after
// every change and does not depend on the earlier one.
void MainToolbar::storeHiddenItems() const
{
    QStringList hidden;
    for (const QString &identifier : itemIdentifiers()) {
        if (!item(identifier)->isVisible())
            hidden.append(identifier);
    }
    QSettings().setValue(kHiddenItemsKey, hidden);
}

// Shadows nothing on the item itself: a hidden or unknown identifier is passed over, and an item
// that is shown again takes its state from the next applyState.
void MainToolbar::setEnabled(const QString &identifier, bool enabled)
{
    if (EToolbarItem *found = visibleItem(identifier))
        found->setEnabled(enabled);
}

void MainToolbar::setLabel(const QString &identifier, const QString &label)
{
    if (EToolbarItem *found = visibleItem(identifier))
        found->setLabel(label);
}

// Each condition is computed from the state alone, so repeated calls with the same state give the
// same toolbar. For example, with two files selected in the list but no cell, the output type is
// enabled, while the adding commands, and export unless something is running, are disabled.
void MainToolbar::applyState(const ToolbarState &state)
{
    const bool cell = state.hasCell;
    const bool text = state.textSelected();
    setEnabled(QStringLiteral("RemoveFile"), state.selectedFiles > 0 && state.canRemove());
    setEnabled(QStringLiteral("Templates"), cell);
    setEnabled(QStringLiteral("AddText"), cell);
    setEnabled(QStringLiteral("AddImage"), cell);
    setEnabled(QStringLiteral("MatrixDuplicate"), cell && state.selectedObjects > 0);
    setEnabled(QStringLiteral("ClearText"), cell && state.selectedObjects > 0 && state.canRemove());
    setEnabled(QStringLiteral("SaveProject"), cell && state.objects > 0);
    setEnabled(QStringLiteral("Undo"), cell && state.canUndo);
    setEnabled(QStringLiteral("Redo"), cell && state.canRedo);
    setEnabled(QStringLiteral("TextAlign"), text);
    setEnabled(QStringLiteral("GradientColor"), text);
    setEnabled(QStringLiteral("TextColor"), text);
    // Asks for selected characters inside an object; selecting the text object as a whole is not
    // enough.
    setEnabled(QStringLiteral("Font"), cell && state.objectsWithSelectedCharacters > 0);
    setEnabled(QStringLiteral("Underline"), text);
    setEnabled(QStringLiteral("clearFile"), cell && state.canRemove());
    for (const char *identifier : {"OutputSetting", "SelectAll", "UnselectAll", "Invert", "Preview"})
        setEnabled(QString::fromLatin1(identifier), cell);
    // The zoom slider works whatever is selected: zooming changes nothing in the design.
    setEnabled(QStringLiteral("OutputType"), state.selectedFiles > 0);
    // The stop button must be reachable whenever an operation runs, also while the
    // first import of a session has not made a cell yet.
    setEnabled(QStringLiteral("saveTo"), state.busy || (cell && state.selectedFiles > 0));

    // The embedded views are set apart from their items, whose setEnabled calls above do nothing
    // while hidden. Opacity is applied as well, so that the disabled state can be seen on controls
    // that draw themselves.
    m_segmentedTextAlign->setEnabled(text);
    m_colorWellText->setEnabled(text);
    setWidgetOpacity(m_colorWellText, text ? 1.0 : kDimmedOpacity);
    m_segmentedControlOutputType->setEnabled(state.selectedFiles > 0);
    setWidgetOpacity(m_segmentedControlOutputType, state.selectedFiles > 0 ? 1.0 : kOutputTypeDimmedOpacity);
    applyLabels(state);
    applySaveView(state);
    applyAddingIcons(state);
}

void MainToolbar::applyLabels(const ToolbarState &state)
{
    // This label keeps its count at zero, "Clear 0 Objects", whereas the one below drops it: no
    // files give "Remove", one gives "Remove 1 Image" and three give "Remove 3 Images".
    setLabel(QStringLiteral("ClearText"), countedLabel(state.selectedObjects, "Clear %1 Object", "Clear %1 Objects"));
    setLabel(QStringLiteral("RemoveFile"), state.selectedFiles == 0
                                               ? Localization::text("Remove")
                                               : countedLabel(state.selectedFiles, "Remove %1 Image",
                                                              "Remove %1 Images"));
}

// One icon serves for both exporting and stopping. A running operation takes precedence in picture
// and label, whatever is selected, and the icon is then fully opaque even with no file selected.
void MainToolbar::applySaveView(const ToolbarState &state)
{
    m_viewSave->setOpacity(state.selectedFiles > 0 || state.busy ? 1.0 : kDimmedOpacity);
    const QString imageName = state.busy ? QStringLiteral("Cancel.png") : QStringLiteral("ArrowUp.png");
    m_viewSave->setImage(ImageResources::imageNamed(imageName, QSize(kIconSide, kIconSide)));
    if (state.busy)
        setLabel(QStringLiteral("saveTo"), QStringLiteral("Cancel"));
    else if (state.selectedFiles == 0)
        setLabel(QStringLiteral("saveTo"), Localization::text("Export"));
    else
        setLabel(QStringLiteral("saveTo"), countedLabel(state.selectedFiles, "Export %1 Image", "Export %1 Images"));
}

// The icons are drawn afresh on each refresh, so leaving the adding mode needs no separate reset:
// the next state without the flag gives the white icon.
void MainToolbar::applyAddingIcons(const ToolbarState &state)
{
    if (EToolbarItem *found = visibleItem(QStringLiteral("AddText")))
        found->setIcon(tintedIcon(QStringLiteral("AddText.png"), state.addingText ? kAddingGreen : RgbaColor::white()));
    if (EToolbarItem *found = visibleItem(QStringLiteral("AddImage")))
        found->setIcon(
            tintedIcon(QStringLiteral("AddImage.png"), state.addingImage ? kAddingGreen : RgbaColor::white()));
}

void MainToolbar::showSwapRGBSliderLabel()
{
    // With no segment selected, or an index beyond either list, the label and tooltip stay as they
    // were. Both lists are indexed by segment, so they must follow the order of the segments.
    const int segment = m_segmentedControlOutputType->selectedSegment();
    const QStringList names = CollageBoardSetting::getOutputTypeNameList();
    const QStringList comments = CollageBoardSetting::getOutputTypeNameCommentList();
    if (segment < 0 || segment >= names.size() || segment >= comments.size())
        return;
    setLabel(QStringLiteral("OutputType"), names.at(segment));
    m_segmentedControlOutputType->setToolTip(comments.at(segment));
}
