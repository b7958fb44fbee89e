#pragma once

#include <QString>
#include <QStringList>

// An open output folder below a destination chosen by the user. The folders below the
// destination are opened one at a time without following links, so a link planted
// among them cannot send the files elsewhere; missing ones are made.
class DestinationFolder
{
public:
    DestinationFolder() = default;
    ~DestinationFolder();
    DestinationFolder(const DestinationFolder &) = delete;
    DestinationFolder &operator=(const DestinationFolder &) = delete;

    // components are single names ("Trip", "Day1"). A failure is logged as "Error:
    // Create folder failed" with the folder's path.
    bool open(const QString &root, const QStringList &components, QString *error);
    int descriptor() const { return m_descriptor; }
    const QString &path() const { return m_path; }

private:
    bool enter(const QString &component, QString *error);
    void close();

    int m_descriptor = -1;
    QString m_path;
};
