// Each photo is a recipe of layers over a sky: a sun or moon with its glow, ridges of hills, a
// sheet of water that mirrors what stands above it, a skyline of lit windows, dunes, trees in
// mist. Value noise gives the ridges and textures their irregular edges.
#include "Photos.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <functional>
#include <stdexcept>

namespace brv::media {
namespace {

// Paints a named scene into an in-memory picture without drawing on any outside image. A name
// selects a row of a constant table; the sky is painted over a fresh canvas, then the ground kind
// picks the painters that go on top. They all write to the same canvas of floating-point colours,
// and later layers cover or blend with earlier ones, so order matters: far before near, and water
// last because it reads back what is already there. Seeded noise takes the place of random
// numbers, so a scene gets the same pixels on each run.
struct TColour {
    double R, G, B;
};

// Clamping t lets callers pass raw expressions that run outside 0..1. The sky below the horizon
// relies on this, as does the stone, whose factor can drop to -0.1.
TColour Mix(const TColour& a, const TColour& b, double t) {
    t = std::clamp(t, 0.0, 1.0);
    return {a.R + (b.R - a.R) * t, a.G + (b.G - a.G) * t, a.B + (b.B - a.B) * t};
}

TColour Hex(uint32_t rgb) {
    return {static_cast<double>(rgb >> 16 & 0xFF), static_cast<double>(rgb >> 8 & 0xFF),
            static_cast<double>(rgb & 0xFF)};
}

// Smooth value noise in one and two dimensions, from an integer hash.
double Hash(int64_t x, int64_t y, uint32_t seed) {
    // Unsigned 64-bit arithmetic wraps by definition, so negative coordinates and overflowing
    // products still give a fixed result. The low 24 bits divided by 0xFFFFFF yield 0 to 1, both
    // ends included.
    uint64_t h = static_cast<uint64_t>(x) * 0x9E3779B185EBCA87ull ^
                 static_cast<uint64_t>(y) * 0xC2B2AE3D27D4EB4Full ^ seed * 0x165667B19E3779F9ull;
    h ^= h >> 29;
    h *= 0xBF58476D1CE4E5B9ull;
    h ^= h >> 32;
    return static_cast<double>(h & 0xFFFFFF) / 0xFFFFFF;
}

// The slope is zero at 0 and 1, so neighbouring noise cells join without a visible crease.
double Smooth(double t) {
    return t * t * (3 - 2 * t);
}

double Noise2(double x, double y, uint32_t seed) {
    // floor rather than a plain cast keeps the cells even for negative input: -0.5 belongs to cell
    // -1, while a cast would give 0.
    const auto xi = static_cast<int64_t>(std::floor(x)), yi = static_cast<int64_t>(std::floor(y));
    const double fx = Smooth(x - std::floor(x)), fy = Smooth(y - std::floor(y));
    const double a = Hash(xi, yi, seed), b = Hash(xi + 1, yi, seed), c = Hash(xi, yi + 1, seed),
                 d = Hash(xi + 1, yi + 1, seed);
    return (a + (b - a) * fx) * (1 - fy) + (c + (d - c) * fx) * fy;
}

// Fractal noise, 0 to about 1.
double Fractal(double x, double y, uint32_t seed, int octaves = 5) {
    double sum = 0, amplitude = 0.5, frequency = 1;
    for (int i = 0; i < octaves; ++i) {
        // Each octave takes its own seed, so the finer copies don't line up with the coarse one.
        // With 5 octaves the weights are 0.5 + 0.25 + ... = 0.96875, which is the upper limit of
        // the sum; 4 octaves reach 0.9375.
        sum += amplitude * Noise2(x * frequency, y * frequency, seed + static_cast<uint32_t>(i));
        amplitude *= 0.5;
        frequency *= 2;
    }
    return sum;
}

class TCanvas {
  public:
    TCanvas() : pixels_(static_cast<size_t>(kPhotoWidth * kPhotoHeight)) {}
    // There is no bounds check here, so the painters clamp their pixel ranges before calling it.
    TColour& At(int x, int y) { return pixels_[static_cast<size_t>(y * kPhotoWidth + x)]; }
    // Calls `paint` for every pixel with its position in 0..1.
    void Each(const std::function<void(double u, double v, TColour&)>& paint) {
        for (int y = 0; y < kPhotoHeight; ++y) {
            for (int x = 0; x < kPhotoWidth; ++x) {
                paint(x / double(kPhotoWidth), y / double(kPhotoHeight), At(x, y));
            }
        }
    }
    // Colours stay in floating point through all the blending and are rounded and clamped to bytes
    // only here, so rounding errors don't build up from layer to layer. The output is three bytes
    // a pixel in the order R, G, B.
    TRgbPicture Picture() const {
        TRgbPicture picture{kPhotoWidth, kPhotoHeight, {}};
        picture.Pixels.reserve(pixels_.size() * 3);
        for (const TColour& c : pixels_) {
            for (const double v : {c.R, c.G, c.B}) {
                picture.Pixels.push_back(
                    static_cast<uint8_t>(std::clamp(std::lround(v), 0L, 255L)));
            }
        }
        return picture;
    }

