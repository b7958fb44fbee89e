/*
 * Joins the main window's toolbar, menus, thumbnail list, board and side panels, and carries each
 * user action to the object that performs it. Chosen or dropped images go through the import into
 * the list, and one of them is loaded into the board's first cell, whose canvas holds the design
 * being edited. Import and clearing share one runner, whose busy state shifts the layout and turns
 * the export icon into a stop button. After a change, enableSliders collects a fresh
 * interfaceState for the toolbar and menus. Child views are placed by hand, starting from
 * initSubView.
 */
#include "app/MainWindowController.h"

#include "app/ArtBoardScrollView.h"
#include "app/ExportCommand.h"
#include "app/WindowMatrixDuplicateSetting.h"
#include "app/ImportFileDialog.h"
#include "app/TemplateLibrary.h"
#include "board/TavViewCollageBoard.h"
#include "board/TavViewCrop.h"
#include "board/ViewCollageBoardSetting.h"
#include "app/TextStylingCommands.h"
#include "canvas/WqWatermarkView.h"
#include "controls/EToolbarItem.h"
#include "controls/LayerBorderWidget.h"
#include "controls/TavSlider.h"
#include "controls/WidgetFrame.h"
#include "controls/WqProgressIndicator.h"
#include "framework/VoAppBaseInfo.h"
#include "framework/widgets/VoImageListView.h"
#include "framework/widgets/VoSplitView.h"
#include "panels/TavViewWatermarkInfo.h"
#include "panels/ViewImageSetting.h"
#include "panels/ViewTextPropertySetting.h"
#include "platform/MainThread.h"
#include "records/TavWatermarkTextProperty.h"
#include "platform/Localization.h"
#include "platform/Log.h"
#include "records/AppGlobals.h"
#include "undo/HnUndoManager.h"

#include <QEvent>
#include <QHash>
#include <QTabWidget>
#include <QToolBar>

#include <cmath>

namespace {

constexpr double kBorderWidth = 2.0;

// Guards the divisions in fittedBoardFrame: a zero height would make the ratio infinite, and a
// size that is not a number would spread into every coordinate of the frame.
bool isFinitePositive(const QSizeF &size)
{
    return std::isfinite(size.width()) && std::isfinite(size.height()) && size.width() > 0.0 && size.height() > 0.0;
}

// A 2-point colorDimGray border round a scroll view, inside its bounds. A plain frame
// takes the colour of the view's foreground role: window text for the list, text for a
// graphics view, which would otherwise be framed in the theme's text colour.
void frameScrollView(QFrame *view)
{
    view->setFrameStyle(QFrame::Box | QFrame::Plain);
    view->setLineWidth(int(kBorderWidth));
    QPalette framed = view->palette();
    framed.setColor(QPalette::WindowText, colorDimGray().toQColor());
    framed.setColor(view->foregroundRole(), colorDimGray().toQColor());
    view->setPalette(framed);
}

} // namespace

// The toolbar and views are made before anything is connected, because connectImport needs the
// thumbnail list and the first layout reads the zoom slider. The closing initSubView and
// enableSliders bring the geometry, toolbar and menus to the state of an empty window.
MainWindowController::MainWindowController(VoAppBaseInfo &appBaseInfo, const QString &title, QWidget *parent)
    : QMainWindow(parent),
      m_appBaseInfo(appBaseInfo),
      m_imageImport(m_runner),
      m_mainMenu(menuBar()),
      m_exportCommand(std::make_unique<ExportCommand>(*this, appBaseInfo)),
      m_auxiliaryWindows(this, this),
      m_templateLibrary(std::make_unique<TemplateLibrary>(this, [this] { return currentCanvas(); }))
{
    setWindowTitle(title);
    setMinimumSize(kMinimumWidth, kMinimumHeight);
    makeToolbar();
    makeViews();
    connectToolbar();
    connectEditMenu();
    connectImport();
    connect(m_templateLibrary.get(), &TemplateLibrary::applied, this, &MainWindowController::enableSliders);
    connect(&m_fullImageLoader, &FullImageLoader::loaded, this, &MainWindowController::fullImageLoaded);
    // A failed load is logged and passed on as a signal; the board is not touched, so the image
    // shown before stays.
    connect(&m_fullImageLoader, &FullImageLoader::failed, this, [this](const QString &path, const QString &reason) {
        qCWarning(lcOrvalen) << "Cannot show" << path << "as the current image:" << reason;
        Q_EMIT fullImageFailed(path, reason);
    });
    resize(kMinimumWidth, 760);
    initSubView();
    enableSliders();
}

MainWindowController::~MainWindowController()
{
    // The runner serves its work's hand-overs until the work ends; by then nothing may
    // lay out views whose owner is going.
    m_contentView->removeEventFilter(this);
    m_viewScrollBaseView->removeEventFilter(this);
    m_viewTabBaseView->removeEventFilter(this);
    // Connections to this window last until its QObject base is destroyed, which happens after its
    // members are gone. A signal sent by the runner or the import while they are being destroyed
    // would otherwise reach handlers that use those members.
    disconnect(&m_runner, nullptr, this, nullptr);
    disconnect(&m_imageImport, nullptr, this, nullptr);
    // The cells go with the scroll view, perhaps before the Output tab that names them.
    m_tavViewArtBoard->setDelegateTavViewCollageBoard(nullptr);
    m_viewImageSetting->setArrayObjects({});
    m_viewTextPropertySetting->setDelegate(nullptr);
}

