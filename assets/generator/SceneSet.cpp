// Full-stage scenes for intros and backgrounds, each a composition of its own: a city at night,
// the seaside, mountains, space, abstract light, an office, a stage, the aurora, under water,
// winter, autumn and the desert. Far layers move slowly, near ones more; every scene carries its
// own sky, so it reads the same on any page colour.
#include <cmath>
#include <numbers>

#include "Families.h"

namespace brv::gen {
namespace {

// One full turn in radians. Multiplied by a Phase value it turns a place in the loop into an
// angle, and whole multiples of that angle bring a sine back to its starting value, so a pose
// built from them joins up when the loop restarts.
constexpr double kTau = 2 * std::numbers::pi;

// Fills the whole stage with one vertical gradient, first colour at the top and last at the
// bottom. It takes depth 1 by default, and the scenes that call it put everything else at depth 2
// or higher, so a new layer must not reuse depth 1.
void Sky(TStage& stage, std::vector<uint32_t> colours, uint16_t depth = 1) {
    stage.Still(stage.Rect(0, 0, stage.Width(), stage.Height(), TFill::Linear(colours, 90)), depth);
}

// A pose swaying back and forth about (x, y) once per loop: dx pixels sideways, dy up and down.
TPoseAt Sway(double x, double y, double dx, double dy, int frames, double phase = 0) {
    // The captures are copies, because the returned function outlives this call. The vertical sine
    // runs at twice the angle of the horizontal one, so with both dx and dy set the path is a
    // figure of eight. With dy at 0 it is a plain slide from x - dx to x + dx and back.
    return [=](int f) {
        const double a = kTau * Phase(f, frames, phase);
        TPose p;
        p.X = x + dx * std::sin(a);
        p.Y = y + dy * std::sin(a * 2);
        return p;
    };
}

// Twinkling stars over the top `yMax` share of the stage.
void Starfield(TStage& stage, const TLook& look, int count, double yMax, uint16_t depth,
               uint64_t salt = 3) {
    // Stars draw from a stream of their own, chosen by the salt, so changing the number of stars
    // leaves the scene's own random layout as it was. All stars share the one shape below and
    // differ just in pose.
    TRandom rnd = look.Random(salt);
    const TFlashShape* star = stage.Layers({{TPath().Ellipse(0, 0, 3, 3), TFill::Glow(0xFFFFFF)},
                                            {StarPath(3, 0.8, 4), TFill::Solid(0xFFFFFF)}});
    const int frames = stage.Frames();
    std::vector<TActor> stars;
    for (int i = 0; i < count; ++i) {
        const double x = rnd.Range(0, stage.Width()), y = rnd.Range(0, stage.Height() * yMax);
        const double s = rnd.Range(0.3, 1.1), off = rnd.Range(0, 1);
        // The speed has to stay a whole number. It multiplies the frame in the pose, and a
        // fraction would leave the star partway through a twinkle when the loop restarts.
        const int speed = rnd.Int(1, 3);
        // The pose copies x, y, s, off and speed. They belong to this turn of the loop and are
        // gone by the time Animate receives the list, so a capture by reference would dangle. The
        // other scenes build their actors the same way.
        stars.push_back(
            {star, [=](int f) {
                 TPose p;
                 p.X = x;
                 p.Y = y;
                 p.ScaleX = p.ScaleY = s;
                 // The inner bracket maps the sine from -1..1 to 0..1, so the alpha runs from 0.3
                 // to 1.0 and a star dims without vanishing.
                 p.Alpha = 0.3 + 0.7 * (0.5 + 0.5 * std::sin(kTau * Phase(f * speed, frames, off)));
                 return p;
             }});
    }
    stage.Animate(stars, depth);
}

// A ridge across the stage: `points` peaks between heights baseY - amp and baseY.
TPath Ridge(TRandom& rnd, double w, double h, double baseY, double amp, int points, bool smooth) {
    TPath path;
    // The outline starts at the bottom left, 10 pixels outside the stage, and climbs to a random
    // height on that edge. The path is closed along y = h, so h is the foot of the filled body and
    // need not be the stage height.
    path.MoveTo(-10, h).LineTo(-10, baseY - rnd.Range(0, amp));
    for (int i = 1; i <= points; ++i) {
        // The last point is pushed 10 pixels past the right edge to meet the closing line at w +
        // 10. With w = 600 and 3 points the anchors fall at x = 200, 400 and 610.
        const double x = w * i / points + 10 * (i == points);
        const double y = baseY - amp * rnd.Range(0.25, 1.0);
        if (smooth) {
            // A smooth ridge uses one curve per step, with its control point half a step back and
            // 0.3 amp higher than the end. A curve between two equal heights therefore bulges by
            // 0.15 amp, so a crest can stand slightly above baseY - amp.
            path.CurveTo(x - w / points / 2, y - amp * 0.3, x, y);
        } else {
            // A jagged ridge uses two lines per step: up to a peak in the middle of the step, then
            // down to a valley 0 to 0.4 amp above baseY. That costs one more random draw per step
            // than the smooth form, so switching the flag also changes what later draws from the
            // same stream return.
            path.LineTo(x - w / points / 2, y).LineTo(x, baseY - amp * rnd.Range(0, 0.4));
        }
    }
    return path.LineTo(w + 10, h).Close();
}

// Small shapes falling (leaves, flakes) or rising (bubbles) through the scene.
void Fall(TStage& stage, const TLook& look, const TMotif& motif, int count, TFlow flow, double sway,
          int spin, uint16_t depth) {
    // Callers choose the motif, number, direction, sway, spin and depth, and the remaining
    // particle settings are fixed here for all of them. A scene that needs other values calls
    // EmitParticles itself, as the desert does for its sand.
    EmitParticles(stage, look, {flow, count, 0.5, 1.3, sway, 0.1, spin, 0.45, 2}, motif, depth, 9);
}

// Builds a tree around its own origin, which lies near the foot: the trunk reaches from 0.15 s
// above it to 0.1 s below. A caller places the tree by setting the pose to a ground point, and the
// lower end of the trunk then sinks a little into the ground. The snow colour is used just when
// snowy is true.
const TFlashShape* Pine(TStage& stage, double s, uint32_t green, uint32_t snow = 0,
                        bool snowy = false) {
    std::vector<std::pair<TPath, TFill>> parts;
    parts.emplace_back(TPath().Rect(-s * 0.06, -s * 0.15, s * 0.12, s * 0.25),
                       TFill::Solid(0x4A2E1A));
    for (int k = 0; k < 3; ++k) {
        // Each tier is 0.4 s high and starts 0.3 s above the one before, so neighbours overlap by
        // 0.1 s and no gap opens. For s = 100 the tips lie at -45, -75 and -105, with half widths
        // of 42, 32 and 22. Lower tiers come first so that upper ones cover their tips.
        const double top = -s * (0.45 + 0.3 * k), half = s * (0.42 - 0.1 * k);
        parts.emplace_back(
            TPath().Polygon({{-half, top + s * 0.4}, {0, top}, {half, top + s * 0.4}}),
            TFill::Linear({Lighter(green, 0.15), Darker(green, 0.25)}, 0));
        if (snowy) {
            // The cap's outer corners sit exactly on the tier's slopes: 0.14 s down a tier 0.4 s
            // high is 35 percent of the way, hence 0.35 of the half width. The middle point is
            // higher, at 0.08 s, which notches the lower edge. Changing the tier height means
            // changing these factors too.
            parts.emplace_back(TPath().Polygon({{-half * 0.35, top + s * 0.14},
                                                {0, top},
                                                {half * 0.35, top + s * 0.14},
                                                {0, top + s * 0.08}}),
                               TFill::Solid(snow));
        }
    }
    return stage.Layers(parts);
}

}  // namespace

// Stacks the night city from the sky through moon, optional searchlights and two rows of towers to
// the ground strip. The variant decides the layout: 0 has no searchlights, 1 puts the moon on the
// right, and 2 swaps the street for a river and raises the ground line to make room for it.
void BuildCityNight(TStage& stage, const TLook& look) {
    const double w = stage.Width(), h = stage.Height();
    const int frames = stage.Frames();
    // Towers, windows and glints all draw from this one stream in code order. An extra draw
    // anywhere shifts everything that follows it, so the same look would give a different skyline.
    TRandom rnd = look.Random(101);
    const bool river = look.Variant == 2;
    const double ground = h * (river ? 0.68 : 0.86);
    Sky(stage, {look.Colour(0), look.Colour(1), Mix(look.Colour(1), look.Colour(3), 0.35)});
    Starfield(stage, look, 18, 0.45, 100);
    const double moonX = w * (look.Variant == 1 ? 0.8 : 0.18), moonY = h * 0.18;
    stage.Still(stage.Circle(moonX, moonY, h * 0.16, TFill::Glow(look.Colour(4), 90)), 40);
    stage.Still(stage.Circle(moonX, moonY, h * 0.05, TFill::Radial({0xFFFFFF, look.Colour(4)})),
                41);
    // Searchlights sweeping from behind the skyline.
    if (look.Variant != 0) {
        // The beams get depth 42, above the moon at 40 and 41 and below the towers from 50 on, so
        // their lower ends are hidden by the skyline.
        std::vector<TActor> beams;
        for (int i = 0; i < 2; ++i) {
            // The apex is at the origin and the beam opens upwards, so the pose's rotation swings
            // it about the lamp on the ground. The 270 degree gradient starts at the apex with
            // alpha 110 and fades to nothing at the far end.
            const TFlashShape* beam =
                stage.Shape(TPath().Polygon({{0, 0}, {-h * 0.12, -h}, {h * 0.12, -h}}),
                            TFill::Linear({look.Colour(4), look.Colour(4)}, 270, {110, 0}));
            const double x = w * (0.3 + 0.4 * i);
            beams.push_back({beam, [=](int f) {
                                 TPose p;
                                 p.X = x;
                                 p.Y = ground;
                                 // Each beam swings 28 degrees to either side, and the second runs
                                 // 0.4 of a loop apart from the first so that they cross instead
                                 // of moving in parallel.
                                 p.Rotation = 28 * std::sin(kTau * Phase(f, frames, i * 0.4));
                                 return p;
                             }});
        }
        stage.Animate(beams, 42);
    }
    // Two skylines: far towers pale and low, near ones dark with lit windows.
    for (int layer = 0; layer < 2; ++layer) {
        std::vector<std::pair<TPath, TFill>> towers, windows;
        const uint32_t body =
            layer == 0 ? Mix(look.Colour(1), look.Colour(2), 0.5) : Darker(look.Colour(0), 0.3);
        // Starting up to 20 pixels left of the stage cuts into the first tower, so the row does
        // not visibly begin at the edge. The loop goes on until a tower reaches or passes the
        // right edge.
        double x = -rnd.Range(0, 20);
        while (x < w) {
            const double bw = rnd.Range(w * 0.05, w * 0.11);
            // Far towers take 0.3 to 0.55 of the stage height and near ones 0.15 to 0.42, so the
            // back row can show above the front one.
            const double bh = h * (layer == 0 ? rnd.Range(0.3, 0.55) : rnd.Range(0.15, 0.42));
            // The width is 2 pixels short of the step, which leaves a thin gap between neighbours.
            // The height runs 2 pixels below the ground line, where the street or river at depth
            // 60 covers it, so no seam shows at the foot.
            towers.emplace_back(TPath().Rect(x, ground - bh, bw - 2, bh + 2),
                                TFill::Linear({Lighter(body, 0.08), body}, 0));
            if (rnd.Chance(0.3)) {
                towers.emplace_back(
                    TPath().Rect(x + bw * 0.45, ground - bh - h * 0.06, 2, h * 0.06),
                    TFill::Solid(body));
            }
            if (layer == 1) {
                // Windows stand on a grid of 7 by 9 pixels, and about a third of the cells are
                // lit. The limits keep them inside the tower: wx stays under x + bw - 6 and a
                // window is 3 wide, so it ends before the wall at x + bw - 2.
                for (double wy = ground - bh + 6; wy < ground - 6; wy += 9) {
                    for (double wx = x + 4; wx < x + bw - 6; wx += 7) {
                        if (rnd.Chance(0.35)) {
                            windows.emplace_back(TPath().Rect(wx, wy, 3, 4),
                                                 TFill::Solid(look.Colour(3), 220));
                        }
                    }
                }
            }
            x += bw;
        }
        stage.Still(stage.Layers(towers), static_cast<uint16_t>(50 + layer * 2));
        // The draws can leave no window lit at all, and then no empty shape is built and no actor
        // is placed.
        if (!windows.empty()) {
            const TFlashShape* lit = stage.Layers(windows);
            stage.Animate({{lit,
                            [=](int f) {
                                TPose p;
                                // All windows form one shape, so they glow together: alpha moves
                                // between 0.5 and 1.0, twice per loop.
                                p.Alpha = 0.75 + 0.25 * std::sin(kTau * Phase(f * 2, frames));
                                return p;
                            }}},
                          53);
        }
    }
    // The street or the river: light trails of cars, or the skyline's shimmer on the water.
    if (river) {
        stage.Still(stage.Rect(0, ground, w, h - ground,
                               TFill::Linear({Darker(look.Colour(1), 0.2), look.Colour(0)}, 90)),
                    60);
        std::vector<TActor> glints;
        const TFlashShape* glint =
            stage.Shape(TPath().RoundRect(-12, -1, 24, 2, 1), TFill::Solid(look.Colour(3), 200));
        for (int i = 0; i < 14; ++i) {
            const double gx = rnd.Range(0, w), gy = rnd.Range(ground + 6, h - 4),
                         off = rnd.Range(0, 1);
            glints.push_back(
                {glint, [=](int f) {
                     TPose p;
                     p.X = gx + 6 * std::sin(kTau * Phase(f, frames, off));
                     p.Y = gy;
                     // Glints widen towards the viewer: the scale is 0.5 at the far bank and 1.5
                     // at the bottom edge. With h = 400 the bank is at 272, so a glint at 336 is
                     // halfway down and gets exactly 1.
                     p.ScaleX = 0.5 + (gy - ground) / (h - ground);
                     p.Alpha = 0.3 + 0.6 * (0.5 + 0.5 * std::sin(kTau * Phase(f * 2, frames, off)));
                     return p;
                 }});
        }
        stage.Animate(glints, 61);
    } else {
        stage.Still(stage.Rect(0, ground, w, h - ground, TFill::Solid(Darker(look.Colour(0), 0.5))),
                    60);
        std::vector<TActor> cars;
        for (int i = 0; i < 4; ++i) {
            const uint32_t c = i % 2 == 0 ? 0xFFF1B5 : 0xFF4D4D;
            // The trail lies to the left of the origin and brightens towards it, so the origin is
            // the head of a car moving right. A ScaleX of -1 in the pose mirrors it for cars
            // moving left, which keeps the faded tail behind them.
            const TFlashShape* trail =
                stage.Shape(TPath().RoundRect(-w * 0.12, -1.5, w * 0.12, 3, 1.5),
                            TFill::Linear({c, c}, 0, {0, 255}));
            const int dir = i % 2 == 0 ? 1 : -1;
            const double y = ground + (h - ground) * (0.3 + 0.15 * i);
            cars.push_back({trail, [=](int f) {
                                const double t = Phase(f, frames, i * 0.27);
                                TPose p;
                                // Cars of both directions cover 1.3 stage widths per loop, between
                                // -0.1 w and 1.2 w, so the head is outside the stage at both ends
                                // of its run.
                                p.X = dir > 0 ? -w * 0.1 + w * 1.3 * t : w * 1.2 - w * 1.3 * t;
                                p.Y = y;
                                p.ScaleX = dir;
                                return p;
                            }});
        }
        stage.Animate(cars, 61);
    }
}

// Picks the sun's side first and arranges the rest around it: the glitter column lies under the
// sun, while the boat and the palm go to the other half. Variant 1 is the sunset, with fixed warm
// sky colours in place of the look's palette.
void BuildSeaside(TStage& stage, const TLook& look) {
    const double w = stage.Width(), h = stage.Height();
    const int frames = stage.Frames();
    TRandom rnd = look.Random(102);
    // The variant picks a band for the horizon and the draw a place within it: 0.42 to 0.48 of the
    // height for variant 0, 0.49 to 0.55 for 1 and 0.56 to 0.62 for 2. The bands do not overlap,
    // so variants differ in layout whatever is drawn.
    const double horizon = h * (0.42 + 0.07 * look.Variant + 0.06 * rnd.Range(0, 1));
    const bool sunset = look.Variant == 1;
    const uint32_t sun = sunset ? 0xFFB347 : 0xFFF4C2;
    // Both branches name the vector type because a bare brace list cannot be an operand of the
    // conditional operator.
    Sky(stage, sunset ? std::vector<uint32_t>{0x2E1437, 0xC0567A, 0xFFB38A}
                      : std::vector<uint32_t>{Darker(look.Colour(2), 0.2), look.Colour(2),
                                              Lighter(look.Colour(3), 0.5)});
    const double sunX = w * (rnd.Chance(0.5) ? 0.7 : 0.3);
    // The glow reaches 0.3 h around a sun that stands just 0.12 h above the horizon. Its lower
    // part is hidden by the sea, which is opaque and drawn later at depth 10.
    stage.Still(stage.Circle(sunX, horizon - h * 0.12, h * 0.3, TFill::Glow(sun, 150)), 2);
    stage.Still(stage.Circle(sunX, horizon - h * 0.12, h * 0.07, TFill::Solid(Lighter(sun, 0.4))),
                3);
    // Clouds drifting over the sky.
    std::vector<TActor> clouds;
    for (int i = 0; i < 3; ++i) {
        const double s = w * rnd.Range(0.06, 0.1), y = horizon * rnd.Range(0.15, 0.6);
        const TFlashShape* cloud = stage.Layers(
            {{TPath().Ellipse(0, 0, s * 1.6, s * 0.45), TFill::Solid(0xFFFFFF, 170)},
             {TPath().Ellipse(-s * 0.3, -s * 0.3, s * 0.7, s * 0.5), TFill::Solid(0xFFFFFF, 170)}});
        const double off = rnd.Range(0, 1);
        clouds.push_back({cloud, [=](int f) {
                              TPose p;
                              // A cloud travels from -2 s to w + 2 s, and its widest part reaches
                              // 1.6 s from its centre. It is therefore fully off stage at both
                              // ends, and the jump back to the start is not seen.
                              p.X = -s * 2 + (w + s * 4) * Phase(f, frames, off);
                              p.Y = y;
                              return p;
                          }});
    }
    stage.Animate(clouds, 5);
    // The sea: a gradient with the sun's glitter column and wave lines rolling in.
    stage.Still(stage.Rect(0, horizon, w, h - horizon,
                           TFill::Linear({look.Colour(1), Darker(look.Colour(0), 0.2)}, 90)),
                10);
    stage.Still(stage.Rect(sunX - w * 0.04, horizon, w * 0.08, h - horizon,
                           TFill::Linear({sun, sun}, 90, {170, 0})),
                11);
    std::vector<TActor> waves;
    for (int i = 0; i < 6; ++i) {
        // The six lines are spread from 0.12 to 0.87 of the sea's height, and i makes each nearer
        // one longer: 0.15 w at the back, 0.4 w in front.
        const double y = horizon + (h - horizon) * (0.12 + 0.15 * i);
        const double len = w * (0.15 + 0.05 * i);
        // Two curves share their end points and enclose a thin crescent. A curve reaches half the
        // height of its control point, so the middle is 1 + 0.25 i pixels thick: 1 for the
        // farthest wave and 2.25 for the nearest.
        const TFlashShape* wave = stage.Shape(TPath()
                                                  .MoveTo(-len / 2, 0)
                                                  .CurveTo(0, -3 - i, len / 2, 0)
                                                  .CurveTo(0, -1 - i * 0.5, -len / 2, 0),
                                              TFill::Solid(0xFFFFFF, 150));
        const double x = rnd.Range(0, w), off = rnd.Range(0, 1);
        waves.push_back({wave, [=](int f) {
                             const double a = kTau * Phase(f, frames, off);
                             TPose p;
                             p.X = x + w * 0.05 * std::sin(a);
                             p.Y = y + 2 * std::sin(a * 2);
                             p.Alpha = 0.4 + 0.5 * (0.5 + 0.5 * std::sin(a * 2));
                             return p;
                         }});
    }
    stage.Animate(waves, 12);
    // A sailboat rocking on the water.
    const double boatS = h * 0.09;
    const TFlashShape* boat = stage.Layers(
        {{TPath().Polygon(
              {{-boatS, 0}, {boatS, 0}, {boatS * 0.7, boatS * 0.3}, {-boatS * 0.7, boatS * 0.3}}),
          TFill::Solid(0x3B2A20)},
         {TPath().Polygon({{0, -boatS * 1.6}, {boatS * 0.8, -boatS * 0.1}, {0, -boatS * 0.1}}),
          TFill::Linear({0xFFFFFF, 0xE8E8E8}, 0)},
         {TPath().Polygon({{-boatS * 0.1, -boatS * 1.3},
                           {-boatS * 0.7, -boatS * 0.1},
                           {-boatS * 0.1, -boatS * 0.1}}),
          TFill::Solid(0xF1F1F1)}});
    // The two ranges leave a gap around the middle, so the boat stays in the half without the sun
    // even with its sideways drift of 0.04 w.
    const double boatX = sunX > w / 2 ? w * rnd.Range(0.2, 0.45) : w * rnd.Range(0.55, 0.8);
    stage.Animate({{boat,
                    [=](int f) {
                        const double a = kTau * Phase(f, frames);
                        TPose p;
                        p.X = boatX + w * 0.04 * std::sin(a);
                        p.Y = horizon + (h - horizon) * 0.25 + 2 * std::sin(a * 2);
                        // Roll and bob use the same doubled angle, so the boat leans furthest at
                        // the top and bottom of its vertical movement. The hull's upper edge lies
                        // on the origin, which makes that line the pivot.
                        p.Rotation = 4 * std::sin(a * 2);
                        return p;
                    }}},
                  20);
    // The beach and a palm on the side away from the sun.
    const double sandTop = h * rnd.Range(0.8, 0.92);
    stage.Still(stage.Shape(TPath()
                                .MoveTo(0, h)
                                .LineTo(0, sandTop)
                                .CurveTo(w * 0.5, sandTop - h * 0.06, w, sandTop + h * 0.02)
                                .LineTo(w, h)
                                .Close(),
                            TFill::Linear({0xF4D8A6, 0xD9B57A}, 90)),
                30);
    // The trunk leans inwards from either side: dir is 1 for a palm on the left and -1 for one on
    // the right, and it multiplies each sideways offset of the bend and the top.
    const double palmX = sunX > w / 2 ? w * 0.12 : w * 0.88, dir = sunX > w / 2 ? 1 : -1;
    std::vector<std::pair<TPath, TFill>> trunk;
    trunk.emplace_back(TPath()
                           .MoveTo(palmX - 5, sandTop)
                           .CurveTo(palmX + dir * 10, h * 0.6, palmX + dir * 30, h * 0.38)
                           .LineTo(palmX + dir * 36, h * 0.39)
                           .CurveTo(palmX + dir * 18, h * 0.6, palmX + 5, sandTop)
                           .Close(),
                       TFill::Linear({0x5C3D24, 0x7A5233}, 0));
    stage.Still(stage.Layers(trunk), 31);
    std::vector<std::pair<TPath, TFill>> fronds;
    // Six fronds fan out 60 degrees apart around the origin. The outward control point is shifted
    // 8 pixels at right angles to the frond and lifted by 10, while the tip is lowered by 12, so
    // every frond arches and then droops.
    for (int i = 0; i < 6; ++i) {
        const double a = kTau * i / 6 + 0.3, len = h * 0.16;
        const double c = std::cos(a), s = std::sin(a);
        fronds.emplace_back(
            TPath()
                .MoveTo(0, 0)
                .CurveTo(len * 0.5 * c - 8 * s, len * 0.5 * s + 8 * c - 10, len * c, len * s + 12)
                .CurveTo(len * 0.5 * c, len * 0.5 * s - 4, 0, 0),
            TFill::Linear({0x1B5E20, 0x43A047}, 0));
    }
    // The crown is a shape of its own, so it can rock by 5 degrees while the trunk stays still.
    // Its pivot, 33 pixels along the lean and at 0.385 h, is the middle of the trunk's upper end,
    // which spans 30 to 36 pixels and 0.38 to 0.39 h. Move one and the other has to follow.
    stage.Animate({{stage.Layers(fronds),
                    [=](int f) {
                        TPose p;
                        p.X = palmX + dir * 33;
                        p.Y = h * 0.385;
                        p.Rotation = 5 * std::sin(kTau * Phase(f, frames));
                        return p;
                    }}},
                  32);
}

// Layers three ridges over a glowing sun, with mist behind the middle range and a bird above. The
// layer number drives everything about a range: its base line, height, colour, number of peaks,
// sway and depth.
void BuildMountains(TStage& stage, const TLook& look) {
    const double w = stage.Width(), h = stage.Height();
    const int frames = stage.Frames();
    TRandom rnd = look.Random(103);
    Sky(stage, {look.Colour(0), look.Colour(2), Lighter(look.Colour(3), 0.3)});
    const double sunX = w * rnd.Range(0.2, 0.8), sunY = h * 0.3;
    stage.Still(stage.Circle(sunX, sunY, h * 0.35, TFill::Glow(look.Colour(4), 140)), 2);
    stage.Still(stage.Circle(sunX, sunY, h * 0.06, TFill::Solid(Lighter(look.Colour(4), 0.5))), 3);
    // Three ranges, pale and far to dark and near, drifting at their own pace.
    for (int layer = 0; layer < 3; ++layer) {
        // Nearer ranges stand lower and are flatter: the bases are at 0.62, 0.75 and 0.88 of the
        // height, and the amplitudes are 0.38, 0.29 and 0.20.
        const double base = h * (0.62 + 0.13 * layer), amp = h * (0.38 - 0.09 * layer);
        // Dividing by 2.0 keeps the fraction, giving shares of 0, 0.5 and 1 from the pale colour
        // to the dark one. With an integer 2 the middle range would take the colour of the far
        // one.
        const uint32_t c =
            Mix(Lighter(look.Colour(2), 0.25), Darker(look.Colour(0), 0.3), layer / 2.0);
        std::vector<std::pair<TPath, TFill>> parts;
        // Just the nearest range is drawn smooth; the two behind it are jagged. The number of
        // peaks grows from 4 to 6.
        parts.emplace_back(Ridge(rnd, w * 1.2, h, base, amp, 4 + layer, layer == 2),
                           TFill::Linear({Lighter(c, 0.1), c}, 90));
        if (layer == 0) {
            TRandom peaks = look.Random(104);
            for (int i = 1; i <= 4; ++i) {
                const double px = w * 1.2 * i / 4 - w * 1.2 / 8;
                const double top = base - amp * peaks.Range(0.7, 1.0);
                parts.emplace_back(TPath().Polygon({{px - amp * 0.12, top + amp * 0.16},
                                                    {px, top},
                                                    {px + amp * 0.12, top + amp * 0.16}}),
                                   TFill::Solid(0xFFFFFF, 200));
            }
        }
        const TFlashShape* range = stage.Layers(parts);
        const double dx = w * 0.04 * (layer + 1);
        stage.Animate({{range, Sway(-w * 0.1, 0, dx, 0, frames, layer * 0.1)}},
                      static_cast<uint16_t>(10 + layer * 5));
        if (layer == 0) {
            // Mist drifting between the ranges.
            const TFlashShape* mist =
                stage.Shape(TPath().Ellipse(0, 0, w * 0.5, h * 0.05), TFill::Glow(0xFFFFFF, 120));
            // Depth 12 falls between the far range at 10 and the middle one at 15, so the mist
            // veils the foot of the first and is itself cut off by the second.
            stage.Animate({{mist, Sway(w * 0.5, base + h * 0.06, w * 0.2, 2, frames)}}, 12);
        }
    }
    // An eagle gliding in circles above.
    const TFlashShape* bird = stage.Shape(TPath()
                                              .MoveTo(-14, 0)
                                              .CurveTo(-7, -6, 0, 0)
                                              .CurveTo(7, -6, 14, 0)
                                              .CurveTo(7, -3, 0, 2)
                                              .CurveTo(-7, -3, -14, 0),
                                          TFill::Solid(Darker(look.Colour(0), 0.4)));
    stage.Animate({{bird,
                    [=](int f) {
                        const double a = kTau * Phase(f, frames);
                        TPose p;
                        // The path is a flat ellipse, 0.25 w by 0.06 h, flown once per loop.
                        // ScaleY beats six times on the way between 0.6 and 1.0, and because six
                        // is a whole number the wings match up at the restart.
                        p.X = w * 0.5 + w * 0.25 * std::cos(a);
                        p.Y = h * 0.22 + h * 0.06 * std::sin(a);
                        p.ScaleY = 0.8 + 0.2 * std::sin(a * 6);
                        return p;
                    }}},
                  40);
}

// Puts a planet in one half of the stage and sends the shooting star through the other. The
// planet's position and radius are drawn first, and its glow, bands, ring and moon are all sized
// from that radius.
void BuildSpaceScene(TStage& stage, const TLook& look) {
    const double w = stage.Width(), h = stage.Height();
    const int frames = stage.Frames();
    TRandom rnd = look.Random(105);
    Sky(stage, {0x000000, look.Colour(0), look.Colour(1)});
    AmbientGlows(stage, look, 3, 2);
    Starfield(stage, look, 40, 1.0, 10);
    // A ringed planet, its ring behind and in front, and a moon going round it.
    const bool left = look.Variant % 2 == 0;
    const double px = w * (left ? rnd.Range(0.2, 0.4) : rnd.Range(0.6, 0.8)),
                 py = h * rnd.Range(0.35, 0.7), r = h * rnd.Range(0.14, 0.3);
    const uint32_t c = look.Colour(2), c2 = look.Colour(3);
    stage.Still(stage.Circle(px, py, r * 1.6, TFill::Glow(c, 80)), 60);
    TFill planet = TFill::Radial({Lighter(c2, 0.4), c, Darker(look.Colour(0), 0.3)});
    planet.CentreX = 30;
    planet.CentreY = 30;
    std::vector<std::pair<TPath, TFill>> body;
    body.emplace_back(TPath().Ellipse(0, 0, r, r), planet);
    for (int i = 0; i < 3; ++i) {
        body.emplace_back(TPath().Ellipse(0, -r * 0.4 + r * 0.4 * i, r * 0.95, r * 0.08),
                          TFill::Solid(0xFFFFFF, 30));
    }
    // Outer and inner ellipse belong to one path, so the middle stays open through even-odd
    // filling, where overlapping outlines cancel out.
    const TFlashShape* ring =
        stage.Shape(TPath().Ellipse(0, 0, r * 1.9, r * 0.45).Ellipse(0, 0, r * 1.4, r * 0.3),
                    TFill::Linear({c2, Lighter(c2, 0.5), c2}, 0, {160, 220, 160}));
    stage.Animate({{stage.Layers(body),
                    [=](int f) {
                        TPose p;
                        p.X = px;
                        p.Y = py;
                        p.Rotation = 10 * std::sin(kTau * Phase(f, frames));
                        return p;
                    }},
                   {ring,
                    [=](int f) {
                        TPose p;
                        p.X = px;
                        p.Y = py;
                        p.Rotation = -15 + 3 * std::sin(kTau * Phase(f, frames));
                        return p;
                    }},
                   {stage.Circle(0, 0, r * 0.14, TFill::Radial({0xFFFFFF, 0x9A9A9A})),
                    [=](int f) {
                        const double a = kTau * Phase(f, frames);
                        TPose p;
                        p.X = px + r * 2.3 * std::cos(a);
                        p.Y = py + r * 0.7 * std::sin(a);
                        // The moon's scale follows its height on the orbit: 1.1 at the lowest
                        // point, as if near, and 0.5 at the highest, as if far.
                        p.ScaleX = p.ScaleY = 0.8 + 0.3 * std::sin(a);
                        return p;
                    }}},
                  61);
    // A shooting star now and then.
    const double sy = h * rnd.Range(0.1, 0.3);
    const TFlashShape* streak =
        stage.Layers({{TPath().MoveTo(-90, 0).LineTo(0, -2).LineTo(0, 2).Close(),
                       TFill::Linear({0xFFFFFF, 0xFFFFFF}, 0, {0, 230})},
                      {TPath().Ellipse(0, 0, 4, 4), TFill::Glow(0xFFFFFF)}});
    stage.Animate({{streak,
                    [=](int f) {
                        // Dividing the phase by 0.3 squeezes the flight into 30 percent of the
                        // loop. At a phase of 0.15, t is 0.5: the star is three quarters across
                        // for a planet on the left and at full alpha. Beyond t = 1 it keeps moving
                        // but has alpha 0. The sine is also 0 at both ends of the flight, so it
                        // does not pop in or out.
                        const double t = Phase(f, frames, 0.6) / 0.3;
                        TPose p;
                        p.X = left ? w * 0.5 + w * 0.5 * t : w * 0.5 - w * 0.5 * t;
                        p.Y = sy + h * 0.2 * t;
                        p.ScaleX = left ? 1 : -1;
                        p.Rotation = left ? 20 : -20;
                        p.Alpha = t < 1 ? std::sin(std::numbers::pi * t) : 0;
                        return p;
                    }}},
                  70);
}

// Four styles come from the variant modulo 4. Styles 0 and 2 add turning rays, style 1 has more
// ribbons, and style 3 replaces the soft dots with rings. The centre is drawn before the branch
// because the final glow uses it in every style.
void BuildAbstractLight(TStage& stage, const TLook& look) {
    const double w = stage.Width(), h = stage.Height();
    const int frames = stage.Frames();
    TRandom rnd = look.Random(106);
    Sky(stage, {look.Colour(0), Darker(look.Colour(1), 0.3), look.Colour(0)});
    AmbientGlows(stage, look, 4, 2);
    const int style = look.Variant % 4;
    const double cx = w * rnd.Range(0.35, 0.65), cy = h * rnd.Range(0.4, 0.6);
    if (style == 0 || style == 2) {
        // Rays turning about a bright centre.
        std::vector<std::pair<TPath, TFill>> rays;
        // Style 0 gets 10 rays and style 2 gets 18; the other styles do not reach this line.
        const int n = 10 + 4 * style;
        for (int i = 0; i < n; ++i) {
            const double a = kTau * i / n, len = w;
            rays.emplace_back(
                TPath().Polygon({{0, 0},
                                 {len * std::cos(a - 0.05), len * std::sin(a - 0.05)},
                                 {len * std::cos(a + 0.05), len * std::sin(a + 0.05)}}),
                TFill::Radial({look.Colour(3), look.Colour(3)}, {90, 0}));
        }
        stage.Animate({{stage.Layers(rays),
                        [=](int f) {
                            TPose p;
                            p.X = cx;
                            p.Y = cy;
                            // The fan turns by one gap between rays per loop, not by a full
                            // circle: 36 degrees with 10 rays and 20 degrees with 18. All rays are
                            // alike, so each ends where its neighbour began and the restart is
                            // invisible. Giving rays different colours or lengths would break
                            // this.
                            p.Rotation = 360.0 / n * Phase(f, frames);
                            return p;
                        }}},
                      10);
    }
    // Ribbons of light: long thin curves sweeping across.
    std::vector<TActor> ribbons;
    const int count = style == 1 ? 7 : 4;
    for (int i = 0; i < count; ++i) {
        const double y = h * rnd.Range(0.2, 0.8), bend = h * rnd.Range(-0.3, 0.3);
        const uint32_t c = look.Colour(2 + i % 3);
        // The two curves differ by 6 pixels in their control points, so the ribbon is 3 pixels
        // thick in the middle and runs out to points. It is 1.2 w long, and its alpha falls to 0
        // at both tips, so they do not show as hard ends when it slides by 0.15 w.
        const TFlashShape* ribbon =
            stage.Shape(TPath()
                            .MoveTo(-w * 0.6, 0)
                            .CurveTo(0, bend, w * 0.6, 0)
                            .CurveTo(0, bend + 6, -w * 0.6, 0),
                        TFill::Linear({c, Lighter(c, 0.6), c}, 0, {0, 230, 0}));
        const double off = rnd.Range(0, 1);
        ribbons.push_back({ribbon, [=](int f) {
                               const double a = kTau * Phase(f, frames, off);
                               TPose p;
                               p.X = w / 2 + w * 0.15 * std::sin(a);
                               p.Y = y + h * 0.05 * std::cos(a);
                               p.ScaleY = 1 + 0.5 * std::sin(a);
                               // The extra 1 radian shifts the brightness against the stretch in
                               // ScaleY, so a ribbon is not brightest exactly when it is most
                               // curved. The alpha stays between 0.1 and 0.9.
                               p.Alpha = 0.5 + 0.4 * std::sin(a + 1);
                               return p;
                           }});
    }
    stage.Animate(ribbons, 20);
    // Bokeh: soft rings and dots drifting up.
    TMotif bokeh;
    for (int i = 0; i < 3; ++i) {
        const uint32_t c = look.Colour(2 + i);
        // In style 3 the second ellipse opens the middle of the first, leaving a ring 3 pixels
        // wide. The other styles use a disc that fades from alpha 120 in the centre to 20 at the
        // rim.
        bokeh.push_back(style == 3
                            ? stage.Shape(TPath().Ellipse(0, 0, 14, 14).Ellipse(0, 0, 11, 11),
                                          TFill::Solid(c, 150))
                            : stage.Circle(0, 0, 12, TFill::Radial({c, c}, {120, 20})));
    }
    Fall(stage, look, bokeh, 18, TFlow::Up, 20, 0, 40);
    stage.Still(stage.Circle(cx, cy, h * 0.12, TFill::Glow(Lighter(look.Colour(4), 0.3), 200)), 60);
}

// Arranges the room around the window: the half of the wall holding the window's centre decides
// where desk and clock go, and the plant then stands beside the desk on its inner side. The floor
// line is drawn early because desk, legs and pot are all measured from it.
void BuildOffice(TStage& stage, const TLook& look) {
    // A calm, light interior: a window with the sky, a desk with a glowing screen, a plant and a
    // clock; light slants in and moves across the wall.
    const double w = stage.Width(), h = stage.Height();
    const int frames = stage.Frames();
    // Furniture and window measures come from this stream, while the towers outside use a second
    // one. Changing the towers therefore does not move the room.
    TRandom layout = look.Random(114);
    const bool dark = look.Variant == 2;  // the office after hours
    Sky(stage,
        dark ? std::vector<uint32_t>{Darker(look.Colour(0), 0.3), look.Colour(0)}
             : std::vector<uint32_t>{Lighter(look.Colour(2), 0.75), Lighter(look.Colour(2), 0.55)});
    const double floorY = h * layout.Range(0.7, 0.86);
    stage.Still(
        stage.Rect(0, floorY, w, h - floorY,
                   TFill::Linear({Darker(look.Colour(4), 0.35), Darker(look.Colour(4), 0.55)}, 90)),
        2);
    // The window: frame, sky and far towers.
    const double ww = w * layout.Range(0.22, 0.42), wx = w * layout.Range(0.03, 0.45),
                 wy = h * layout.Range(0.06, 0.2), wh = h * layout.Range(0.28, 0.46);
    // The parts are painted in list order: white frame, sky, towers, then the two bars. The bars
    // must stay last or the towers would cover them.
    std::vector<std::pair<TPath, TFill>> win;
    win.emplace_back(TPath().Rect(wx - 6, wy - 6, ww + 12, wh + 12), TFill::Solid(0xFFFFFF));
    win.emplace_back(TPath().Rect(wx, wy, ww, wh),
                     TFill::Linear({look.Colour(1), Lighter(look.Colour(2), 0.5)}, 90));
    TRandom rnd = look.Random(107);
    // The view has seven slots of ww / 7. Stopping 8 pixels before the right edge keeps rounding
    // from adding an eighth: with ww = 210 the slots start at 0 to 180, and the next, at 210, is
    // past the limit of 202. Each tower leaves 2 pixels free on both sides of its slot.
    for (double x = wx; x < wx + ww - 8; x += ww / 7) {
        const double bh = wh * rnd.Range(0.2, 0.6);
        win.emplace_back(TPath().Rect(x + 2, wy + wh - bh, ww / 7 - 4, bh),
                         TFill::Solid(Darker(look.Colour(1), 0.2), 150));
    }
    win.emplace_back(TPath().Rect(wx + ww / 2 - 3, wy, 6, wh), TFill::Solid(0xFFFFFF));
    win.emplace_back(TPath().Rect(wx, wy + wh / 2 - 3, ww, 6), TFill::Solid(0xFFFFFF));
    stage.Still(stage.Layers(win), 3);
    // Sun patch sliding over the wall.
    const TFlashShape* patch = stage.Shape(
        TPath().Polygon({{0, 0}, {ww * 0.9, 0}, {ww * 1.3, h * 0.5}, {ww * 0.4, h * 0.5}}),
        TFill::Solid(0xFFFFFF, 50));
    stage.Animate({{patch, Sway(wx + ww * 0.3, wy + wh * 0.3, w * 0.05, 0, frames)}}, 4);
    // The desk, the screen with scrolling lines, the chair.
    const double deskW = w * layout.Range(0.3, 0.42),
                 deskX = wx + ww / 2 > w / 2 ? w * 0.04 : w * 0.96 - deskW,
                 deskY = floorY - h * 0.16;
    // The desk stands in the half away from the window's centre. Its legs go 10 pixels below the
    // floor line, so it appears to stand on the floor and not at the wall's edge. The display is
    // listed after its dark casing and is smaller, which leaves the casing visible as a rim.
    stage.Still(
        stage.Layers(
            {{TPath().Rect(deskX, deskY, deskW, h * 0.04), TFill::Linear({0x8D6E63, 0x5D4037}, 90)},
             {TPath().Rect(deskX + 8, deskY, 8, floorY - deskY + 10), TFill::Solid(0x4E342E)},
             {TPath().Rect(deskX + deskW - 16, deskY, 8, floorY - deskY + 10),
              TFill::Solid(0x4E342E)},
             {TPath().Rect(deskX + deskW * 0.3, deskY - h * 0.24, deskW * 0.42, h * 0.2),
              TFill::Solid(0x263238)},
             {TPath().Rect(deskX + deskW * 0.32, deskY - h * 0.225, deskW * 0.38, h * 0.17),
              TFill::Linear({look.Colour(2), look.Colour(1)}, 90)},
             {TPath().Rect(deskX + deskW * 0.49, deskY - h * 0.04, deskW * 0.04, h * 0.04),
              TFill::Solid(0x37474F)}}),
        10);
    std::vector<TActor> lines;
    const TFlashShape* line = stage.Rect(0, 0, deskW * 0.26, 3, TFill::Solid(0xFFFFFF, 200));
    for (int i = 0; i < 4; ++i) {
        // Start and travel keep the lines inside the display: they run from 0.21 h to 0.07 h above
        // the desk, while the display covers 0.225 h to 0.055 h.
        const double lx = deskX + deskW * 0.36, top = deskY - h * 0.21;
        lines.push_back({line, [=](int f) {
                             const double t = Phase(f, frames, i * 0.25);
                             TPose p;
                             p.X = lx;
                             p.Y = top + h * 0.14 * t;
                             // Mixes up the line lengths without a random draw. For i = 0 to 3 the
                             // remainder is 0, 7, 4 and 1, which gives widths of 0.4, 0.82, 0.64
                             // and 0.46.
                             p.ScaleX = 0.4 + 0.6 * ((i * 37) % 10) / 10.0;
                             // The alpha is 0 at both ends of the travel, so a line fades out
                             // before it jumps back to the top.
                             p.Alpha = std::sin(std::numbers::pi * t);
                             return p;
                         }});
    }
    stage.Animate(lines, 11);
    // A plant and a wall clock.
    const double plantX = deskX < w / 2 ? deskX + deskW + w * 0.06 : deskX - w * 0.06;
    std::vector<std::pair<TPath, TFill>> plant;
    // Pot and leaves are given in stage coordinates, since this shape is placed as a still and has
    // no pose to move it.
    plant.emplace_back(TPath().Polygon({{plantX - 16, floorY - 30},
                                        {plantX + 16, floorY - 30},
                                        {plantX + 12, floorY + 4},
                                        {plantX - 12, floorY + 4}}),
                       TFill::Solid(0xD84315));
    for (int i = 0; i < 5; ++i) {
        // The middle leaf points straight up, because y grows downwards, and the others open in
        // steps of 0.45 radians to 0.9 on either side.
        const double a = -std::numbers::pi / 2 + (i - 2) * 0.45;
        plant.emplace_back(
            TPath()
                .MoveTo(plantX, floorY - 30)
                .CurveTo(plantX + 40 * std::cos(a) - 10, floorY - 30 + 40 * std::sin(a),
                         plantX + 60 * std::cos(a), floorY - 30 + 60 * std::sin(a))
                .CurveTo(plantX + 40 * std::cos(a) + 10, floorY - 30 + 40 * std::sin(a), plantX,
                         floorY - 30),
            TFill::Linear({0x2E7D32, 0x81C784}, 0));
    }
    stage.Still(stage.Layers(plant), 20);
    const double clockX = wx + ww / 2 > w / 2 ? w * 0.2 : w * 0.8, clockY = h * 0.2;
    stage.Still(stage.Layers({{TPath().Ellipse(clockX, clockY, 22, 22), TFill::Solid(0x37474F)},
                              {TPath().Ellipse(clockX, clockY, 19, 19), TFill::Solid(0xFFFFFF)}}),
                21);
    // Both hands are drawn upwards from the origin, so the pose's rotation turns them about the
    // clock's centre. The red one makes exactly one turn per loop.
    stage.Animate({{stage.Rect(-1, -16, 2, 16, TFill::Solid(0xD32F2F)),
                    [=](int f) {
                        TPose p;
                        p.X = clockX;
                        p.Y = clockY;
                        p.Rotation = 360.0 * Phase(f, frames);
                        return p;
                    }},
                   {stage.Rect(-2, -11, 4, 11, TFill::Solid(0x263238)),
                    [=](int) {
                        TPose p;
                        p.X = clockX;
                        p.Y = clockY;
                        p.Rotation = 120;
                        return p;
                    }}},
                  22);
}

// Lights the set from behind to in front: floor and light pool, sweeping cones, curtains, valance
// and glitter, with the audience last. The audience is optional and the function may return before
// it, so anything that must appear in every version has to be added ahead of that return.
void BuildStageLights(TStage& stage, const TLook& look) {
    const double w = stage.Width(), h = stage.Height();
    const int frames = stage.Frames();
    TRandom rnd = look.Random(108);
    Sky(stage, {0x050208, Darker(look.Colour(0), 0.4), 0x120818});
    // The floor and its pool of light.
    const double floorY = h * rnd.Range(0.64, 0.84);
    stage.Still(stage.Rect(0, floorY, w, h - floorY, TFill::Linear({0x3E2723, 0x1B0F0C}, 90)), 2);
    stage.Still(stage.Shape(TPath().Ellipse(w / 2, floorY + h * 0.06, w * 0.3, h * 0.07),
                            TFill::Glow(look.Colour(3), 200)),
                3);
    // Spotlight cones from above, sweeping.
    std::vector<TActor> cones;
    const int n = 2 + rnd.Int(0, 3);
    for (int i = 0; i < n; ++i) {
        const uint32_t c = look.Colour(1 + i % 4);
        const TFlashShape* cone =
            stage.Shape(TPath().Polygon({{-6, 0}, {6, 0}, {h * 0.3, h}, {-h * 0.3, h}}),
                        TFill::Linear({Lighter(c, 0.5), c}, 90, {150, 0}));
        // The lamps sit in the middle of n equal slots: with n = 4 they hang at 0.125, 0.375,
        // 0.625 and 0.875 of the width.
        const double x = w * (i + 0.5) / n, off = rnd.Range(0, 1);
        cones.push_back({cone, [=](int f) {
                             TPose p;
                             p.X = x;
                             // Lifting the lamp by 4 pixels keeps its flat end above the upper
                             // edge of the stage.
                             p.Y = -4;
                             p.Rotation = 22 * std::sin(kTau * Phase(f, frames, off));
                             return p;
                         }});
    }
    stage.Animate(cones, 10);
    // Curtains with folds, gathered at the sides, and a valance on top.
    const double curtain = rnd.Range(0.08, 0.24);
    for (int side = 0; side < 2; ++side) {
        std::vector<std::pair<TPath, TFill>> folds;
        const double cw = w * curtain;
        for (int k = 0; k < 4; ++k) {
            const double x = side == 0 ? k * cw / 4 : w - cw + k * cw / 4;
            // Each fold is 1 pixel wider than its share of the curtain, so it overlaps the next
            // and no line of background shows between them. The dark, bright, dark gradient makes
            // the strip look round.
            folds.emplace_back(TPath().Rect(x, 0, cw / 4 + 1, h),
                               TFill::Linear({0x5A0010, 0xB0102A, 0x5A0010}, 0));
        }
        stage.Animate({{stage.Layers(folds),
                        [=](int f) {
                            TPose p;
                            // The sign is opposite for the two sides, so the curtains move as
                            // mirror images, 4 pixels each way, instead of drifting together.
                            p.X = (side == 0 ? -1 : 1) * 4 * std::sin(kTau * Phase(f, frames));
                            return p;
                        }}},
                      static_cast<uint16_t>(20 + side));
    }
    std::vector<std::pair<TPath, TFill>> valance;
    for (int k = 0; k < 8; ++k) {
        // Eight scallops are spaced w / 8 apart, and each reaches w / 14 to either side. That is
        // more than half the spacing, so they overlap into a closed edge.
        valance.emplace_back(TPath().Ellipse(w * (k + 0.5) / 8, h * 0.03, w / 14, h * 0.07),
                             TFill::Linear({0x8B0A1E, 0x4A0010}, 90));
    }
    stage.Still(stage.Layers(valance), 25);
    // Glitter drifting down through the light, and the audience's heads.
    TMotif glitter;
    for (int i = 0; i < 2; ++i) {
        glitter.push_back(
            stage.Layers({{TPath().Ellipse(0, 0, 4, 4), TFill::Glow(look.Colour(3 + i))},
                          {StarPath(4, 1, 4), TFill::Solid(0xFFFFFF)}}));
    }
    Fall(stage, look, glitter, 16, TFlow::Down, 14, 1, 30);
    if (rnd.Chance(0.35)) {
        return;  // an empty house
    }
    std::vector<std::pair<TPath, TFill>> heads;
    for (double x = 10; x < w; x += w / 12) {
        const double r = h * rnd.Range(0.045, 0.06);
        // Head and shoulders are partly below the stage. The head ends 0.4 r under the bottom edge
        // and the shoulders begin 0.4 r above it, so the two join without a gap.
        heads.emplace_back(TPath().Ellipse(x, h - r * 0.6, r, r), TFill::Solid(0x050505));
        heads.emplace_back(TPath().Ellipse(x, h + r * 0.8, r * 1.8, r * 1.2),
                           TFill::Solid(0x050505));
    }
    stage.Still(stage.Layers(heads), 60);
}

// Hangs the curtains of light in front of the sky, then covers their lower part with the lake from
// the shore line down. Hills and pines stand on that same shore line, so shore ties the lower half
// together.
void BuildAurora(TStage& stage, const TLook& look) {
    const double w = stage.Width(), h = stage.Height();
    const int frames = stage.Frames();
    TRandom rnd = look.Random(109);
    Sky(stage, {look.Colour(0), look.Colour(1), Darker(look.Colour(1), 0.3)});
    Starfield(stage, look, 30, 0.7, 100);
    // Curtains of light: tall wavy bands fading downwards, swaying and breathing.
    std::vector<TActor> bands;
    const int count = 2 + rnd.Int(0, 3);
    // This is a height in pixels, not a display depth as the name means elsewhere. One value
    // serves all bands, so they hang equally far down from their different upper edges.
    const double depth = h * rnd.Range(0.22, 0.5);  // how far the curtains hang down
    // Shared by all bands as fractions of the stage width. A negative left or a sum above 1 lets
    // the curtains run off the stage.
    const double left = rnd.Range(-0.2, 0.3), span = rnd.Range(0.8, 1.4);
    for (int i = 0; i < count; ++i) {
        const uint32_t c = look.Colour(2 + i % 2);
        const double y = h * rnd.Range(0.05, 0.4), amp = h * rnd.Range(0.04, 0.16);
        TPath path;
        path.MoveTo(w * left, y);
        // The upper edge is four curves from left to right, with control points alternately amp
        // above and amp below y, which makes the wave.
        for (int k = 1; k <= 4; ++k) {
            path.CurveTo(w * left + w * span * (k - 0.5) / 4, y + (k % 2 ? -amp : amp),
                         w * left + w * span * k / 4, y);
        }
        path.LineTo(w * (left + span), y + depth);
        // The lower edge is traced back from right to left so that the outline closes. Its signs
        // look reversed because k counts from 0 here, but the last quarter bends down in both
        // edges, so the band keeps the same height along its length.
        for (int k = 3; k >= 0; --k) {
            path.CurveTo(w * left + w * span * (k + 0.5) / 4, y + depth + (k % 2 ? amp : -amp),
                         w * left + w * span * k / 4, y + depth);
        }
        const TFlashShape* band =
            stage.Shape(path.Close(), TFill::Linear({c, c, c}, 90, {0, 150, 0}));
        const double off = rnd.Range(0, 1);
        bands.push_back({band, [=](int f) {
                             const double a = kTau * Phase(f, frames, off);
                             TPose p;
                             p.X = w * 0.06 * std::sin(a);
                             p.Y = 6 * std::cos(a);
                             // The path is in stage coordinates, so the scale works from the top
                             // of the stage and not from the band itself. A point at y = 100 moves
                             // by up to 15 pixels, and the lower edge more than the upper.
                             p.ScaleY = 1 + 0.15 * std::sin(a * 2);
                             // Adding i puts the bands out of step in brightness. The alpha stays
                             // between 0.15 and 0.95.
                             p.Alpha = 0.55 + 0.4 * std::sin(a + i);
                             return p;
                         }});
    }
    stage.Animate(bands, 10);
    // A still lake with the lights' reflection, and pines on the shore.
    const double shore = h * rnd.Range(0.62, 0.84);
    stage.Still(
        stage.Rect(0, shore, w, h - shore,
                   TFill::Linear({Mix(look.Colour(1), look.Colour(2), 0.3), look.Colour(0)}, 90)),
        20);
    std::vector<std::pair<TPath, TFill>> hills;
    // The ridge's foot is set to shore + 2 in place of the stage height, so the hills end just
    // below the water line and leave the lake open.
    hills.emplace_back(Ridge(rnd, w, shore + 2, shore, h * rnd.Range(0.05, 0.25), 3 + rnd.Int(0, 4),
                             rnd.Chance(0.5)),
                       TFill::Solid(Darker(look.Colour(0), 0.4)));
    stage.Still(stage.Layers(hills), 21);
    std::vector<TActor> pines;
    for (int i = 0; i < 9; ++i) {
        // Every pine has its own ninth of the width and starts within the first 0.6 of it, so the
        // spacing is uneven but the order from left to right is kept.
        const double s = h * rnd.Range(0.12, 0.22), x = w * (i + rnd.Range(0, 0.6)) / 9;
        pines.push_back({Pine(stage, s, Darker(look.Colour(0), 0.2)), [=](int) {
                             TPose p;
                             p.X = x;
                             p.Y = shore;
                             return p;
                         }});
    }
    stage.Animate(pines, 22);
}

// Builds the water from the surface down: light shafts, fish, the sand with weed rooted in it, and
// bubbles in front at depth 40. The sky gradient serves as the water.
void BuildUnderwater(TStage& stage, const TLook& look) {
    const double w = stage.Width(), h = stage.Height();
    const int frames = stage.Frames();
    TRandom rnd = look.Random(110);
    Sky(stage, {look.Colour(2), look.Colour(1), look.Colour(0)});
    // Light shafts from the surface, swaying.
    std::vector<TActor> shafts;
    for (int i = 0; i < 5; ++i) {
        // The shaft starts at the surface, with the origin in the middle of its upper edge, so it
        // swings from there. The lower edge is wider and shifted to the right, which gives the
        // light a slant.
        const TFlashShape* shaft = stage.Shape(
            TPath().Polygon({{-w * 0.03, 0}, {w * 0.03, 0}, {w * 0.1, h}, {-w * 0.05, h}}),
            TFill::Linear({0xFFFFFF, 0xFFFFFF}, 90, {70, 0}));
        const double x = w * rnd.Range(0.05, 0.95), off = rnd.Range(0, 1);
        shafts.push_back({shaft, [=](int f) {
                              const double a = kTau * Phase(f, frames, off);
                              TPose p;
                              p.X = x;
                              p.Rotation = 8 * std::sin(a);
                              // The alpha runs from 0 to 1 twice per loop, so a shaft goes out
                              // completely at moments.
                              p.Alpha = 0.5 + 0.5 * std::sin(a * 2);
                              return p;
                          }});
    }
    stage.Animate(shafts, 2);
    // Fish crossing at two depths.
    std::vector<TActor> fish;
    for (int i = 0; i < 5; ++i) {
        const uint32_t c = i % 2 ? 0xFFB703 : 0xFF6B6B;
        const double s = h * rnd.Range(0.03, 0.06);
        // The fish is drawn facing right, with its eye at positive x and its tail at negative x.
        // The pose's ScaleX of -1 turns it round for the odd ones, which swim left.
        const TFlashShape* body = stage.Layers(
            {{TPath().MoveTo(-s * 1.5, 0).CurveTo(0, -s, s * 1.5, 0).CurveTo(0, s, -s * 1.5, 0),
              TFill::Linear({Lighter(c, 0.4), c}, 90)},
             {TPath().Polygon({{-s * 1.3, 0}, {-s * 2.3, -s * 0.7}, {-s * 2.3, s * 0.7}}),
              TFill::Solid(Darker(c, 0.15))},
             {TPath().Ellipse(s * 0.8, -s * 0.15, s * 0.15, s * 0.15), TFill::Solid(0x111111)}});
        const double y = h * rnd.Range(0.2, 0.65), off = rnd.Range(0, 1);
        const int dir = i % 2 ? -1 : 1;
        fish.push_back({body, [=](int f) {
                            const double t = Phase(f, frames, off);
                            TPose p;
                            p.X = dir > 0 ? -w * 0.1 + w * 1.2 * t : w * 1.1 - w * 1.2 * t;
                            // The bobbing depends on t, the share of the crossing, and makes two
                            // full waves in it. The height is thus the same at both ends of the
                            // swim.
                            p.Y = y + 8 * std::sin(kTau * t * 2);
                            p.ScaleX = dir;
                            return p;
                        }});
    }
    stage.Animate(fish, 10);
    // The sand, swaying weed and rising bubbles.
    const double bed = h * 0.84;
    stage.Still(stage.Shape(TPath()
                                .MoveTo(0, h)
                                .LineTo(0, bed)
                                .CurveTo(w * 0.3, bed - h * 0.05, w * 0.6, bed)
                                .CurveTo(w * 0.8, bed + h * 0.03, w, bed - h * 0.02)
                                .LineTo(w, h)
                                .Close(),
                            TFill::Linear({0xE9C46A, 0xA67C3D}, 90)),
                20);
    std::vector<TActor> weeds;
    for (int i = 0; i < 7; ++i) {
        const double x = w * rnd.Range(0, 1), len = h * rnd.Range(0.15, 0.3);
        // The weed grows upwards from the origin, so it bends about its root. The pose plants that
        // root 6 pixels below the sand's base line.
        const TFlashShape* weed = stage.Shape(TPath()
                                                  .MoveTo(-4, 0)
                                                  .CurveTo(-12, -len * 0.5, 0, -len)
                                                  .CurveTo(8, -len * 0.5, 4, 0)
                                                  .Close(),
                                              TFill::Linear({0x2D6A4F, 0x74C69D}, 90));
        const double off = rnd.Range(0, 1);
        weeds.push_back({weed, [=](int f) {
                             TPose p;
                             p.X = x;
                             p.Y = bed + 6;
                             p.Rotation = 10 * std::sin(kTau * Phase(f, frames, off));
                             return p;
                         }});
    }
    stage.Animate(weeds, 21);
    // The motif has a single shape. Its radial alpha rises from 10 in the centre to 200 at the
    // rim, which leaves the bubble nearly clear inside with a bright edge.
    TMotif bubble = {
        stage.Layers({{TPath().Ellipse(0, 0, 6, 6),
                       TFill::Radial({0xFFFFFF, 0xFFFFFF, 0xFFFFFF}, {10, 40, 200})},
                      {TPath().Ellipse(-2, -2, 1.8, 1.2), TFill::Solid(0xFFFFFF, 220)}})};
    Fall(stage, look, bubble, 14, TFlow::Up, 8, 0, 40);
}

// Sets two snowy slopes one behind the other, each with pines of its own, then the snowman and the
// flakes. Variant 1 adds distant peaks and moves the snowman to the left.
void BuildWinter(TStage& stage, const TLook& look) {
    const double w = stage.Width(), h = stage.Height();
    TRandom rnd = look.Random(111);
    Sky(stage, {look.Colour(1), look.Colour(2), Lighter(look.Colour(3), 0.4)});
    const double glowX = w * rnd.Range(0.2, 0.8);
    if (look.Variant == 1) {
        // Far peaks under snow, pale against the sky, rising to the top third behind the glow.
        TRandom far = look.Random(113);
        // The peaks use a stream of their own, so hills and pines come out of rnd the same whether
        // this branch runs or not. The glow is listed before the ridge and shares its shape, so
        // the peaks cover it. They can reach up to 0.26 h.
        stage.Still(
            stage.Layers(
                {{TPath().Ellipse(glowX, h * 0.25, h * 0.25, h * 0.25), TFill::Glow(0xFFFFFF, 120)},
                 {Ridge(far, w, h, h * 0.62, h * 0.36, 5, false),
                  TFill::Linear({0xF4F8FC, Mix(0xC9D8EA, look.Colour(1), 0.35)}, 90)}}),
            2);
    } else {
        stage.Still(stage.Circle(glowX, h * 0.25, h * 0.25, TFill::Glow(0xFFFFFF, 120)), 2);
    }
    // Snowy hills in two layers with pines, a snowman on the near slope.
    for (int layer = 0; layer < 2; ++layer) {
        // The layer also spaces the depths: the far slope and its pines take 3 and 4, the near
        // ones 13 and 14. The near snow can therefore cover the feet of the far trees.
        const double base = h * (0.72 + 0.12 * layer);
        const uint32_t snow = layer == 0 ? 0xDCE8F5 : 0xFFFFFF;
        stage.Still(stage.Shape(Ridge(rnd, w, h, base, h * 0.12, 3, true),
                                TFill::Linear({snow, Mix(snow, look.Colour(2), 0.3)}, 90)),
                    static_cast<uint16_t>(3 + layer * 10));
        std::vector<TActor> pines;
        const int n = layer == 0 ? 6 : 3;
        for (int i = 0; i < n; ++i) {
            const double s = h * (layer == 0 ? 0.14 : 0.26) * rnd.Range(0.7, 1.1);
            const double x = w * (i + rnd.Range(0.1, 0.9)) / n;
            const uint32_t green = layer == 0 ? 0x40685A : 0x1F4D3A;
            pines.push_back({Pine(stage, s, green, 0xFFFFFF, true), [=](int) {
                                 TPose p;
                                 p.X = x;
                                 // The ridge stays at or above base, so a foot 0.02 h below base
                                 // is inside the snow and no tree floats, whatever outline was
                                 // drawn.
                                 p.Y = base + h * 0.02;
                                 return p;
                             }});
        }
        stage.Animate(pines, static_cast<uint16_t>(4 + layer * 10));
    }
    // The snowman is measured in units of u, upwards from sy. With h = 400, u is 20 and sy is 360:
    // the body spans 316 to 364 and the head 285 to 319, so they overlap by 3 pixels. Scaling u
    // keeps the parts joined.
    const double sx = w * (look.Variant == 1 ? 0.25 : 0.72), sy = h * 0.9, u = h * 0.05;
    stage.Still(
        stage.Layers(
            {{TPath().Ellipse(sx, sy - u, u * 1.3, u * 1.2), TFill::Radial({0xFFFFFF, 0xCFDDEB})},
             {TPath().Ellipse(sx, sy - u * 2.9, u * 0.9, u * 0.85),
              TFill::Radial({0xFFFFFF, 0xCFDDEB})},
             {TPath().Polygon(
                  {{sx, sy - u * 2.9}, {sx + u * 0.9, sy - u * 2.75}, {sx, sy - u * 2.7}}),
              TFill::Solid(0xF77F00)},
             {TPath().Rect(sx - u * 0.6, sy - u * 4.2, u * 1.2, u * 0.6), TFill::Solid(0x222222)},
             {TPath().Rect(sx - u * 0.9, sy - u * 3.65, u * 1.8, u * 0.15),
              TFill::Solid(0x222222)}}),
        30);
    TMotif flakes;
    flakes.push_back(stage.Circle(0, 0, 4, TFill::Glow(0xFFFFFF)));
    flakes.push_back(stage.Shape(StarPath(6, 1.5, 6), TFill::Solid(0xFFFFFF, 230)));
    Fall(stage, look, flakes, 30, TFlow::Down, 14, 1, 40);
}

// Plants the trees on one low ridge and lets leaves fall in front of them. The variant sets how
// many trees there are, and trees and leaves both take their colours from entry 1 of the palette
// onwards.
void BuildAutumn(TStage& stage, const TLook& look) {
    const double w = stage.Width(), h = stage.Height();
    const int frames = stage.Frames();
    TRandom rnd = look.Random(112);
    Sky(stage, {Lighter(look.Colour(3), 0.3), Lighter(look.Colour(4), 0.2)});
    const double ground = h * 0.8;
    stage.Still(stage.Shape(Ridge(rnd, w, h, ground, h * 0.05, 3, true),
                            TFill::Linear({0xA1672B, 0x6B4226}, 90)),
                2);
    // Trees with round crowns in warm colours, swaying a little.
    std::vector<TActor> trees;
    const int n = 3 + look.Variant;
    for (int i = 0; i < n; ++i) {
        // Each tree keeps to the middle 0.6 of its own slot, so trunks in neighbouring slots stay
        // at least 0.4 of a slot apart.
        const double s = h * rnd.Range(0.22, 0.34), x = w * (i + rnd.Range(0.2, 0.8)) / n;
        const uint32_t c = look.Colour(1 + i % 3);
        std::vector<std::pair<TPath, TFill>> parts;
        parts.emplace_back(
            TPath().Polygon({{-s * 0.06, 0}, {s * 0.06, 0}, {s * 0.03, -s}, {-s * 0.03, -s}}),
            TFill::Solid(0x4E342E));
        // The fixed cosine and sine steps scatter four discs around the top of the trunk without
        // random draws. The first lies at 0.25 s to the right, the second at about 0.03 s to the
        // left and 0.15 s higher. Every crown thus has the same outline and differs in size and
        // colour.
        for (int k = 0; k < 4; ++k) {
            parts.emplace_back(TPath().Ellipse(s * 0.25 * std::cos(k * 1.7),
                                               -s - s * 0.2 * std::sin(k * 2.3), s * 0.4, s * 0.35),
                               TFill::Radial({Lighter(c, 0.3), c, Darker(c, 0.2)}));
        }
        const double off = rnd.Range(0, 1);
        trees.push_back({stage.Layers(parts), [=](int f) {
                             TPose p;
                             p.X = x;
                             p.Y = ground + 4;
                             // The trunk's foot is at the origin, so the tree sways about the
                             // ground by 2 degrees.
                             p.Rotation = 2 * std::sin(kTau * Phase(f, frames, off));
                             return p;
                         }});
    }
    stage.Animate(trees, 10);
    // Falling leaves turning over as they drift.
    TMotif leaves;
    for (int i = 0; i < 3; ++i) {
        const uint32_t c = look.Colour(1 + i);
        leaves.push_back(
            stage.Layers({{TPath().MoveTo(0, -9).CurveTo(8, -2, 0, 9).CurveTo(-8, -2, 0, -9),
                           TFill::Linear({Lighter(c, 0.3), c}, 0)},
                          {TPath().Rect(-0.5, -8, 1, 16), TFill::Solid(Darker(c, 0.4))}}));
    }
    Fall(stage, look, leaves, 22, TFlow::Down, 30, 2, 40);
}

// Goes from the sun through optional pyramids and three drifting dunes to a cactus and blowing
// sand. The pyramids draw nothing from the random stream, so the dunes are the same with or
// without them.
void BuildDesert(TStage& stage, const TLook& look) {
    const double w = stage.Width(), h = stage.Height();
    const int frames = stage.Frames();
    TRandom rnd = look.Random(113);
    Sky(stage, {look.Colour(1), look.Colour(2), look.Colour(3)});
    const double sunX = w * rnd.Range(0.15, 0.85), sunY = h * rnd.Range(0.18, 0.42);
    stage.Still(stage.Circle(sunX, sunY, h * 0.4, TFill::Glow(look.Colour(4), 150)), 2);
    // The disc is drawn around the origin and moved by the pose. If it were drawn at its stage
    // position, the pulse would also shift it away from the sun's glow. For h = 400 the radius
    // breathes between 38.4 and 41.6.
    stage.Animate({{stage.Circle(0, 0, h * 0.1, TFill::Radial({0xFFFFFF, look.Colour(4)})),
                    [=](int f) {
                        TPose p;
                        p.X = sunX;
                        p.Y = sunY;
                        p.ScaleX = p.ScaleY = 1 + 0.04 * std::sin(kTau * Phase(f, frames));
                        return p;
                    }}},
                  3);
    // Pyramids on the far horizon in one style.
    if (look.Variant == 1) {
        stage.Still(
            stage.Layers({{TPath().Polygon(
                               {{w * 0.55, h * 0.66}, {w * 0.66, h * 0.44}, {w * 0.77, h * 0.66}}),
                           TFill::Solid(Darker(look.Colour(2), 0.2))},
                          {TPath().Polygon(
                               {{w * 0.66, h * 0.44}, {w * 0.77, h * 0.66}, {w * 0.7, h * 0.66}}),
                           TFill::Solid(Darker(look.Colour(2), 0.4))},
                          {TPath().Polygon(
                               {{w * 0.72, h * 0.66}, {w * 0.79, h * 0.53}, {w * 0.86, h * 0.66}}),
                           TFill::Solid(Darker(look.Colour(2), 0.3))}}),
            4);
    }
    // Dunes in three layers drifting slowly.
    const double horizon = rnd.Range(0.5, 0.72);
    for (int layer = 0; layer < 3; ++layer) {
        // The horizon here is a share of the height, not a pixel value as in the seaside scene,
        // and each nearer dune starts 0.11 h lower.
        const double base = h * (horizon + 0.11 * layer);
        // Dividing by 2.5 gives shares of 0, 0.4 and 0.8, so even the nearest dune keeps some of
        // the sand colour.
        const uint32_t c = Mix(look.Colour(3), look.Colour(1), layer / 2.5);
        const TFlashShape* dune =
            stage.Shape(Ridge(rnd, w * 1.3, h, base, h * 0.1, 2 + layer, true),
                        TFill::Linear({Lighter(c, 0.15), c}, 90));
        // A dune is 1.3 w wide and starts 0.15 w to the left. The largest sway is 0.09 w, so at
        // least 0.06 w remains beyond each edge. A wider sway needs a wider ridge.
        stage.Animate({{dune, Sway(-w * 0.15, 0, w * 0.03 * (layer + 1), 0, frames)}},
                      static_cast<uint16_t>(10 + layer * 4));
    }
    // A cactus in front and sand blowing across.
    const double cx = look.Variant == 2 ? w * 0.8 : w * 0.18, cy = h * 0.95, s = h * 0.3;
    const uint32_t green = 0x2D6A4F;
    // The short bars reach into both trunk and arms, so the separate pieces read as one plant. All
    // of it is in stage coordinates measured from cx and cy, the foot.
    stage.Still(
        stage.Layers(
            {{TPath().RoundRect(cx - s * 0.08, cy - s, s * 0.16, s, s * 0.08),
              TFill::Linear({Lighter(green, 0.2), green}, 0)},
             {TPath().RoundRect(cx - s * 0.32, cy - s * 0.7, s * 0.12, s * 0.35, s * 0.06),
              TFill::Linear({Lighter(green, 0.2), green}, 0)},
             {TPath().Rect(cx - s * 0.3, cy - s * 0.42, s * 0.26, s * 0.1), TFill::Solid(green)},
             {TPath().RoundRect(cx + s * 0.2, cy - s * 0.8, s * 0.12, s * 0.4, s * 0.06),
              TFill::Linear({Lighter(green, 0.2), green}, 0)},
             {TPath().Rect(cx + s * 0.04, cy - s * 0.5, s * 0.2, s * 0.1), TFill::Solid(green)}}),
        30);
    TMotif grains = {stage.Circle(0, 0, 1.6, TFill::Solid(Lighter(look.Colour(3), 0.4), 200))};
    EmitParticles(stage, look, {TFlow::Down, 16, 0.6, 1.4, 10, 1.5, 0, 0.4, 1}, grains, 40, 13);
}

}  // namespace brv::gen