  private:
    std::vector<TColour> pixels_;
};

// PaintGround builds altered copies of a scene with positional initialisers, so a new or moved
// field has to be followed there and in kScenes.
struct TScene {
    const char* Name;
    uint32_t SkyTop, SkyHorizon;
    double SunX, SunY, SunSize;  // 0 size: no sun
    uint32_t Sun;
    double Horizon;  // where land or water begins, 0..1 from the top
    enum class TGround { Hills, Water, City, Dunes, Forest, Cliffs, Peaks, Stone } Ground;
    uint32_t Near, Far;  // colours of the nearest and the farthest layer
    uint32_t Seed;
};

// The order here is the order of SamplePhotoNames, and Name is also the file name that MakeMedia
// writes.
constexpr TScene kScenes[] = {
    {"harbour_dawn.jpg", 0x2B3A67, 0xF6B48F, 0.7, 0.52, 0.05, 0xFFE2B8, 0.58,
     TScene::TGround::Water, 0x1B2A44, 0x51597A, 11},
    {"lake_mountains.jpg", 0x3C6FB0, 0xCFE3F2, 0.25, 0.2, 0.04, 0xFFFBEA, 0.55,
     TScene::TGround::Water, 0x213A2E, 0x7D93A8, 12},
    {"meadow_hills.jpg", 0x4A8FD8, 0xDDEFFA, 0.8, 0.18, 0.045, 0xFFFDF0, 0.5,
     TScene::TGround::Hills, 0x3F7A2A, 0x9CC28A, 13},
    {"city_dusk.jpg", 0x1E1F4B, 0xE9876A, 0.3, 0.62, 0.06, 0xFFC38A, 0.7, TScene::TGround::City,
     0x15142A, 0x3A3558, 14},
    {"desert_dunes.jpg", 0x5B8FCB, 0xF3D9B0, 0.6, 0.25, 0.05, 0xFFF7E0, 0.55,
     TScene::TGround::Dunes, 0xC98B4E, 0xE8C28F, 15},
    {"forest_mist.jpg", 0x8FA5A8, 0xDCE3DA, 0.5, 0.3, 0.0, 0xFFFFFF, 0.45, TScene::TGround::Forest,
     0x1F3A2A, 0x9DB1A6, 16},
    {"sea_cliffs.jpg", 0x5E9AD6, 0xE3F0F6, 0.15, 0.22, 0.04, 0xFFFFF4, 0.52,
     TScene::TGround::Cliffs, 0x6B5A4A, 0x2E6F96, 17},
    {"snow_peaks.jpg", 0x2E5FA3, 0xBFD7EE, 0.75, 0.2, 0.035, 0xFFFFFF, 0.6, TScene::TGround::Peaks,
     0xF3F6FA, 0x8EA6C4, 18},
    {"sunset_bay.jpg", 0x5A2D6B, 0xFF9A4D, 0.5, 0.56, 0.08, 0xFFE08A, 0.6, TScene::TGround::Water,
     0x2A1636, 0x6E3B5A, 19},
    {"autumn_valley.jpg", 0x6C8FBF, 0xF2D6B4, 0.35, 0.28, 0.04, 0xFFF2D8, 0.48,
     TScene::TGround::Hills, 0x8A3E1E, 0xD49A4A, 20},
    {"night_city.jpg", 0x06081C, 0x252B5C, 0.82, 0.16, 0.03, 0xF4F1DE, 0.62, TScene::TGround::City,
     0x0A0A16, 0x1D2040, 21},
    {"stone_texture.jpg", 0x8A8178, 0xB7AEA3, 0, 0, 0.0, 0, 0.0, TScene::TGround::Stone, 0x6E655C,
     0xCFC6BA, 22},
};

const TScene& SceneOf(const std::string& name) {
    for (const TScene& scene : kScenes) {
        if (name == scene.Name) {
            return scene;
        }
    }
    throw std::invalid_argument("no sample photo is named " + name);
}

void PaintSky(TCanvas& canvas, const TScene& s) {
    const TColour top = Hex(s.SkyTop), horizon = Hex(s.SkyHorizon), sun = Hex(s.Sun);
    canvas.Each([&](double u, double v, TColour& c) {
        // The lower bound of 0.01 avoids 0 / 0 for the stone scene, whose horizon is 0. Below the
        // horizon the ratio exceeds 1 and Mix holds the colour at the horizon's.
        c = Mix(top, horizon, std::pow(v / std::max(s.Horizon, 0.01), 1.4));
        const double cloud = Fractal(u * 6, v * 14, s.Seed + 90, 4);
        // Only noise above 0.55 shows as cloud, which leaves clear sky between patches. The noise
        // is stretched by 6 across and 14 down, so the patches are wider than tall.
        c = Mix(c, Mix(horizon, {255, 255, 255}, 0.5), std::max(0.0, cloud - 0.55) * 1.2);
        if (s.SunSize > 0) {
            // The factor 4/3 puts horizontal distance on the same scale as vertical for a 4:3
            // picture, so the disc comes out round.
            const double d = std::hypot((u - s.SunX) * 4.0 / 3.0, v - s.SunY);
            // The glow fades as a Gaussian: at the rim of the disc (d = SunSize) its weight is
            // exp(-1/8) * 0.8, about 0.71. The division is why a sun size of 0 has to be skipped.
            c = Mix(c, sun, std::exp(-d * d / (s.SunSize * s.SunSize * 8)) * 0.8);
            if (d < s.SunSize) {
                c = Mix(c, sun, 0.95);
            }
        }
    });
}

// Ridges from far to near: each lower, darker and rougher than the one behind it.
void PaintRidges(TCanvas& canvas, const TScene& s, int layers, double roughness, double rise) {
    const TColour far = Hex(s.Far), near = Hex(s.Near);
    for (int layer = 0; layer < layers; ++layer) {
        // A single layer counts as the nearest one, which also avoids dividing by zero.
        const double t = layers == 1 ? 1 : layer / double(layers - 1);
        const TColour colour = Mix(far, near, t);
        // With 4 layers and a horizon of 0.5 the bases lie at 0.5, 0.575, 0.65 and 0.725 of the
        // height.
        const double base = s.Horizon + t * (1 - s.Horizon) * 0.45;
        for (int x = 0; x < kPhotoWidth; ++x) {
            const double u = x / double(kPhotoWidth);
            // Noise above 0.3 lifts the ridge over its base and noise below it makes a dip. rise
            // and roughness act only as a product.
            const double top =
                base -
                rise * (Fractal(u * (2 + layer), layer * 3.7, s.Seed + layer, 5) - 0.3) * roughness;
            // Every layer is filled down to the bottom edge, so the next one must be painted after
            // it to stand in front.
            for (int y = std::max(0, static_cast<int>(top * kPhotoHeight)); y < kPhotoHeight; ++y) {
                const double shade = 0.85 + 0.15 * Noise2(x / 9.0, y / 9.0, s.Seed + 50);
                canvas.At(x, y) = {colour.R * shade, colour.G * shade, colour.B * shade};
            }
        }
    }
}

// Needs the sky and everything to be mirrored on the canvas first, since it replaces all rows from
// the horizon down.
void PaintWater(TCanvas& canvas, const TScene& s) {
    const int horizon = static_cast<int>(s.Horizon * kPhotoHeight);
    const TColour deep = Hex(s.Near);
    for (int y = horizon; y < kPhotoHeight; ++y) {
        const double depth = (y - horizon) / double(kPhotoHeight - horizon);
        for (int x = 0; x < kPhotoWidth; ++x) {
            const double ripple = std::sin(y * 0.9 + Noise2(x / 40.0, y / 6.0, s.Seed) * 6) * 6;
            const int mx = std::clamp(static_cast<int>(x + ripple), 0, kPhotoWidth - 1);
            // Row horizon + k copies row horizon - k, which lies above the water and is still
            // unchanged. The clamp matters once the water is taller than the part above it.
            const int my = std::clamp(2 * horizon - y, 0, kPhotoHeight - 1);
            // The deep colour takes a quarter at the horizon and nearly 0.8 at the bottom, so the
            // reflection fades towards the viewer.
            canvas.At(x, y) = Mix(canvas.At(mx, my), deep, 0.25 + depth * 0.55);
        }
    }
}

void PaintCity(TCanvas& canvas, const TScene& s) {
    const TColour wall = Hex(s.Near), far = Hex(s.Far), light = {255, 214, 140};
    // Pass 0 is the distant row in a flat colour; pass 1 stands in front, 60 pixels lower, and has
    // the lit windows.
    for (int pass = 0; pass < 2; ++pass) {
        int x = 0;
        uint32_t n = s.Seed * 7 + static_cast<uint32_t>(pass);
        while (x < kPhotoWidth) {
            // The second hash argument (1, 2 or 3) separates the draws for width, height and gap
            // of building n. Width is at least 30, so x always advances and the loop ends.
            const int width = 30 + static_cast<int>(Hash(n, 1, s.Seed) * 70);
            const int height =
                static_cast<int>((0.12 + Hash(n, 2, s.Seed) * 0.3 + pass * 0.05) * kPhotoHeight);
            const int top = static_cast<int>(s.Horizon * kPhotoHeight) + 60 * pass - height;
            for (int y = std::max(top, 0); y < kPhotoHeight; ++y) {
                for (int i = x; i < std::min(x + width, kPhotoWidth); ++i) {
                    // Windows can fall on the last 4 of every 9 columns and the last 5 of every 14
                    // rows, counted from the building's corner. The hash threshold leaves somewhat
                    // more than half of that area dark.
                    const bool window = pass == 1 && (i - x) % 9 > 4 && (y - top) % 14 > 8 &&
                                        Hash(i / 9, y / 14, s.Seed + n) > 0.55;
                    canvas.At(i, y) = window ? light : (pass == 0 ? far : wall);
                }
            }
            x += width + static_cast<int>(Hash(n, 3, s.Seed) * 6);
            ++n;
        }
    }
}

void PaintForest(TCanvas& canvas, const TScene& s) {
    PaintRidges(canvas, s, 2, 0.6, 0.25);
    const TColour far = Hex(s.Far), near = Hex(s.Near);
    for (int row = 0; row < 4; ++row) {
        const double t = row / 3.0;
        const TColour colour = Mix(far, near, t);
        const double base = s.Horizon + 0.1 + t * 0.4;
        for (int tree = 0; tree < 40; ++tree) {
            const double cx = Hash(tree, row, s.Seed) * kPhotoWidth;
            const double h = (0.15 + 0.15 * Hash(tree, row + 9, s.Seed)) * kPhotoHeight * (0.6 + t);
            const double bottom = base * kPhotoHeight;
            for (int y = std::max(0, static_cast<int>(bottom - h));
                 y < std::min(kPhotoHeight, static_cast<int>(bottom) + 40); ++y) {
                // A tree is a triangle widening by 0.22 pixels to each side per row, with a
                // minimum half width of 2 so that the tip stays visible.
                const double half = std::max(2.0, (y - (bottom - h)) / h * h * 0.22);
                for (int x = std::max(0, static_cast<int>(cx - half));
                     x < std::min(kPhotoWidth, static_cast<int>(cx + half)); ++x) {
                    canvas.At(x, y) = colour;
                }
            }
        }
    }
    // The mist goes on last to veil trees and hills alike; its factor 1 - v makes it densest at
    // the top and lets it vanish towards the bottom.
    canvas.Each([&](double u, double v, TColour& c) {
        c = Mix(c, {230, 236, 232}, (1 - v) * 0.35 * Fractal(u * 3, v * 6, s.Seed + 5, 3) * 1.6);
    });
}

void PaintStone(TCanvas& canvas, const TScene& s) {
    const TColour dark = Hex(s.Near), light = Hex(s.Far);
    canvas.Each([&](double u, double v, TColour& c) {
        const double n = Fractal(u * 12, v * 9, s.Seed, 6);
        // A vein runs where the sine crosses zero, and the noise inside the sine bends it. The
        // power of 18 keeps it thin: at vein = 0.1 the blend has already fallen from 0.7 to about
        // 0.1.
        const double vein = std::abs(std::sin((u * 8 + n * 4) * 3.1));
        c = Mix(dark, light, n * 1.2 - 0.1);
        c = Mix(c, {240, 236, 228}, std::pow(1 - vein, 18) * 0.7);
    });
}

void PaintGround(TCanvas& canvas, const TScene& s) {
    using G = TScene::TGround;
    switch (s.Ground) {
        case G::Hills:
            return PaintRidges(canvas, s, 4, 0.8, 0.25);
        case G::Water:
            PaintRidges(canvas, s, 2, 1.0, 0.3);
            return PaintWater(canvas, s);
        case G::City:
            PaintCity(canvas, s);
            // The waterline moves down to 0.82, below the skyline's own horizon, so the lower part
            // of the buildings stays visible above their reflection.
            return PaintWater(canvas, {s.Name, s.SkyTop, s.SkyHorizon, s.SunX, s.SunY, s.SunSize,
                                       s.Sun, 0.82, s.Ground, s.Near, s.Far, s.Seed});
        case G::Dunes:
            return PaintRidges(canvas, s, 4, 0.35, 0.2);
        case G::Forest:
            return PaintForest(canvas, s);
        case G::Cliffs:
            PaintRidges(canvas, s, 1, 1.2, 0.45);
            // Near and Far are swapped because PaintWater takes its deep colour from Near, and for
            // the cliffs the sea colour is stored in Far.
            return PaintWater(canvas, {s.Name, s.SkyTop, s.SkyHorizon, s.SunX, s.SunY, s.SunSize,
                                       s.Sun, 0.72, s.Ground, s.Far, s.Near, s.Seed});
        case G::Peaks:
            return PaintRidges(canvas, s, 3, 1.6, 0.4);
        case G::Stone:
            return PaintStone(canvas, s);
    }
}

}  // namespace

std::vector<std::string> SamplePhotoNames() {
    std::vector<std::string> names;
    for (const TScene& scene : kScenes) {
        names.emplace_back(scene.Name);
    }
    return names;
}

// Throws std::invalid_argument for an unknown name. Each call has its own canvas and only reads
// the constant table, which is what lets MakeMedia paint every photo in a separate thread.
TSamplePhoto PaintSamplePhoto(const std::string& name) {
    const TScene& scene = SceneOf(name);
    TCanvas canvas;
    PaintSky(canvas, scene);
    PaintGround(canvas, scene);
    return {name, canvas.Picture()};
}

}  // namespace brv::media
