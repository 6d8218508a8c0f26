// The generator's main loop: rows are shared out to workers; each writes its own files.
#include "Generate.h"

#include <atomic>
#include <mutex>
#include <stdexcept>
#include <thread>
#include <vector>

#include "AssetTable.h"
#include "Families.h"
#include "Gif.h"
#include "Wav.h"
#include "base/FileBytes.h"
#include "base/Zlib.h"
#include "project/DatFile.h"

namespace brv::gen {
namespace {

// The size is compared first, so a file of another length is never read. A missing file sets `ec`
// and counts as different, which makes Store write it.
bool SameBytes(const std::filesystem::path& file, std::span<const uint8_t> bytes) {
    std::error_code ec;
    if (std::filesystem::file_size(file, ec) != bytes.size() || ec) {
        return false;
    }
    const std::vector<uint8_t> old = ReadFileBytes(file);
    return std::equal(old.begin(), old.end(), bytes.begin(), bytes.end());
}

// Writes the file unless it already holds these bytes; true when it wrote.
bool Store(const std::filesystem::path& file, std::span<const uint8_t> bytes) {
    if (SameBytes(file, bytes)) {
        return false;
    }
    std::filesystem::create_directories(file.parent_path());
    WriteWorkingFile(file, bytes);
    return true;
}

}  // namespace

TGenerateStats GenerateSet(const std::filesystem::path& root, unsigned threads) {
    const auto rows = AssetRows();
    std::atomic<size_t> next{0}, written{0}, total{0};
    std::mutex errorLock;
    std::string firstError;
    size_t failed = 0;
    auto work = [&] {
        // next++ gives an index to one thread only, so no row is built twice. With three rows and
        // two threads, the threads stop on 3 and 4, past the end.
        for (size_t i = next++; i < rows.size(); i = next++) {
            const TAssetRow& row = rows[i];
            try {
                std::vector<uint8_t> swf = BuildMovie(row);
                if (row.Ship == TShip::Dat) {
                    swf = ZlibCompress(swf, kZlibFastestLevel);
                }
                written += Store(root / ShippedPath(row), swf) ? 1 : 0;
                // Counted after the optional compression, so the total is the size as shipped,
                // whether or not Store had to write.
                total += swf.size();
            } catch (const std::exception& e) {
                // An exception leaving a thread's function would end the program, so it stops here
                // and the worker takes the next row. The lock covers `failed` and `firstError`;
                // the error kept is the first to get the lock, not that of the lowest row.
                std::lock_guard lock(errorLock);
                ++failed;
                if (firstError.empty()) {
                    firstError = std::string(row.Name) + ": " + e.what();
                }
            }
        }
    };
    std::vector<std::thread> workers;
    // The calling thread works too: 4 starts three more threads, 0 or 1 starts none.
    for (unsigned t = 1; t < std::max(threads, 1u); ++t) {
        workers.emplace_back(work);
    }
    work();
    for (std::thread& worker : workers) {
        worker.join();
    }
    // A stored message holds at least ": ", so empty means no row failed. The workers are joined
    // by now, so no lock is needed. Movies already stored stay on disk when this throws.
    if (!firstError.empty()) {
        throw std::runtime_error("cannot generate " + std::to_string(failed) +
                                 (failed == 1 ? " asset, " : " assets, the first ") + firstError);
    }
    const std::vector<uint8_t> wav = RollOverSound();
    // The default sound is found as written (next to the program) or in the sound folder.
    written += Store(root / "dee.wav", wav) ? 1 : 0;
    written += Store(root / "sound" / "dee.wav", wav) ? 1 : 0;
    const std::vector<uint8_t> none = NoneThumbnail();
    written += Store(root / "mc_thumb" / "delete2.gif", none) ? 1 : 0;
    return {rows.size(), written, total + 2 * wav.size() + none.size()};
}

}  // namespace brv::gen
