/*
 * Maps an EXIF orientation to one TurboJPEG transform, runs it on the compressed data and hands
 * back a copy of the result.
 */
#include "platform/JpegLosslessTurn.h"

#include <turbojpeg.h>

namespace {

// Orientation 6, for example, needs a quarter turn clockwise and gives ROT90; 1 and unknown values
// leave the picture unturned.
int operationFor(int orientation)
{
    switch (orientation) {
    case 2:
        return TJXOP_HFLIP;
    case 3:
        return TJXOP_ROT180;
    case 4:
        return TJXOP_VFLIP;
    case 5:
        return TJXOP_TRANSPOSE;
    case 6:
        return TJXOP_ROT90;
    case 7:
        return TJXOP_TRANSVERSE;
    case 8:
        return TJXOP_ROT270;
    default:
        return TJXOP_NONE;
    }
}

} // namespace

bool JpegLosslessTurn::turn(const QByteArray &jpeg, int orientation, QByteArray *upright, QString *error)
{
    tjhandle handle = tjInitTransform();
    if (!handle) {
        *error = QString::fromLocal8Bit(tjGetErrorStr2(nullptr));
        return false;
    }
    tjtransform transform{};
    transform.op = operationFor(orientation);
    // Makes the transform fail where partial edge blocks would otherwise stay unturned.
    transform.options = TJXOPT_PERFECT;
    // A null buffer lets TurboJPEG allocate the output, which is why tjFree releases it on both
    // outcomes.
    unsigned char *output = nullptr;
    unsigned long outputSize = 0;
    const int status = tjTransform(handle, reinterpret_cast<const unsigned char *>(jpeg.constData()),
                                   (unsigned long)jpeg.size(), 1, &output, &outputSize, &transform, 0);
    if (status == 0)
        *upright = QByteArray(reinterpret_cast<const char *>(output), qsizetype(outputSize));
    else
        *error = QString::fromLocal8Bit(tjGetErrorStr2(handle));
    tjFree(output);
    tjDestroy(handle);
    return status == 0;
}
