#pragma once

#include "app/FullImageLoader.h"
#include "app/ImageImport.h"
#include "app/AuxiliaryWindows.h"
#include "app/MainMenu.h"
#include "app/MainToolbar.h"
#include "app/ToolbarState.h"
#include "app/WindowMatrixDuplicateSettingDelegate.h"
#include "board/TavViewCollageBoardDelegate.h"
#include "canvas/WatermarkViewMode.h"
#include "controls/WqDragDropViewDelegate.h"
#include "framework/OperationRunner.h"
#include "framework/widgets/VoImageListViewDelegate.h"
#include "panels/ViewTextPropertySettingDelegate.h"

#include <QMainWindow>
#include <QRectF>
#include <QSizeF>

#include <memory>

class ArtBoardScrollView;
class ExportCommand;
class TemplateLibrary;
class EToolbarItem;
class ImportFileDialog;
class QTabWidget;
class QToolBar;
class TextStylingCommands;
class TavSlider;
class TavViewCollageBoard;
class TavViewWatermarkInfo;
class ViewCollageBoardSetting;
class ViewImageSetting;
class ViewItem;
class ViewTextPropertySetting;
class VoAppBaseInfo;
class VoImageListView;
class VoSplitView;
class WqDragDropView;
class WqProgressIndicator;

