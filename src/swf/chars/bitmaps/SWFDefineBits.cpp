/*
 * Reads and writes a character ID followed by JPEG data, whose markers are handled by ReadJpegData
 * and WriteJpegData.
 */
#include "swf/chars/bitmaps/SWFDefineBits.h"

#include "swf/BitsEngine.h"
#include "swf/chars/bitmaps/SWFJpegData.h"

namespace brv {

void TSWFDefineBits::WriteJpegPart(TBitsEngine& be) {
    // The event takes precedence: when it is set, Data is not passed to WriteJpegData.
    if (OnDataWrite) {
        WriteData(be);
    } else {
        WriteJpegData(be, Data);
    }
}

void TSWFDefineBits::WriteTagBody(TBitsEngine& be) {
    be.WriteWord(CharacterID);
    WriteJpegPart(be);
}

void TSWFDefineBits::ReadFromStream(TBitsEngine& be) {
    CharacterID = be.ReadWord();
    Data = ReadJpegData(be);
}

std::string TSWFDefineBits::Summary() const {
    return "id " + std::to_string(CharacterID) + ", " + std::to_string(Data.size()) +
           " bytes of picture data";
}

}  // namespace brv
