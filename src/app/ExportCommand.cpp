/*
 * Takes an export from the menu command to the final report. The command is first checked against
 * the window's state, then goes through an optional confirmation and a folder dialog to the start
 * of the run, which ImageExport carries out on the window's operation runner. From there its
 * signals drive the progress bar and toolbar label, and the end of the run leads to a report if
 * something failed. The dialogs open without blocking, so each step continues in a callback, and
 * the state is checked again before the run starts.
 */
#include "app/ExportCommand.h"

#include "app/MainWindowController.h"
#include "board/TavViewCollageBoard.h"
#include "canvas/WqWatermarkView.h"
#include "controls/EToolbarItem.h"
#include "controls/WqProgressIndicator.h"
#include "framework/VoAppBaseInfo.h"
#include "framework/widgets/VoImageListView.h"
#include "imaging/ExportRunResult.h"
#include "panels/ViewImageSetting.h"
#include "platform/Localization.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QMessageBox>
#include <QPushButton>

Q_LOGGING_CATEGORY(lcExport, "orvalen.export")

const char *const ExportCommand::kSkipConfirmationKey = "bDoNotShowConfirmToSaveImagesToPicturesDialogAgain";

namespace {

const QString kExportItem = QStringLiteral("saveTo");

// Copies the paths out, so the run does not depend on the list's selection once it has started.
QStringList selectedPaths(const VoImageListView &list)
{
    QStringList paths;
    for (const auto &file : list.getSelectedFiles())
        paths.append(file->fileFullPath());
    return paths;
}

} // namespace

ExportCommand::ExportCommand(MainWindowController &window, VoAppBaseInfo &appBaseInfo)
    : m_window(window), m_appBaseInfo(appBaseInfo), m_imageExport(window.operationRunner())
{
    connect(&m_imageExport, &ImageExport::progressChanged, this, &ExportCommand::progressChanged);
    connect(&m_imageExport, &ImageExport::finished, this, &ExportCommand::runFinished);
}

ExportCommand::~ExportCommand()
{
    // The exporter is a member, so it is destroyed before the QObject base would drop the
    // connections. Cutting them here keeps a signal sent during its destruction from reaching a
    // half-destroyed command.
    disconnect(&m_imageExport, nullptr, this, nullptr);
}

void ExportCommand::exportImages()
{
    const QString refusal = startRefusal();
    if (!refusal.isEmpty()) {
        tellUser(refusal);
        return;
    }
    // A setting that was never stored reads as false, so the confirmation is shown by default.
    if (m_appBaseInfo.dictSettingGlobal().value(QString::fromLatin1(kSkipConfirmationKey)).toBool())
        outputFileFromDialog();
    else
        showSaveImagesToPicturesDialog();
}

void ExportCommand::showSaveImagesToPicturesDialog()
{
    auto *alert = new QMessageBox(&m_window);
    alert->setAttribute(Qt::WA_DeleteOnClose);
    alert->setWindowModality(Qt::WindowModal);
    alert->setIcon(QMessageBox::Question);
    alert->setText(Localization::text("Please select a folder to save the result.") + QLatin1Char('\n')
                   + Localization::text("You can also drag the Export icon from the right side of toolbar into a "
                                        "folder directly to save the result"));
    // Both confirming buttons have the accept role, so the role cannot tell them apart; the click
    // handler compares the button pointers instead. Cancel matches neither and nothing further
    // happens.
    QPushButton *silence =
        alert->addButton(Localization::text("Confirm and do not show this dialog"), QMessageBox::AcceptRole);
    QPushButton *confirm = alert->addButton(Localization::text("Confirm"), QMessageBox::AcceptRole);
    alert->addButton(Localization::text("Cancel"), QMessageBox::RejectRole);
    alert->setDefaultButton(confirm);
    connect(alert, &QMessageBox::buttonClicked, this, [this, silence, confirm](QAbstractButton *button) {
        if (button == silence || button == confirm)
            confirmationClicked(button == silence);
    });
    alert->open();
}

// The folder dialog opens first, so that a failure to store the setting cannot keep it shut.
void ExportCommand::confirmationClicked(bool silenceFromNowOn)
{
    outputFileFromDialog();
    if (!silenceFromNowOn)
        return;
    m_appBaseInfo.dictSettingGlobal().insert(QString::fromLatin1(kSkipConfirmationKey), true);
    if (!m_appBaseInfo.saveGlobalSetting())
        qCWarning(lcExport) << "the choice not to confirm exports again could not be stored";
}

void ExportCommand::outputFileFromDialog()
{
    auto *panel = new QFileDialog(&m_window, QStringLiteral("Choose Folder"));
    panel->setAttribute(Qt::WA_DeleteOnClose);
    panel->setWindowModality(Qt::WindowModal);
    panel->setFileMode(QFileDialog::Directory);
    panel->setOption(QFileDialog::ShowDirsOnly);
    panel->setAcceptMode(QFileDialog::AcceptOpen);
    connect(panel, &QFileDialog::fileSelected, this, [this](const QString &folder) {
        // Resolves symbolic links and relative parts to the real folder. The result is empty when
        // the path does not exist, in which case the chosen text is passed on unchanged.
        const QString resolved = QFileInfo(folder).canonicalFilePath();
        saveImage(resolved.isEmpty() ? folder : resolved);
    });
    panel->open();
}

