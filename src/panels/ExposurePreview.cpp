/*
 * Runs one masking job at a time on a worker thread. showExposure stores the newest setting and
 * raises the generation; startNext, on the GUI thread, takes a snapshot of pictures, sizes and
 * cache keys and starts the worker; finish, back on the GUI thread, drops outdated results and
 * starts another run if a setting is waiting. The lists built in startNext are parallel: index i
 * means the same target in each.
 */
#include "panels/ExposurePreview.h"

#include "imaging/WqEffectExposure.h"
#include "panels/OutputTarget.h"
#include "records/ScreenScale.h"

#include <QtConcurrent/QtConcurrent>

#include <algorithm>
#include <cmath>

namespace {

QImage maskedCopy(const QImage &picture, const QSize &size, const ExposureSetting &setting)
{
    const QImage reduced =
        picture.size() == size ? picture : picture.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    return WqEffectExposure::exposureImage(reduced, setting);
}

} // namespace

ExposurePreview::ExposurePreview(QObject *parent) : QObject(parent)
{
}

void ExposurePreview::setTargets(const QList<OutputTarget *> &targets)
{
    m_targets = targets;
}

void ExposurePreview::showExposure(const ExposureSetting &setting)
{
    // Replaces a setting still waiting, so many changes during one run lead to a single further
    // run.
    m_pending = setting;
    ++m_generation;
    if (!m_running)
        startNext();
}

QSize ExposurePreview::previewPixelSize(const QSize &pictureSize, const QSizeF &viewSize)
{
    const double scale = maxScreenBackingScaleFactor();
    const double width = viewSize.width() * scale;
    const double height = viewSize.height() * scale;
    // The negated comparisons also reject NaN, which width < 1.0 would let through.
    if (pictureSize.isEmpty() || !(width >= 1.0) || !(height >= 1.0))
        return QSize();
    // Bounded by the picture before the conversion, so no view size can overflow it.
    const QSize shown(int(std::ceil(std::min(width, double(pictureSize.width())))),
                      int(std::ceil(std::min(height, double(pictureSize.height())))));
    // Covering the view in both directions, so a stretched picture keeps its detail too.
    const QSize covering = pictureSize.scaled(shown, Qt::KeepAspectRatioByExpanding);
    // A 4000 x 3000 picture in a 500 x 500 view at scale 2 gives shown 1000 x 1000 and covering
    // 1333 x 1000.
    if (covering.width() >= pictureSize.width() || covering.height() >= pictureSize.height())
        return pictureSize;
    return covering;
}

// The worker gets the pictures and sizes only, never a cell.
void ExposurePreview::startNext()
{
    // Needs a value in m_pending; both callers make sure of it.
    const ExposureSetting setting = *m_pending;
    m_pending.reset();
    QList<OutputTarget *> targets;
    QList<qint64> pictureKeys;
    QList<QImage> pictures;
    QList<QSize> sizes;
    for (OutputTarget *target : std::as_const(m_targets)) {
        const QImage picture = target->currentPicture();
        const QSize size = previewPixelSize(picture.size(), target->pictureViewSize());
        if (size.isEmpty())
            continue;
        targets.append(target);
        // The key lets finish notice that the cell was given another picture meanwhile.
        pictureKeys.append(picture.cacheKey());
        pictures.append(picture);
        sizes.append(size);
    }
    // The setting is used up here and m_running stays false, so the next showExposure can start a
    // run.
    if (targets.isEmpty())
        return;
    m_running = true;
    const quint64 generation = m_generation;
    // The worker works on captured copies; passing this to then brings the continuation back to
    // this object's thread.
    QtConcurrent::run([pictures, sizes, setting] {
        QList<QImage> results;
        for (qsizetype i = 0; i < pictures.size(); ++i)
            results.append(maskedCopy(pictures.at(i), sizes.at(i), setting));
        return results;
    }).then(this, [this, generation, targets, pictureKeys](const QList<QImage> &results) {
        finish(generation, targets, pictureKeys, results);
    });
}

void ExposurePreview::finish(quint64 generation, const QList<OutputTarget *> &targets,
                             const QList<qint64> &pictureKeys, const QList<QImage> &results)
{
    m_running = false;
    for (qsizetype i = 0; i < targets.size() && generation == m_generation; ++i) {
        OutputTarget *target = targets.at(i);
        // The membership test comes first: a target no longer selected may be gone, so its pointer
        // must not be followed.
        const bool current = m_targets.contains(target) && target->currentPicture().cacheKey() == pictureKeys.at(i);
        if (current && !results.at(i).isNull())
            target->showPictureInView(results.at(i));
    }
    if (m_pending)
        startNext();
}