// Returns the largest rectangle with the canvas's proportions that fits the design area, centred
// in it. A 4000 by 3000 canvas in an 800 by 800 area has the ratio 1.33, which is at least the
// area's 1, so the board takes the full width and becomes 800 by 600 at (0, 100). A 1000 by 2000
// canvas in an 800 by 600 area takes the full height instead and becomes 300 by 600 at (250, 0).
QRectF MainWindowController::fittedBoardFrame(const QSizeF &canvasSize, const QSizeF &designSize)
{
    // An area without a usable size, as may occur before the first layout, gives no ratio to fit
    // into. Negative sides are raised to zero: -5 by 300 becomes 0 by 300.
    if (!isFinitePositive(designSize))
        return QRectF(QPointF(0, 0), designSize.expandedTo(QSizeF(0, 0)));
    // Without a usable canvas size there are no proportions to keep, so the board fills the area.
    if (!isFinitePositive(canvasSize))
        return QRectF(QPointF(0, 0), designSize);
    const double ratio = canvasSize.width() / canvasSize.height();
    QSizeF board;
    // Equal ratios may take either branch, as both then yield the whole area.
    if (ratio >= designSize.width() / designSize.height())
        board = QSizeF(designSize.width(), designSize.width() / ratio);
    else
        board = QSizeF(ratio * designSize.height(), designSize.height());
    return QRectF(QPointF((designSize.width() - board.width()) * 0.5, (designSize.height() - board.height()) * 0.5),
                  board);
}

void MainWindowController::makeToolbar()
{
    m_mainToolbar = new MainToolbar(this, this);
    // The function runs when a styling command asks for the canvases, not now, so it sees the
    // cells of that moment. It also lets the commands be made before m_tavViewArtBoard exists.
    m_textStylingCommands = new TextStylingCommands(
        [this] {
            QList<WqWatermarkView *> canvases;
            for (TavViewCrop *cell : m_tavViewArtBoard->arrayObjects())
                canvases.append(cell->viewWatermark());
            return canvases;
        },
        this);
    // Makes the window the owner, so the commands are deleted with it.
    m_textStylingCommands->setParent(this);
}

void MainWindowController::connectToolbar()
{
    connect(m_mainToolbar, &MainToolbar::itemClicked, this, &MainWindowController::toolbarItemClicked);
    connect(m_mainToolbar, &MainToolbar::importViewClicked, this, &MainWindowController::importFile);
    connect(m_mainToolbar, &MainToolbar::exportViewClicked, this, &MainWindowController::handleClickExportView);
    connect(m_mainToolbar, &MainToolbar::zoomChanged, this, &MainWindowController::zoomChanged);
    connect(m_mainToolbar, &MainToolbar::outputTypeChanged, this, &MainWindowController::outputTypeChanged);
    // The refresh follows the styling call, so the toolbar and menus, undo included, are set from
    // the state after the change.
    connect(m_mainToolbar, &MainToolbar::textAlignChanged, this, [this](int segment) {
        m_textStylingCommands->setSelectedTextAlignment(segment);
        enableSliders();
    });
    // The signal also carries a mouse event; the lambda takes the colour alone, as Qt lets a
    // receiver accept fewer arguments.
    connect(m_mainToolbar, &MainToolbar::textColorChanged, this,
            [this](const RgbaColor &color) { m_textStylingCommands->setSelectedTextColor(color); });
}

// The menu items call the same methods as the matching toolbar items, so checks such as the
// refusal to remove objects during an operation belong in those methods, not in the connections.
void MainWindowController::connectEditMenu()
{
    connect(m_mainMenu.menuItemClear(), &QAction::triggered, this, &MainWindowController::clearFile);
    connect(m_mainMenu.menuItemUndo(), &QAction::triggered, this, &MainWindowController::undo);
    connect(m_mainMenu.menuItemRedo(), &QAction::triggered, this, &MainWindowController::redo);
    connect(m_mainMenu.menuItemCopy(), &QAction::triggered, this, &MainWindowController::copySelectedObjects);
    connect(m_mainMenu.menuItemPaste(), &QAction::triggered, this, &MainWindowController::pasteObjects);
    connect(m_mainMenu.menuItemDelete(), &QAction::triggered, this, &MainWindowController::removeSelectedObjects);
}

