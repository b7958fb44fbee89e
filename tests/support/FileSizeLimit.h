#pragma once

#include <sys/resource.h>

// Writes fail once a file would grow past the limit, as on a full disk, for every thread
// of the process and whoever runs it, the superuser too; the limit goes with the object.
class FileSizeLimit
{
public:
    explicit FileSizeLimit(rlim_t bytes);
    ~FileSizeLimit();

    FileSizeLimit(const FileSizeLimit &) = delete;
    FileSizeLimit &operator=(const FileSizeLimit &) = delete;

private:
    rlimit m_previous{};
};
