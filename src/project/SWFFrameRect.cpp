/*
 * Reads the frame rectangle from the start of a SWF file and gives it in pixels. The signature
 * decides the path: plain files are read directly, compressed ones after inflating a few bytes,
 * and anything else gets a default rectangle.
 */
#include "project/SWFFrameRect.h"

#include <string_view>
#include <vector>

#include "project/ProjectError.h"
#include "project/ZlibStream.h"
#include "swf/BitsEngine.h"
#include "swf/SwfError.h"

namespace brv {
namespace {

// 3 bytes of signature, 1 of version and 4 of length.
constexpr size_t kRectOffset = 8;    // signature, version and file length come first
// That makes 129 bits, or 16 bytes and one bit, rounded up to 17 bytes.
constexpr size_t kLongestRect = 17;  // 5 + 4 x 31 bits
constexpr std::string_view kWhat = "SWF header";

// The first 5 bits give the width of the four signed fields, which are stored as both x values and
// then both y values. They are in twips, 20 to a pixel, so 11000 becomes 550; the division drops
// any fraction towards zero.
TSWFFrameRect ReadRect(std::span<const uint8_t> bytes) {
    try {
        TBitsEngine be(bytes);
        const int bits = static_cast<int>(be.GetBits(5));
        const int32_t xMin = be.GetSBits(bits);
        const int32_t xMax = be.GetSBits(bits);
        const int32_t yMin = be.GetSBits(bits);
        const int32_t yMax = be.GetSBits(bits);
        return {xMin / 20, yMin / 20, xMax / 20, yMax / 20};
    } catch (const SwfError& e) {
        throw AssetError(std::string(kWhat),
                         std::string("the frame rectangle is cut short: ") + e.what());
    }
}

}  // namespace

// Taking at most 3 bytes keeps the view inside a shorter input, which then matches neither
// signature.
TSWFFrameRect ReadSWFFrameRect(std::span<const uint8_t> swf) {
    const std::string_view signature(reinterpret_cast<const char*>(swf.data()),
                                     std::min<size_t>(swf.size(), 3));
    if (signature == "FWS") {
        return ReadRect(swf.size() > kRectOffset ? swf.subspan(kRectOffset)
                                                 : std::span<const uint8_t>());
    }
    if (signature == "CWS") {
        // The first 8 bytes are not compressed even in a CWS file, so the zlib data starts after
        // them.
        const std::span<const uint8_t> packed =
            swf.size() > kRectOffset ? swf.subspan(kRectOffset) : std::span<const uint8_t>();
        const std::vector<uint8_t> head = ZlibInflatePrefix(packed, kLongestRect, kWhat);
        return ReadRect(head);
    }
    // Any other signature, and an empty input too, yields a 100 by 100 rectangle instead of an
    // error.
    return {0, 0, 100, 100};
}

}  // namespace brv
