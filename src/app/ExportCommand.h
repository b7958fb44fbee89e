#pragma once

#include "app/ImageExport.h"

#include <QObject>
#include <QString>

class MainWindowController;
class VoAppBaseInfo;
struct ExportRunResult;

// The window's export command: it checks that an export may start and says why not,
// asks once (unless the user silenced it) and then for the destination folder, both
// as window-modal dialogs that never block the event loop, freezes the design of the
// current canvas and the Output tab's settings, and runs the export of the list's
// selected files through the window's operation runner. While it runs, the export
// item's label shows the share of files done; at the end the user learns which files
// could not be written.
class ExportCommand : public QObject
{
    Q_OBJECT

public:
    // The global setting that skips the confirmation before the folder dialog.
    static const char *const kSkipConfirmationKey;

    // Both must outlive the command.
    ExportCommand(MainWindowController &window, VoAppBaseInfo &appBaseInfo);
    // Stops a run and waits for its workers; the window hears nothing more from it.
    ~ExportCommand() override;

    // The "saveTo" command: the confirmation (unless silenced), then the folder dialog.
    void exportImages();
    // The confirmation before the folder dialog.
    void showSaveImagesToPicturesDialog();
    // The folder dialog "Choose Folder"; the chosen folder, links resolved, is exported to.
    void outputFileFromDialog();
    // Starts exporting into the folder; false, telling the user why, when it cannot start.
    bool saveImage(const QString &folder);

    // Empty when an export may start now, else why not, for the user.
    QString startRefusal() const;
    // The label the export item shows while done of total files are finished.
    static QString progressLabel(qsizetype done, qsizetype total);
    // What the user is told at the end of a run that did not write every file; empty
    // when every file was written.
    static QString failureReport(const ExportRunResult &result, QString *details);

Q_SIGNALS:
    // After the end of a run, when the window has taken its idle form again.
    void exportFinished(const ExportRunResult &result);

private:
    void confirmationClicked(bool silenceFromNowOn);
    void progressChanged(qsizetype done, qsizetype total);
    void runFinished(const ExportRunResult &result);
    void tellUser(const QString &text, const QString &details = QString());

    MainWindowController &m_window;
    VoAppBaseInfo &m_appBaseInfo;
    ImageExport m_imageExport;
};
