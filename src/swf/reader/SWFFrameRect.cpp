/*
 * Gets the frame rectangle without loading the movie: the signature decides whether the bytes
 * after the file start are read directly or a short prefix is inflated first, and both paths end
 * in ReadRect.
 */
#include "swf/reader/SWFFrameRect.h"

#include <vector>

#include "base/Zlib.h"
#include "swf/BasedSWFStream.h"
#include "swf/BitsEngine.h"
#include "swf/SwfError.h"
#include "swf/reader/SWFFileStart.h"

namespace brv {
namespace {

// 129 bits need 17 bytes (16 hold only 128).
constexpr size_t kLongestRect = 17;  // 5 + 4 x 31 bits
constexpr int32_t kTwipsPerPixel = 20;

TSWFFrameRect ReadRect(std::span<const uint8_t> bytes) {
    try {
        TBitsEngine be(bytes);
        const TSWFRect rect = be.ReadRect();
        // Integer division drops the fraction: 11010 twips give 550 pixels, -30 give -1.
        return {rect.XMin() / kTwipsPerPixel, rect.YMin() / kTwipsPerPixel,
                rect.XMax() / kTwipsPerPixel, rect.YMax() / kTwipsPerPixel};
    } catch (const SwfError& e) {
        throw SwfError("SWF header", std::string("the frame rectangle is cut short: ") + e.what());
    }
}

}  // namespace

TSWFFrameRect ReadSWFFrameRect(std::span<const uint8_t> swf) {
    const TSWFSignature signature = SWFSignatureOf(swf);
    if (signature == TSWFSignature::None) {
        return {0, 0, 100, 100};
    }
    // A signature needs only 4 bytes, so the file may end before byte 8, where subspan would be
    // out of range.
    const std::span<const uint8_t> rest = swf.size() > kSWFFileStartBytes
                                              ? swf.subspan(kSWFFileStartBytes)
                                              : std::span<const uint8_t>();
    if (signature == TSWFSignature::Plain) {
        return ReadRect(rest);
    }
    try {
        return ReadRect(ZlibInflatePrefix(rest, kLongestRect, "SWF header"));
    } catch (const ZlibError& e) {
        throw SwfError(e.File(), e.Failure());
    }
}

}  // namespace brv