namespace brv::gen {

// Works in two passes. The first draws traces, pads and chips into one still shape and keeps every
// trace's corner points; the second sends a pulse along each stored trace. Both use the same
// points, so a pulse stays on its copper line.
void BuildCircuit(TStage& stage, const TLook& look) {
    // A circuit board: traces turning at right angles between chips and pads, and pulses of light
    // running along them.
    const double w = stage.Width(), h = stage.Height();
    const int frames = stage.Frames();
    TRandom rnd = look.Random(115);
    stage.Still(stage.Rect(0, 0, w, h, TFill::Radial({look.Colour(1), look.Colour(0)})), 1);
    const uint32_t copper = look.Colour(2);
    std::vector<std::pair<TPath, TFill>> board;
    std::vector<std::vector<TPoint>> traces;
    for (int i = 0; i < 14; ++i) {
        // A trace: from an edge, a few straight runs with right-angle (or 45 degree) turns.
        std::vector<TPoint> pts = {{rnd.Chance(0.5) ? 0.0 : w, h * rnd.Range(0.05, 0.95)}};
        // Four runs alternate between horizontal and vertical, so each segment changes either X or
        // Y. The drawing below relies on that, since it covers a segment with one upright
        // rectangle.
        for (int k = 0; k < 4; ++k) {
            // A copy, not a reference, because push_back may move the vector's storage while the
            // new point is still being worked out from this one.
            const TPoint last = pts.back();
            const double run = rnd.Range(0.1, 0.3);
            if (k % 2 == 0) {
                // Horizontal runs head for the middle: right from the left half, otherwise left.
                // The clamp keeps corners 10 pixels inside and needs a stage at least 20 pixels
                // wide. The starting point is not clamped, so the trace touches the edge.
                pts.push_back(
                    {std::clamp(last.X + (last.X < w / 2 ? 1 : -1) * w * run, 10.0, w - 10),
                     last.Y});
            } else {
                pts.push_back({last.X, std::clamp(last.Y + (rnd.Chance(0.5) ? 1 : -1) * h * run,
                                                  10.0, h - 10)});
            }
        }
        for (size_t k = 1; k < pts.size(); ++k) {
            const double x = std::min(pts[k - 1].X, pts[k].X), y = std::min(pts[k - 1].Y, pts[k].Y);
            board.emplace_back(
                TPath().Rect(x - 1.2, y - 1.2, std::abs(pts[k].X - pts[k - 1].X) + 2.4,
                             std::abs(pts[k].Y - pts[k - 1].Y) + 2.4),
                TFill::Solid(copper, 170));
        }
        board.emplace_back(TPath()
                               .Ellipse(pts.back().X, pts.back().Y, 4, 4)
                               .Ellipse(pts.back().X, pts.back().Y, 2, 2),
                           TFill::Solid(Lighter(copper, 0.4)));
        traces.push_back(pts);
    }
    for (int c = 0; c < 3; ++c) {
        const double cw = w * rnd.Range(0.1, 0.18), ch = h * rnd.Range(0.1, 0.2);
        const double cx = w * rnd.Range(0.15, 0.85) - cw / 2,
                     cy = h * rnd.Range(0.15, 0.85) - ch / 2;
        // Six pins pass right through the chip, 5 pixels longer than it at the top and bottom. The
        // body is added after them and covers the middle, so just their ends remain visible.
        for (int p = 0; p < 6; ++p) {
            board.emplace_back(TPath().Rect(cx + cw * (p + 0.5) / 6 - 1.5, cy - 5, 3, ch + 10),
                               TFill::Solid(0xCED4DA));
        }
        board.emplace_back(TPath().RoundRect(cx, cy, cw, ch, 3),
                           TFill::Linear({0x343A40, 0x111111}, 90));
    }
    stage.Still(stage.Layers(board), 2);
    // Pulses: each runs the length of its trace once per loop, at its own time.
    const TFlashShape* pulse =
        stage.Layers({{TPath().Ellipse(0, 0, 7, 7), TFill::Glow(look.Colour(4))},
                      {TPath().Ellipse(0, 0, 2, 2), TFill::Solid(0xFFFFFF)}});
    std::vector<TActor> pulses;
    for (size_t i = 0; i < traces.size(); ++i) {
        // Each pose function receives its own copy of the points, because this variable ends with
        // the turn of the loop while the function is still used by Animate below.
        const std::vector<TPoint> pts = traces[i];
        double length = 0;
        for (size_t k = 1; k < pts.size(); ++k) {
            length += std::hypot(pts[k].X - pts[k - 1].X, pts[k].Y - pts[k - 1].Y);
        }
        const double off = rnd.Range(0, 1);
        pulses.push_back({pulse, [=](int f) {
                              // Turns the eased share of the loop into a distance along the trace,
                              // which the loop below walks off run by run. With runs of 120, 50
                              // and 80 and a share of 0.6, d is 150: the first run leaves 30, and
                              // the pulse sits 30 / 50 along the second.
                              double d = Ease(Phase(f, frames, off)) * length;
                              TPose p;
                              // The end of the trace is the default, so a pulse whose distance
                              // slightly exceeds the sum through rounding rests on the pad.
                              p.X = pts.back().X;
                              p.Y = pts.back().Y;
                              for (size_t k = 1; k < pts.size(); ++k) {
                                  const double seg =
                                      std::hypot(pts[k].X - pts[k - 1].X, pts[k].Y - pts[k - 1].Y);
                                  // The check on seg skips runs of zero length, which the clamp
                                  // can produce. Without it a distance of 0 would divide 0 by 0
                                  // and lose the pulse's position.
                                  if (d <= seg && seg > 0) {
                                      p.X = pts[k - 1].X + (pts[k].X - pts[k - 1].X) * d / seg;
                                      p.Y = pts[k - 1].Y + (pts[k].Y - pts[k - 1].Y) * d / seg;
                                      break;
                                  }
                                  d -= seg;
                              }
                              return p;
                          }});
    }
    stage.Animate(pulses, 10);
}

}  // namespace brv::gen
