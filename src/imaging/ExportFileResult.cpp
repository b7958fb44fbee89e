/*
 * Builds the three outcomes, each filling the fields its status uses and leaving the rest empty,
 * so outputPath and reason never appear together.
 */
#include "imaging/ExportFileResult.h"

ExportFileResult ExportFileResult::written(const QString &sourcePath, const QString &outputPath)
{
    return {Status::Written, sourcePath, outputPath, {}};
}

ExportFileResult ExportFileResult::failed(const QString &sourcePath, const QString &reason)
{
    return {Status::Failed, sourcePath, {}, reason};
}

ExportFileResult ExportFileResult::stopped(const QString &sourcePath)
{
    return {Status::Stopped, sourcePath, {}, {}};
}
