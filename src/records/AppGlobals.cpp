/*
 * Holds shared colours, a font and a list of file extensions in one function-local static that
 * initAppGlobals fills and the accessors read. The accessors hand out references into that object,
 * so a later initAppGlobals call changes what earlier callers see through them. The members are
 * assigned without a lock, so filling must be finished before other threads read.
 */
#include "records/AppGlobals.h"

#include <QFontDatabase>

namespace {

struct AppGlobals
{
    RgbaColor accentPink;
    RgbaColor white;
    RgbaColor lightGray;
    RgbaColor dimGray;
    QFont bold12;
    QStringList importFileTypes;
};

AppGlobals &globals()
{
    // Built on the first call, so an accessor used before initAppGlobals finds default-constructed
    // members instead of an object not yet built.
    static AppGlobals values;
    return values;
}

QFont makeBold12()
{
    QFont font = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
    // Replaces the system font's own size: a pixel size does not depend on the screen's dots per
    // inch.
    font.setPixelSize(12);
    font.setBold(true);
    return font;
}

QStringList makeImportFileTypes()
{
    return {QStringLiteral("EPS"), QStringLiteral("PSD"), QStringLiteral("JPG"), QStringLiteral("JPEG"),
            QStringLiteral("PNG"), QStringLiteral("TIF"), QStringLiteral("TIFF"), QStringLiteral("DNG"),
            QStringLiteral("RAW"), QStringLiteral("3FR"), QStringLiteral("PPM"), QStringLiteral("KDC"),
            QStringLiteral("DCR"), QStringLiteral("ORF"), QStringLiteral("ARW"), QStringLiteral("RAF"),
            QStringLiteral("NEF"), QStringLiteral("CR2"), QStringLiteral("RW2"), QStringLiteral("IIQ"),
            QStringLiteral("MEF"), QStringLiteral("MRW"), QStringLiteral("PEF"), QStringLiteral("MOS"),
            QStringLiteral("ERF"), QStringLiteral("BMP"), QStringLiteral("GIF"), QStringLiteral("ICNS"),
            QStringLiteral("ICO"), QStringLiteral("JP2"), QStringLiteral("J2K"), QStringLiteral("JPF"),
            QStringLiteral("JPX"), QStringLiteral("JPM"), QStringLiteral("MJ2"), QStringLiteral("PCT")};
}

} // namespace

void initAppGlobals()
{
    AppGlobals &values = globals();
    values.accentPink = RgbaColor(1.0, 0.4, 1.0, 1.0);
    values.white = RgbaColor::white();
    values.lightGray = RgbaColor::lightGray();
    values.dimGray = RgbaColor(0.65, 0.65, 0.65, 1.0);
    values.bold12 = makeBold12();
    values.importFileTypes = makeImportFileTypes();
}

const RgbaColor &colorAccentPink() { return globals().accentPink; }
const RgbaColor &colorWhite() { return globals().white; }
const RgbaColor &colorLightGray() { return globals().lightGray; }
const RgbaColor &colorDimGray() { return globals().dimGray; }
const QFont &fontBold12() { return globals().bold12; }
const QStringList &arrayImportFileTypes() { return globals().importFileTypes; }
