#include "platform/JpegErrorManager.h"

namespace {

void jumpBack(j_common_ptr info)
{
    auto *self = reinterpret_cast<JpegErrorManager *>(info->err);
    (*info->err->format_message)(info, self->message);
    std::longjmp(self->jump, 1);
}

// Corrupt-data warnings are not fatal to libjpeg; truncated files are refused before
// decoding (JpegStructure), so the remaining warnings only go unprinted.
void stayQuiet(j_common_ptr, int)
{
}

} // namespace

jpeg_error_mgr *JpegErrorManager::install()
{
    jpeg_std_error(&manager);
    manager.error_exit = jumpBack;
    manager.emit_message = stayQuiet;
    message[0] = '\0';
    return &manager;
}
