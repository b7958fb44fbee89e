/*
 * Maps a picture size to a shared future of its design. The first thread to ask for a size inserts
 * the future under the mutex and renders after letting the mutex go; later threads copy the future
 * and wait in get(), so a slow rendering holds up no other size.
 */
#include "imaging/ExportOverlayCache.h"

namespace {

qint64 keyOf(const QSize &size)
{
    // The unsigned cast keeps a negative height from spreading its sign over the width's half.
    return qint64(size.width()) << 32 | quint32(size.height());
}

} // namespace

ExportOverlayCache::ExportOverlayCache(std::shared_ptr<const ExportOverlaySource> source, int keptSizes)
    : m_source(std::move(source)), m_keptSizes(qMax(1, keptSizes))
{
}

// The caller holds the mutex. Erasing an entry still being rendered leaves its waiters
// undisturbed, as they hold copies of the future.
void ExportOverlayCache::forgetOldest()
{
    auto oldest = m_entries.end();
    for (auto it = m_entries.begin(); it != m_entries.end(); ++it) {
        if (oldest == m_entries.end() || it->lastUse < oldest->lastUse)
            oldest = it;
    }
    if (oldest != m_entries.end())
        m_entries.erase(oldest);
}

std::shared_ptr<const ExportOverlay> ExportOverlayCache::overlayFor(const QSize &pictureSize)
{
    std::promise<std::shared_ptr<const ExportOverlay>> promise;
    Rendering rendering;
    bool renders = false;
    {
        const std::lock_guard<std::mutex> lock(m_mutex);
        const auto found = m_entries.find(keyOf(pictureSize));
        if (found != m_entries.end()) {
            found->lastUse = ++m_uses;
            rendering = found->rendering;
        } else {
            if (m_entries.size() >= m_keptSizes)
                forgetOldest();
            rendering = promise.get_future().share();
            m_entries.insert(keyOf(pictureSize), {rendering, ++m_uses});
            renders = true;
        }
    }
    if (renders) {
        try {
            const QList<ExportOverlayPiece> pieces = m_source ? m_source->renderOverlay(pictureSize)
                                                              : QList<ExportOverlayPiece>();
            promise.set_value(std::make_shared<const ExportOverlay>(pictureSize, pieces));
        } catch (...) {
            // The failure stays in the entry, so later requests for this size raise it again until
            // the entry is dropped.
            promise.set_exception(std::current_exception());
        }
    }
    return rendering.get();
}
