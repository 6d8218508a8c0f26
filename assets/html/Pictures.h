#pragma once
// The pictures of the templates: GIF files (the spacer and the ground's tile) and the list icons
// (24-bit BMP), written from pixels in memory.
#include <cstdint>
#include <filesystem>
#include <vector>

#include "TemplateTable.h"

namespace brv::assets {

struct TIndexedPicture {
    int Width = 0;
    int Height = 0;
    std::vector<TRgb> Colors;     // at most 256
    std::vector<uint8_t> Pixels;  // row by row, top down
    int TransparentIndex = -1;    // -1: none
};

void WriteGif(const std::filesystem::path& file, const TIndexedPicture& picture);

struct TRgbPicture {
    int Width = 0;
    int Height = 0;
    std::vector<TRgb> Pixels;  // row by row, top down
    void Fill(int x, int y, int w, int h, TRgb color);
};

void WriteBmp(const std::filesystem::path& file, const TRgbPicture& picture);

// The 1 x 1 transparent spacer images/space.gif.
TIndexedPicture SpacerPicture();
// A 16 x 16 tile of the ground in one of four quiet patterns.
TIndexedPicture TexturePicture(const TTemplateRow& row);
// The 120 x 60 icon: the template's layout drawn as blocks in its colours.
TRgbPicture IconPicture(const TTemplateRow& row);

}  // namespace brv::assets
