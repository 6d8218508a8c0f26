#pragma once
// MPEG audio frames built in code for the sound reader tests. Each frame is a 4-byte header and a
// payload; the frame length is given by the test, not computed by the code under test.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "MediaTestFiles.h"

namespace brv::test {

using MpegHeader = std::array<uint8_t, 4>;

// MPEG 1 Layer III, 128 kbit/s, 44.1 kHz, stereo: frames of 417 bytes (418 with padding).
constexpr MpegHeader kMpeg1L3Stereo128 = {0xFF, 0xFB, 0x90, 0x00};
constexpr MpegHeader kMpeg1L3Stereo128Padded = {0xFF, 0xFB, 0x92, 0x00};
constexpr MpegHeader kMpeg1L3Mono128 = {0xFF, 0xFB, 0x90, 0xC0};

// `count` frames of `length` bytes with the header; the payload bytes are `fill`.
inline std::vector<uint8_t> MpegFrames(MpegHeader header, size_t length, size_t count,
                                       uint8_t fill = 0x55) {
    std::vector<uint8_t> bytes;
    for (size_t i = 0; i < count; ++i) {
        bytes.insert(bytes.end(), header.begin(), header.end());
        bytes.insert(bytes.end(), length - 4, fill);
    }
    return bytes;
}

// An ID3v2 tag of `totalSize` bytes (header included) with the given frames and zero padding.
inline std::vector<uint8_t> Id3v2Tag(uint8_t version, size_t totalSize,
                                     const std::vector<uint8_t>& frames = {}) {
    const size_t body = totalSize - 10;
    ByteWriter w;
    w.Text("ID3").U8(version).U8(0).U8(0);
    w.U8((body >> 21) & 0x7F).U8((body >> 14) & 0x7F).U8((body >> 7) & 0x7F).U8(body & 0x7F);
    w.Bytes(frames);
    w.Fill(body - frames.size(), 0);
    return w.bytes;
}

// An ID3v2.3 frame: id, big-endian size, two flag bytes, data.
inline std::vector<uint8_t> Id3v2Frame(const std::string& id, const std::vector<uint8_t>& data) {
    ByteWriter w;
    w.Text(id).BE32(static_cast<uint32_t>(data.size())).BE16(0).Bytes(data);
    return w.bytes;
}

// A 128-byte ID3v1 tag. A comment of 28 characters or fewer leaves room for `track` (1.1).
inline std::vector<uint8_t> Id3v1Tag(const std::string& title, const std::string& comment,
                                     uint8_t track, uint8_t genre) {
    std::vector<uint8_t> tag(128, 0);
    std::copy_n("TAG", 3, tag.begin());
    std::copy(title.begin(), title.end(), tag.begin() + 3);
    std::copy(comment.begin(), comment.end(), tag.begin() + 97);
    if (track != 0) {
        tag[125] = 0;
        tag[126] = track;
    }
    tag[127] = genre;
    return tag;
}

}  // namespace brv::test
