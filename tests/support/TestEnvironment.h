#pragma once

#include <QString>

// Shared set-up of the tests: isolated XDG folders and the pinned font.
class TestEnvironment
{
public:
    // Points the standard locations at a throw-away folder of this test program, so no
    // test touches the user's own files or another test's.
    static void isolatePaths();
    // The font family the tests measure with; installed by the set-up script.
    static QString pinnedFontFamily();
};
