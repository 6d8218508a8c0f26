// Figures drawn from shapes, each with a small loop of motion: birds flapping, fish swimming,
// people walking or waving, and everyday objects.
#include <cmath>
#include <numbers>
#include <string_view>

#include "Families.h"

namespace brv::gen {
namespace {

constexpr double kTau = 2 * std::numbers::pi;

bool Has(const TLook& look, std::string_view word) {
    std::string name = look.Row.Name;
    for (char& c : name) {
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return name.find(word) != std::string::npos;
}

// A bird: body and head still, two wings beating in a clip of their own.
const TFlashSprite* Bird(TStage& stage, uint32_t body, uint32_t wing, int frames) {
    const TFlashShape* torso =
        stage.Layers({{TPath().Ellipse(0, 0, 16, 6), TFill::Linear({Lighter(body, 0.3), body}, 90)},
                      {TPath().Ellipse(15, -3, 6, 5), TFill::Solid(body)},
                      {TPath().Polygon({{20, -3}, {28, -1}, {20, 0}}), TFill::Solid(0xF4A261)},
                      {TPath().Polygon({{-14, 0}, {-26, -6}, {-24, 6}}), TFill::Solid(body)}});
    const TFlashShape* wingShape =
        stage.Shape(TPath().MoveTo(-6, 0).CurveTo(-2, -22, 10, -28).CurveTo(6, -10, 8, 0).Close(),
                    TFill::Linear({wing, Lighter(wing, 0.4)}, 90));
    return stage.Clip({{wingShape,
                        [=](int f) {
                            TPose p;
                            p.ScaleY = std::sin(kTau * Phase(f, frames));
                            if (std::abs(p.ScaleY) < 0.05)
                                p.ScaleY = 0.05;
                            return p;
                        }},
                       {torso, nullptr}},
                      frames);
}

const TFlashSprite* FishClip(TStage& stage, uint32_t body, uint32_t fin, int frames) {
    const TFlashShape* torso =
        stage.Layers({{TPath().MoveTo(-22, 0).CurveTo(0, -16, 22, 0).CurveTo(0, 16, -22, 0),
                       TFill::Linear({Lighter(body, 0.4), body, Darker(body, 0.3)}, 90)},
                      {TPath().Ellipse(12, -3, 2.5, 2.5), TFill::Solid(0x1A1A1A)},
                      {TPath().Polygon({{-2, -9}, {6, -16}, {8, -8}}), TFill::Solid(fin)}});
    const TFlashShape* tail =
        stage.Shape(TPath().Polygon({{0, 0}, {-14, -10}, {-11, 0}, {-14, 10}}), TFill::Solid(fin));
    return stage.Clip({{tail,
                        [=](int f) {
                            TPose p;
                            p.X = -20;
                            p.ScaleY = 0.7 + 0.3 * std::sin(kTau * Phase(f, frames));
                            p.Rotation = 18 * std::sin(kTau * Phase(f, frames));
                            return p;
                        }},
                       {torso, nullptr}},
                      frames);
}

}  // namespace

void BuildBirds(TStage& stage, const TLook& look) {
    const double w = stage.Width(), h = stage.Height();
    const int frames = stage.Frames();
    stage.Still(Backdrop(stage, look, true), 1);
    if (Has(look, "twobirds")) {
        // Two birds on a wire, bobbing and turning their heads to each other.
        stage.Still(stage.Shape(TPath()
                                    .MoveTo(0, h * 0.6)
                                    .CurveTo(w / 2, h * 0.7, w, h * 0.6)
                                    .LineTo(w, h * 0.61)
                                    .CurveTo(w / 2, h * 0.71, 0, h * 0.61)
                                    .Close(),
                                TFill::Solid(0x343A40)),
                    2);
        std::vector<TActor> perched;
        for (int i = 0; i < 2; ++i) {
            const uint32_t c = look.Colour(1 + i);
            const TFlashShape* bird = stage.Layers(
                {{TPath().Ellipse(0, -16, 13, 15), TFill::Radial({Lighter(c, 0.4), c})},
                 {TPath().Ellipse(0, -36, 9, 9), TFill::Solid(c)},
                 {TPath().Polygon({{8, -38}, {17, -35}, {8, -32}}), TFill::Solid(0xF4A261)},
                 {TPath().Ellipse(4, -38, 1.8, 1.8), TFill::Solid(0x111111)},
                 {TPath().Polygon({{-6, -4}, {-20, 6}, {-14, -8}}), TFill::Solid(Darker(c, 0.3))},
                 {TPath().Rect(-3, -2, 2, 6), TFill::Solid(0xF4A261)},
                 {TPath().Rect(2, -2, 2, 6), TFill::Solid(0xF4A261)}});
            const double x = w * (0.38 + 0.24 * i);
            perched.push_back({bird, [=](int f) {
                                   const double t = Phase(f, frames, i * 0.5);
                                   TPose p;
                                   p.X = x;
                                   p.Y = h * 0.655 - 4 * std::abs(std::sin(kTau * t * 2));
                                   p.ScaleX =
                                       (i == 0 ? 1 : -1) * (std::sin(kTau * t) > 0.6 ? -1 : 1);
                                   p.ScaleY = 1;
                                   return p;
                               }});
        }
        stage.Animate(perched, 10);
        return;
    }
    const int count = Has(look, "eagle") ? 1 : 2;
    std::vector<TActor> actors;
    for (int i = 0; i < count; ++i) {
        const TFlashSprite* bird = Bird(stage, look.Colour(i), look.Colour(2 + i), 8 + 2 * i);
        const double scale = count == 1 ? 2.4 : 1.6 - 0.4 * i, y = h * (0.4 + 0.2 * i);
        actors.push_back({bird, [=](int f) {
                              const double t = Phase(f, frames, i * 0.35);
                              TPose p;
                              p.X = -60 + (w + 120) * t;
                              p.Y = y + 12 * std::sin(kTau * 2 * t);
                              p.ScaleX = p.ScaleY = scale;
                              p.Rotation = -8 * std::cos(kTau * 2 * t);
                              return p;
                          }});
    }
    stage.Animate(actors, 10);
}

void BuildFish(TStage& stage, const TLook& look) {
    const double w = stage.Width(), h = stage.Height();
    const int frames = stage.Frames();
    stage.Still(stage.Rect(0, 0, w, h, TFill::Linear({look.Colour(2), look.Colour(0)}, 90)), 1);
    std::vector<TActor> actors;
    for (int i = 0; i < 3; ++i) {
        const TFlashSprite* fish = FishClip(stage, i == 1 ? 0xFFB703 : 0xE63946, 0xFB8500, 10);
        const double y = h * (0.3 + 0.22 * i), scale = 1.4 - 0.25 * i;
        const int dir = i % 2 == 0 ? 1 : -1;
        actors.push_back({fish, [=](int f) {
                              const double t = Phase(f, frames, i * 0.3);
                              TPose p;
                              p.X = dir > 0 ? -50 + (w + 100) * t : w + 50 - (w + 100) * t;
                              p.Y = y + 10 * std::sin(kTau * 2 * t);
                              p.ScaleX = scale * dir;
                              p.ScaleY = scale;
                              return p;
                          }});
    }
    stage.Animate(actors, 10);
}

void BuildObjects(TStage& stage, const TLook& look) {
    const double w = stage.Width(), h = stage.Height();
    const int frames = stage.Frames();
    const double cx = w / 2, cy = h / 2, s = std::min(w, h) * 0.3;
    if (Has(look, "cloud") || Has(look, "woods") || Has(look, "sheep")) {
        // Clouds (or woolly sheep) drifting over a sky.
        stage.Still(Backdrop(stage, look, true), 1);
        TRandom rnd = look.Random(61);
        std::vector<TActor> actors;
        for (int i = 0; i < 4; ++i) {
            const double r = s * rnd.Range(0.5, 0.9), y = h * rnd.Range(0.2, 0.8),
                         off = rnd.Range(0, 1);
            const TFlashShape* puff =
                stage.Layers({{TPath().Ellipse(0, 0, r, r * 0.55),
                               TFill::Radial({0xFFFFFF, 0xE3EAF2}, {255, 220})},
                              {TPath().Ellipse(-r * 0.5, r * 0.05, r * 0.6, r * 0.4),
                               TFill::Solid(0xFFFFFF, 230)},
                              {TPath().Ellipse(r * 0.55, r * 0.1, r * 0.5, r * 0.35),
                               TFill::Solid(0xF4F7FB, 230)}});
            actors.push_back({puff, [=](int f) {
                                  TPose p;
                                  p.X = -r * 1.5 + (w + r * 3) * Phase(f, frames, off);
                                  p.Y = y;
                                  return p;
                              }});
        }
        stage.Animate(actors, 10);
        return;
    }
    if (Has(look, "bus") || Has(look, "traffic") || Has(look, "balloon") || Has(look, "ufo")) {
        // A vehicle crossing with turning wheels.
        stage.Still(Backdrop(stage, look, true), 1);
        stage.Still(stage.Rect(0, h * 0.75, w, h * 0.25, TFill::Linear({0x555B6E, 0x2B2D42}, 90)),
                    2);
        const TFlashShape* wheel = stage.Layers(
            {{TPath().Ellipse(0, 0, s * 0.16, s * 0.16), TFill::Solid(0x222222)},
             {TPath().Rect(-s * 0.02, -s * 0.14, s * 0.04, s * 0.28), TFill::Solid(0xBBBBBB)}});
        const TFlashShape* bodyShape =
            stage.Layers({{TPath().RoundRect(-s, -s * 0.55, s * 2, s * 0.6, s * 0.12),
                           TFill::Linear({Lighter(look.Colour(3), 0.2), look.Colour(3)}, 90)},
                          {TPath().RoundRect(-s * 0.85, -s * 0.47, s * 1.5, s * 0.2, s * 0.05),
                           TFill::Solid(0xCFE8FF)}});
        const TFlashSprite* car = stage.Clip({{bodyShape, nullptr},
                                              {wheel,
                                               [=](int f) {
                                                   TPose p;
                                                   p.X = -s * 0.6;
                                                   p.Rotation = 360.0 * Phase(f, 8);
                                                   return p;
                                               }},
                                              {wheel,
                                               [=](int f) {
                                                   TPose p;
                                                   p.X = s * 0.6;
                                                   p.Rotation = 360.0 * Phase(f, 8);
                                                   return p;
                                               }}},
                                             8);
        stage.Animate({{car,
                        [=](int f) {
                            TPose p;
                            p.X = -s * 1.2 + (w + s * 2.4) * Phase(f, frames);
                            p.Y = h * 0.76;
                            return p;
                        }}},
                      10);
        return;
    }
    // An object that floats and glows: cup with steam, book, umbrella, globe.
    stage.Still(stage.Circle(cx, cy, s * 1.6, TFill::Glow(look.Colour(2), 110)), 1);
    std::vector<std::pair<TPath, TFill>> parts;
    if (Has(look, "cup")) {
        parts.emplace_back(TPath()
                               .MoveTo(-s * 0.6, -s * 0.3)
                               .LineTo(s * 0.6, -s * 0.3)
                               .CurveTo(s * 0.55, s * 0.6, 0, s * 0.6)
                               .CurveTo(-s * 0.55, s * 0.6, -s * 0.6, -s * 0.3),
                           TFill::Linear({0xFFFFFF, look.Colour(3)}, 0));
        parts.emplace_back(TPath().Ellipse(s * 0.7, 0, s * 0.2, s * 0.22),
                           TFill::Solid(look.Colour(3)));
    } else if (Has(look, "book")) {
        parts.emplace_back(
            TPath().Polygon({{-s, -s * 0.5}, {0, -s * 0.35}, {0, s * 0.55}, {-s, s * 0.4}}),
            TFill::Linear({0xFFFFFF, 0xE9E4D4}, 0));
        parts.emplace_back(
            TPath().Polygon({{s, -s * 0.5}, {0, -s * 0.35}, {0, s * 0.55}, {s, s * 0.4}}),
            TFill::Linear({0xE9E4D4, 0xFFFFFF}, 0));
    } else if (Has(look, "umbrella")) {
        parts.emplace_back(TPath()
                               .MoveTo(-s, 0)
                               .CurveTo(0, -s * 1.3, s, 0)
                               .CurveTo(s * 0.66, -s * 0.2, s * 0.33, 0)
                               .CurveTo(0, -s * 0.2, -s * 0.33, 0)
                               .CurveTo(-s * 0.66, -s * 0.2, -s, 0),
                           TFill::Linear({look.Colour(3), look.Colour(1)}, 0));
        parts.emplace_back(TPath().Rect(-s * 0.03, 0, s * 0.06, s * 0.9), TFill::Solid(0x444444));
    } else {
        parts.emplace_back(
            TPath().Ellipse(0, 0, s, s),
            TFill::Radial({Lighter(look.Colour(2), 0.4), look.Colour(1), look.Colour(0)}));
        for (int i = 1; i < 4; ++i) {
            parts.emplace_back(TPath().Ellipse(0, 0, s * i / 4.0, s), TFill::Solid(0xFFFFFF, 40));
        }
        parts.emplace_back(TPath().Rect(-s, -s * 0.02, s * 2, s * 0.04),
                           TFill::Solid(0xFFFFFF, 60));
    }
    const TFlashShape* object = stage.Layers(parts);
    stage.Animate({{object,
                    [=](int f) {
                        TPose p;
                        p.X = cx;
                        p.Y = cy + s * 0.08 * std::sin(kTau * Phase(f, frames));
                        p.Rotation = 4 * std::sin(kTau * Phase(f, frames) + 1);
                        return p;
                    }}},
                  10);
    // Rising wisps (steam, sparkles) above it.
    TRandom rnd = look.Random(63);
    std::vector<TActor> wisps;
    const TFlashShape* wisp = GlowDot(stage, s * 0.12, 0xFFFFFF, 200);
    for (int i = 0; i < 6; ++i) {
        const double x0 = cx + rnd.Range(-s * 0.4, s * 0.4), off = rnd.Range(0, 1);
        wisps.push_back({wisp, [=](int f) {
                             const double t = Phase(f, frames, off);
                             TPose p;
                             p.X = x0 + s * 0.15 * std::sin(kTau * t * 2);
                             p.Y = cy - s * 0.4 - s * 1.1 * t;
                             p.Alpha = std::sin(std::numbers::pi * t);
                             p.ScaleX = p.ScaleY = 0.6 + t;
                             return p;
                         }});
    }
    stage.Animate(wisps, 20);
}

}  // namespace brv::gen
