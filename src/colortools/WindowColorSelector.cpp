/*
 * Builds the palette window and keeps its toolbar, tile strip and preview in step. A change in the
 * strip comes back through the delegate method, which passes the colours to the preview and
 * revalidates the toolbar, so the toolbar commands act on the strip and leave the preview to
 * follow. initSubView creates the two child views on its first call and lays them out again on
 * each later resize of the content view.
 */
#include "colortools/WindowColorSelector.h"

#include "colortools/HnGradientColorElementSelectorView.h"
#include "colortools/HnGradientColorView.h"
#include "colortools/WindowColorSelectorDelegate.h"
#include "controls/ImageResources.h"
#include "controls/LayerBorderWidget.h"
#include "controls/WidgetFrame.h"
#include "imaging/ImageMethods.h"
#include "platform/Localization.h"
#include "records/AppGlobals.h"

#include <QAction>
#include <QEvent>
#include <QPixmap>
#include <QToolBar>

namespace {

const QString kAddColor = QStringLiteral("AddColor");
const QString kClear = QStringLiteral("Clear");
const QString kRandomColors = QStringLiteral("RandomColors");
const QString kApply = QStringLiteral("Apply");
constexpr int kItemSide = 30;
const char *const kTwoColorsTip = "You should to add at least two colors for making gradient color";

QString pictureName(const QString &identifier)
{
    if (identifier == kAddColor)
        return QStringLiteral("plus-50.png");
    if (identifier == kClear)
        return QStringLiteral("delete.png");
    if (identifier == kRandomColors)
        return QStringLiteral("WaterDrop.png");
    return QStringLiteral("Correct.png");
}

} // namespace

WindowColorSelector::WindowColorSelector(QWidget *parent) : QMainWindow(parent)
{
    windowDidLoad();
}

void WindowColorSelector::windowDidLoad()
{
    setWindowTitle(QStringLiteral("Gradient Color Palette"));
    setMinimumSize(kMinimumWidth, kMinimumHeight);
    resize(480, 240);
    // Keeps away QMainWindow's own context menu, through which the user could hide the toolbar.
    setContextMenuPolicy(Qt::NoContextMenu);
    m_contentView = new QWidget(this);
    QPalette black = m_contentView->palette();
    black.setColor(QPalette::Window, Qt::black);
    m_contentView->setPalette(black);
    m_contentView->setAutoFillBackground(true);
    setCentralWidget(m_contentView);
    // The toolbar must exist before the strip is filled, because the strip's reports revalidate
    // its items. It is not validated while being made, since validation reads the strip's tile
    // count.
    makeToolbar();
    initSubView();
    m_contentView->installEventFilter(this);
    validateToolbarItems();
}

void WindowColorSelector::makeToolbar()
{
    m_toolbar = addToolBar(Localization::text("Gradient Colors"));
    m_toolbar->setMovable(false);
    m_toolbar->setFloatable(false);
    m_toolbar->setIconSize(QSize(20, 20));
    const std::pair<QString, const char *> items[] = {
        {kAddColor, "Add Color"}, {kClear, "Clear"}, {kRandomColors, "Random Colors"}, {kApply, "Apply"}};
    for (const auto &[identifier, label] : items) {
        QAction *item = m_toolbar->addAction(Localization::text(label));
        // The object name carries the identifier. Lookup, validation and command dispatch all
        // compare it, so the translated label plays no part in them.
        item->setObjectName(identifier);
        connect(item, &QAction::triggered, this, [this, item] { toolbarItemClicked(item); });
    }
}

void WindowColorSelector::showWindow()
{
    show();
    raise();
    activateWindow();
}

QAction *WindowColorSelector::toolbarItem(const QString &identifier) const
{
    const QList<QAction *> items = m_toolbar->actions();
    for (QAction *item : items) {
        if (item->objectName() == identifier)
            return item;
    }
    return nullptr;
}

void WindowColorSelector::toolbarItemClicked(QAction *item)
{
    // This method is public and can be called with a disabled item, so the rule is checked again
    // here.
    if (!validateToolbarItem(item))
        return;
    const QString identifier = item->objectName();
    if (identifier == kAddColor)
        m_viewColorSelector->addRandomColor();
    else if (identifier == kClear)
        m_viewColorSelector->clearColors();
    else if (identifier == kRandomColors)
        m_viewColorSelector->randomAllColors();
    else if (identifier == kApply)
        apply();
}