void MainWindowController::makeViews()
{
    m_contentView = new QWidget;
    QPalette black = m_contentView->palette();
    black.setColor(QPalette::Window, Qt::black);
    m_contentView->setPalette(black);
    m_contentView->setAutoFillBackground(true);
    setCentralWidget(m_contentView);
    // The child views have no Qt layout; eventFilter watches for resizes of this widget and of the
    // two column base views and places their contents.
    m_contentView->installEventFilter(this);

    m_progressProcessing = new WqProgressIndicator(m_contentView);
    // The bar runs from 0 to 1: import progress is divided down to this range and clearing reports
    // its fraction in it.
    m_progressProcessing->setMinValue(0.0);
    m_progressProcessing->setMaxValue(1.0);
    m_progressProcessing->setDoubleValue(0.0);

    m_viewImageThumbnailList = new VoImageListView;
    frameScrollView(m_viewImageThumbnailList);
    m_viewImageThumbnailList->setDelegate(this);

    m_viewScrollBaseView = new QWidget;
    m_scrollArtBoardContainer = new ArtBoardScrollView(m_viewScrollBaseView);
    frameScrollView(m_scrollArtBoardContainer);
    m_tavViewArtBoard = new TavViewCollageBoard;
    m_tavViewArtBoard->setDelegateTavViewCollageBoard(this);
    // viewPanelDesign belongs to the scroll view made just above. The board is placed inside it,
    // so its frame is in the coordinates of that panel.
    viewPanelDesign()->addSubview(m_tavViewArtBoard);
    // This panel stays hidden here, but its setting is in use: fullImageLoaded writes the size of
    // the new image into it and passes it on from there to the board.
    m_viewCollageBoardSetting = new ViewCollageBoardSetting(m_contentView);
    m_viewCollageBoardSetting->hide();
    m_viewScrollBaseView->installEventFilter(this);

    m_viewTabBaseView = new QWidget;
    m_tabPanelView = new QTabWidget(m_viewTabBaseView);
    m_viewTextPropertySetting = new ViewTextPropertySetting;
    m_viewTextPropertySetting->setDelegate(this);
    m_viewImageSetting = new ViewImageSetting;
    // The editor is wired to the Output tab's view, which must already exist.
    makeWatermarkEditor();
    m_tabPanelView->addTab(m_viewTextPropertySetting, Localization::text("Properties"));
    m_tabPanelView->addTab(m_viewImageSetting, Localization::text("   Output  "));
    new LayerBorderWidget(m_viewTabBaseView, colorDimGray(), kBorderWidth);
    m_viewTabBaseView->installEventFilter(this);

    m_splitViewMain = new VoSplitView(m_contentView);
    // The order of these three calls gives the column numbers used by the stretch factors below
    // and by setSizes in initSubView: list 0, board 1, tabs 2.
    m_splitViewMain->addWidget(m_viewImageThumbnailList);
    m_splitViewMain->addWidget(m_viewScrollBaseView);
    m_splitViewMain->addWidget(m_viewTabBaseView);
    // The side columns keep their width when the window changes size; the tab view is
    // 200 points wide whatever its column's width.
    m_splitViewMain->setStretchFactor(0, 0);
    m_splitViewMain->setStretchFactor(1, 1);
    m_splitViewMain->setStretchFactor(2, 0);
    connect(m_splitViewMain, &QSplitter::splitterMoved, this, [this] {
        qCDebug(lcOrvalen) << "splitViewDidResizeSubviews";
        initSubView();
    });
    // The bar lies under the split view, which uncovers it while busy.
    m_progressProcessing->stackUnder(m_splitViewMain);
}

// The editor works on a copy of the first selected cell's record, so its edits reach the
// cells only through the Output tab, which carries them into every selected cell.
void MainWindowController::makeWatermarkEditor()
{
    auto *editor = new TavViewWatermarkInfo;
    editor->setDelegate(m_viewImageSetting);
    // The tab hands its record to this function whenever the editor is to show one; the copy has a
    // shared pointer of its own, so the editor can keep it beyond the call.
    m_viewImageSetting->setViewWatermarkPropertySetting(editor, [editor](const TavWatermarkTextProperty &record) {
        editor->setTavWatermarkTextProperty(std::make_shared<TavWatermarkTextProperty>(record.copy()));
    });
}

TavViewWatermarkInfo *MainWindowController::viewWatermarkPropertySetting() const
{
    // The tab holds the editor under a more general type; the cast gives null should another kind
    // of widget be set there.
    return qobject_cast<TavViewWatermarkInfo *>(m_viewImageSetting->viewWatermarkPropertySetting());
}

void MainWindowController::connectImport()
{
    // Sent when work begins and when it ends, so the same two calls uncover and cover the progress
    // bar and switch the export icon to a stop button and back.
    connect(&m_runner, &OperationRunner::busyChanged, this, [this] {
        initSubView();
        enableSliders();
    });
    connect(&m_imageImport, &ImageImport::progressChanged, this, &MainWindowController::importProgressChanged);
    // The files go straight into the list, without passing through this class; importFinished
    // later reads the list itself to find out what is there.
    connect(&m_imageImport, &ImageImport::filesRead, m_viewImageThumbnailList, &VoImageListView::addFiles);
    connect(&m_imageImport, &ImageImport::finished, this, &MainWindowController::importFinished);
}

