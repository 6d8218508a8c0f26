#pragma once
// DefineBitsLossless (20) and DefineBitsLossless2 (36): a zlib-compressed bitmap, colour-mapped
// or direct, without (20) or with (36) alpha.
#include <cstdint>
#include <string>

#include "swf/chars/bitmaps/SWFImageTag.h"
#include "swf/tags/TagCodes.h"

namespace brv {

class TSWFDefineBitsLossless : public TSWFImageTag {
  public:
    static constexpr uint16_t kCode = TagCode::DefineBitsLossless;
    // BitmapFormat values.
    static constexpr uint8_t kColorMapped = 3;
    static constexpr uint8_t kRGB15 = 4;
    static constexpr uint8_t kRGB24 = 5;

    TSWFDefineBitsLossless() : TSWFImageTag(kCode) {}

    void Assign(const TBasedSWFObject& source) override;
    bool operator==(const TSWFDefineBitsLossless&) const = default;
    int MinVersion() const override { return 2; }
    // The rest of the body after the header fields is the zlib data, kept as stored.
    void ReadFromStream(TBitsEngine& be) override;
    // The colour-table size byte only for the colour-mapped format. Always framed with the long
    // tag header (see NeedsLongHeader).
    void WriteTagBody(TBitsEngine& be) override;
    std::string Summary() const override;

    uint8_t BitmapFormat = kRGB24;
    uint16_t BitmapWidth = 0;
    uint16_t BitmapHeight = 0;
    uint8_t BitmapColorTableSize = 0;  // colours - 1, colour-mapped format only

  protected:
    explicit TSWFDefineBitsLossless(uint16_t code) : TSWFImageTag(code) {}
};

class TSWFDefineBitsLossless2 : public TSWFDefineBitsLossless {
  public:
    static constexpr uint16_t kCode = TagCode::DefineBitsLossless2;

    TSWFDefineBitsLossless2() : TSWFDefineBitsLossless(kCode) {}

    int MinVersion() const override { return 3; }
};

}  // namespace brv
