#pragma once

#include <QString>

// What became of one source file of an export run.
struct ExportFileResult
{
    enum class Status {
        Written,
        Failed,
        // Not written because the run was stopped first.
        Stopped,
    };

    Status status = Status::Failed;
    QString sourcePath;
    // The written file, when Written.
    QString outputPath;
    // Why the file was not written, when Failed.
    QString reason;

    static ExportFileResult written(const QString &sourcePath, const QString &outputPath);
    static ExportFileResult failed(const QString &sourcePath, const QString &reason);
    static ExportFileResult stopped(const QString &sourcePath);
};
