// Birds drawn from shapes: flapping across the sky, gliding alone, or perched on a wire.
#include <cmath>
#include <numbers>
#include <string_view>

#include "Families.h"

namespace brv::gen {
namespace {

// Draws the bird movies on a light backdrop and takes one of two paths by the row's name. Names
// containing "twobirds" get two perched birds on a wire, moved only by their poses; the others get
// one or two flying birds whose wings beat in a nested clip while the stage carries the whole bird
// across. Each pose is computed from the frame number alone, so no state passes between frames.
// The pose functions capture by value because they are used after the loop variables are gone.
constexpr double kTau = 2 * std::numbers::pi;

// Only the name is lowered, so `word` must be given in lower case. An empty word matches every
// name.
bool Has(const TLook& look, std::string_view word) {
    std::string name = look.Row.Name;
    for (char& c : name) {
        // The cast to unsigned char is needed because tolower is undefined for negative values,
        // which a plain char can hold.
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return name.find(word) != std::string::npos;
}

// A bird: body and head still, two wings beating in a clip of their own.
const TFlashSprite* Bird(TStage& stage, uint32_t body, uint32_t wing, int frames) {
    // Drawn facing right, with the beak at x = 28 and the tail at -26, which suits the
    // left-to-right flight in BuildBirds.
    const TFlashShape* torso =
        stage.Layers({{TPath().Ellipse(0, 0, 16, 6), TFill::Linear({Lighter(body, 0.3), body}, 90)},
                      {TPath().Ellipse(15, -3, 6, 5), TFill::Solid(body)},
                      {TPath().Polygon({{20, -3}, {28, -1}, {20, 0}}), TFill::Solid(0xF4A261)},
                      {TPath().Polygon({{-14, 0}, {-26, -6}, {-24, 6}}), TFill::Solid(body)}});
    // The wing's root lies at y = 0 and its tip at -28, so scaling in Y swings it about the body
    // instead of moving it.
    const TFlashShape* wingShape =
        stage.Shape(TPath().MoveTo(-6, 0).CurveTo(-2, -22, 10, -28).CurveTo(6, -10, 8, 0).Close(),
                    TFill::Linear({wing, Lighter(wing, 0.4)}, 90));
    return stage.Clip({{wingShape,
                        [=](int f) {
                            TPose p;
                            // At phase 0.25 the scale is 1 and the wing is fully up; at 0.75 it is
                            // -1 and the wing hangs mirrored below the body.
                            p.ScaleY = std::sin(kTau * Phase(f, frames));
                            // Keeps the wing from collapsing to no height in mid-beat; -0.03
                            // becomes 0.05 as well.
                            if (std::abs(p.ScaleY) < 0.05)
                                p.ScaleY = 0.05;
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
            // The birds sit at 0.38 and 0.62 of the width, equally far from the middle, where the
            // wire sags to the same height: its edges lie at about 0.647h and 0.657h, around the
            // resting height of 0.655h.
            const double x = w * (0.38 + 0.24 * i);
            // The first bird faces right and the second left. Each turns round while its sine
            // exceeds 0.6, roughly from t = 0.10 to 0.40, and the half-loop offset puts those
            // turns at different times. The 4-pixel hops repeat every quarter of t, so both birds
            // hop in step.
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
        // Wing clips of 8 and 10 frames keep a pair from beating in unison.
        const TFlashSprite* bird = Bird(stage, look.Colour(i), look.Colour(2 + i), 8 + 2 * i);
        const double scale = count == 1 ? 2.4 : 1.6 - 0.4 * i, y = h * (0.4 + 0.2 * i);
        actors.push_back({bird, [=](int f) {
                              const double t = Phase(f, frames, i * 0.35);
                              TPose p;
                              // Runs from 60 pixels left of the stage to 60 pixels right of it. A
                              // bird of the pair reaches at most 28 * 1.6, about 45 pixels, ahead
                              // of its origin, so its jump back happens out of sight.
                              p.X = -60 + (w + 120) * t;
                              p.Y = y + 12 * std::sin(kTau * 2 * t);
                              p.ScaleX = p.ScaleY = scale;
                              p.Rotation = -8 * std::cos(kTau * 2 * t);
                              return p;
                          }});
    }
    stage.Animate(actors, 10);
}

}  // namespace brv::gen
