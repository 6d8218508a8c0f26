// Celebrations: a birthday cake with candles, balloons and confetti; a Christmas bauble with a
// sprig of fir; a ribbon bow; a smiling face.
#include <cmath>
#include <numbers>

#include "Families.h"

namespace brv::gen {
namespace {

// Builds festive scenes from layered shapes whose poses are computed from the frame number alone.
// Still parts go straight to the stage, moving ones become actors with a pose lambda, and falling
// confetti and snow are left to EmitParticles. Shapes are mostly drawn around their own origin,
// which is chosen as the point they should turn or stretch about, and the pose then puts that
// point on the stage. Motion uses sines with whole cycles in a loop, or fades out before it jumps,
// so that the loops join without a visible break.
constexpr double kTau = 2 * std::numbers::pi;

// The origin is the middle of the body, so a rotation tilts the balloon about its centre and
// swings the string below. The body spans 1.2 r above and below the origin, and the string ends at
// 3.15 r; allow for that when placing it. Later layers lie over earlier ones, so the highlight
// comes last.
const TFlashShape* Balloon(TStage& stage, double r, uint32_t c) {
    return stage.Layers(
        {{TPath()
              .MoveTo(0, r * 1.2)
              .CurveTo(-r * 1.2, r * 0.5, -r, -r * 0.3)
              .CurveTo(-r * 0.8, -r * 1.2, 0, -r * 1.2)
              .CurveTo(r * 0.8, -r * 1.2, r, -r * 0.3)
              .CurveTo(r * 1.2, r * 0.5, 0, r * 1.2),
          TFill::Radial({Lighter(c, 0.5), c, Darker(c, 0.25)})},
         {TPath().Polygon({{0, r * 1.15}, {-r * 0.15, r * 1.35}, {r * 0.15, r * 1.35}}),
          TFill::Solid(Darker(c, 0.2))},
         {TPath().Rect(-0.6, r * 1.35, 1.2, r * 1.8), TFill::Solid(0x868E96)},
         {TPath().Ellipse(-r * 0.4, -r * 0.5, r * 0.18, r * 0.3), TFill::Solid(0xFFFFFF, 150)}});
}

}  // namespace

// The scene is stacked by depth: balloons from 2, cake at 10, candles at 11 to 15, flames from 20.
// Adding more than four candles would run into the flames' depths.
void BuildBirthday(TStage& stage, const TLook& look) {
    const double w = stage.Width(), h = stage.Height();
    const int frames = stage.Frames();
    // The base line is the plate's centre and the tiers are measured up from it: with h = 100 the
    // tiers' tops lie at 72 and 56, and the candles end at 48.
    const double cx = w / 2, base = h * 0.88, cw = w * 0.5, tier = h * 0.16;
    // Balloons floating up behind the cake.
    std::vector<TActor> balloons;
    for (int i = 0; i < 3; ++i) {
        const double x = w * (0.15 + 0.35 * i), r = w * 0.06;
        balloons.push_back({Balloon(stage, r, look.Colour(1 + i)), [=](int f) {
                                // The sideways sway takes one cycle per loop and the vertical one
                                // two, so each balloon traces a flat figure of eight. The offset
                                // of 0.3 per balloon keeps them out of step.
                                const double a = kTau * Phase(f, frames, i * 0.3);
                                TPose p;
                                p.X = x + 6 * std::sin(a);
                                p.Y = h * (0.22 + 0.05 * (i % 2)) + 8 * std::sin(a * 2);
                                p.Rotation = 6 * std::sin(a);
                                return p;
                            }});
    }
    stage.Animate(balloons, 2);
    // Two tiers with icing drips, a plate, candles.
    std::vector<std::pair<TPath, TFill>> cake;
    cake.emplace_back(TPath().Ellipse(cx, base, cw * 0.62, h * 0.03), TFill::Solid(0xDEE2E6));
    const uint32_t sponge = 0xF4A261, icing = Lighter(look.Colour(1), 0.55);
    for (int t = 0; t < 2; ++t) {
        // The lower tier takes the full cake width and the upper one 0.7 of it. The upper is added
        // second, so its icing and sponge are drawn after the lower one's.
        const double tw = cw * (1 - 0.3 * t), top = base - tier * (t + 1);
        cake.emplace_back(TPath().Rect(cx - tw / 2, top, tw, tier),
                          TFill::Linear({Lighter(sponge, 0.2), sponge}, 0));
        TPath drip;
        drip.MoveTo(cx - tw / 2, top)
            .LineTo(cx + tw / 2, top)
            .LineTo(cx + tw / 2, top + tier * 0.25);
        // The outline has just come down the right side, so the scallops must run from right to
        // left: x1 of the first is the right edge, and each x0 is the next x1. The control points
        // alternate between 0.55 and 0.4 of the tier, but a curve goes only halfway to its control
        // point, so the drips reach 0.4 and 0.325.
        for (int k = 6; k > 0; --k) {
            const double x1 = cx - tw / 2 + tw * k / 6, x0 = x1 - tw / 6;
            drip.CurveTo((x0 + x1) / 2, top + tier * (k % 2 ? 0.55 : 0.4), x0, top + tier * 0.25);
        }
        // Close draws the left side back up to the starting point, which completes the icing.
        cake.emplace_back(drip.Close(), TFill::Solid(icing));
    }
    stage.Still(stage.Layers(cake), 10);
    const double top = base - tier * 2;
    std::vector<TActor> flames;
    for (int i = 0; i < 5; ++i) {
        // The candles stand from -0.28 to 0.28 of the cake's width around the middle. The upper
        // tier reaches 0.35 to each side, so the outer candles still stand on it.
        const double x = cx - cw * 0.28 + cw * 0.14 * i;
        stage.Still(stage.Rect(x - 2.5, top - h * 0.08, 5, h * 0.08,
                               TFill::Linear({look.Colour(3), 0xFFFFFF, look.Colour(3)}, 0)),
                    static_cast<uint16_t>(11 + i));
        TFill fire = TFill::Linear({0xFFFFFF, 0xFFD166, 0xF77F00}, 270, {255, 230, 0});
        flames.push_back(
            {stage.Layers({{TPath().Ellipse(0, -4, 10, 10), TFill::Glow(0xFFD166, 160)},
                           {TeardropPath(12, 3.5), fire}}),
             [=](int f) {
                 // Four flickers fit in a loop, shifted by 0.21 for each candle so that the flames
                 // do not move together. The origin sits on the candle's tip, so stretching and
                 // tilting leave the flame attached.
                 const double a = kTau * Phase(f * 4, frames, i * 0.21);
                 TPose p;
                 p.X = x;
                 p.Y = top - h * 0.08;
                 p.ScaleY = 0.85 + 0.2 * std::sin(a);
                 p.Rotation = 6 * std::sin(a * 2);
                 return p;
             }});
    }
    stage.Animate(flames, 20);
    // Confetti falling over it all.
    TMotif confetti;
    // One strip for each of the colours 1 to 4, handed over as the set of shapes to scatter.
    for (int i = 0; i < 4; ++i) {
        confetti.push_back(stage.Rect(-3, -1.5, 6, 3, TFill::Solid(look.Colour(1 + i))));
    }
    EmitParticles(stage, look, {TFlow::Down, 24, 0.8, 1.4, 16, 0.1, 2, 0.7, 2}, confetti, 40, 601);
}

// A bauble alone in the middle of the box: a glossy ball with its cap and loop, a band round it
// and a glint travelling over it, rocking about its middle.
void LoneBauble(TStage& stage, const TLook& look) {
    const double w = stage.Width(), h = stage.Height();
    const int frames = stage.Frames();
    const double r = std::min(w, h) * 0.3;
    const uint32_t c = look.Colour(1), band = look.Colour(3);
    std::vector<std::pair<TPath, TFill>> ball = {
        {TPath()
             .Ellipse(0, -r * 1.18, r * 0.14, r * 0.12)
             .Ellipse(0, -r * 1.18, r * 0.08, r * 0.06),
         TFill::Solid(0xC9A227)},
        {TPath().RoundRect(-r * 0.22, -r * 1.1, r * 0.44, r * 0.2, 3),
         TFill::Linear({0xFFE08A, 0xC9A227}, 0)},
        {TPath().Ellipse(0, 0, r, r), TFill::Radial({Lighter(c, 0.5), c, Darker(c, 0.45)})},
        {TPath()
             .MoveTo(-r * 0.98, -r * 0.12)
             .CurveTo(0, r * 0.28, r * 0.98, -r * 0.12)
             .LineTo(r * 0.96, r * 0.1)
             .CurveTo(0, r * 0.5, -r * 0.96, r * 0.1)
             .Close(),
         TFill::Solid(band, 220)}};
    for (int i = 0; i < 5; ++i) {
        const double x = -r * 0.6 + r * 0.3 * i;
        // The beads follow a parabola so that they seem to lie on a round surface: the middle one
        // sits 0.26 r below the centre, and the outer ones, at x = 0.6 r, only about 0.2 r.
        ball.emplace_back(
            TPath().Ellipse(x, r * 0.1 + r * 0.16 * (1 - std::pow(x / r, 2)), r * 0.05, r * 0.05),
            TFill::Solid(0xFFFFFF, 220));
    }
    ball.emplace_back(TPath().Ellipse(-r * 0.38, -r * 0.42, r * 0.26, r * 0.16),
                      TFill::Solid(0xFFFFFF, 160));
    // The loop reaches 1.3 r above the ball's centre but the ball only r below it, so the centre
    // is moved down a little to balance the figure in the box.
    const double cx = w / 2, cy = h / 2 + r * 0.1;
    stage.Animate({{stage.Layers(ball),
                    [=](int f) {
                        TPose p;
                        p.X = cx;
                        p.Y = cy;
                        p.Rotation = 12 * std::sin(kTau * Phase(f, frames));
                        return p;
                    }},
                   {stage.Shape(StarPath(r * 0.3, r * 0.07, 4), TFill::Solid(0xFFFFFF)),
                    [=](int f) {
                        const double t = Phase(f, frames);
                        TPose p;
                        p.X = cx - r * 0.38 + r * 0.2 * std::sin(kTau * t);
                        p.Y = cy - r * 0.42;
                        p.ScaleX = p.ScaleY = 0.2 + 0.8 * std::abs(std::sin(kTau * t));
                        // A star with four points looks the same after a quarter turn, so ending
                        // at 90 degrees and restarting at 0 shows no jump. The scale comes from
                        // the absolute sine, which gives two twinkles in a loop and never falls
                        // below 0.2.
                        p.Rotation = 90 * t;
                        return p;
                    }}},
                  10);
}

void BuildXmas(TStage& stage, const TLook& look) {
    // This has to come before anything is placed on the stage, because the lone bauble replaces
    // the hanging scene with its sprig and snow.
    if (look.Scattered()) {
        LoneBauble(stage, look);
        return;
    }
    // A bauble swinging on its ribbon from a sprig of fir, a star glinting on it, snow falling.
    const double w = stage.Width(), h = stage.Height();
    const int frames = stage.Frames();
    const double cx = w / 2, r = std::min(w, h) * 0.27;
    std::vector<std::pair<TPath, TFill>> sprig;
    sprig.emplace_back(TPath().Rect(-w * 0.05, h * 0.06, w * 1.1, 5), TFill::Solid(0x5D4037));
    for (int i = 0; i < 26; ++i) {
        // The needles start 0.05 w outside the left edge and span 1.1 w, so the branch runs past
        // both sides. Odd needles point up and even ones down, as y grows downwards.
        const double x = -w * 0.05 + w * 1.1 * i / 26, up = i % 2 ? -1 : 1;
        sprig.emplace_back(TPath().Polygon({{x, h * 0.08},
                                            {x + w * 0.05, h * 0.08 + up * h * 0.07},
                                            {x + w * 0.06, h * 0.08 + up * h * 0.06}}),
                           TFill::Solid(i % 3 ? 0x2D6A4F : 0x40916C));
    }
    stage.Still(stage.Layers(sprig), 1);
    const uint32_t c = look.Colour(1);
    // Ribbon, cap, ball and glint are joined in one clip whose origin is the top of the ribbon.
    // Rotating the clip therefore swings everything like a pendulum, and the glint stays on the
    // ball. The layers have no pose function because they do not move within the clip.
    const TFlashSprite* bauble =
        stage.Clip({{stage.Layers(
                         {{TPath().Rect(-1, 0, 2, h * 0.32), TFill::Solid(0xD4A017)},
                          {TPath().RoundRect(-r * 0.2, h * 0.3, r * 0.4, r * 0.22, 3),
                           TFill::Linear({0xFFE08A, 0xC9A227}, 0)},
                          {TPath().Ellipse(0, h * 0.32 + r * 1.1, r, r),
                           TFill::Radial({Lighter(c, 0.5), c, Darker(c, 0.4)})},
                          {TPath().Rect(-r, h * 0.32 + r * 0.95, r * 2, r * 0.14),
                           TFill::Solid(look.Colour(3), 200)},
                          {TPath().Ellipse(-r * 0.35, h * 0.32 + r * 0.7, r * 0.22, r * 0.14),
                           TFill::Solid(0xFFFFFF, 170)}}),
                     nullptr},
                    {stage.Shape(StarPath(r * 0.25, r * 0.08, 4), TFill::Solid(0xFFFFFF)),
                     [=](int f) {
                         TPose p;
                         p.X = -r * 0.35;
                         p.Y = h * 0.32 + r * 0.7;
                         // The divisor must equal the clip's length of 24 given below, since this
                         // glint runs on the clip's frames and not on the stage's loop.
                         const double t = Phase(f, 24);
                         p.ScaleX = p.ScaleY =
                             t < 0.3 ? std::sin(std::numbers::pi * t / 0.3) + 0.01 : 0.01;
                         return p;
                     }}},
                   24);
    stage.Animate({{bauble,
                    [=](int f) {
                        TPose p;
                        p.X = cx;
                        p.Y = h * 0.07;
                        p.Rotation = 10 * std::sin(kTau * Phase(f, frames));
                        return p;
                    }}},
                  10);
    TMotif flakes = {stage.Circle(0, 0, 3, TFill::Glow(0xFFFFFF)),
                     stage.Shape(StarPath(5, 1.2, 6), TFill::Solid(0xE7F5FF))};
    EmitParticles(stage, look, {TFlow::Down, 16, 0.6, 1.3, 12, 0.1, 1, 0.5, 2}, flakes, 20, 602);
}

void BuildBow(TStage& stage, const TLook& look) {
    const double w = stage.Width(), h = stage.Height();
    const int frames = stage.Frames();
    const double cx = w / 2, cy = h * 0.45, s = std::min(w, h) * 0.35;
    const uint32_t c = look.Colour(1), light = Lighter(look.Colour(2), 0.3);
    // The sign of dir mirrors the loop, so one outline serves both sides. Capturing by reference
    // works because it is called only while this function runs; the pose lambdas, which are stored
    // in actors, capture by value.
    auto loop = [&](double dir) {
        return TPath()
            .MoveTo(0, 0)
            .CurveTo(dir * s * 0.6, -s * 0.9, dir * s, -s * 0.3)
            .CurveTo(dir * s * 1.1, s * 0.2, dir * s * 0.6, s * 0.35)
            .CurveTo(dir * s * 0.3, s * 0.3, 0, 0);
    };
    std::vector<TActor> parts;
    for (int side = 0; side < 2; ++side) {
        const double dir = side ? 1 : -1;
        parts.push_back({stage.Layers({{TPath().Polygon({{0, 0},
                                                         {dir * s * 0.35, s * 1.1},
                                                         {dir * s * 0.55, s * 0.95},
                                                         {dir * s * 0.15, 0}}),
                                        TFill::Linear({c, Darker(c, 0.3)}, 90)},
                                       {loop(dir), TFill::Linear({light, c, Darker(c, 0.3)},
                                                                 side ? 0.0f : 180.0f)}}),
                         [=](int f) {
                             TPose p;
                             p.X = cx;
                             p.Y = cy;
                             // The half-loop offset makes one side widen while the other narrows.
                             // The rotation below has opposite signs instead, so both sides tilt
                             // as mirror images around the knot.
                             p.ScaleX = 1 + 0.06 * std::sin(kTau * Phase(f, frames, side * 0.5));
                             p.Rotation = dir * 3 * std::sin(kTau * Phase(f, frames));
                             return p;
                         }});
    }
    // The knot is added last so that it covers the point where both sides meet, which is also the
    // origin they turn about.
    parts.push_back(
        {stage.Shape(TPath().RoundRect(-s * 0.16, -s * 0.18, s * 0.32, s * 0.36, s * 0.08),
                     TFill::Radial({light, c})),
         [=](int) {
             TPose p;
             p.X = cx;
             p.Y = cy;
             return p;
         }});
    stage.Animate(parts, 10);
    stage.Animate({{GlowDot(stage, s * 0.12, 0xFFFFFF),
                    [=](int f) {
                        const double t = Phase(f, frames);
                        TPose p;
                        p.X = cx - s * 0.9 + s * 1.8 * t;
                        p.Y = cy - s * 0.4 + s * 0.2 * std::sin(kTau * t);
                        // The alpha is 0 at both ends of the path, so the glint's jump from the
                        // right end back to the left is not seen.
                        p.Alpha = std::sin(std::numbers::pi * t);
                        return p;
                    }}},
                  20);
}

// The glow is still, while the face and eyes bounce in front of it. Its radius is 1.3 * 0.38 =
// 0.494 of the shorter side, so it just fits the stage.
void BuildSmiley(TStage& stage, const TLook& look) {
    const double w = stage.Width(), h = stage.Height();
    const int frames = stage.Frames();
    const double cx = w / 2, cy = h / 2, r = std::min(w, h) * 0.38;
    stage.Still(stage.Circle(cx, cy, r * 1.3, TFill::Glow(look.Colour(3), 100)), 1);
    const TFlashShape* face = stage.Layers(
        {{TPath().Ellipse(0, 0, r, r), TFill::Radial({0xFFF3B0, 0xFFD60A, 0xE09F3E})},
         {TPath()
              .MoveTo(-r * 0.55, r * 0.15)
              .CurveTo(0, r * 0.85, r * 0.55, r * 0.15)
              .CurveTo(0, r * 0.6, -r * 0.55, r * 0.15),
          TFill::Solid(0x6A040F)},
         {TPath().Ellipse(-r * 0.6, r * 0.2, r * 0.16, r * 0.1), TFill::Solid(0xFF8FA3, 180)},
         {TPath().Ellipse(r * 0.6, r * 0.2, r * 0.16, r * 0.1), TFill::Solid(0xFF8FA3, 180)},
         {TPath().Ellipse(-r * 0.35, -r * 0.55, r * 0.25, r * 0.12), TFill::Solid(0xFFFFFF, 140)}});
    const TFlashShape* eye =
        stage.Shape(TPath().Ellipse(0, 0, r * 0.1, r * 0.16), TFill::Solid(0x3A2A1A));
    // This pose is shared by the face and the eyes, so a change here moves them together. The
    // absolute sine gives two hops per loop, and subtracting it lifts the face, since y grows
    // downwards.
    auto bounce = [=](int f) {
        const double t = Phase(f, frames);
        TPose p;
        p.X = cx;
        p.Y = cy - r * 0.08 * std::abs(std::sin(kTau * t));
        p.Rotation = 6 * std::sin(kTau * t);
        return p;
    };
    std::vector<TActor> actors = {{face, bounce}};
    for (int side = 0; side < 2; ++side) {
        actors.push_back({eye, [=](int f) {
                              TPose p = bounce(f);
                              // The eyes are separate actors so that they can blink, so their
                              // offset from the face's centre must be turned by the face's angle,
                              // in radians, or they would slide across it. With a tilt of 6
                              // degrees the right eye's offset changes from (0.32 r, -0.2 r) to
                              // about (0.339 r, -0.165 r).
                              const double a = p.Rotation * std::numbers::pi / 180,
                                           ex = (side ? 1 : -1) * r * 0.32, ey = -r * 0.2;
                              p.X += ex * std::cos(a) - ey * std::sin(a);
                              p.Y += ex * std::sin(a) + ey * std::cos(a);
                              // Both eyes close for a short span of the loop; with 48 frames these
                              // are frames 29 and 30. The scale stays at 0.1, so a thin line
                              // remains as the closed lid.
                              p.ScaleY = Phase(f, frames) > 0.6 && Phase(f, frames) < 0.64
                                             ? 0.1
                                             : 1;  // a blink
                              return p;
                          }});
    }
    stage.Animate(actors, 10);
}

}  // namespace brv::gen
