#include "controls/ImageResources.h"

#include "platform/Log.h"

#include <QCache>
#include <QFile>
#include <QMutex>
#include <QMutexLocker>
#include <QPainter>
#include <QSvgRenderer>

// The resources live in a static library: naming its initialiser here keeps the linker
// from dropping them.
static void registerResources()
{
    static const bool registered = [] {
        Q_INIT_RESOURCE(orvalen);
        return true;
    }();
    Q_UNUSED(registered);
}

namespace {

const QString kNameSuffix = QStringLiteral(".png");
// Toolbar and list icons of up to 40 points take a few kilobytes each; this holds
// thousands of them and bounds what a zooming view can pile up.
constexpr int kCacheBytes = 16 * 1024 * 1024;

QString resourcePath(const QString &name)
{
    registerResources();
    if (!name.endsWith(kNameSuffix) || name.contains(QLatin1Char('/')))
        return QString();
    const QString path = QStringLiteral(":/icons/") + name.chopped(kNameSuffix.size()) + QStringLiteral(".svg");
    return QFile::exists(path) ? path : QString();
}

QImage render(const QString &path, const QSize &size)
{
    QSvgRenderer renderer(path);
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    if (!renderer.isValid() || image.isNull())
        return QImage();
    image.fill(Qt::transparent);
    QPainter painter(&image);
    renderer.render(&painter);
    return image;
}

QString cacheKey(const QString &name, const QSize &size)
{
    return name + QLatin1Char('@') + QString::number(size.width()) + QLatin1Char('x')
           + QString::number(size.height());
}

// Drawing happens outside the lock, so a caller never waits for another thread's drawing.
QMutex cacheMutex;
QCache<QString, QImage> cache(kCacheBytes);

} // namespace

QImage ImageResources::imageNamed(const QString &name, const QSize &size)
{
    if (size.isEmpty())
        return QImage();
    const QString key = cacheKey(name, size);
    {
        QMutexLocker lock(&cacheMutex);
        if (const QImage *cached = cache.object(key))
            return *cached;
    }
    const QString path = resourcePath(name);
    if (path.isEmpty()) {
        qCWarning(lcOrvalen) << "No image resource named" << name;
        return QImage();
    }
    const QImage image = render(path, size);
    if (image.isNull()) {
        qCWarning(lcOrvalen) << "Drawing image resource" << name << "at" << size << "failed";
        return image;
    }
    if (image.sizeInBytes() <= kCacheBytes) {
        QMutexLocker lock(&cacheMutex);
        cache.insert(key, new QImage(image), int(image.sizeInBytes()));
    }
    return image;
}

QIcon ImageResources::applicationIcon()
{
    registerResources();
    return QIcon(QStringLiteral(":/orvalen.svg"));
}