// Lays out the whole window from its present size, zoom and busy state. It can be called at any
// time after makeViews, and it finishes with the menus because several of its callers do not
// refresh them otherwise.
void MainWindowController::initSubView()
{
    const QSizeF content = m_contentView->size();
    // The starting widths are given once, as soon as the content has a width; repeating it would
    // undo the user's own splitter positions. With side columns of 200, a content width of 1000
    // leaves 600 for the board, and at 300 the middle width, which would be -100, is held at 0.
    if (!m_columnsSized && content.width() > 0) {
        const int side = int(kColumnWidth);
        m_splitViewMain->setSizes({side, std::max(0, int(content.width()) - 2 * side), side});
        m_columnsSized = true;
    }
    // While busy, the split view moves down by the bar's height and keeps its own size, so the bar
    // appears without squeezing the columns.
    WidgetFrame::setFrame(m_splitViewMain,
                          QRectF(0, bProcessing() ? kProgressHeight : 0.0, content.width(), content.height()));
    WidgetFrame::setFrame(m_progressProcessing, QRectF(0, 0, content.width(), kProgressHeight));
    // These are called outright and not left to the event filter, since a change of zoom or canvas
    // size alters the contents of a column without resizing it.
    layoutScrollColumn();
    layoutTabColumn();
    setMenuItemStatus();
}

// The order matters: the scroll view gets its frame first, its visible size times the zoom gives
// the document size, the board is fitted into the resulting panel, and the view is centred last.
// At zoom 2 a visible area of 600 by 700 gives a document of 1200 by 1400.
void MainWindowController::layoutScrollColumn()
{
    WidgetFrame::setFrame(m_scrollArtBoardContainer,
                          QRectF(QPointF(0, 0), QSizeF(m_viewScrollBaseView->size())));
    m_scrollArtBoardContainer->setDocumentSize(m_scrollArtBoardContainer->visibleSize() * zoomFactor());
    layoutBoard();
    scrollToCenter();
}

void MainWindowController::layoutBoard()
{
    // Every canvas is asked to give up its text editing focus before the board changes its frame.
    // Since initSubView comes through here, this happens on window resizes and busy changes too.
    for (TavViewCrop *cell : m_tavViewArtBoard->arrayObjects())
        cell->viewWatermark()->removeTextEditFocus(nullptr);
    m_tavViewArtBoard->setFrame(fittedBoardFrame(m_tavViewArtBoard->collageBoardSetting().sizeCanvas(),
                                                 viewPanelDesign()->frame().size()));
}

void MainWindowController::layoutTabColumn()
{
    WidgetFrame::setFrame(m_tabPanelView, QRectF(0, 0, kColumnWidth, m_viewTabBaseView->height()));
}

void MainWindowController::scrollToCenter()
{
    m_scrollArtBoardContainer->scrollToCenter();
}

// The value in the signal is not taken: layoutScrollColumn reads the slider through zoomFactor,
// which makes the slider the one place where the zoom is kept.
void MainWindowController::zoomChanged()
{
    m_mainToolbar->showSwapRGBSliderLabel();
    initSubView();
    scrollToCenter();
}

double MainWindowController::zoomFactor() const
{
    return sliderZoomCanvas()->doubleValue();
}

QToolBar *MainWindowController::toolbar() const
{
    return m_mainToolbar->toolbar();
}

WqDragDropView *MainWindowController::viewImportFile() const
{
    return m_mainToolbar->viewImportFile();
}

TavSlider *MainWindowController::sliderZoomCanvas() const
{
    return m_mainToolbar->sliderZoomCanvas();
}

// The first cell is the one the editing commands work on. It is null before the first image has
// loaded and after clearing, so callers must test for that.
TavViewCrop *MainWindowController::currentCell() const
{
    const QList<TavViewCrop *> &cells = m_tavViewArtBoard->arrayObjects();
    return cells.isEmpty() ? nullptr : cells.first();
}

WqWatermarkView *MainWindowController::currentCanvas() const
{
    TavViewCrop *cell = currentCell();
    return cell == nullptr ? nullptr : cell->viewWatermark();
}

ViewItem *MainWindowController::viewPanelDesign() const
{
    return m_scrollArtBoardContainer->viewPanelDesign();
}

bool MainWindowController::eventFilter(QObject *watched, QEvent *event)
{
    // Looks only at resizes of the three watched widgets and hands every event on to the base
    // class, so the widgets still handle their own resize.
    if (event->type() == QEvent::Resize) {
        if (watched == m_contentView)
            initSubView();
        else if (watched == m_viewScrollBaseView)
            layoutScrollColumn();
        else if (watched == m_viewTabBaseView)
            layoutTabColumn();
    }
    return QMainWindow::eventFilter(watched, event);
}

void MainWindowController::importFile()
{
    // The dialog is made once and kept as a child of the window. The connection belongs inside
    // this block: made on every call, it would import the same choice several times from the
    // second use on.
    if (m_importFileDialog == nullptr) {
        m_importFileDialog = new ImportFileDialog(this);
        connect(m_importFileDialog, &QDialog::accepted, this, [this] {
            draggedFilesWqDragDropView(m_importFileDialog->chosenPaths());
        });
    }
    // open returns at once, so the chosen paths are not available here; they come through the
    // accepted signal.
    m_importFileDialog->open();
}

