/*
 * Keeps the header fields of an SWF file consistent while they are set and writes them together
 * with the body. Saving fixes the file length and the signature first, then writes either header
 * and body plainly, or the first eight header bytes plainly and the rest through a zlib stream.
 * The body must be complete before saving, because nothing here builds it.
 */
#include "swf/BasedSWFStream.h"

#include <algorithm>

#include "base/FileBytes.h"
#include "base/Rounding.h"
#include "base/Zlib.h"
#include "swf/BitsEngine.h"

namespace brv {

TBasedSWFStream::TBasedSWFStream(int32_t xMin, int32_t yMin, int32_t xMax, int32_t yMax, double fps,
                                 bool pixelUnits) {
    // Comes first because the frame rectangle below is multiplied by unitsFactor_.
    SetPixelUnits(pixelUnits);
    header_.Version = 5;
    SetFrameRect(xMin * unitsFactor_, yMin * unitsFactor_, xMax * unitsFactor_,
                 yMax * unitsFactor_);
    SetFrameRate(fps);
}

void TBasedSWFStream::SetPixelUnits(bool on) {
    unitsFactor_ = on ? 20 : 1;
}

void TBasedSWFStream::SetFrameRate(double fps) {
    header_.FrameRate = FrameRateToWord(fps);
    SettingsChanged();
}

double TBasedSWFStream::FrameRate() const {
    return WordToFrameRate(header_.FrameRate);
}

void TBasedSWFStream::SetCompressed(bool on) {
    compressed_ = on;
    // Compressed files exist only from SWF 6 on; SetVersion and SaveToStream keep the same floor.
    if (on && header_.Version < 6) {
        header_.Version = 6;
    }
    SettingsChanged();
}

void TBasedSWFStream::SetVersion(int version) {
    header_.Version = static_cast<uint8_t>(compressed_ && version < 6 ? 6 : version);
    SettingsChanged();
}

void TBasedSWFStream::SetFrameRect(int32_t left, int32_t top, int32_t right, int32_t bottom) {
    header_.Left = left;
    header_.Top = top;
    header_.Right = right;
    header_.Bottom = bottom;
}

size_t TBasedSWFStream::HeaderSize() const {
    const int n =
        GetSBitsCount(MaxAbs4(header_.Left, header_.Top, header_.Right, header_.Bottom), 1);
    // The 12 bytes are signature 3, version 1, length 4, rate 2 and count 2. The rectangle takes 5
    // bits plus four fields of n bits, rounded up to bytes: n = 15 gives 72 / 8 = 9, so 21 in all.
    return 12 + (5 + 4 * n + 7) / 8;
}

void TBasedSWFStream::WriteHeader(TBitsEngine& be, THeaderPart part) const {
    if (part != THeaderPart::FrameFields) {
        be.WriteString(header_.Signature.substr(0, 3), false);
        be.WriteByte(header_.Version);
        be.WriteDWord(header_.FileLength);
    }
    if (part != THeaderPart::FileHead) {
        be.WriteRect(TRectLTRB{header_.Left, header_.Top, header_.Right, header_.Bottom});
        be.WriteWord(header_.FrameRate);
        be.WriteWord(header_.FrameCount);
    }
}

void TBasedSWFStream::SaveToStream(std::vector<uint8_t>& out) {
    const std::vector<uint8_t>& body = Body();
    // The length counts the uncompressed bytes, also in a compressed file.
    header_.FileLength = static_cast<uint32_t>(body.size() + HeaderSize());
    TBitsEngine be = TBitsEngine::Writer(out);
    if (!compressed_) {
        header_.Signature = "FWS";
        WriteHeader(be, THeaderPart::Whole);
        be.WriteBuffer(body);
        return;
    }
    header_.Signature = "CWS";
    // MutableHeader can have lowered the version since SetCompressed.
    if (header_.Version < 6) {
        header_.Version = 6;
    }
    WriteHeader(be, THeaderPart::FileHead);
    std::vector<uint8_t> headerRest;
    TBitsEngine restWriter = TBitsEngine::Writer(headerRest);
    WriteHeader(restWriter, THeaderPart::FrameFields);
    CompressBodyInto(out, headerRest);
}

void TBasedSWFStream::CompressBodyInto(std::vector<uint8_t>& out,
                                       const std::vector<uint8_t>& headerRest) {
    const std::vector<uint8_t>& body = Body();
    TZlibDeflater deflater(out, headerRest.size() + body.size());
    deflater.Feed(headerRest);
    constexpr size_t kChunk = 1 << 20;
    for (size_t done = 0; done < body.size();) {
        const size_t size = std::min(kChunk, body.size() - done);
        deflater.Feed(std::span(body).subspan(done, size));
        done += size;
        // The size test keeps the unsigned subtraction from reaching zero or wrapping round.
        if (onProgress_ && body.size() > 22) {
            onProgress_(static_cast<int>(RoundHalfEven(100.0 * done / (body.size() - 22))), 2);
        }
    }
    deflater.Finish();
}

void TBasedSWFStream::SaveToFile(const std::filesystem::path& fileName) {
    // Built in memory first, so a failure while saving leaves the old file alone.
    std::vector<uint8_t> data;
    SaveToStream(data);
    WriteFileReplacing(fileName, data);
}

}  // namespace brv
