/*
 * Converts between JPEG data as the tags hold it and as the file stores it. Both directions test
 * for PNG and GIF signatures first, because those blocks have no JPEG markers to add or strip. The
 * form that the writer picks can be told from its first bytes, which is how the reader knows what
 * to remove.
 */
#include "swf/chars/bitmaps/SWFJpegData.h"

#include <algorithm>
#include <array>
#include <string>

#include "swf/BitsEngine.h"
#include "swf/SwfError.h"

namespace brv {

namespace {
constexpr std::array<uint8_t, 2> kStartOfImage = {0xFF, 0xD8};
constexpr std::array<uint8_t, 2> kEndOfImage = {0xFF, 0xD9};
constexpr size_t kMarkerBytes = 2;
constexpr std::array<uint8_t, 8> kPngSignature = {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A};
constexpr std::array<uint8_t, 6> kGif89Signature = {'G', 'I', 'F', '8', '9', 'a'};

template <size_t N>
bool StartsWith(std::span<const uint8_t> data, const std::array<uint8_t, N>& prefix) {
    // The size test comes first, so data shorter than the prefix is never compared beyond its end.
    return data.size() >= N && std::equal(prefix.begin(), prefix.end(), data.begin());
}

bool IsLosslessImage(std::span<const uint8_t> data) {
    return StartsWith(data, kPngSignature) || StartsWith(data, kGif89Signature);
}
}  // namespace

void WriteJpegData(TBitsEngine& be, std::span<const uint8_t> data) {
    if (IsLosslessImage(data)) {
        be.WriteBuffer(data);
    } else if (StartsWith(data, kStartOfImage)) {
        // The reader drops four bytes when it meets FF D9 first, so a complete stream FF D8 x FF
        // D9 is stored with FF D9 FF D8 before it and comes back with its own markers.
        be.WriteBuffer(kEndOfImage);
        be.WriteBuffer(kStartOfImage);
        be.WriteBuffer(data);
    } else {
        be.WriteBuffer(kStartOfImage);
        be.WriteBuffer(data);
        be.WriteBuffer(kEndOfImage);
    }
}

std::vector<uint8_t> ReadJpegData(TBitsEngine& be) {
    const std::span<const uint8_t> rest = be.Input().subspan(be.Position());
    if (IsLosslessImage(rest)) {
        const auto bytes = be.ReadBytes(rest.size());
        return {bytes.begin(), bytes.end()};
    }
    // Both cases below take off four bytes; exactly four leave an empty result.
    if (rest.size() < 2 * kMarkerBytes) {
        throw SwfError("JPEG data at byte " + std::to_string(be.FileOffset()) + " has " +
                       std::to_string(rest.size()) + " bytes, too few for its markers");
    }
    if (StartsWith(rest, kEndOfImage)) {
        be.Skip(2 * kMarkerBytes);
        const auto bytes = be.ReadBytes(be.Remaining());
        return {bytes.begin(), bytes.end()};
    }
    be.Skip(kMarkerBytes);
    const auto bytes = be.ReadBytes(be.Remaining() - kMarkerBytes);
    be.Skip(kMarkerBytes);
    return {bytes.begin(), bytes.end()};
}

}  // namespace brv
