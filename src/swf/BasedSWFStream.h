#pragma once
// TBasedSWFStream holds the SWF file header and an in-memory body and writes a complete SWF file,
// plain ("FWS") or with a zlib-compressed body ("CWS"). The movie builder and the reader derive
// from it.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "swf/SWFRect.h"

namespace brv {

class TBitsEngine;

struct TSWFHeader {
    std::string Signature = "FWS";
    uint8_t Version = 5;
    uint32_t FileLength = 0;
    // Frame rectangle in twips: left, top, right, bottom.
    int32_t Left = 0, Top = 0, Right = 0, Bottom = 0;
    uint16_t FrameRate = 0;  // 8.8 fixed point
    uint16_t FrameCount = 0;
};

// Progress of a long operation: percent done, and the stage (2 = compressing the body).
using TProgressEvent = std::function<void(int percent, int stage)>;

class TBasedSWFStream {
  public:
    TBasedSWFStream() = default;
    TBasedSWFStream(int32_t xMin, int32_t yMin, int32_t xMax, int32_t yMax, double fps,
                    bool pixelUnits);
    virtual ~TBasedSWFStream() = default;
    TBasedSWFStream(TBasedSWFStream&&) = default;
    TBasedSWFStream& operator=(TBasedSWFStream&&) = default;

    virtual void SettingsChanged() {}
    virtual size_t FindFrame(int frame) const = 0;
    virtual void MakeData() = 0;
    virtual void MoveResource(int toFrame, int startFrame, int endFrame) = 0;

    void SetPixelUnits(bool on);
    bool PixelUnits() const { return unitsFactor_ == 20; }
    int UnitsFactor() const { return unitsFactor_; }
    void SetFrameRate(double fps);
    double FrameRate() const;
    void SetCompressed(bool on);
    bool Compressed() const { return compressed_; }
    void SetVersion(int version);
    int Version() const { return header_.Version; }
    void SetFrameCount(uint16_t count) { header_.FrameCount = count; }
    // Frame rectangle in twips (left, top, right, bottom).
    void SetFrameRect(int32_t left, int32_t top, int32_t right, int32_t bottom);
    const TSWFHeader& Header() const { return header_; }
    TSWFHeader& MutableHeader() { return header_; }
    void SetOnProgress(TProgressEvent handler) { onProgress_ = std::move(handler); }

    // Size of the header: 12 bytes plus the frame RECT.
    size_t HeaderSize() const;
    // The parts of the header: a compressed file packs the frame fields with the body.
    enum class THeaderPart {
        Whole,
        FileHead,     // signature, version and file length
        FrameFields,  // frame rectangle, rate and count
    };
    void WriteHeader(TBitsEngine& be, THeaderPart part) const;

    // The body (everything after the header). An external body is used instead of the owned one
    // until it is released with UseOwnBody().
    std::vector<uint8_t>& Body() { return external_ ? *external_ : body_; }
    const std::vector<uint8_t>& Body() const { return external_ ? *external_ : body_; }
    void SetExternalBody(std::vector<uint8_t>* body) { external_ = body; }
    void UseOwnBody() { external_ = nullptr; }

    // Writes the header and the body as it stands (the owner builds the body first).
    void SaveToStream(std::vector<uint8_t>& out);
    // The same into a file, which is replaced only once the new one is complete (FileError when
    // it cannot be written).
    void SaveToFile(const std::filesystem::path& fileName);

  private:
    void CompressBodyInto(std::vector<uint8_t>& out, const std::vector<uint8_t>& headerRest);

    TSWFHeader header_;
    bool compressed_ = false;
    int unitsFactor_ = 1;
    std::vector<uint8_t> body_;
    std::vector<uint8_t>* external_ = nullptr;
    TProgressEvent onProgress_;
};

}  // namespace brv