// The one main window. Three columns side by side in the split view: the list of
// imported files (200 points wide at first), the scroll view whose document is the
// visible area times the zoom factor and holds the art board fitted to the canvas's
// aspect ratio and centred, and the tab column with the "Properties" and "   Output  "
// tabs, whose tab view is always 200 points wide. The current image is cell 0 of the
// board, with the design canvas over it; its size is the canvas size. While an operation runs (the shared
// OperationRunner is claimed) the split view is lifted by 2 points, uncovering the
// progress bar along the bottom edge. The window is laid out again in code whenever its
// size, a column's width, the zoom factor, the canvas size or the busy state changes.
//
// The toolbar (MainToolbar) carries every command; its clicks are routed by
// toolbarItemClicked. enableSliders is the one refresh of the interface state: it reads
// the state once (interfaceState) and sets the toolbar, the Properties tab and the menus
// from it. Import, export and clearing share operationRunner(): a request is refused
// while another operation holds it, and stopOperation() is the user's stop. While one
// runs, the commands that take files, cells or objects away wait.
class MainWindowController : public QMainWindow,
                             public VoImageListViewDelegate,
                             public WqDragDropViewDelegate,
                             public TavViewCollageBoardDelegate,
                             public ViewTextPropertySettingDelegate,
                             public WindowMatrixDuplicateSettingDelegate
{
    Q_OBJECT

public:
    static constexpr int kMinimumWidth = 1200;
    static constexpr int kMinimumHeight = 400;
    static constexpr double kColumnWidth = 200.0;
    static constexpr double kProgressHeight = 2.0;
    static constexpr double kMinZoom = MainToolbar::kMinZoom;
    static constexpr double kMaxZoom = MainToolbar::kMaxZoom;

    // The identity object gives the importable types; it must outlive the window.
    MainWindowController(VoAppBaseInfo &appBaseInfo, const QString &title, QWidget *parent = nullptr);
    ~MainWindowController() override;

    // The board's frame in a design view of the given size: as large as fits with the
    // canvas's aspect ratio, centred. A canvas without a finite positive size fills it.
    static QRectF fittedBoardFrame(const QSizeF &canvasSize, const QSizeF &designSize);

    // Lays every view out again for the window's present size, zoom and busy state.
    void initSubView();
    // The design view's centre in the middle of the scroll view's visible area.
    void scrollToCenter();
    // Reads the file on a worker and then makes it the current image: its size becomes
    // the canvas size, and cell 0 shows it (the first picture makes the cell). A file that
    // gives no picture changes nothing and is logged.
    void showFullImage(const QString &path);
    // Copies the collage settings panel's canvas size into the board and lays out again.
    void viewCollageBoardSettingCanvasSizeChanged(ViewCollageBoardSetting *panel);

    // Opens the import dialog "Choose Images" as a sheet; its choice goes to the import
    // entry. It opens also while busy; the entry then drops the choice.
    void importFile();
    // The import entry: starts importing the files and folders unless the list is empty
    // or an operation runs.
    void draggedFilesWqDragDropView(const QStringList &paths) override;
    // Asks the running operation to stop at its next file; it still ends as usual.
    void stopOperation();

    // The export of the list's selected files with the current canvas's design: says why
    // when it cannot start, else confirms (unless silenced) and asks for the folder.
    void exportImages();
    // The current image with the design over it, in the preview window.
    void showPreviewWindow();
    // The rows-and-columns window for a grid of copies of the selected objects.
    void showMatrixDuplicateWindow();
    void showOutputSetting();
    // Stores the current canvas's design as a template and opens the template library.
    void saveProjectAsTemplate();
    // The template library window, whose Apply puts a design on the current canvas.
    void showTextTemplateLibWindow();
    void WindowMatrixDuplicateSettingDelegateApply(WindowMatrixDuplicateSetting *window) override;

    // Triggers the first visible toolbar item with the identifier; nothing without one.
    void outletToolbarItemClicked(const QString &identifier);
    EToolbarItem *visibleToolbarItem(const QString &identifier) const;
    // Acts on a toolbar item's click by its identifier; an unknown one does nothing.
    // Commands that need cell 0's canvas do nothing without a cell, and those that take
    // files or objects away do nothing while an operation runs.
    void toolbarItemClicked(const QString &identifier);
    // The export icon: the stop while an operation runs, else the export of the board's
    // selected cells.
    void handleClickExportView();

    // The refresh of the interface state, run once after every change (list selection,
    // canvas and board events, import, export and clearing steps, busy state, current
    // image, undo and redo): every toolbar item's enabled state, label and image, the
    // Properties tab's enabled state and the menus, from one reading of the state.
    void enableSliders();
    // What the refresh reads: the list, the runner and cell 0's canvas.
    ToolbarState interfaceState() const;
    // File: Save while files are selected, Clear while the board has a cell and no
    // operation runs. Edit: undo and redo as the canvas can, copy and delete while
    // objects are selected, paste while the board has a cell.
    void setMenuItemStatus();

    // Empties the board on a worker through the shared runner, cell by cell from the
    // top with the progress bar following; the list keeps its items. Refused while an
    // operation runs.
    void clearFile();
    // Cell 0's canvas: undo, redo, and the selected objects copied, pasted or removed.
    void undo();
    void redo();
    void copySelectedObjects();
    void pasteObjects();
    void removeSelectedObjects();

    void VoImageListViewDelegateSelectedFiles(VoImageListView *list) override;
    void VoImageListViewDelegateClicked(const std::shared_ptr<VoDataFileInfo> &item) override;

    // Hands the board's selected cells to the Output tab.
    void tavViewCollageBoardDelegateSelected(TavViewCollageBoard *board,
                                             const QList<TavViewCrop *> &arraySprites) override;
    // The dropped file becomes the current image, as a click on it in the list does.
    void tavViewCollageBoardDelegateDropComplete(TavViewCollageBoard *board, const QString &filePath) override;
    // The canvas events refresh the interface state.
    void TavViewCollageBoardTavViewCropDelegateWatermarkViewDelegateTextViewDidChangeSelection(
        TavViewCollageBoard *board, TavViewCrop *senderCropView, HnTextView *senderTextView) override;
    // Refreshes once the canvas has finished adding.
    void TavViewCollageBoardTavViewCropWatermarkViewDelegateTextViewDidAddText(WqWatermarkView *canvas) override;
    // The selected objects of cell 0's canvas go to the Properties tab.
    void TavViewCollageBoardTavViewCropWatermarkViewDelegateTextViewSelectedStatusChanged(
        WqWatermarkView *canvas) override;

    // Each records one "Changing Props" step of cell 0's selected objects.
    void ViewTextPropertySettingSliderMouseDown(QWidget *sender) override;
    void ViewTextPropertySettingSliderMouseUp(QWidget *sender) override;
    void ViewTextPropertySettingTextFieldEditingBegin(QWidget *sender) override;
    void ViewTextPropertySettingTextFieldEditingEnd(QWidget *sender) override;

    OperationRunner &operationRunner() { return m_runner; }
    bool bProcessing() const { return m_runner.isBusy(); }
    // 1 to 5, the zoom slider's value.
    double zoomFactor() const;
    const MainMenu &mainMenu() const { return m_mainMenu; }
    MainToolbar *mainToolbar() const { return m_mainToolbar; }
    QToolBar *toolbar() const;
    WqDragDropView *viewImportFile() const;
    TavSlider *sliderZoomCanvas() const;
    TextStylingCommands *textStylingCommands() const { return m_textStylingCommands; }
    VoImageListView *viewImageThumbnailList() const { return m_viewImageThumbnailList; }
    QWidget *viewScrollBaseView() const { return m_viewScrollBaseView; }
    ArtBoardScrollView *scrollArtBoardContainer() const { return m_scrollArtBoardContainer; }
    ViewItem *viewPanelDesign() const;
    TavViewCollageBoard *tavViewArtBoard() const { return m_tavViewArtBoard; }
    // Cell 0 of the board, which shows the current image, and the design canvas over it;
    // null until the first image is shown.
    TavViewCrop *currentCell() const;
    WqWatermarkView *currentCanvas() const;
    // Never shown: its record is where a new canvas size is written for the board.
    ViewCollageBoardSetting *viewCollageBoardSetting() const { return m_viewCollageBoardSetting; }
    QWidget *viewTabBaseView() const { return m_viewTabBaseView; }
    QTabWidget *tabPanelView() const { return m_tabPanelView; }
    // The "Properties" tab, editing the frame style of cell 0's selected objects.
    ViewTextPropertySetting *viewTextPropertySetting() const { return m_viewTextPropertySetting; }
    ViewImageSetting *viewImageSetting() const { return m_viewImageSetting; }
    // The text-watermark editor the Output tab holds below its rows.
    TavViewWatermarkInfo *viewWatermarkPropertySetting() const;
    VoSplitView *splitViewMain() const { return m_splitViewMain; }
    WqProgressIndicator *progressProcessing() const { return m_progressProcessing; }
    // The import dialog, made on first use and kept, so it opens where it was left.
    ImportFileDialog *importFileDialog() const { return m_importFileDialog; }
    ExportCommand &exportCommand() { return *m_exportCommand; }

Q_SIGNALS:
    // A file given to showFullImage gave no picture.
    void fullImageFailed(const QString &path, const QString &reason);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void makeViews();
    void makeToolbar();
    void connectToolbar();
    void connectEditMenu();
    void makeWatermarkEditor();
    void connectImport();
    void layoutScrollColumn();
    void layoutTabColumn();
    void layoutBoard();
    void handSelectionToPanels();
    void handObjectsToProperties();
    void recordPropertySnapshot();
    void removeSelectedFiles();
    void setModeOperation(WatermarkViewMode mode);
    void outputTypeChanged(int segment);
    void handleClearingStep(double fraction, bool *stop, const OperationToken &token);
    void setMenuItems(const ToolbarState &state);
    void clearingCompleted();
    void zoomChanged();
    void importProgressChanged(qsizetype index, qsizetype count);
    void importFinished();
    void fullImageLoaded(const QString &path, const QImage &image);

    VoAppBaseInfo &m_appBaseInfo;
    // Declared before what uses it, so it goes last and sees their work to its end.
    OperationRunner m_runner;
    ImageImport m_imageImport;
    FullImageLoader m_fullImageLoader;
    MainMenu m_mainMenu;
    // Goes before the runner, which it may be using.
    std::unique_ptr<ExportCommand> m_exportCommand;
    AuxiliaryWindows m_auxiliaryWindows;
    std::unique_ptr<TemplateLibrary> m_templateLibrary;
    bool m_columnsSized = false;
    bool m_refreshQueued = false;

    QWidget *m_contentView = nullptr;
    MainToolbar *m_mainToolbar = nullptr;
    TextStylingCommands *m_textStylingCommands = nullptr;
    VoImageListView *m_viewImageThumbnailList = nullptr;
    QWidget *m_viewScrollBaseView = nullptr;
    ArtBoardScrollView *m_scrollArtBoardContainer = nullptr;
    TavViewCollageBoard *m_tavViewArtBoard = nullptr;
    ViewCollageBoardSetting *m_viewCollageBoardSetting = nullptr;
    QWidget *m_viewTabBaseView = nullptr;
    QTabWidget *m_tabPanelView = nullptr;
    ViewTextPropertySetting *m_viewTextPropertySetting = nullptr;
    ViewImageSetting *m_viewImageSetting = nullptr;
    VoSplitView *m_splitViewMain = nullptr;
    WqProgressIndicator *m_progressProcessing = nullptr;
    ImportFileDialog *m_importFileDialog = nullptr;
};
