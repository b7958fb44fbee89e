// Feeds arbitrary bytes to the RTF reader. Whatever it accepts must survive being
// written and read again unchanged: writing the re-read document gives the same file.
#include "platform/RtfReader.h"
#include "platform/RtfWriter.h"

#include <QByteArray>
#include <QGuiApplication>
#include <QTextDocument>

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QGuiApplication application(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray input(reinterpret_cast<const char *>(data), qsizetype(size));
    QTextDocument document;
    if (!RtfReader::read(input, &document))
        return 0;
    const QByteArray written = RtfWriter::write(document);
    QTextDocument again;
    if (!RtfReader::read(written, &again) || RtfWriter::write(again) != written)
        std::abort();
    return 0;
}