// The common entrance for the import dialog and for drops on the toolbar's import icon, whose
// delegate is this window. The allowed file types are read at each import.
void MainWindowController::draggedFilesWqDragDropView(const QStringList &paths)
{
    m_imageImport.importPaths(paths, m_appBaseInfo.arrayVoGlobleAllowImageFileType());
}

// This only asks for the stop. The running work notices at its next look at the token, as
// handleClearingStep does after each cell, and the busy state lasts until the work has really
// ended.
void MainWindowController::stopOperation()
{
    m_runner.requestStop();
    enableSliders();
}

void MainWindowController::exportImages()
{
    m_exportCommand->exportImages();
}

// A snapshot of this moment: later edits reach the preview when the command runs again.
void MainWindowController::showPreviewWindow()
{
    TavViewCrop *cell = currentCell();
    // With no cell there is neither image nor design to pass on, so the preview opens through the
    // overload without arguments.
    if (cell == nullptr) {
        m_auxiliaryWindows.showPreviewWindow();
        return;
    }
    m_auxiliaryWindows.showPreviewWindow(cell->imageOrigin(), cell->viewWatermark()->designSnapshot());
}

void MainWindowController::showMatrixDuplicateWindow()
{
    m_auxiliaryWindows.showMatrixDuplicateWindow();
}

void MainWindowController::showOutputSetting()
{
    m_auxiliaryWindows.showOutputSetting();
}

void MainWindowController::saveProjectAsTemplate()
{
    m_templateLibrary->saveProjectAsTemplate();
}

void MainWindowController::showTextTemplateLibWindow()
{
    m_templateLibrary->showTextTemplateLibWindow();
}

void MainWindowController::WindowMatrixDuplicateSettingDelegateApply(WindowMatrixDuplicateSetting *window)
{
    // The canvas is looked up when the duplicate window applies, not when it was opened, so a cell
    // replaced or cleared in between is respected; with no canvas nothing happens.
    if (WqWatermarkView *canvas = currentCanvas())
        window->duplicateSelectedObjects(*canvas);
}

void MainWindowController::importProgressChanged(qsizetype index, qsizetype count)
{
    // Both numbers are integers and are converted before the division: 3 of 4 gives 0.75, where an
    // integer division would give 0.
    m_progressProcessing->setDoubleValue(double(index) / double(count));
    enableSliders();
}

void MainWindowController::importFinished()
{
    // Sets the bar back, so that the next operation does not start with the fill of this one.
    m_progressProcessing->setDoubleValue(0.0);
    initSubView();
    enableSliders();
    const VoDataFileInfoList &items = m_viewImageThumbnailList->arrayImageFileInfo();
    // Only an import into an empty board chooses an image by itself. Later imports add to the list
    // and leave the image being edited in place.
    if (m_tavViewArtBoard->arrayObjects().isEmpty() && !items.isEmpty())
        showFullImage(items.first()->fileFullPath());
}

// Searches the actions actually on the toolbar, so a hidden item gives null just like an unknown
// identifier.
EToolbarItem *MainWindowController::visibleToolbarItem(const QString &identifier) const
{
    const QList<QAction *> actions = toolbar()->actions();
    for (QAction *action : actions) {
        auto *item = qobject_cast<EToolbarItem *>(action);
        if (item != nullptr && item->isVisible() && item->itemIdentifier() == identifier)
            return item;
    }
    return nullptr;
}

void MainWindowController::outletToolbarItemClicked(const QString &identifier)
{
    // Triggering the action takes the path of a real click: the toolbar emits itemClicked, which
    // arrives in toolbarItemClicked.
    if (EToolbarItem *item = visibleToolbarItem(identifier))
        item->trigger();
}

void MainWindowController::toolbarItemClicked(const QString &identifier)
{
    qCDebug(lcOrvalen) << "toolbarItemClicked:" << identifier;
    using Command = void (MainWindowController::*)();
    // Built on the first click and shared afterwards. It holds the commands that are methods of
    // this class without arguments; those that need an argument or belong to another object are in
    // the chain below.
    static const QHash<QString, Command> commands{
        {QStringLiteral("RemoveFile"), &MainWindowController::removeSelectedFiles},
        {QStringLiteral("Undo"), &MainWindowController::undo},
        {QStringLiteral("Redo"), &MainWindowController::redo},
        {QStringLiteral("ClearText"), &MainWindowController::removeSelectedObjects},
        {QStringLiteral("Templates"), &MainWindowController::showTextTemplateLibWindow},
        {QStringLiteral("MatrixDuplicate"), &MainWindowController::showMatrixDuplicateWindow},
        {QStringLiteral("SaveProject"), &MainWindowController::saveProjectAsTemplate},
        {QStringLiteral("OutputSetting"), &MainWindowController::showOutputSetting},
        {QStringLiteral("Preview"), &MainWindowController::showPreviewWindow},
        {QStringLiteral("saveTo"), &MainWindowController::exportImages},
        {QStringLiteral("clearFile"), &MainWindowController::clearFile},
    };
    // An identifier found in neither place, such as that of an item whose view has signals of its
    // own, runs no command and merely leads to the refresh at the end.
    if (const auto command = commands.constFind(identifier); command != commands.cend())
        (this->*command.value())();
    else if (identifier == QLatin1String("AddText"))
        setModeOperation(WatermarkViewModeAddText);
    else if (identifier == QLatin1String("AddImage"))
        setModeOperation(WatermarkViewModeAddImage);
    else if (identifier == QLatin1String("TextColor"))
        m_textStylingCommands->showTextColorPanel();
    else if (identifier == QLatin1String("Font"))
        m_textStylingCommands->showFontPanel();
    else if (identifier == QLatin1String("GradientColor"))
        m_textStylingCommands->showColorSelectorWindow();
    else if (identifier == QLatin1String("Underline"))
        m_textStylingCommands->setSelectedTextUnderline();
    else if (identifier == QLatin1String("SelectAll"))
        m_tavViewArtBoard->selectAllImage();
    else if (identifier == QLatin1String("UnselectAll"))
        m_tavViewArtBoard->unselectAllImage();
    else if (identifier == QLatin1String("Invert"))
        m_tavViewArtBoard->deselectAllImage();
    // Refreshes after every command, so a command called from here need not do it; those also
    // reachable from the menus refresh for themselves where needed.
    enableSliders();
}

