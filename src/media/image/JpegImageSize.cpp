/*
 * Walks the marker segments of a JPEG from its first byte, hopping over each segment by its
 * declared length until a sequential frame header gives the picture size. The path overload opens
 * the file and hands it to the source overload, which does the scan. The reads share one
 * MarkerScanner whose position moves only forward, so the calls must follow the byte order of the
 * format.
 */
#include "media/image/JpegImageSize.h"

#include <optional>

namespace brv {
namespace {

// Reads the source one byte at a time, as the marker scan walks it.
class MarkerScanner {
  public:
    explicit MarkerScanner(TByteSource& source) : source_(source) {}

    std::optional<uint8_t> Byte() {
        uint8_t value = 0;
        if (source_.ReadAt(position_, &value, 1) != 1) {
            return std::nullopt;
        }
        ++position_;
        return value;
    }
    std::optional<uint16_t> Word() {
        // Separate statements fix the order of the two reads; inside one expression the low byte
        // could be fetched first.
        const auto high = Byte();
        const auto low = Byte();
        if (!high || !low) {
            return std::nullopt;
        }
        return static_cast<uint16_t>(*high << 8 | *low);
    }
    // Moves without reading, so a count that runs past the end shows only when the next Byte()
    // fails.
    void Skip(uint64_t count) { position_ += count; }

  private:
    TByteSource& source_;
    uint64_t position_ = 0;
};

bool IsSequentialFrame(uint8_t marker) {
    return marker == 0xC0 || marker == 0xC1;
}
bool IsStandalone(uint8_t marker) {
    return marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7);
}

}  // namespace

bool JpegImageSize(const std::filesystem::path& FileName, uint16_t& Width, uint16_t& Height) {
    TFileSource source(FileName);
    return JpegImageSize(source, Width, Height);
}

bool JpegImageSize(TByteSource& source, uint16_t& Width, uint16_t& Height) {
    MarkerScanner scan(source);
    if (scan.Byte() != uint8_t{0xFF} || scan.Byte() != uint8_t{0xD8}) {
        return false;
    }
    std::optional<uint8_t> lead = scan.Byte();
    while (lead == uint8_t{0xFF}) {
        std::optional<uint8_t> marker = scan.Byte();
        // At the end of the data `marker` is empty; value_or(0) then counts as not standalone,
        // which ends this loop and leaves the failure to the check below.
        while (IsStandalone(marker.value_or(0)) || marker == uint8_t{0xFF}) {
            marker = scan.Byte();  // fill bytes and markers without a segment
        }
        if (!marker) {
            return false;
        }
        if (IsSequentialFrame(*marker)) {
            scan.Skip(3);  // segment length and sample precision
            const auto height = scan.Word();
            const auto width = scan.Word();
            if (!height || !width) {
                return false;
            }
            Height = *height;
            Width = *width;
            return true;
        }
        const auto length = scan.Word();
        // The length counts its own two bytes, so 16 leaves 14 to skip and 2 is an empty segment.
        // A smaller value would make the subtraction below wrap.
        if (!length || *length < 2) {
            return false;
        }
        scan.Skip(*length - 2u);
        lead = scan.Byte();
    }
    return false;
}

}  // namespace brv
