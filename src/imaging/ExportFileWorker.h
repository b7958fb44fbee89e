#pragma once

#include "imaging/ExportFileResult.h"
#include "platform/JpegBandEncoder.h"
#include "platform/JpegBandTranscoder.h"
#include "records/ImageSetting.h"

#include <QByteArray>
#include <QImage>
#include <QString>

#include <functional>

class ExportOverlayCache;
class FileSystemSync;
class PixelByteBudget;
struct ExportFileJob;

// Exports one file at a time: loads the source upright, draws the run's design over
// it, and writes it into the destination with its name, metadata and dates. A JPEG
// written as JPEG goes through in bands of rows (turned losslessly first when its
// orientation asks for it and the turn is exact); everything else is decoded whole,
// drawn on in place and encoded from the same pixels. Each worker thread owns one
// worker, whose codecs and buffers serve file after file. No view is involved.
class ExportFileWorker
{
public:
    // What the workers of one run share; every member outlives the run.
    struct Shared
    {
        QString destination;
        ExportOverlayCache *overlays = nullptr;
        PixelByteBudget *budget = nullptr;
        FileSystemSync *sync = nullptr;
        // Asked between steps and before a file is given its name; safe from any thread.
        std::function<bool()> stopped;
    };

    // settings is the file's own copy of the export settings, its fileFullPath the
    // source; its caches are filled while the file is exported.
    ExportFileResult exportFile(ImageSetting settings, const Shared &shared);

private:
    enum class BandResult { Done, Failed, Declined };

    ExportFileResult exportOne(ExportFileJob &job);
    bool encode(ExportFileJob &job);
    BandResult encodeInBands(ExportFileJob &job);
    BandResult turnUpright(ExportFileJob &job);
    bool encodeWhole(ExportFileJob &job);
    bool writeWhole(ExportFileJob &job, QImage &image);
    bool readSource(ExportFileJob &job);
    bool applyCreationTime(ExportFileJob &job);

    JpegBandTranscoder m_transcoder;
    JpegBandEncoder m_encoder;
    QByteArray m_sourceBytes;
};