void MainWindowController::handleClickExportView()
{
    // The busy test comes first because the icon is a stop button during an operation, whatever
    // cells are selected. Otherwise a click exports only when the board has a selected cell.
    if (bProcessing())
        stopOperation();
    else if (!m_tavViewArtBoard->getSelectedImages().isEmpty())
        exportImages();
}

void MainWindowController::setModeOperation(WatermarkViewMode mode)
{
    // The mode stays in the canvas alone; interfaceState reads it back, which is how the add icon
    // learns that it should be green.
    if (WqWatermarkView *canvas = currentCanvas())
        canvas->setModeOperation(mode);
}

void MainWindowController::outputTypeChanged(int segment)
{
    // Works on a copy and hands it back through the setter, so the board receives the change as a
    // whole and the other values of its setting are kept. The cast relies on the segments
    // following the order of OutputType.
    CollageBoardSetting setting = m_tavViewArtBoard->collageBoardSetting();
    setting.setOutputType(OutputType(segment));
    m_tavViewArtBoard->setCollageBoardSetting(setting);
}

// With the last files gone the board's cell goes too, so no design is left over an
// image the list no longer holds.
void MainWindowController::removeSelectedFiles()
{
    // The list must not lose files while an operation may be using them; the toolbar disables the
    // item too, but this check holds for any caller.
    if (bProcessing())
        return;
    m_viewImageThumbnailList->clearFiles(m_viewImageThumbnailList->getSelectedFiles());
    const VoDataFileInfoList &items = m_viewImageThumbnailList->arrayImageFileInfo();
    if (!items.isEmpty()) {
        // Shows the first file that remains, even if the image on the board was not among those
        // removed.
        showFullImage(items.first()->fileFullPath());
    } else if (TavViewCrop *cell = currentCell()) {
        m_tavViewArtBoard->removeImage(cell, true);
        // With the cell gone there is no canvas, so this hands an empty list to the Properties
        // tab, which then no longer refers to objects of the removed design.
        handObjectsToProperties();
    }
}

void MainWindowController::undo()
{
    if (WqWatermarkView *canvas = currentCanvas())
        canvas->undo();
    // The Properties tab shows the values the step brought back.
    handObjectsToProperties();
    enableSliders();
}

void MainWindowController::redo()
{
    if (WqWatermarkView *canvas = currentCanvas())
        canvas->redo();
    // The Properties tab shows the values the step brought back.
    handObjectsToProperties();
    enableSliders();
}

void MainWindowController::copySelectedObjects()
{
    // Copies whatever kind of object is selected, texts as well as images. Nothing in the design
    // changes, so no refresh follows.
    if (WqWatermarkView *canvas = currentCanvas())
        canvas->copyTextsToPasteboard(canvas->getArrayBySelectedStatus(true, ObjectTypeAny));
}

void MainWindowController::pasteObjects()
{
    if (WqWatermarkView *canvas = currentCanvas())
        canvas->pasteObjectAtPoint(canvas->pointCurrentClicked());
    enableSliders();
}

void MainWindowController::removeSelectedObjects()
{
    qCDebug(lcOrvalen) << "Toolbaritem ClearText clicked";
    WqWatermarkView *canvas = currentCanvas();
    // The busy check is needed here because the Delete menu item stays enabled during an
    // operation, as setMenuItems explains.
    if (canvas == nullptr || bProcessing())
        return;
    canvas->removeArrayTexts(canvas->getArrayBySelectedStatus(true, ObjectTypeAny));
    enableSliders();
}

