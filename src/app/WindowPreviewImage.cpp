/*
 * Composes a design over a reduced copy of an image on a worker and shows the result in a label
 * that fills the window. New snapshots and resizes both end in composeIfNeeded, which lets one
 * composition run at a time; finish takes the result on the GUI thread and calls it again. The
 * worker gets copies of its input, so the members are touched on the GUI thread alone.
 */
#include "app/WindowPreviewImage.h"

#include "app/DarkAppearance.h"
#include "controls/WidgetFrame.h"
#include "design/CanvasDesignOverlaySource.h"
#include "imaging/ExportOverlay.h"
#include "platform/Localization.h"

#include <QLabel>
#include <QPixmap>
#include <QtConcurrent/QtConcurrent>

#include <algorithm>
#include <cmath>
#include <exception>

// The export's own drawing: the same pieces, laid over the reduced picture.
WindowPreviewImage::Composition WindowPreviewImage::composition(const QImage &picture, const CanvasDesign &design,
                                                               const QSize &size)
{
    try {
        QImage reduced =
            picture.size() == size ? picture : picture.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        reduced.convertTo(reduced.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32);
        // One test covers scaling and conversion, since a null image stays null through convertTo.
        if (reduced.isNull())
            return {QImage(), Localization::text("There is not enough memory for the preview.")};
        ExportOverlay(size, CanvasDesignOverlaySource(design).renderOverlay(size)).compositeOnto(reduced, 0);
        return {reduced, QString()};
    } catch (const std::exception &failure) {
        return {QImage(), QString::fromLocal8Bit(failure.what())};
    }
}

WindowPreviewImage::WindowPreviewImage(QWidget *parent) : QWidget(parent, Qt::Window)
{
    connect(&m_watcher, &QFutureWatcher<Composition>::finished, this, &WindowPreviewImage::finish);
    windowDidLoad();
}

void WindowPreviewImage::windowDidLoad()
{
    setWindowTitle(Localization::text("Preview"));
    DarkAppearance::setBlackBackground(this);
    resize(800, 600);
    initSubView();
}

void WindowPreviewImage::initSubView()
{
    if (m_imageViewPreview == nullptr) {
        m_imageViewPreview = new QLabel(this);
        m_imageViewPreview->setAlignment(Qt::AlignCenter);
        m_imageViewPreview->setWordWrap(true);
    }
    WidgetFrame::setFrame(m_imageViewPreview, QRectF(0, 0, width(), height()));
}

void WindowPreviewImage::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    windowDidResize();
}

void WindowPreviewImage::windowDidResize()
{
    // The label is resized first because wantedPixelSize measures it.
    initSubView();
    composeIfNeeded();
}

void WindowPreviewImage::showPreview(const QImage &image, const CanvasDesign &design)
{
    m_image = image;
    m_design = design;
    // Forgetting the size makes composeIfNeeded start even when the new snapshot needs the same
    // pixels as the last.
    m_composedSize = QSize();
    ++m_generation;
    composeIfNeeded();
}

QSizeF WindowPreviewImage::shownSize(const QSize &pictureSize, const QSizeF &viewSize)
{
    // The negated comparisons also turn away NaN.
    if (pictureSize.isEmpty() || !(viewSize.width() > 0.0) || !(viewSize.height() > 0.0))
        return QSizeF();
    // A 4000 by 3000 picture in an 800 by 600 view gets 0.2; the 1.0 keeps small pictures from
    // growing.
    const double factor = std::min({1.0, viewSize.width() / pictureSize.width(), viewSize.height() / pictureSize.height()});
    return QSizeF(pictureSize) * factor;
}

QSize WindowPreviewImage::compositePixelSize(const QSize &pictureSize, const QSizeF &viewSize, double scale)
{
    const QSizeF shown = shownSize(pictureSize, viewSize);
    if (shown.isEmpty())
        return QSize();
    // With that picture at scale 2, 800 * 2 / 4000 gives 0.4, so 1600 by 1200 pixels.
    const double factor = std::min(1.0, shown.width() * std::max(1.0, scale) / pictureSize.width());
    // A very thin picture can round to 0 on one side, which is held at 1.
    return QSize(std::max(1, int(std::lround(pictureSize.width() * factor))),
                 std::max(1, int(std::lround(pictureSize.height() * factor))));
}

QSize WindowPreviewImage::wantedPixelSize() const
{
    return compositePixelSize(m_image.size(), QSizeF(m_imageViewPreview->size()), devicePixelRatioF());
}

void WindowPreviewImage::composeIfNeeded()
{
    const QSize wanted = wantedPixelSize();
    if (m_running || wanted.isEmpty() || wanted == m_composedSize)
        return;
    m_running = true;
    // Set before the result is known, so a failed composition is not tried again until the size or
    // snapshot changes.
    m_composedSize = wanted;
    m_composedShownSize = shownSize(m_image.size(), QSizeF(m_imageViewPreview->size()));
    m_runningGeneration = m_generation;
    m_watcher.setFuture(QtConcurrent::run(composition, m_image, m_design, wanted));
}

void WindowPreviewImage::finish()
{
    m_running = false;
    const Composition result = m_watcher.result();
    // A result of an older snapshot is dropped, but one for an outdated size is shown until the
    // next arrives.
    if (m_runningGeneration == m_generation) {
        m_previewImage = result.image;
        if (result.failure.isEmpty()) {
            QPixmap pixmap = QPixmap::fromImage(result.image);
            // 1600 pixels shown at 800 points give a ratio of 2.
            pixmap.setDevicePixelRatio(m_composedSize.width() / m_composedShownSize.width());
            m_imageViewPreview->setPixmap(pixmap);
        } else {
            m_imageViewPreview->setText(result.failure);
        }
        Q_EMIT previewShown();
    }
    composeIfNeeded();
}
