/*
 * Extends the JPEG picture tag with an alpha block. The body is a character ID, the byte length of
 * the JPEG part, that part and then the alpha data up to the end. Writing fills in the length
 * afterwards, and reading uses it to split the body.
 */
#include "swf/chars/bitmaps/SWFDefineBitsJPEG3.h"

#include "swf/BitsEngine.h"
#include "swf/SwfError.h"
#include "swf/chars/bitmaps/SWFJpegData.h"

namespace brv {

void TSWFDefineBitsJPEG3::Assign(const TBasedSWFObject& source) {
    TSWFDefineBitsJPEG2::Assign(source);
    const auto& s = AssignSource<TSWFDefineBitsJPEG3>(source);
    // Data block and event are handed over together, since the copy rule depends on both.
    CopyDataBlock(AlphaData, OnAlphaDataWrite, s.AlphaData, s.OnAlphaDataWrite);
}

bool TSWFDefineBitsJPEG3::operator==(const TSWFDefineBitsJPEG3& other) const {
    return TSWFDefineBitsJPEG2::operator==(other) &&
           SameDataBlock(AlphaData, OnAlphaDataWrite, other.AlphaData, other.OnAlphaDataWrite);
}

void TSWFDefineBitsJPEG3::WriteTagBody(TBitsEngine& be) {
    be.WriteWord(CharacterID);
    const size_t offsetField = be.WritePosition();
    // Placeholder: the length is unknown until the JPEG part, possibly produced by an event, has
    // been written.
    be.WriteDWord(0);
    const size_t jpegStart = be.WritePosition();
    WriteJpegPart(be);
    // Pending bits must be out before the position is measured. The length counts from after the
    // offset field, so a JPEG part of 500 bytes stores 500, not 504.
    be.FlushBits(true);
    be.PatchDWord(offsetField, static_cast<uint32_t>(be.WritePosition() - jpegStart));
    if (OnAlphaDataWrite) {
        OnAlphaDataWrite(*this, be);
    } else {
        be.WriteBuffer(AlphaData);
    }
}

void TSWFDefineBitsJPEG3::ReadFromStream(TBitsEngine& be) {
    CharacterID = be.ReadWord();
    const uint32_t alphaDataOffset = be.ReadDWord();
    // Checked before the split; an offset equal to the remaining size is allowed and leaves the
    // alpha data empty.
    if (alphaDataOffset > be.Remaining()) {
        throw SwfError("DefineBitsJPEG3 " + std::to_string(CharacterID) + ": AlphaDataOffset " +
                       std::to_string(alphaDataOffset) + " lies beyond the " +
                       std::to_string(be.Remaining()) + " bytes left in the body");
    }
    // The separate reader confines ReadJpegData to the JPEG part, so it cannot take alpha bytes.
    TBitsEngine jpegPart = be.SubReader(alphaDataOffset);
    Data = ReadJpegData(jpegPart);
    const auto alpha = be.ReadBytes(be.Remaining());
    AlphaData.assign(alpha.begin(), alpha.end());
}

std::string TSWFDefineBitsJPEG3::Summary() const {
    return TSWFDefineBitsJPEG2::Summary() + ", " + std::to_string(AlphaData.size()) +
           " bytes of alpha data";
}

}  // namespace brv
