#include "platform/AtomicFile.h"

#include <QSaveFile>

// Unbuffered, so a write the disk cuts short is seen as short: a buffered one is only
// flushed by commit, which takes a partial write for a whole one.
bool AtomicFile::write(const QString &path, const QByteArray &bytes, QString *error)
{
    QSaveFile file(path);
    if (file.open(QIODevice::WriteOnly | QIODevice::Unbuffered) && file.write(bytes) == bytes.size() && file.commit())
        return true;
    if (error)
        *error = file.errorString();
    return false;
}