bool WindowColorSelector::validateToolbarItem(QAction *item)
{
    const QString identifier = item->objectName();
    const qsizetype tiles = m_viewColorSelector->arrayColorsView().size();
    // With one tile, Clear and RandomColors are enabled but Apply is not, since its delegate is
    // promised at least two colours. An unknown identifier is refused before its size, picture or
    // tooltip is touched.
    bool enabled = false;
    if (identifier == kAddColor)
        enabled = true;
    else if (identifier == kClear || identifier == kRandomColors)
        enabled = tiles >= 1;
    else if (identifier == kApply)
        enabled = tiles > 1;
    else
        return false;
    if (QWidget *button = m_toolbar->widgetForAction(item))
        button->setFixedSize(kItemSide, kItemSide);
    // The picture is tinted once; later validations, which follow every colour change, find the
    // icon already set.
    if (item->icon().isNull()) {
        const QImage white =
            ImageMethods::imageTintedWithColor(ImageResources::imageNamed(pictureName(identifier), QSize(kItemSide, kItemSide) * 2), RgbaColor::white());
        item->setIcon(QIcon(QPixmap::fromImage(white)));
    }
    if (identifier == kAddColor || identifier == kApply)
        item->setToolTip(QString::fromLatin1(kTwoColorsTip));
    return enabled;
}

void WindowColorSelector::validateToolbarItems()
{
    const QList<QAction *> items = m_toolbar->actions();
    for (QAction *item : items)
        item->setEnabled(validateToolbarItem(item));
}

void WindowColorSelector::HnGradientColorElementSelectorViewDelegateColorChanged(const QList<RgbaColor> &colors)
{
    if (m_gradientColorPreview != nullptr)
        m_gradientColorPreview->setArrayColors(colors);
    if (m_toolbar != nullptr)
        validateToolbarItems();
}

bool WindowColorSelector::eventFilter(QObject *watched, QEvent *event)
{
    // The event is not consumed here, so the content view still gets its own resize.
    if (watched == m_contentView && event->type() == QEvent::Resize)
        initSubView();
    return QMainWindow::eventFilter(watched, event);
}

// The strip takes the upper half and one point more, so that it overlaps the preview by
// a point and the two borders meet in one line.
void WindowColorSelector::initSubView()
{
    const double w = m_contentView->width();
    const double h = m_contentView->height();
    if (m_viewColorSelector == nullptr) {
        m_viewColorSelector = new HnGradientColorElementSelectorView(m_contentView);
        // The delegate is set before the strip gets any colours, so that the preview and the
        // toolbar hear of the first ones.
        m_viewColorSelector->setDelegate(this);
        new LayerBorderWidget(m_viewColorSelector, colorDimGray(), 1.0);
    }
    // For h = 200 the strip spans 99 to 200 and the preview 0 to 100, which gives the shared
    // point.
    WidgetFrame::setFrame(m_viewColorSelector, QRectF(0, h - (h * 0.5 + 1), w, h * 0.5 + 1));
    if (m_gradientColorPreview == nullptr) {
        m_gradientColorPreview = new HnGradientColorView(m_contentView);
        new LayerBorderWidget(m_gradientColorPreview, colorDimGray(), 1.0);
        WidgetFrame::setFrame(m_gradientColorPreview, QRectF(0, 0, w, h * 0.5));
        // The preview's default colours become the first tiles. m_gradientColorPreview must
        // already be assigned, since the strip reports back during this call.
        m_viewColorSelector->setArrayColors(m_gradientColorPreview->arrayColors());
    }
    WidgetFrame::setFrame(m_gradientColorPreview, QRectF(0, 0, w, h * 0.5));
}

// The window stays open with its tiles; only the colour panel goes, and only if one of
// this palette's tiles still holds it.
void WindowColorSelector::apply()
{
    // Only toolbarItemClicked leads here, and its check ensures more than one tile. The colours
    // are read from the tiles because the strip's arrayColors does not follow later edits.
    const QList<RgbaColor> colors = m_viewColorSelector->tileColors();
    if (m_delegateColorSelector != nullptr)
        m_delegateColorSelector->WindowColorSelectorDelegateApply(colors);
    m_viewColorSelector->removeColorPanel();
}
