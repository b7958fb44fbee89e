#pragma once

#include "imaging/ExportFileResult.h"

#include <QList>
#include <QString>

// The outcome of a whole export run: one result for each source, in the order given.
struct ExportRunResult
{
    QList<ExportFileResult> files;
    bool stopped = false;
    // Set when the written files could not be flushed to disk at the end; they may then
    // be lost in a power cut, and the run is not a success.
    QString syncError;

    qsizetype writtenCount() const;
    QList<ExportFileResult> failures() const;
    // Every file written and flushed, nothing stopped.
    bool succeeded() const;
};
