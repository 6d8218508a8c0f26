// GIF writing with giflib into memory.
#include "Gif.h"

#include <gif_lib.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

namespace brv::gen {
namespace {

// giflib calls this with each piece of encoded data. UserData is the vector handed to EGifOpen,
// and returning anything but length would count as a failed write.
int WriteToVector(GifFileType* gif, const GifByteType* data, int length) {
    auto* out = static_cast<std::vector<uint8_t>*>(gif->UserData);
    out->insert(out->end(), data, data + length);
    return length;
}

void Check(int result, GifFileType* gif, const char* what) {
    if (result == GIF_ERROR) {
        // Without a handle the code is 0, for which giflib has no text, so the message shows "?".
        const int code = gif != nullptr ? gif->Error : 0;
        throw std::runtime_error(std::string("GIF writer: ") + what + " failed (" +
                                 (GifErrorString(code) ? GifErrorString(code) : "?") + ")");
    }
}

}  // namespace

std::vector<uint8_t> EncodeGif(const TPicture& picture) {
    const int w = picture.Width, h = picture.Height;
    const size_t n = static_cast<size_t>(w) * static_cast<size_t>(h);
    std::vector<GifByteType> r(n), g(n), b(n), index(n);
    for (size_t i = 0; i < n; ++i) {
        const uint8_t* p = &picture.Rgba[i * 4];
        const int a = p[3];
        // Blends onto white: a = 0 gives 255, a = 255 keeps the channel, and black at a = 128
        // gives 255 * 127 / 255 = 127.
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
    // GifMakeMapObject accepts only a power of two, so the full 256 is passed, not the count the
    // quantiser leaves in colours.
    ColorMapObject* map = GifMakeMapObject(256, palette);
    // Must come before the screen descriptor, which writes the version header.
    EGifSetGifVersion(gif, true);
    try {
        Check(EGifPutScreenDesc(gif, w, h, 8, 0, map), gif, "screen");
        Check(EGifPutImageDesc(gif, 0, 0, w, h, false, nullptr), gif, "image");
        for (int y = 0; y < h; ++y) {
            Check(EGifPutLine(gif, &index[static_cast<size_t>(y) * static_cast<size_t>(w)], w), gif,
                  "line");
        }
    } catch (...) {
        // The screen descriptor keeps its own copy of the map, so this one is freed on both paths.
        GifFreeMapObject(map);
        EGifCloseFile(gif, &error);
        throw;
    }
    GifFreeMapObject(map);
    // Closing frees the handle, so Check gets nullptr and cannot read gif->Error from it.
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
            // At 100 x 40, r is 12: the ring spans 9.36 to 12 pixels from the centre, and the
            // slash, with y growing downwards, rises to the right.
            const bool ring = d >= r * 0.78 && d <= r;
            const bool slash = d < r * 0.85 && std::abs(dx + dy) < r * 0.17;
            // The background runs from 238 in the top row to 249 at y = 39 of 40, so it stays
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
