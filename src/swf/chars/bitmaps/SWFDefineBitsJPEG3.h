#pragma once
// DefineBitsJPEG3 (35): a JPEG picture with a zlib-compressed alpha plane after it.
#include <cstdint>
#include <string>
#include <vector>

#include "swf/chars/bitmaps/SWFDefineBits.h"
#include "swf/tags/TagCodes.h"

namespace brv {

class TSWFDefineBitsJPEG3 : public TSWFDefineBitsJPEG2 {
  public:
    static constexpr uint16_t kCode = TagCode::DefineBitsJPEG3;

    TSWFDefineBitsJPEG3() : TSWFDefineBitsJPEG2(kCode) {}

    // Copies the source's alpha write event when it has one, else its alpha block.
    // The alpha block and its write event follow the copy and comparison rules of the data block.
    void Assign(const TBasedSWFObject& source) override;
    bool operator==(const TSWFDefineBitsJPEG3& other) const;
    int MinVersion() const override { return 3; }
    // The JPEG part is the AlphaDataOffset bytes after the offset; an offset beyond the body
    // throws SwfError. The rest of the body is AlphaData.
    void ReadFromStream(TBitsEngine& be) override;
    // AlphaDataOffset is back-patched with the length of the JPEG part, markers included.
    void WriteTagBody(TBitsEngine& be) override;
    std::string Summary() const override;

    // The zlib-compressed alpha plane, kept as stored.
    std::vector<uint8_t> AlphaData;
    // Writes the alpha block in the tag's place, like OnDataWrite for the JPEG part.
    TDataWriteEvent OnAlphaDataWrite;
};

}  // namespace brv
