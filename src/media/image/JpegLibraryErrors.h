#pragma once
// Error handling for calls into the JPEG library. The library reports a fatal error by calling
// error_exit, which must not return; ours records the library's message and jumps back to the
// setjmp of the step that failed, so a damaged picture becomes an exception instead of exit().
// Warnings (damaged entropy data, a missing end marker) are not printed.
#include <csetjmp>
#include <cstdio>
#include <string>

#include <jpeglib.h>

namespace brv {

struct TJpegErrorManager {
    jpeg_error_mgr pub{};
    std::jmp_buf jump{};
    char message[JMSG_LENGTH_MAX] = {};
};

// Installs the manager as the error handler of `cinfo` (call before jpeg_create_*).
jpeg_error_mgr* InstallJpegErrorManager(TJpegErrorManager& manager);

// Ends the current step with `message`, as a fatal library error does.
[[noreturn]] void FailJpegStep(j_common_ptr cinfo, const char* message);

}  // namespace brv
