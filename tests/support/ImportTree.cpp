/*
 * Lays out a small folder tree on disk and lists, relative to its root, the images expected from
 * it with and without hidden entries. The build makes folders first, then pictures, then the text
 * file, links and pipe, because later groups are placed inside earlier ones or point at them. Both
 * lists are written by hand, so a change to the tree has to be carried over to them.
 */
#include "support/ImportTree.h"

#include "support/ImageFixtures.h"

#include <QDir>
#include <QFile>

#include <sys/stat.h>

namespace {

// The format is passed explicitly, so the suffix in path, whatever its letter case, has no say in
// the encoding.
bool writeImage(const QString &path, const char *format)
{
    return ImageFixtures::pattern(QSize(12, 8), QImage::Format_RGB32).save(path, format);
}

} // namespace

bool ImportTree::build(const QString &root)
{
    QDir dir(root);
    const bool folders = dir.mkpath(QStringLiteral("sub")) && dir.mkpath(QStringLiteral(".hiddendir"))
        && dir.mkpath(QStringLiteral("loop"));
    const bool images = writeImage(dir.filePath(QStringLiteral("a.jpg")), "JPEG")
        && writeImage(dir.filePath(QStringLiteral("B.JPG")), "JPEG")
        && writeImage(dir.filePath(QStringLiteral("img2.png")), "PNG")
        && writeImage(dir.filePath(QStringLiteral("img10.png")), "PNG")
        && writeImage(dir.filePath(QStringLiteral(".hidden.jpg")), "JPEG")
        && writeImage(dir.filePath(QStringLiteral("sub/d.tif")), "TIFF")
        && writeImage(dir.filePath(QStringLiteral("sub/.e.png")), "PNG")
        && writeImage(dir.filePath(QStringLiteral(".hiddendir/f.jpg")), "JPEG");
    // A link can be made without its target, which is how broken.jpg comes about. Links and the
    // pipe fail when their name is taken, so a second build in the same folder returns false.
    const bool others = ImageFixtures::writeBytes(dir.filePath(QStringLiteral("notes.txt")), "not an image")
        && QFile::link(dir.filePath(QStringLiteral("a.jpg")), dir.filePath(QStringLiteral("linkfile.jpg")))
        && QFile::link(dir.filePath(QStringLiteral("sub")), dir.filePath(QStringLiteral("linkdir")))
        && QFile::link(root, dir.filePath(QStringLiteral("loop/back")))
        && QFile::link(dir.filePath(QStringLiteral("missing.jpg")), dir.filePath(QStringLiteral("broken.jpg")))
        && ::mkfifo(QFile::encodeName(dir.filePath(QStringLiteral("fifo.jpg"))).constData(), 0600) == 0;
    return folders && images && others;
}

QStringList ImportTree::images()
{
    // A folder's own files come before those of its sub-folders, and img2 comes before img10 by
    // number.
    return {QStringLiteral("a.jpg"),        QStringLiteral("B.JPG"),        QStringLiteral("img2.png"),
            QStringLiteral("img10.png"),    QStringLiteral("linkfile.jpg"), QStringLiteral("sub/d.tif")};
}

QStringList ImportTree::imagesWithHidden()
{
    return {QStringLiteral(".hidden.jpg"),      QStringLiteral("a.jpg"),        QStringLiteral("B.JPG"),
            QStringLiteral("img2.png"),         QStringLiteral("img10.png"),    QStringLiteral("linkfile.jpg"),
            QStringLiteral(".hiddendir/f.jpg"), QStringLiteral("sub/.e.png"),   QStringLiteral("sub/d.tif")};
}