// Returns the first reason that applies, or an empty string when an export may start. The canvas
// check also protects saveImage, which uses the current canvas without testing it again.
QString ExportCommand::startRefusal() const
{
    if (m_window.bProcessing())
        return Localization::text("Another task is running. Wait for it to end or stop it, then export again.");
    if (m_window.currentCanvas() == nullptr)
        return Localization::text("Import an image first: the design is made on the current image.");
    if (m_window.tavViewArtBoard()->collageBoardSetting().outputType() != OutputTypeIndependentImage)
        return Localization::text("Only the output type \"Independent Image\" can be exported.");
    if (m_window.viewImageThumbnailList()->getSelectedFiles().isEmpty())
        return Localization::text("Select the images to export in the list first.");
    return QString();
}

// Checked again here: the list, the board and the runner may have changed while the
// dialogs were open.
bool ExportCommand::saveImage(const QString &folder)
{
    const QString refusal = startRefusal();
    if (!refusal.isEmpty()) {
        tellUser(refusal);
        return false;
    }
    const QStringList sources = selectedPaths(*m_window.viewImageThumbnailList());
    // Design, image settings and paths are all gathered at this point, after the folder was
    // chosen, so changes made before then are included.
    if (!m_imageExport.exportFiles(m_window.currentCanvas()->designSnapshot(),
                                   m_window.viewImageSetting()->imageSetting(), sources, folder)) {
        tellUser(Localization::text("The export could not start."));
        return false;
    }
    qCInfo(lcExport) << "exporting" << sources.size() << "images into" << folder;
    // Shows "0.0%" at once instead of leaving the old label until the exporter reports its first
    // progress.
    progressChanged(0, sources.size());
    return true;
}

// Gives one decimal: 1 of 3 becomes "33.3%". A total of zero gives "0.0%" and avoids the division.
QString ExportCommand::progressLabel(qsizetype done, qsizetype total)
{
    const double share = total > 0 ? 100.0 * double(done) / double(total) : 0.0;
    return QString::asprintf("%.01f%%", share);
}

// The bar takes a share from 0 to 1 and the label a percentage: 3 of 8 sets 0.375 and "37.5%". The
// toolbar item may be absent, and then only the bar moves.
void ExportCommand::progressChanged(qsizetype done, qsizetype total)
{
    m_window.progressProcessing()->setDoubleValue(total > 0 ? double(done) / double(total) : 0.0);
    if (EToolbarItem *item = m_window.visibleToolbarItem(kExportItem))
        item->setLabel(progressLabel(done, total));
}

// An empty return means there is nothing to report, and details is then left untouched. A sync
// error alone is enough for a report, even if no single file failed. Callers that want only the
// summary can pass null for details.
QString ExportCommand::failureReport(const ExportRunResult &result, QString *details)
{
    const QList<ExportFileResult> failures = result.failures();
    if (failures.isEmpty() && result.syncError.isEmpty())
        return QString();
    QStringList lines;
    // The two-argument form of arg() fills both places in one pass, so a path that happens to
    // contain "%2" is not mistaken for a placeholder.
    for (const ExportFileResult &failure : failures)
        lines.append(QStringLiteral("%1: %2").arg(failure.sourcePath, failure.reason));
    if (!result.syncError.isEmpty())
        lines.append(Localization::text("The written images may not be safe on disk: %1").arg(result.syncError));
    if (details != nullptr)
        *details = lines.join(QLatin1Char('\n'));
    return Localization::text("%1 of %2 images were exported; %3 could not be.")
        .arg(result.writtenCount())
        .arg(result.files.size())
        .arg(failures.size());
}

// Resets the bar and enables the sliders before any message, whether the run completed, failed in
// part or was stopped.
void ExportCommand::runFinished(const ExportRunResult &result)
{
    m_window.progressProcessing()->setDoubleValue(0.0);
    m_window.enableSliders();
    qCInfo(lcExport) << "export ended:" << result.writtenCount() << "of" << result.files.size() << "written"
                     << (result.stopped ? "(stopped)" : "");
    QString details;
    const QString report = failureReport(result, &details);
    if (!report.isEmpty()) {
        qCWarning(lcExport).noquote() << report << '\n' << details;
        tellUser(report, details);
    }
    // The message box above does not block, so listeners hear of the end without waiting for the
    // user to close it.
    Q_EMIT exportFinished(result);
}

// The box is created on the heap because open() returns immediately; it deletes itself when
// closed. With empty details Qt shows no button for them.
void ExportCommand::tellUser(const QString &text, const QString &details)
{
    auto *box = new QMessageBox(QMessageBox::Warning, Localization::text("Export"), text, QMessageBox::Ok, &m_window);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setWindowModality(Qt::WindowModal);
    box->setDetailedText(details);
    box->open();
}
