#include "project/DatFile.h"

#include <algorithm>

#include "base/FileBytes.h"
#include "base/Zlib.h"
#include "project/ProjectError.h"

namespace brv {
namespace {

constexpr int kDatCompressionLevel = kZlibFastestLevel;
// Effect movies shrink by a few times at level 1; a stream that grows by more than this is not
// one of them. Small files may still inflate to the floor.
constexpr size_t kMaxInflateRatio = 256;
constexpr size_t kMinInflateLimit = size_t{1} << 20;

}  // namespace

size_t MaxDatInflatedSize(size_t packedSize) {
    return std::max(kMinInflateLimit, packedSize * kMaxInflateRatio);
}

void SaveDatFile(std::span<const uint8_t> swf, const std::filesystem::path& fileName) {
    WriteFileReplacing(fileName, ZlibCompress(swf, kDatCompressionLevel));
}

std::vector<uint8_t> LoadDatFile(const std::filesystem::path& fileName) {
    const std::vector<uint8_t> packed = ReadFileBytes(fileName);
    try {
        return ZlibInflate(packed, MaxDatInflatedSize(packed.size()), fileName.string());
    } catch (const ZlibError& e) {
        throw AssetError(e.File(), e.Failure());
    }
}

}  // namespace brv
