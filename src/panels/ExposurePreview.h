#pragma once

#include "records/ExposureSetting.h"

#include <QImage>
#include <QList>
#include <QObject>
#include <QSize>
#include <QSizeF>

#include <optional>

class OutputTarget;

// Shows the selected cells' pictures through the exposure mask. The mask is for display
// only, so it is computed on a copy of each picture reduced to the size its cell shows it
// at, on a worker thread: the GUI thread hands the pictures over, never waits, and shows
// the results when they arrive. A change made while one is being computed is taken up as
// soon as it is done, with the settings and pictures of that moment. A result is shown
// only while no newer change has come, its cell is still selected and the cell still
// shows the picture the result was made from.
class ExposurePreview : public QObject
{
    Q_OBJECT

public:
    explicit ExposurePreview(QObject *parent = nullptr);

    // The cells a change applies to; a cell left out is never touched again.
    void setTargets(const QList<OutputTarget *> &targets);
    // Shows every target's current picture through the mask of the setting.
    void showExposure(const ExposureSetting &setting);

    // The pixel size of the copy a picture is masked on for a view of that size in
    // points: the picture's proportions fitted into the view at the screens' scale,
    // never larger than the picture; empty when the view has no size.
    static QSize previewPixelSize(const QSize &pictureSize, const QSizeF &viewSize);

private:
    void startNext();
    void finish(quint64 generation, const QList<OutputTarget *> &targets, const QList<qint64> &pictureKeys,
                const QList<QImage> &results);

    QList<OutputTarget *> m_targets;
    std::optional<ExposureSetting> m_pending;
    quint64 m_generation = 0;
    bool m_running = false;
};
