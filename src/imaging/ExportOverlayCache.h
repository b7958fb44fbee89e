#pragma once

#include "imaging/ExportOverlay.h"
#include "imaging/ExportOverlaySource.h"

#include <QHash>
#include <QSize>

#include <future>
#include <memory>
#include <mutex>

// The design of one run, rendered once for each picture size and shared by every
// worker that exports a picture of that size. A worker that asks for a size being
// rendered waits for it instead of rendering it again. Only the sizes used last are
// kept, so a batch of many sizes does not hold a design for each.
class ExportOverlayCache
{
public:
    explicit ExportOverlayCache(std::shared_ptr<const ExportOverlaySource> source, int keptSizes = 4);

    // Safe from any thread. A failure of the source's rendering is raised again here.
    std::shared_ptr<const ExportOverlay> overlayFor(const QSize &pictureSize);

private:
    using Rendering = std::shared_future<std::shared_ptr<const ExportOverlay>>;
    struct Entry
    {
        Rendering rendering;
        quint64 lastUse = 0;
    };

    void forgetOldest();

    std::shared_ptr<const ExportOverlaySource> m_source;
    int m_keptSizes;
    std::mutex m_mutex;
    QHash<qint64, Entry> m_entries;
    quint64 m_uses = 0;
};