// Takes one snapshot for the toolbar and the menus, so both judge by the same values.
ToolbarState MainWindowController::interfaceState() const
{
    ToolbarState state;
    state.busy = bProcessing();
    state.selectedFiles = int(m_viewImageThumbnailList->getSelectedFiles().size());
    state.selectedTextCount = m_textStylingCommands->getSelectedTextCount();
    WqWatermarkView *canvas = currentCanvas();
    // Without a canvas the list's counts and the busy flag are still valid and have been filled
    // in; the canvas fields keep the defaults of ToolbarState.
    if (canvas == nullptr)
        return state;
    state.hasCell = true;
    state.selectedTexts = int(canvas->getArrayBySelectedStatus(true, ObjectTypeText).size());
    state.selectedObjects = int(canvas->getArrayBySelectedStatus(true, ObjectTypeAny).size());
    state.objects = int(canvas->arrayTextContent().size());
    state.objectsWithSelectedCharacters = int(canvas->getArrayByTextSelectedRange().size());
    state.addingText = canvas->modeOperation() == WatermarkViewModeAddText;
    state.addingImage = canvas->modeOperation() == WatermarkViewModeAddImage;
    state.canUndo = canvas->undoManager().canUndo();
    state.canRedo = canvas->undoManager().canRedo();
    return state;
}

// The common refresh for toolbar, Properties tab and menus. A handler that changes the selection,
// the adding mode, the undo history or the busy state should end here, since nothing polls for
// such changes.
void MainWindowController::enableSliders()
{
    const ToolbarState state = interfaceState();
    m_mainToolbar->applyState(state);
    m_viewTextPropertySetting->enableAllControls(state.selectedObjects > 0);
    setMenuItems(state);
}

// Refreshes the menus alone. initSubView uses it, so a mere change of layout does not redraw the
// toolbar's icons.
void MainWindowController::setMenuItemStatus()
{
    setMenuItems(interfaceState());
}

void MainWindowController::setMenuItems(const ToolbarState &state)
{
    m_mainMenu.menuItemSave()->setEnabled(state.selectedFiles > 0);
    m_mainMenu.menuItemClear()->setEnabled(state.hasCell && state.canRemove());
    m_mainMenu.menuItemUndo()->setEnabled(state.canUndo);
    m_mainMenu.menuItemRedo()->setEnabled(state.canRedo);
    m_mainMenu.menuItemCopy()->setEnabled(state.selectedObjects > 0);
    // Paste asks only for a canvas, not for suitable contents on the clipboard.
    m_mainMenu.menuItemPaste()->setEnabled(state.hasCell);
    // Delete keeps its key while there is a canvas, also while an operation runs and
    // the command refuses, so the key never reaches a focused canvas that would obey it.
    m_mainMenu.menuItemDelete()->setEnabled(state.hasCell);
}

void MainWindowController::VoImageListViewDelegateSelectedFiles(VoImageListView *)
{
    enableSliders();
}

// A click on a thumbnail replaces the image in the current cell; it does not add a second cell.
void MainWindowController::VoImageListViewDelegateClicked(const std::shared_ptr<VoDataFileInfo> &item)
{
    qCDebug(lcOrvalen) << "VoImageListViewDelegateClicked";
    showFullImage(item->fileFullPath());
}

// Only starts the loading. The board changes when the loader reports back through fullImageLoaded,
// so code after this call still sees the old image.
void MainWindowController::showFullImage(const QString &path)
{
    m_fullImageLoader.load(path);
}

void MainWindowController::fullImageLoaded(const QString &path, const QImage &image)
{
    // The canvas size is set before the image goes in, so the board already has the new
    // proportions: a 4000 by 3000 image makes it 4 to 3. The size travels through the hidden
    // setting panel's record to the board.
    m_viewCollageBoardSetting->collageBoardSetting().setSizeCanvas(QSizeF(image.size()));
    viewCollageBoardSettingCanvasSizeChanged(m_viewCollageBoardSetting);
    // An existing cell is reused and only its path and image are replaced, so the design on its
    // canvas stays for the next picture. A cell is added only when the board is empty.
    if (TavViewCrop *cell = currentCell()) {
        // The cell's record names the file it shows, so its canvas reads that file's metadata.
        cell->imageSetting().setFileFullPath(path);
        cell->setImageCurrent(image);
    } else if (m_tavViewArtBoard->addImageFile(image, path, QSizeF(image.size())) != nullptr) {
        // The new cell starts selected.
        handSelectionToPanels();
    }
    enableSliders();
}

void MainWindowController::viewCollageBoardSettingCanvasSizeChanged(ViewCollageBoardSetting *panel)
{
    CollageBoardSetting setting = m_tavViewArtBoard->collageBoardSetting();
    // Takes over the size alone, so the output type and other values already chosen on the board
    // are not overwritten by those of the panel.
    setting.setSizeCanvas(panel->collageBoardSetting().sizeCanvas());
    m_tavViewArtBoard->setCollageBoardSetting(setting);
    initSubView();
}

void MainWindowController::handSelectionToPanels()
{
    // The Output tab works with the cells as plain OutputTarget pointers. It must be handed a new
    // list whenever cells are removed or the selection changes, or it would go on naming cells
    // that no longer exist.
    QList<OutputTarget *> targets;
    for (TavViewCrop *cell : m_tavViewArtBoard->getSelectedImages())
        targets.append(cell);
    m_viewImageSetting->setArrayObjects(targets);
}

void MainWindowController::tavViewCollageBoardDelegateSelected(TavViewCollageBoard *, const QList<TavViewCrop *> &)
{
    handSelectionToPanels();
}

