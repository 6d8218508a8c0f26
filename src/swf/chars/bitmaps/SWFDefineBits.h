#pragma once
// DefineBits (6), a JPEG picture whose tables are in the movie's JPEGTables, and DefineBitsJPEG2
// (21), a JPEG picture with its own tables.
#include <cstdint>
#include <string>

#include "swf/chars/bitmaps/SWFImageTag.h"
#include "swf/tags/TagCodes.h"

namespace brv {

class TSWFDefineBits : public TSWFImageTag {
  public:
    static constexpr uint16_t kCode = TagCode::DefineBits;

    TSWFDefineBits() : TSWFImageTag(kCode) {}

    // Data is the JPEG data without its outer markers (see ReadJpegData).
    void ReadFromStream(TBitsEngine& be) override;
    // CharacterID, then the data with its markers (see WriteJpegData); OnDataWrite, when set,
    // writes the markers and data itself.
    void WriteTagBody(TBitsEngine& be) override;
    std::string Summary() const override;

  protected:
    explicit TSWFDefineBits(uint16_t code) : TSWFImageTag(code) {}
    // The JPEG part: Data with its markers, or what OnDataWrite writes.
    void WriteJpegPart(TBitsEngine& be);
};

class TSWFDefineBitsJPEG2 : public TSWFDefineBits {
  public:
    static constexpr uint16_t kCode = TagCode::DefineBitsJPEG2;

    TSWFDefineBitsJPEG2() : TSWFDefineBits(kCode) {}

    int MinVersion() const override { return 2; }

  protected:
    explicit TSWFDefineBitsJPEG2(uint16_t code) : TSWFDefineBits(code) {}
};

}  // namespace brv
