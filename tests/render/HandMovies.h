#pragma once
// Movies assembled byte by byte for the render tests, so that they depend on no part of our own
// SWF library. All are 100x80 pixels (2000x1600 twips) at 12 frames per second, SWF version 6.
//
// The picture: background #336699, a rectangle #ffcc00 from pixel (20, 20) to (60, 50),
// 40x30 pixels, whose edges lie on pixel boundaries.
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <stdexcept>
#include <vector>

namespace brv::test::hand {

using Bytes = std::vector<uint8_t>;

inline Bytes Join(std::initializer_list<Bytes> parts) {
    Bytes joined;
    for (const Bytes& part : parts) {
        joined.insert(joined.end(), part.begin(), part.end());
    }
    return joined;
}

// The complete still movie: header, SetBackgroundColor, DefineShape, PlaceObject2, ShowFrame, End.
inline const Bytes kStillMovie = {
    // Header: signature "FWS", version 6, file length 68
    'F', 'W', 'S', 0x06, 0x44, 0x00, 0x00, 0x00,
    // Frame size RECT: Nbits 12, Xmin 0, Xmax 2000, Ymin 0, Ymax 1600 (53 bits, padded to 7 bytes)
    0x60, 0x00, 0x3E, 0x80, 0x00, 0x32, 0x00,
    // Frame rate 12.0 (8.8 fixed, low byte first), frame count 1
    0x00, 0x0C, 0x01, 0x00,
    // SetBackgroundColor (code 9, length 3): RGB 33 66 99
    0x43, 0x02, 0x33, 0x66, 0x99,
    // DefineShape (code 2, length 31), character 1
    0x9F, 0x00, 0x01, 0x00,
    //   bounds RECT: Nbits 12, x 400..1200, y 400..1000 twips
    0x60, 0xC8, 0x25, 0x80, 0xC8, 0x1F, 0x40,
    //   one solid fill ffcc00, no line styles
    0x01, 0x00, 0xFF, 0xCC, 0x00, 0x00,
    //   NumFillBits 1, NumLineBits 0
    0x10,
    //   style change: move to (400, 400) with 10-bit deltas, fill style 0 = 1;
    //   straight edges dx +800, dy +600, dx -800, dy -600 (11-bit deltas); end of shape
    0x0D, 0x4C, 0x83, 0x21, 0xE4, 0x64, 0x1C, 0xA9, 0x63, 0x92, 0x70, 0x72, 0xDA, 0x80, 0x00,
    // PlaceObject2 (code 26, length 5): flags HasCharacter, depth 1, character 1
    0x85, 0x06, 0x02, 0x01, 0x00, 0x01, 0x00,
    // ShowFrame (code 1), End (code 0)
    0x40, 0x00, 0x00, 0x00};

// The tags between the header and the first ShowFrame of the still movie, and its parts.
inline const Bytes kBackgroundTag(kStillMovie.begin() + 19, kStillMovie.begin() + 24);
inline const Bytes kYellowShapeTag(kStillMovie.begin() + 24, kStillMovie.begin() + 57);
inline const Bytes kPlaceShapeTag(kStillMovie.begin() + 57, kStillMovie.begin() + 64);
inline const Bytes kShowFrameTag = {0x40, 0x00};
inline const Bytes kEndTag = {0x00, 0x00};

// DefineShape of character 2: the same rectangle filled #009933.
inline Bytes GreenShapeTag() {
    Bytes tag = kYellowShapeTag;
    tag[2] = 0x02;   // character id
    tag[13] = 0x00;  // the fill's RGB
    tag[14] = 0x99;
    tag[15] = 0x33;
    return tag;
}

// A short tag header: code in the upper 10 bits, body length (< 63) in the lower 6.
inline Bytes ShortTag(uint16_t code, const Bytes& body) {
    if (body.size() >= 63) {
        throw std::invalid_argument("ShortTag: body too long");
    }
    uint16_t header = static_cast<uint16_t>(code << 6 | body.size());
    return Join({{static_cast<uint8_t>(header), static_cast<uint8_t>(header >> 8)}, body});
}

// The still movie's header with another frame count and file length, followed by `tags`.
inline Bytes MovieWith(uint16_t frameCount, const Bytes& tags) {
    Bytes movie(kStillMovie.begin(), kStillMovie.begin() + 19);
    uint32_t length = static_cast<uint32_t>(movie.size() + tags.size());
    for (int i = 0; i < 4; ++i) {
        movie[4 + i] = static_cast<uint8_t>(length >> (8 * i));
    }
    movie[17] = static_cast<uint8_t>(frameCount);
    movie[18] = static_cast<uint8_t>(frameCount >> 8);
    return Join({movie, tags});
}

// Frame 1 shows the yellow rectangle; frame 2 replaces it at depth 1 by the green one
// (PlaceObject2 with Move and HasCharacter). The movie then loops.
inline Bytes TwoFrameMovie() {
    Bytes replace = ShortTag(26, {0x03, 0x01, 0x00, 0x02, 0x00});
    return MovieWith(2, Join({kBackgroundTag, kYellowShapeTag, kPlaceShapeTag, kShowFrameTag,
                              GreenShapeTag(), replace, kShowFrameTag, kEndTag}));
}

// A button (DefineButton, character 3) over the rectangle: yellow when up, green while the
// pointer is over it or presses it; the rectangle is its hit area.
inline Bytes ButtonMovie() {
    Bytes button = ShortTag(7, {0x03, 0x00,                          // button id 3
                                0x09, 0x01, 0x00, 0x01, 0x00, 0x00,  // hit+up: char 1, depth 1
                                0x06, 0x02, 0x00, 0x01, 0x00, 0x00,  // over+down: char 2, depth 1
                                0x00,                                // end of records
                                0x00});                              // no actions
    Bytes place = ShortTag(26, {0x02, 0x01, 0x00, 0x03, 0x00});
    return MovieWith(1, Join({kBackgroundTag, kYellowShapeTag, GreenShapeTag(), button, place,
                              kShowFrameTag, kEndTag}));
}

inline void WriteFile(const std::filesystem::path& file, const Bytes& bytes) {
    std::ofstream out(file, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
    if (!out.flush()) {
        throw std::runtime_error(file.string() + ": cannot write");
    }
}

}  // namespace brv::test::hand
