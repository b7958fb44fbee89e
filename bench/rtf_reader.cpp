// Times the RTF reader on files of many formatting runs (bold and plain in turn, as a
// text coloured character by character has), written and read back. Prints one line
// per size; not a test. The time a run should stay level as the files grow.

#include "platform/RtfReader.h"
#include "platform/RtfWriter.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QTextDocument>

#include <cstdio>

namespace {

QByteArray alternatingRuns(int runs)
{
    QByteArray rtf = "{\\rtf1\\ansi ";
    for (int i = 0; i < runs; ++i)
        rtf += i % 2 ? "{\\b x}" : "{\\b0 y}";
    return rtf + "}";
}

} // namespace

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    for (const int runs : {2000, 8000, 32000}) {
        const QByteArray rtf = alternatingRuns(runs);
        QTextDocument document;
        QElapsedTimer timer;
        timer.start();
        if (!RtfReader::read(rtf, &document))
            return 1;
        const qint64 readNs = timer.nsecsElapsed();
        timer.restart();
        const QByteArray written = RtfWriter::write(document);
        const qint64 writeNs = timer.nsecsElapsed();
        std::printf("%6d runs (%4lld KB): read %8.1f ms (%6.2f us a run), write %8.1f ms\n", runs,
                    static_cast<long long>(rtf.size() / 1024), readNs / 1e6, readNs / 1e3 / runs, writeNs / 1e6);
        if (written.isEmpty())
            return 1;
    }
    return 0;
}
