/*
 * Turns fatal JPEG errors into a longjmp, with the text kept in the manager. The library's
 * callback and FailJpegStep both land in manager.jump, so setjmp must have been called on it, in a
 * function that is still active, before either runs.
 */
#include "media/image/JpegLibraryErrors.h"

#include <cstring>

namespace brv {
namespace {

TJpegErrorManager& ManagerOf(j_common_ptr cinfo) {
    // The cast relies on `pub` being the first member of TJpegErrorManager, so both share one
    // address.
    return *reinterpret_cast<TJpegErrorManager*>(cinfo->err);
}

void ErrorExit(j_common_ptr cinfo) {
    TJpegErrorManager& manager = ManagerOf(cinfo);
    (*cinfo->err->format_message)(cinfo, manager.message);
    std::longjmp(manager.jump, 1);
}

void DiscardMessage(j_common_ptr) {}

}  // namespace

jpeg_error_mgr* InstallJpegErrorManager(TJpegErrorManager& manager) {
    // This fills in the whole handler table, so the two overrides must come after it.
    jpeg_std_error(&manager.pub);
    manager.pub.error_exit = ErrorExit;
    manager.pub.output_message = DiscardMessage;
    return &manager.pub;
}

void FailJpegStep(j_common_ptr cinfo, const char* message) {
    TJpegErrorManager& manager = ManagerOf(cinfo);
    std::snprintf(manager.message, sizeof manager.message, "%s", message);
    std::longjmp(manager.jump, 1);
}

}  // namespace brv
