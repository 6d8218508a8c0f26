#include "project/DatFile.h"

#include <algorithm>

#include "base/CheckedSize.h"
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
    const std::optional<uint64_t> limit = CheckedMul(packedSize, kMaxInflateRatio);
    return limit ? std::max<size_t>(kMinInflateLimit, *limit) : SIZE_MAX;
}

void SaveDatFile(std::span<const uint8_t> swf, const std::filesystem::path& fileName) {
    WriteFileReplacing(fileName, ZlibCompress(swf, kDatCompressionLevel));
}

std::vector<uint8_t> LoadDatFile(const std::filesystem::path& fileName) {
    return InflateDatBytes(ReadFileBytes(fileName), fileName.string());
}

std::vector<uint8_t> InflateDatBytes(std::span<const uint8_t> packed, const std::string& name) {
    try {
        return ZlibInflate(packed, MaxDatInflatedSize(packed.size()), name);
    } catch (const ZlibError& e) {
        throw AssetError(e.File(), e.Failure());
    }
}

}  // namespace brv
