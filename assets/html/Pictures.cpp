/*
 * Draws the small pictures of a template from its palette, layout and pattern number, and encodes
 * them as GIF or 24-bit BMP. Drawing and writing are separate: SpacerPicture, TexturePicture and
 * IconPicture return pixels in memory, and WriteGif and WriteBmp turn such pixels into files. Both
 * writers expect Pixels to hold Width * Height entries, top row first. An icon is painted in
 * layers, ground, then the layout's blocks in table order, then a frame, so later layers cover
 * earlier ones.
 */
#include "Pictures.h"

#include <gif_lib.h>

#include <algorithm>
#include <stdexcept>
#include <string>

#include "base/FileBytes.h"

namespace brv::assets {

namespace {

constexpr int kIconWidth = 120;
constexpr int kIconHeight = 60;
constexpr int kTile = 16;

[[noreturn]] void Fail(const std::filesystem::path& file, int error) {
    throw std::runtime_error(file.string() + ": " + GifErrorString(error));
}

// Takes percentB from 0 (all a) to 100 (all b) and rounds down. The sums are made in int, so they
// do not wrap at 255: {15, 23, 42} with 6 percent white gives (15 * 94 + 255 * 6) / 100 = 29, then
// 36 and 54.
TRgb Mix(TRgb a, TRgb b, int percentB) {
    auto mix = [&](uint8_t x, uint8_t y) {
        return static_cast<uint8_t>((x * (100 - percentB) + y * percentB) / 100);
    };
    return {mix(a.R, b.R), mix(a.G, b.G), mix(a.B, b.B)};
}

// A plain average of the channels below 128 counts as dark; the channels are not weighted by how
// bright they look.
bool IsDark(TRgb c) {
    return c.R + c.G + c.B < 3 * 128;
}

// The tile's pattern: true where the second colour shows.
bool PatternAt(int pattern, int x, int y) {
    switch (pattern) {
        case 0:
            // The period 8 divides the tile's 16 pixels, so the dots, and likewise the diagonals
            // below, run on evenly from one tile to the next.
            return x % 8 == 0 && y % 8 == 0;  // dots
        case 1:
            return (x + y) % 8 == 0;  // diagonal lines
        case 2:
            // One line along the left and one along the top are enough, as the neighbouring tiles
            // close the other two sides.
            return x == 0 || y == 0;  // fine grid
        default:
            // Any pattern number other than 0 to 2 ends here, so an unknown one still gives a
            // valid tile.
            return (x * 7 + y * 13) % 31 == 0;  // scattered grain
    }
}

// Icon blocks, in a 120 x 60 frame.
struct TBlock {
    int X, Y, W, H;
    enum { Surface, Accent, Head, Muted, Movie } Role;
};

// Blocks are painted in the order listed, so a block that lies on another must follow it. The same
// holds for the tables below.
constexpr TBlock kClassicIcon[] = {
    {0, 0, 120, 12, TBlock::Head},   {0, 12, 120, 4, TBlock::Surface},
    {30, 19, 60, 18, TBlock::Movie}, {8, 40, 104, 6, TBlock::Surface},
    {8, 48, 50, 8, TBlock::Surface}, {62, 48, 50, 8, TBlock::Surface}};
constexpr TBlock kSidebarIcon[] = {
    {0, 0, 30, 60, TBlock::Head},     {5, 8, 20, 3, TBlock::Surface},
    {5, 14, 16, 2, TBlock::Muted},    {5, 18, 16, 2, TBlock::Muted},
    {40, 6, 70, 22, TBlock::Movie},   {36, 32, 78, 7, TBlock::Surface},
    {36, 41, 78, 7, TBlock::Surface}, {36, 50, 78, 7, TBlock::Surface}};
// The accent strips cover the top two rows of the cards and therefore come after them.
constexpr TBlock kCardsIcon[] = {
    {0, 0, 120, 32, TBlock::Head},     {35, 9, 50, 20, TBlock::Movie},
    {6, 36, 34, 20, TBlock::Surface},  {43, 36, 34, 20, TBlock::Surface},
    {80, 36, 34, 20, TBlock::Surface}, {6, 36, 34, 2, TBlock::Accent},
    {43, 36, 34, 2, TBlock::Accent},   {80, 36, 34, 2, TBlock::Accent}};
constexpr TBlock kMagazineIcon[] = {
    {6, 4, 40, 6, TBlock::Muted},      {0, 12, 120, 2, TBlock::Accent},
    {6, 18, 62, 24, TBlock::Movie},    {72, 18, 42, 24, TBlock::Head},
    {6, 46, 24, 10, TBlock::Surface},  {34, 46, 24, 10, TBlock::Surface},
    {62, 46, 24, 10, TBlock::Surface}, {90, 46, 24, 10, TBlock::Surface}};
constexpr TBlock kPaperIcon[] = {{20, 3, 80, 57, TBlock::Surface}, {20, 3, 80, 2, TBlock::Accent},
                                 {40, 8, 40, 4, TBlock::Muted},    {34, 16, 52, 20, TBlock::Movie},
                                 {28, 40, 64, 2, TBlock::Muted},   {28, 45, 64, 2, TBlock::Muted},
                                 {28, 50, 64, 2, TBlock::Muted}};
// The head ends at row 28 and the movie covers rows 16 to 39, so it hangs over the edge as it does
// on the page.
constexpr TBlock kBannerIcon[] = {{0, 0, 120, 28, TBlock::Head},
                                  {30, 5, 60, 5, TBlock::Surface},
                                  {28, 16, 64, 24, TBlock::Movie},
                                  {8, 44, 104, 6, TBlock::Surface},
                                  {8, 52, 104, 6, TBlock::Surface}};

// The spans point at constant tables and stay valid for the whole run. A value outside the enum
// gives no blocks, which leaves an icon of ground and frame.
std::span<const TBlock> IconBlocks(TLayout layout) {
    switch (layout) {
        case TLayout::Classic:
            return kClassicIcon;
        case TLayout::Sidebar:
            return kSidebarIcon;
        case TLayout::Cards:
            return kCardsIcon;
        case TLayout::Magazine:
            return kMagazineIcon;
        case TLayout::Paper:
            return kPaperIcon;
        case TLayout::Banner:
            return kBannerIcon;
    }
    return {};
}

// Paints the gradient one column at a time. Dividing by W - 1 makes the last column exactly
// HeadTo: for W = 120, x = 119 gives 100 percent. The max avoids a division by zero for a block
// one pixel wide.
void DrawHead(TRgbPicture& icon, const TBlock& b, const TPalette& p) {
    for (int x = 0; x < b.W; ++x) {
        icon.Fill(b.X + x, b.Y, 1, b.H, Mix(p.HeadFrom, p.HeadTo, x * 100 / std::max(1, b.W - 1)));
    }
}

// The movie: a dark screen with a play mark in the accent colour.
void DrawMovie(TRgbPicture& icon, const TBlock& b, const TPalette& p) {
    icon.Fill(b.X, b.Y, b.W, b.H, Mix(p.HeadFrom, TRgb{0, 0, 0}, 45));
    // The mark is half as high as the block and centred. For the Classic block {30, 19, 60, 18}
    // size is 9, left 58 and top 23, and the row widths go 1, 2, 3, 4, 5, 4, 3, 2, 1, which makes
    // a triangle pointing right.
    const int size = b.H / 2;
    const int left = b.X + (b.W - size / 2) / 2;
    const int top = b.Y + (b.H - size) / 2;
    for (int row = 0; row < size; ++row) {
        const int width = std::min(row, size - 1 - row) + 1;
        icon.Fill(left, top + row, width, 1, p.Accent);
    }
}

}  // namespace

// Clips the rectangle to the picture, so parts outside are dropped and a width or height of zero
// or less paints nothing.
void TRgbPicture::Fill(int x, int y, int w, int h, TRgb color) {
    for (int row = std::max(0, y); row < std::min(Height, y + h); ++row) {
        for (int col = std::max(0, x); col < std::min(Width, x + w); ++col) {
            Pixels[static_cast<size_t>(row * Width + col)] = color;
        }
    }
}

void WriteGif(const std::filesystem::path& file, const TIndexedPicture& picture) {
    int error = 0;
    GifFileType* gif = EGifOpenFileName(file.c_str(), false, &error);
    if (gif == nullptr)
        Fail(file, error);
    // A GIF colour table has a power of two entries, and GifMakeMapObject refuses other counts.
    // Two colours stay 2; five would become 8.
    int colorCount = 2;
    while (colorCount < static_cast<int>(picture.Colors.size()))
        colorCount *= 2;
    ColorMapObject* map = GifMakeMapObject(colorCount, nullptr);
    for (size_t i = 0; i < picture.Colors.size(); ++i) {
        map->Colors[i] = {picture.Colors[i].R, picture.Colors[i].G, picture.Colors[i].B};
    }
    // The version must be set before the screen descriptor, because the file's signature is
    // written with it. The transparency block belongs to GIF89a.
    EGifSetGifVersion(gif, true);
    bool ok = EGifPutScreenDesc(gif, picture.Width, picture.Height, colorCount, 0, map) == GIF_OK;
    // The control block applies to the image that follows, so it has to be written before the
    // image descriptor.
    if (ok && picture.TransparentIndex >= 0) {
        GraphicsControlBlock control{};
        control.DisposalMode = DISPOSAL_UNSPECIFIED;
        control.DelayTime = 0;
        control.TransparentColor = picture.TransparentIndex;
        GifByteType extension[4];
        const size_t length = EGifGCBToExtension(&control, extension);
        ok = EGifPutExtension(gif, GRAPHICS_EXT_FUNC_CODE, static_cast<int>(length), extension) ==
             GIF_OK;
    }
    // The null colour map makes the image use the screen's table. From here on ok skips the
    // remaining steps after a failure, and control still reaches the clean-up below.
    ok = ok && EGifPutImageDesc(gif, 0, 0, picture.Width, picture.Height, false, nullptr) == GIF_OK;
    // EGifPutLine takes writable pixels, while the picture is const, so each row goes through this
    // copy.
    std::vector<GifPixelType> row(static_cast<size_t>(picture.Width));
    for (int y = 0; ok && y < picture.Height; ++y) {
        std::copy_n(picture.Pixels.begin() + y * picture.Width, picture.Width, row.begin());
        ok = EGifPutLine(gif, row.data(), picture.Width) == GIF_OK;
    }
    GifFreeMapObject(map);
    // Closing frees gif, so its error code has to be read first. The file is closed on failure
    // too, and a failed close is reported ahead of an earlier error.
    const int lastError = gif->Error;
    if (EGifCloseFile(gif, &error) != GIF_OK)
        Fail(file, error);
    if (!ok)
        Fail(file, lastError);
}

void WriteBmp(const std::filesystem::path& file, const TRgbPicture& picture) {
    // BMP rows are padded to a multiple of 4 bytes: a width of 3 needs 9 bytes and takes 12, while
    // the icon's 120 pixels need exactly 360.
    const uint32_t rowBytes = static_cast<uint32_t>((picture.Width * 3 + 3) / 4 * 4);
    const uint32_t dataSize = rowBytes * static_cast<uint32_t>(picture.Height);
    std::vector<uint8_t> bytes;
    // Header numbers are little-endian, so the low byte goes first whatever the machine's own byte
    // order.
    auto put16 = [&](uint32_t v) {
        bytes.push_back(v & 0xFF);
        bytes.push_back((v >> 8) & 0xFF);
    };
    auto put32 = [&](uint32_t v) {
        put16(v & 0xFFFF);
        put16(v >> 16);
    };
    bytes.push_back('B');
    bytes.push_back('M');
    // The pixels start after a 14-byte file header and a 40-byte info header, hence 54. A 120 x 60
    // icon has 21600 bytes of pixels and a file size of 21654.
    put32(54 + dataSize);
    put32(0);
    put32(54);
    put32(40);
    put32(static_cast<uint32_t>(picture.Width));
    put32(static_cast<uint32_t>(picture.Height));
    put16(1);
    put16(24);
    put32(0);
    put32(dataSize);
    put32(2835);
    put32(2835);
    put32(0);
    put32(0);
    // A positive height in the header means that the bottom row is stored first, so the top-down
    // picture is read backwards. Within a pixel the order is blue, green, red.
    for (int y = picture.Height - 1; y >= 0; --y) {
        for (int x = 0; x < picture.Width; ++x) {
            const TRgb c = picture.Pixels[static_cast<size_t>(y * picture.Width + x)];
            bytes.push_back(c.B);
            bytes.push_back(c.G);
            bytes.push_back(c.R);
        }
        for (uint32_t pad = static_cast<uint32_t>(picture.Width) * 3; pad < rowBytes; ++pad) {
            bytes.push_back(0);
        }
    }
    WriteWorkingFile(file, bytes);
}

TIndexedPicture SpacerPicture() {
    // The single pixel uses colour 0, which is also the transparent index. The second colour is
    // unused and fills the smallest table of two.
    return {1, 1, {{255, 255, 255}, {0, 0, 0}}, {0}, 0};
}

TIndexedPicture TexturePicture(const TTemplateRow& row) {
    const TPalette& p = PaletteOf(row);
    // Six percent keeps the pattern faint. A dark ground moves towards white and a light one
    // towards the text colour: {244, 246, 250} with text {28, 35, 51} gives {231, 233, 238}.
    const TRgb second = Mix(p.Ground, IsDark(p.Ground) ? TRgb{255, 255, 255} : p.Text, 6);
    TIndexedPicture tile{kTile, kTile, {p.Ground, second}, {}, -1};
    for (int y = 0; y < kTile; ++y) {
        for (int x = 0; x < kTile; ++x) {
            tile.Pixels.push_back(PatternAt(row.TextureIndex, x, y) ? 1 : 0);
        }
    }
    return tile;
}

TRgbPicture IconPicture(const TTemplateRow& row) {
    const TPalette& p = PaletteOf(row);
    TRgbPicture icon{kIconWidth, kIconHeight,
                     std::vector<TRgb>(static_cast<size_t>(kIconWidth * kIconHeight), p.Ground)};
    for (const TBlock& b : IconBlocks(row.Layout)) {
        switch (b.Role) {
            case TBlock::Surface:
                icon.Fill(b.X, b.Y, b.W, b.H, p.Surface);
                break;
            case TBlock::Accent:
                icon.Fill(b.X, b.Y, b.W, b.H, p.Accent);
                break;
            case TBlock::Muted:
                icon.Fill(b.X, b.Y, b.W, b.H, p.Muted);
                break;
            case TBlock::Head:
                DrawHead(icon, b, p);
                break;
            case TBlock::Movie:
                DrawMovie(icon, b, p);
                break;
        }
    }
    // A one-pixel frame in the muted colour keeps light icons apart from the list's ground.
    const TRgb frame = Mix(p.Muted, p.Ground, 50);
    // The frame is drawn last because some blocks, such as the heads that start at 0, 0, reach the
    // icon's edge and would cover it.
    icon.Fill(0, 0, kIconWidth, 1, frame);
    icon.Fill(0, kIconHeight - 1, kIconWidth, 1, frame);
    icon.Fill(0, 0, 1, kIconHeight, frame);
    icon.Fill(kIconWidth - 1, 0, 1, kIconHeight, frame);
    return icon;
}

}  // namespace brv::assets
