#pragma once

// Exiv2's process-wide set-up, made once before the module's first use of Exiv2: its
// log lines go to lcOrvalen, and the XMP toolkit behind it, which is not thread-safe,
// gets a lock, since metadata is read and written on several threads at once. Exiv2
// takes the lock function only at the toolkit's first initialisation, so every use of
// Exiv2 calls ensure() first.
class Exiv2Setup
{
public:
    static void ensure();
};
