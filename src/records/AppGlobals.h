#pragma once

#include "platform/RgbaColor.h"

#include <QFont>
#include <QStringList>

// Process-wide values made once at launch and only read afterwards, from any thread.
// Every accessor returns an empty value until initAppGlobals has run.

// Makes the shared colours, the bold panel font and the importable extensions; running it
// again replaces them with fresh values. Call it on the GUI thread before any reader.
void initAppGlobals();

const RgbaColor &colorAccentPink();
const RgbaColor &colorWhite();
const RgbaColor &colorLightGray();
const RgbaColor &colorDimGray();
// The bold system font with a 12-pixel em.
const QFont &fontBold12();
// The importable file extensions, upper case; compare upper-cased extensions with them.
const QStringList &arrayImportFileTypes();
