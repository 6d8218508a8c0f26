/*
 * Reads and writes a losslessly compressed bitmap: a short header, then pixel data that stays
 * compressed in Data. BitmapFormat decides whether a colour table size byte stands between them,
 * so it is read first.
 */
#include "swf/chars/bitmaps/SWFDefineBitsLossless.h"

#include "swf/BitsEngine.h"

namespace brv {

void TSWFDefineBitsLossless::Assign(const TBasedSWFObject& source) {
    AssignMembers(*this, source);
}

void TSWFDefineBitsLossless::WriteTagBody(TBitsEngine& be) {
    be.WriteWord(CharacterID);
    be.WriteByte(BitmapFormat);
    be.WriteWord(BitmapWidth);
    be.WriteWord(BitmapHeight);
    // Must match the condition in ReadFromStream, or all data after the header shifts by one byte.
    if (BitmapFormat == kColorMapped) {
        be.WriteByte(BitmapColorTableSize);
    }
    WriteData(be);
}

void TSWFDefineBitsLossless::ReadFromStream(TBitsEngine& be) {
    CharacterID = be.ReadWord();
    BitmapFormat = be.ReadByte();
    BitmapWidth = be.ReadWord();
    BitmapHeight = be.ReadWord();
    // Other formats store no such byte, so the field is cleared.
    BitmapColorTableSize = BitmapFormat == kColorMapped ? be.ReadByte() : 0;
    ReadData(be);
}

std::string TSWFDefineBitsLossless::Summary() const {
    return "id " + std::to_string(CharacterID) + ", format " + std::to_string(BitmapFormat) + ", " +
           std::to_string(BitmapWidth) + " x " + std::to_string(BitmapHeight) + ", " +
           std::to_string(Data.size()) + " bytes of zlib data";
}

}  // namespace brv
