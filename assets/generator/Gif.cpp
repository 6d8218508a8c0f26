// GIF writing with giflib into memory.
#include "Gif.h"

#include <gif_lib.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

namespace brv::gen {
namespace {

// Output callback for giflib. UserData is the vector given to EGifOpen, which must live until the
// file is closed. Returning the full length reports success; a smaller number would count as a
// write error.
int WriteToVector(GifFileType* gif, const GifByteType* data, int length) {
    auto* out = static_cast<std::vector<uint8_t>*>(gif->UserData);
    out->insert(out->end(), data, data + length);
    return length;
}

// `gif` may be null when there is no handle to ask; the code is then 0. GifErrorString returns
// null for codes it doesn't know, hence the "?".
void Check(int result, GifFileType* gif, const char* what) {
    if (result == GIF_ERROR) {
        const int code = gif != nullptr ? gif->Error : 0;
        throw std::runtime_error(std::string("GIF writer: ") + what + " failed (" +
                                 (GifErrorString(code) ? GifErrorString(code) : "?") + ")");
    }
}

// Borrows the bytes, so the vector must outlive the reader. `At` never passes the size, otherwise
// the subtraction in ReadFromVector would wrap around.
struct TReadState {
    const std::vector<uint8_t>* Bytes;
    size_t At = 0;
};

int ReadFromVector(GifFileType* gif, GifByteType* data, int length) {
    auto* state = static_cast<TReadState*>(gif->UserData);
    // Near the end this is a short read: with 10 bytes, At 8 and a request for 4, it returns 2,
    // and giflib sees that the data ran out.
    const size_t n = std::min(static_cast<size_t>(length), state->Bytes->size() - state->At);
    std::copy_n(state->Bytes->data() + state->At, n, data);
    state->At += n;
    return static_cast<int>(n);
}

}  // namespace

// Returns the first image only, placed on a canvas of the file's full screen size.
TPicture DecodeGif(const std::vector<uint8_t>& file) {
    TReadState state{&file};
    int error = 0;
    GifFileType* gif = DGifOpen(&state, ReadFromVector, &error);
    if (gif == nullptr) {
        throw std::runtime_error(std::string("GIF reader: not a GIF file (") +
                                 (GifErrorString(error) ? GifErrorString(error) : "?") + ")");
    }
    // Closes the handle on each way out, including the throws below. The result holds its own
    // pixels, so nothing in it points into the closed file.
    struct TClose {
        GifFileType* Gif;
        ~TClose() { DGifCloseFile(Gif, nullptr); }
    } close{gif};
    if (DGifSlurp(gif) == GIF_ERROR || gif->ImageCount < 1) {
        throw std::runtime_error("GIF reader: the file holds no complete image");
    }
    const SavedImage& image = gif->SavedImages[0];
    // An image's own colour table takes precedence over the file's shared one.
    const ColorMapObject* map =
        image.ImageDesc.ColorMap ? image.ImageDesc.ColorMap : gif->SColorMap;
    if (map == nullptr) {
        throw std::runtime_error("GIF reader: the image has no colour table");
    }
    GraphicsControlBlock control{};
    // Without a graphics control block this value stays, and as it is -1 no pixel index can match
    // it.
    control.TransparentColor = NO_TRANSPARENT_COLOR;
    DGifSavedExtensionToGCB(gif, 0, &control);
    // Starts as zeros, so whatever the image doesn't cover stays fully transparent.
    TPicture out{gif->SWidth, gif->SHeight,
                 std::vector<uint8_t>(static_cast<size_t>(gif->SWidth) * gif->SHeight * 4, 0)};
    const GifImageDesc& desc = image.ImageDesc;
    for (int y = 0; y < desc.Height; ++y) {
        for (int x = 0; x < desc.Width; ++x) {
            const int px = desc.Left + x, py = desc.Top + y;
            // An image may reach past the screen: with a width of 10 and Left 6, columns from x =
            // 4 on are dropped.
            if (px >= out.Width || py >= out.Height) {
                continue;
            }
            const int index = image.RasterBits[y * desc.Width + x];
            uint8_t* p = &out.Rgba[static_cast<size_t>(py * out.Width + px) * 4];
            if (index == control.TransparentColor || index >= map->ColorCount) {
                continue;
            }
            const GifColorType c = map->Colors[index];
            p[0] = c.Red, p[1] = c.Green, p[2] = c.Blue, p[3] = 255;
        }
    }
    return out;
}

std::vector<uint8_t> EncodeGif(const TPicture& picture) {
    const int w = picture.Width, h = picture.Height;
    const size_t n = static_cast<size_t>(w) * static_cast<size_t>(h);
    std::vector<GifByteType> r(n), g(n), b(n), index(n);
    for (size_t i = 0; i < n; ++i) {
        const uint8_t* p = &picture.Rgba[i * 4];
        const int a = p[3];
        // Blends the picture onto white, as no transparent colour is written. A value of 100 at
        // alpha 128 becomes (12800 + 32385) / 255 = 177; alpha 0 gives pure white.
        r[i] = static_cast<GifByteType>((p[0] * a + 255 * (255 - a)) / 255);
        g[i] = static_cast<GifByteType>((p[1] * a + 255 * (255 - a)) / 255);
        b[i] = static_cast<GifByteType>((p[2] * a + 255 * (255 - a)) / 255);
    }
    int colours = 256;
    GifColorType palette[256];
    Check(GifQuantizeBuffer(static_cast<unsigned>(w), static_cast<unsigned>(h), &colours, r.data(),
                            g.data(), b.data(), index.data(), palette),
          nullptr, "colour quantisation");
    std::vector<uint8_t> out;
    int error = 0;
    GifFileType* gif = EGifOpen(&out, WriteToVector, &error);
    if (gif == nullptr) {
        throw std::runtime_error("GIF writer: cannot start (" + std::to_string(error) + ")");
    }
    ColorMapObject* map = GifMakeMapObject(256, palette);
    // Has to come before the screen descriptor, because that call writes the header with the
    // version.
    EGifSetGifVersion(gif, true);
    try {
        Check(EGifPutScreenDesc(gif, w, h, 8, 0, map), gif, "screen");
        Check(EGifPutImageDesc(gif, 0, 0, w, h, false, nullptr), gif, "image");
        for (int y = 0; y < h; ++y) {
            Check(EGifPutLine(gif, &index[static_cast<size_t>(y) * static_cast<size_t>(w)], w), gif,
                  "line");
        }
    } catch (...) {
        GifFreeMapObject(map);
        EGifCloseFile(gif, &error);
        throw;
    }
    // giflib made its own copy of the map, so ours is freed here and also on the failing path.
    GifFreeMapObject(map);
    // Closing writes the final byte into `out`, so the data is complete only after this. The
    // handle is gone afterwards, which is why Check gets null instead of `gif`.
    Check(EGifCloseFile(gif, &error), nullptr, "closing");
    return out;
}

TPicture NonePicture(int width, int height) {
    TPicture picture{width, height, std::vector<uint8_t>(static_cast<size_t>(width * height * 4))};
    const double cx = (width - 1) / 2.0, cy = (height - 1) / 2.0;
    const double r = std::min(width, height) * 0.3;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            uint8_t* p = &picture.Rgba[static_cast<size_t>((y * width + x) * 4)];
            const bool frame = x == 0 || y == 0 || x == width - 1 || y == height - 1;
            const double dx = x - cx, dy = y - cy, d = std::hypot(dx, dy);
            const bool ring = d >= r * 0.78 && d <= r;
            // The slash follows dx + dy = 0, from bottom left to top right. Its limit of 0.85 r
            // overlaps the ring's inner edge at 0.78 r, so no gap shows between them.
            const bool slash = d < r * 0.85 && std::abs(dx + dy) < r * 0.17;
            // The border wins over the sign, and the sign over the background. The background
            // brightens downwards: at height 40 it goes from 238 to 238 + 39 * 12 / 40 = 249,
            // within a byte.
            const uint8_t shade = frame             ? 170
                                  : (ring || slash) ? 150
                                                    : static_cast<uint8_t>(238 + y * 12 / height);
            p[0] = p[1] = p[2] = shade;
            p[3] = 255;
        }
    }
    return picture;
}

std::vector<uint8_t> NoneThumbnail() {
    return EncodeGif(NonePicture(100, 40));
}

}  // namespace brv::gen
