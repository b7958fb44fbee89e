#pragma once

#include <QByteArray>
#include <QString>

// Writes a whole file in one step: the bytes go to a temporary file beside the
// destination that then replaces it, so a failed or short write leaves the old file
// as it was and no torn one.
class AtomicFile
{
public:
    // False, with the file system's reason in error (when given), on any failure.
    static bool write(const QString &path, const QByteArray &bytes, QString *error = nullptr);
};