// A file dropped on the board is loaded the same way as a clicked thumbnail.
void MainWindowController::tavViewCollageBoardDelegateDropComplete(TavViewCollageBoard *, const QString &filePath)
{
    showFullImage(filePath);
}

// Selecting characters within a text changes objectsWithSelectedCharacters, on which the Font item
// depends, although the selected objects stay the same.
void MainWindowController::TavViewCollageBoardTavViewCropDelegateWatermarkViewDelegateTextViewDidChangeSelection(
    TavViewCollageBoard *, TavViewCrop *, HnTextView *)
{
    enableSliders();
}

// The canvas reports the new object before it records the step and leaves its adding
// mode, so the refresh that turns the add icon white again waits for the canvas's step.
void MainWindowController::TavViewCollageBoardTavViewCropWatermarkViewDelegateTextViewDidAddText(WqWatermarkView *)
{
    // Several objects added in a row share one refresh: duplicating an object twelve times queues
    // a single call, not twelve.
    if (m_refreshQueued)
        return;
    m_refreshQueued = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            // The flag is cleared before the refresh, so an object added from within it can queue
            // the next one. The window is the context of the queued call, so Qt drops the call if
            // the window is destroyed first.
            m_refreshQueued = false;
            enableSliders();
        },
        Qt::QueuedConnection);
}

void MainWindowController::TavViewCollageBoardTavViewCropWatermarkViewDelegateTextViewSelectedStatusChanged(
    WqWatermarkView *)
{
    // The tab gets its objects first; enableSliders then enables its controls for that same
    // selection.
    handObjectsToProperties();
    enableSliders();
}

void MainWindowController::handObjectsToProperties()
{
    WqWatermarkView *canvas = currentCanvas();
    // A missing canvas counts as an empty selection, so this call also serves to empty the tab
    // after the cell has gone.
    const WqWatermarkView::Objects objects =
        canvas == nullptr ? WqWatermarkView::Objects() : canvas->getArrayBySelectedStatus(true, ObjectTypeAny);
    m_viewTextPropertySetting->setArrayObjects(objects);
    qCDebug(lcOrvalen) << "Selected objects:" << objects.size();
}

// A drag is recorded at the press and again at the release. The values in between record nothing
// here, so a long drag does not fill the undo history with every position of the slider.
void MainWindowController::ViewTextPropertySettingSliderMouseDown(QWidget *)
{
    recordPropertySnapshot();
}

void MainWindowController::ViewTextPropertySettingSliderMouseUp(QWidget *)
{
    recordPropertySnapshot();
}

// Text fields follow the same pattern, recording at the start and at the end of the editing, not
// at each key.
void MainWindowController::ViewTextPropertySettingTextFieldEditingBegin(QWidget *)
{
    recordPropertySnapshot();
}

void MainWindowController::ViewTextPropertySettingTextFieldEditingEnd(QWidget *)
{
    recordPropertySnapshot();
}

void MainWindowController::recordPropertySnapshot()
{
    WqWatermarkView *canvas = currentCanvas();
    if (canvas == nullptr)
        return;
    const WqWatermarkView::Objects objects = canvas->getArrayBySelectedStatus(true, ObjectTypeAny);
    // With nothing selected there is no property to restore, so no undo step is made. When one is
    // made, the refresh brings the Undo and Redo items up to date.
    if (objects.isEmpty())
        return;
    canvas->addUndoNodeForChangingProperty(objects);
    enableSliders();
}

void MainWindowController::clearFile()
{
    // The first function is the work and the second runs once it has ended. start returns false
    // when the work was not taken on; nothing has changed then and no refresh is needed.
    const bool started = m_runner.start(
        [this](const OperationToken &token) {
            // The board's own completion callback is left empty, because the follow-up belongs in
            // clearingCompleted, which the runner calls when it is free again.
            m_tavViewArtBoard->removeAllImages(
                [this, token](double fraction, bool *stop) { handleClearingStep(fraction, stop, token); },
                [] {});
        },
        [this] { clearingCompleted(); });
    if (started)
        enableSliders();
}

// On the worker, after each cell: the bar follows at once, and the board stops after
// this cell when the user asked for the stop.
void MainWindowController::handleClearingStep(double fraction, bool *stop, const OperationToken &token)
{
    // Widgets may be touched only on the main thread, so the bar is updated there. The call may
    // arrive after the clearing has ended; the busy check then keeps it from refilling the bar
    // that clearingCompleted has set to zero.
    MainThread::runAsync([this, fraction] {
        if (bProcessing())
            m_progressProcessing->setDoubleValue(fraction);
    });
    *stop = token.isStopRequested();
}

// The runner is free again: cell 0 and its design are gone, the list stays as it was.
void MainWindowController::clearingCompleted()
{
    m_progressProcessing->setDoubleValue(0.0);
    m_tavViewArtBoard->unselectAllImage();
    // Both panels are handed the present selection, so neither keeps cells or objects that the
    // clearing has removed. The layout and toolbar follow last, when the board is in its final
    // state.
    handSelectionToPanels();
    handObjectsToProperties();
    initSubView();
    enableSliders();
}

