#pragma once
// Whole files in and out of memory. Writing goes through a temporary file beside the target that
// is renamed over it only when every byte is written and flushed, so a failed or interrupted write
// never destroys the file that was there before. Every writer of the program saves this way.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace brv {

// The bytes of a regular file; throws FileError naming the file when it cannot be read.
std::vector<uint8_t> ReadFileBytes(const std::filesystem::path& fileName);

// Writes `bytes` to an open file descriptor; throws on failure. The default writes them all.
using TWriteBytes = std::function<void(int fd, std::span<const uint8_t> bytes)>;

// Replaces `target` with `bytes`, flushed to disk before it takes the old file's place. On failure
// the temporary file is removed, `target` is left as it was, and FileError names the target and
// what failed. `write` lets a caller put its own writing in between (tests use it to fail
// half-way).
void WriteFileReplacing(const std::filesystem::path& target, std::span<const uint8_t> bytes,
                        const TWriteBytes& write = {});
void WriteFileReplacing(const std::filesystem::path& target, std::string_view text);

// The program's working files (temp.swf and the other files of a rebuild, the generated asset
// set): replaced whole in the same way, so a reader never sees half a file, but not flushed to
// disk first; they are made again whenever they are needed, and every rebuild writes them.
void WriteWorkingFile(const std::filesystem::path& target, std::span<const uint8_t> bytes);
void WriteWorkingFile(const std::filesystem::path& target, std::string_view text);

struct TFileToWrite {
    std::filesystem::path Target;
    std::string Bytes;
};

// Replaces several files as one step: every file is written and flushed beside its target first,
// and only then are they renamed over their targets, in order. A failure while writing (a folder
// in the way, a full disk) leaves every target as it was; FileError names the file that failed.
void WriteFilesReplacing(std::span<const TFileToWrite> files, const TWriteBytes& write = {});

}  // namespace brv
