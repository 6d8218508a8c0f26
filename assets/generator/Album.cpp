// The slideshow's pieces: photo borders with their opening, the shadow and the thumbtack; the
// dialogs' sample movies of text effects and transitions; the blank placeholder.
#include <cmath>
#include <numbers>
#include <string_view>

#include "Families.h"

namespace brv::gen {
namespace {

constexpr double kTau = 2 * std::numbers::pi;

// Where the photo shows through each border (the program scales this box onto the photo).
struct TOpening {
    std::string_view Name;
    double Left, Top, Right, Bottom;
};
constexpr TOpening kOpenings[] = {
    {"1", 0, 0, 620, 463},    {"2", 10, 12, 415, 292},    {"3", 5, 3, 637, 440},
    {"4", 25, 25, 805, 514},  {"5", 0, 0, 640, 480},      {"6", 10, 2, 390, 298},
    {"7", 63, 63, 577, 473},  {"8", 72, 75, 563, 415},    {"9", 82, 82, 558, 403},
    {"10", 92, 92, 548, 415}, {"11", 100, 100, 540, 458},
};

// A frame band between the outer box and the opening: an even-odd ring of two rectangles.
TPath Ring(double x, double y, double w, double h, double ix, double iy, double iw, double ih,
           double r) {
    TPath path = TPath().RoundRect(x, y, w, h, r);
    // The inner outline runs the other way, which leaves the opening empty.
    path.MoveTo(ix, iy)
        .LineTo(ix, iy + ih)
        .LineTo(ix + iw, iy + ih)
        .LineTo(ix + iw, iy)
        .LineTo(ix, iy);
    return path;
}

// A small landscape "photo" for the samples: sky, sun and hills in the palette's colours.
const TFlashShape* Photo(TStage& stage, double w, double h, uint32_t sky, uint32_t land,
                         uint32_t sun) {
    return stage.Layers(
        {{TPath().Rect(0, 0, w, h), TFill::Linear({sky, Lighter(sky, 0.6)}, 90)},
         {TPath().Ellipse(w * 0.7, h * 0.35, h * 0.14, h * 0.14), TFill::Radial({0xFFFFFF, sun})},
         {TPath()
              .MoveTo(0, h)
              .LineTo(0, h * 0.7)
              .CurveTo(w * 0.3, h * 0.45, w * 0.55, h * 0.72)
              .CurveTo(w * 0.8, h * 0.55, w, h * 0.68)
              .LineTo(w, h)
              .Close(),
          TFill::Linear({land, Darker(land, 0.4)}, 90)}});
}

}  // namespace

void BuildBorder(TStage& stage, const TLook& look) {
    const std::string_view name = look.Row.Name;
    TOpening open{name, 0, 0, static_cast<double>(stage.Width()),
                  static_cast<double>(stage.Height())};
    for (const TOpening& o : kOpenings) {
        if (o.Name == name)
            open = o;
    }
    const double w = stage.Width(), h = stage.Height();
    const double iw = open.Right - open.Left, ih = open.Bottom - open.Top;
    const int style = look.Variant % 4;
    // Borders without room around the opening lie over the photo's edge.
    const double band = std::max({open.Left, open.Top, 14.0});
    const double ox = open.Left == 0 ? 0 : open.Left - band,
                 oy = open.Top == 0 ? 0 : open.Top - band;
    const double ow = open.Left == 0 ? w : iw + 2 * band, oh = open.Top == 0 ? h : ih + 2 * band;
    const double ix = open.Left == 0 ? band : open.Left, iy = open.Top == 0 ? band : open.Top;
    const double iW = open.Left == 0 ? w - 2 * band : iw, iH = open.Top == 0 ? h - 2 * band : ih;
    static constexpr uint32_t kWood[] = {0x5C3A21, 0x8B5A2B, 0xC68642};
    static constexpr uint32_t kMetal[] = {0x6C757D, 0xDEE2E6, 0x495057};
    std::vector<uint32_t> colours;
    switch (style) {
        case 0:
            colours = {kWood[0], kWood[2], kWood[1]};
            break;
        case 1:
            colours = {kMetal[0], kMetal[1], kMetal[2]};
            break;
        case 2:
            colours = {0xFFFFFF, 0xF1F1F1, 0xDDDDDD};
            break;  // paper / polaroid
        default:
            colours = {look.Colour(0), look.Colour(3), look.Colour(1)};
            break;
    }
    std::vector<std::pair<TPath, TFill>> layers;
    layers.emplace_back(Ring(ox, oy, ow, oh, ix, iy, iW, iH, style == 2 ? 2 : 6),
                        TFill::Linear(colours, 45));
    // A bevel line just outside the opening.
    layers.emplace_back(Ring(ix - 3, iy - 3, iW + 6, iH + 6, ix, iy, iW, iH, 0),
                        TFill::Solid(Darker(colours[0], 0.4), 200));
    if (style == 3) {  // film strip holes along the top and bottom
        for (double x = ox + 10; x + 10 < ox + ow; x += 22) {
            layers.emplace_back(TPath().RoundRect(x, oy + band * 0.3, 10, band * 0.4, 2),
                                TFill::Solid(0xFFFFFF, 200));
            layers.emplace_back(TPath().RoundRect(x, iy + iH + band * 0.3, 10, band * 0.4, 2),
                                TFill::Solid(0xFFFFFF, 200));
        }
    }
    stage.Still(stage.Layers(layers), 1);
}

void BuildBorderShadow(TStage& stage, const TLook&) {
    // A soft shadow falling to the right and below the 420 x 420 area, the area itself clear.
    const double w = stage.Width(), h = stage.Height();
    constexpr double kDepth = 14;
    std::vector<std::pair<TPath, TFill>> layers;
    for (int i = 0; i < 4; ++i) {
        const double d = kDepth * (i + 1) / 4;
        const uint8_t a = static_cast<uint8_t>(70 - 15 * i);
        layers.emplace_back(TPath().Rect(w, d, d, h), TFill::Solid(0x000000, a));
        layers.emplace_back(TPath().Rect(d, h, w - d + d, d), TFill::Solid(0x000000, a));
    }
    // A faint shade just inside the right and bottom edges joins the shadow to the photo.
    layers.emplace_back(TPath().Rect(w - 3, 3, 3, h - 3), TFill::Solid(0x000000, 40));
    layers.emplace_back(TPath().Rect(3, h - 3, w - 6, 3), TFill::Solid(0x000000, 40));
    stage.Still(stage.Layers(layers), 1);
}

void BuildThumbtack(TStage& stage, const TLook& look) {
    // A pin at the top centre of the 800 x 600 canvas, with its shadow.
    const double cx = stage.Width() / 2.0, cy = 28;
    stage.Still(
        stage.Layers(
            {{TPath().Ellipse(cx + 6, cy + 8, 20, 14), TFill::Glow(0x000000, 120)},
             {TPath().Polygon(
                  {{cx - 2, cy + 4}, {cx + 2, cy + 4}, {cx + 1, cy + 30}, {cx - 1, cy + 30}}),
              TFill::Solid(0x9A9A9A)},
             {TPath().Ellipse(cx, cy, 20, 20),
              TFill::Radial(
                  {Lighter(look.Colour(4), 0.5), look.Colour(4), Darker(look.Colour(4), 0.4)})},
             {TPath().Ellipse(cx - 6, cy - 7, 6, 4), TFill::Solid(0xFFFFFF, 190)}}),
        1);
}

void BuildTextPreview(TStage& stage, const TLook& look) {
    // A word of glossy letter blocks entering the way the numbered text effect does.
    const double w = stage.Width(), h = stage.Height();
    const int frames = stage.Frames();
    const int effect = look.Sibling;
    stage.Still(Backdrop(stage, look), 1);
    constexpr int kLetters = 6;
    const double cell = w / (kLetters + 2);
    std::vector<TActor> actors;
    for (int i = 0; i < kLetters; ++i) {
        const uint32_t c = look.Colour(2 + i % 3);
        const TFlashShape* block =
            stage.Layers({{TPath().RoundRect(-cell * 0.4, -cell * 0.5, cell * 0.8, cell, 6),
                           TFill::Linear({Lighter(c, 0.5), c}, 90)},
                          {TPath().RoundRect(-cell * 0.15, -cell * 0.3, cell * 0.3, cell * 0.6, 3),
                           TFill::Solid(0xFFFFFF, 200)}});
        const double x = cell * (i + 1.5), y = h / 2;
        actors.push_back({block, [=](int f) {
                              const double t =
                                  Ease(std::clamp(Phase(f, frames) * 2.2 - i * 0.12, 0.0, 1.0));
                              TPose p;
                              p.X = x;
                              p.Y = y;
                              switch (effect % 6) {
                                  case 0:
                                      break;  // none: the text just stands
                                  case 1:
                                      p.Rotation = 1080 * (1 - t);
                                      p.ScaleX = p.ScaleY = t;
                                      break;
                                  case 2:
                                      p.X = x + (w - x + cell) * (1 - t);
                                      break;
                                  case 3:
                                      p.Y = y - h * (1 - t);
                                      break;
                                  case 4:
                                      p.ScaleX = p.ScaleY = 1 + 2 * (1 - t);
                                      p.Alpha = t;
                                      break;
                                  default:
                                      p.ScaleY = std::max(t, 0.02);
                                      p.Alpha = t;
                                      break;
                              }
                              if (effect >= 6) {
                                  p.Alpha = t;
                                  p.Rotation = (effect - 5) * 30 * (1 - t);
                              }
                              // The word fades away before the loop starts again.
                              const double leave = Phase(f, frames);
                              if (leave > 0.7) {
                                  p.Alpha *= 1 - (leave - 0.7) / 0.3;
                              }
                              return p;
                          }});
    }
    stage.Animate(actors, 10);
}

void BuildAlbumPreview(TStage& stage, const TLook& look) {
    // Two photos; the second replaces the first with the numbered transition, then back.
    const double w = stage.Width(), h = stage.Height();
    const int frames = stage.Frames();
    const int effect = look.Sibling;
    const TFlashShape* first = Photo(stage, w, h, 0x2E86AB, 0x3A7F5F, 0xFFD166);
    const TFlashShape* second = Photo(stage, w, h, 0xF8B195, 0x6C5B7B, 0xFFF1C1);
    stage.Animate({{first, nullptr},
                   {second,
                    [=](int f) {
                        const double phase = Phase(f, frames);
                        // in from 20 % to 70 % of the loop, out over the last quarter
                        const double t = phase < 0.75
                                             ? Ease(std::clamp((phase - 0.2) / 0.5, 0.0, 1.0))
                                             : 1 - Ease((phase - 0.75) / 0.25);
                        TPose p;
                        switch (effect) {
                            case 0:
                                p.Alpha = t > 0.5 ? 1 : 0;
                                break;  // none: a cut
                            case 1:
                                p.Alpha = t;
                                break;  // transparence
                            case 2:
                                p.X = w * (1 - t);
                                break;  // slide in
                            case 3:
                                p.Y = -h * (1 - t);
                                break;  // drop
                            case 4:
                                p.ScaleX = p.ScaleY = std::max(t, 0.01);
                                p.X = w / 2 * (1 - t);
                                p.Y = h / 2 * (1 - t);
                                break;  // zoom
                            case 5:
                                p.ScaleX = std::max(t, 0.01);
                                break;  // wipe
                            case 6:
                                p.Rotation = 90 * (1 - t);
                                p.Alpha = t;
                                break;  // turn
                            default:
                                p.ScaleY = std::max(t, 0.01);
                                p.Y = h / 2 * (1 - t);
                                break;  // blinds
                        }
                        return p;
                    }}},
                  1);
}

void BuildPlaceholder(TStage& stage, const TLook&) {
    // Blank on purpose: the players load it before every real movie.
    stage.ScriptFrames = 1;
}

}  // namespace brv::gen
