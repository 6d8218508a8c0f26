#pragma once
// Writing the whole set into a program folder.
#include <cstddef>
#include <filesystem>

namespace brv::gen {

struct TGenerateStats {
    size_t Movies = 0;   // movies made
    size_t Written = 0;  // files whose bytes changed
    size_t Bytes = 0;    // total size of the set
};

// Makes every movie of the table, the roll-over sound and the thumbnail stand-in in `root`,
// with `threads` workers. Files whose bytes did not change are left untouched.
TGenerateStats GenerateSet(const std::filesystem::path& root, unsigned threads);

}  // namespace brv::gen
