#pragma once

#include <QDateTime>
#include <QFile>
#include <QString>

#include <functional>

class DestinationFolder;

// One new file in an output folder, written where no one sees it and then given its
// name in one step, so a reader never meets a partial file and a stopped or failed
// write leaves nothing behind. The name is claimed exclusively: a name taken by
// anyone, this program's other threads or another program, is never replaced, and the
// next candidate is tried. The data is not synced here (see FileSystemSync).
class OutputFile
{
public:
    OutputFile() = default;
    // Drops a file that was not committed.
    ~OutputFile();
    OutputFile(const OutputFile &) = delete;
    OutputFile &operator=(const OutputFile &) = delete;

    bool create(const DestinationFolder &folder, QString *error);
    // Unbuffered; valid after create.
    QIODevice *device() { return &m_file; }
    // Sets the modification and access times of the written data.
    bool setTimes(const QDateTime &time, QString *error);

    // The candidate name for attempt 0, 1, 2, ...
    using NameCandidate = std::function<QString(int attempt)>;
    // Gives the file the first candidate name that no item in the folder has. A true
    // stop check, asked under the claiming lock, drops the file instead, so no file
    // appears after a stop. The name used goes to committedName.
    bool commit(const NameCandidate &candidate, const std::function<bool()> &stopped,
                QString *committedName, QString *error);
    void discard();

    static const QString stoppedReason;

private:
    enum class Claim { Taken, Claimed, Failed };
    bool createNamed(QString *error);
    Claim claim(const QByteArray &name);
    Claim claimByRename(const QByteArray &name);

    QFile m_file;
    int m_descriptor = -1;
    int m_folder = -1;
    QByteArray m_temporaryName;
    QString m_folderPath;
};
