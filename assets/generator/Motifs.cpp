// Shapes that several families share.
#include <cctype>
#include <cmath>
#include <numbers>
#include <string>

#include "Families.h"

namespace brv::gen {

// Builds what several scene families share: outlines drawn round their own origin, glows, grounds
// and a name test. The path functions yield geometry alone, which a caller fills and turns into a
// shape. GlowDot and Backdrop return a shape that the caller still has to place, while Ground and
// AmbientGlows put theirs on the stage. Colours and random numbers come from the look, so one look
// gives the same result again.
TPath StarPath(double r1, double r2, int points) {
    std::vector<TPoint> corners;
    for (int i = 0; i < points * 2; ++i) {
        // Starts straight up, as y grows downwards, and steps by pi / points: five points give ten
        // corners 36 degrees apart.
        const double a = -std::numbers::pi / 2 + i * std::numbers::pi / points;
        const double r = i % 2 == 0 ? r1 : r2;
        corners.push_back({r * std::cos(a), r * std::sin(a)});
    }
    return TPath().Polygon(corners);
}

// The curve bulges half as far as its control point, so `width` is the full breadth: PetalPath(12,
// 6) spans x from -3 to 3.
TPath PetalPath(double length, double width) {
    // From the centre outwards along -y.
    return TPath()
        .MoveTo(0, 0)
        .CurveTo(width, -length * 0.45, 0, -length)
        .CurveTo(-width, -length * 0.45, 0, 0);
}

TPath HeartPath(double s) {
    return TPath()
        .MoveTo(0, s * 0.35)
        .CurveTo(-s * 0.9, -s * 0.2, -s * 0.5, -s * 0.55)
        .CurveTo(-s * 0.15, -s * 0.8, 0, -s * 0.35)
        .CurveTo(s * 0.15, -s * 0.8, s * 0.5, -s * 0.55)
        .CurveTo(s * 0.9, -s * 0.2, 0, s * 0.35);
}

TPath TeardropPath(double length, double width) {
    // Round end at the origin, tip at -y.
    return TPath()
        .MoveTo(-width, 0)
        .CurveTo(-width, width, 0, width)
        .CurveTo(width, width, width, 0)
        .CurveTo(width * 0.6, -length * 0.5, 0, -length)
        .CurveTo(-width * 0.6, -length * 0.5, -width, 0);
}

TFlashShape* GlowDot(TStage& stage, double r, uint32_t rgb, uint8_t alpha) {
    return stage.Circle(0, 0, r, TFill::Glow(rgb, alpha));
}

TFlashShape* Backdrop(TStage& stage, const TLook& look, bool light) {
    const uint32_t top = light ? Lighter(look.Colour(3), 0.5) : look.Colour(0);
    const uint32_t bottom = light ? Lighter(look.Colour(2), 0.3) : look.Colour(1);
    return stage.Rect(0, 0, stage.Width(), stage.Height(), TFill::Linear({top, bottom}, 90));
}

// Fills depth 1 for rows with their own ground; for others it adds nothing.
void Ground(TStage& stage, const TLook& look) {
    if (look.Row.Ground == TGround::Own) {
        stage.Still(stage.Rect(0, 0, stage.Width(), stage.Height(),
                               TFill::Linear({Darker(look.Colour(0), 0.2), look.Colour(1)}, 90)),
                    1);
    }
}

// The name alone is lowered, so `word` must come in lower case: "Box" could not match.
bool NameHas(const TLook& look, std::string_view word) {
    std::string name = look.Row.Name;
    for (char& c : name) {
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return name.find(word) != std::string::npos;
}

void AmbientGlows(TStage& stage, const TLook& look, int count, uint16_t depth) {
    TRandom rnd = look.Random(77);
    const double size = std::max(stage.Width(), stage.Height()) * 0.35;
    std::vector<TActor> actors;
    for (int i = 0; i < count; ++i) {
        const TFlashShape* glow =
            GlowDot(stage, size * rnd.Range(0.6, 1.2), look.Colour(2 + i % 3), 70);
        const double x0 = rnd.Range(0, stage.Width()), y0 = rnd.Range(0, stage.Height());
        const double ax = rnd.Range(10, 30), ay = rnd.Range(8, 20), off = rnd.Range(0, 1);
        const int frames = stage.Frames();
        // The captures are copies because the loop's locals are gone by the time Animate gets the
        // actors.
        actors.push_back({glow, [=](int f) {
                              const double a = 2 * std::numbers::pi * Phase(f, frames, off);
                              TPose p;
                              p.X = x0 + ax * std::cos(a);
                              p.Y = y0 + ay * std::sin(a);
                              p.Alpha = 0.55 + 0.25 * std::sin(a);
                              return p;
                          }});
    }
    stage.Animate(actors, depth);
}

}  // namespace brv::gen
