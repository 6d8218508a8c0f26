#include "swf/BasedSWFStream.h"

#include <zlib.h>

#include <algorithm>
#include <fstream>

#include "swf/BitsEngine.h"
#include "swf/SwfError.h"

namespace brv {

TBasedSWFStream::TBasedSWFStream(int32_t xMin, int32_t yMin, int32_t xMax, int32_t yMax, double fps,
                                 bool pixelUnits) {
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
    header_.FileLength = static_cast<uint32_t>(body.size() + HeaderSize());
    TBitsEngine be = TBitsEngine::Writer(out);
    if (!compressed_) {
        header_.Signature = "FWS";
        WriteHeader(be, THeaderPart::Whole);
        be.WriteBuffer(body);
        return;
    }
    header_.Signature = "CWS";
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
    z_stream zs{};
    if (deflateInit(&zs, Z_DEFAULT_COMPRESSION) != Z_OK) {
        throw SwfError("cannot start the zlib compressor");
    }
    const size_t start = out.size();
    out.resize(start + deflateBound(&zs, headerRest.size() + body.size()) + 64);
    zs.next_out = out.data() + start;
    zs.avail_out = static_cast<uInt>(out.size() - start);
    auto feed = [&](const uint8_t* data, size_t size, int flush) {
        zs.next_in = const_cast<Bytef*>(data);
        zs.avail_in = static_cast<uInt>(size);
        const int rc = deflate(&zs, flush);
        if (rc != Z_OK && rc != Z_STREAM_END && rc != Z_BUF_ERROR) {
            deflateEnd(&zs);
            throw SwfError("zlib compression failed");
        }
    };
    feed(headerRest.data(), headerRest.size(), Z_NO_FLUSH);
    constexpr size_t kChunk = 1 << 20;
    for (size_t done = 0; done < body.size();) {
        const size_t size = std::min(kChunk, body.size() - done);
        feed(body.data() + done, size, Z_NO_FLUSH);
        done += size;
        if (onProgress_ && body.size() > 22) {
            onProgress_(static_cast<int>(RoundHalfEven(100.0 * done / (body.size() - 22))), 2);
        }
    }
    feed(nullptr, 0, Z_FINISH);
    out.resize(out.size() - zs.avail_out);
    deflateEnd(&zs);
}

void TBasedSWFStream::SaveToFile(const std::filesystem::path& fileName) {
    std::vector<uint8_t> data;
    SaveToStream(data);
    std::ofstream file(fileName, std::ios::binary | std::ios::trunc);
    if (!file) {
        throw SwfError("cannot create " + fileName.string());
    }
    file.write(reinterpret_cast<const char*>(data.data()),
               static_cast<std::streamsize>(data.size()));
    if (!file) {
        throw SwfError("cannot write " + fileName.string());
    }
}

}  // namespace brv
