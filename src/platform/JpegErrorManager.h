#pragma once

#include <csetjmp>
#include <cstdio>

#include <jpeglib.h>

// libjpeg reports a fatal error by calling error_exit, which must not return. Ours
// keeps the message and jumps back to the setjmp of the call that was running, so a
// damaged file fails that call instead of ending the program. The functions that set
// the jump point hold no object with a destructor between setjmp and the library call.
struct JpegErrorManager
{
    jpeg_error_mgr manager;
    std::jmp_buf jump;
    char message[JMSG_LENGTH_MAX];

    // Fills the manager in and returns what a libjpeg struct's err field takes.
    jpeg_error_mgr *install();
};
