#pragma once
// GIF pictures of the set: the "None" thumbnail, and RGBA pictures quantised to 256 colours.
#include <cstdint>
#include <vector>

namespace brv::gen {

// An RGBA picture, rows top to bottom, 4 bytes a pixel.
struct TPicture {
    int Width = 0, Height = 0;
    std::vector<uint8_t> Rgba;
};

// The GIF file of the picture (alpha dropped onto white).
std::vector<uint8_t> EncodeGif(const TPicture& picture);
// The first image of a GIF file as RGBA (transparent pixels have alpha 0); throws when the
// bytes are no GIF.
TPicture DecodeGif(const std::vector<uint8_t>& file);
// A light panel with a "no" sign: the picture of "None" in the lists.
TPicture NonePicture(int width, int height);
// The 100 x 40 stand-in for "None" and for every missing thumbnail.
std::vector<uint8_t> NoneThumbnail();

}  // namespace brv::gen
