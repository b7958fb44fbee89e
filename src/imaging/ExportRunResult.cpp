/*
 * Sums up a run by walking its file results afresh at each call, so the answers follow changes to
 * the list.
 */
#include "imaging/ExportRunResult.h"

qsizetype ExportRunResult::writtenCount() const
{
    qsizetype count = 0;
    for (const ExportFileResult &file : files)
        count += file.status == ExportFileResult::Status::Written ? 1 : 0;
    return count;
}

QList<ExportFileResult> ExportRunResult::failures() const
{
    QList<ExportFileResult> failed;
    for (const ExportFileResult &file : files) {
        if (file.status == ExportFileResult::Status::Failed)
            failed.append(file);
    }
    return failed;
}

bool ExportRunResult::succeeded() const
{
    // Any status but Written spoils success, not just Failed; with no files the counts agree at 0.
    return !stopped && syncError.isEmpty() && writtenCount() == files.size();
}
