// Fire, light and bursts: a flag of flames, a string of firecrackers, radial bursts, a plasma
// ball, laser beams and lightning.
#include <cmath>
#include <numbers>

#include "Families.h"

namespace brv::gen {
namespace {

// Turns the stage's size and frame count and the look's colours into looping scenes of vector
// shapes. The Build functions all work alike: they read the size and frame count, build shapes,
// pair them with lambdas that return a pose for a frame number, and give these actors to the stage
// with a depth. Higher depths are drawn in front. Scenes with chance in them take one generator
// from the look and draw from it in code order, so an added, removed or moved draw changes the
// values that later draws receive.
constexpr double kTau = 2 * std::numbers::pi;
constexpr double kPi = std::numbers::pi;

// A jagged line from (x1, y1) to (x2, y2) as a thin filled strip.
TPath Bolt(TRandom& rnd, double x1, double y1, double x2, double y2, int steps, double jitter,
           double width) {
    // The strip is built as two edges, one on either side of a jittered centre line, so width acts
    // as half the thickness. It shrinks to 0.3 of itself at the far end: a width of 2.2 runs from
    // 4.4 units thick to 1.32. The two end points must differ and steps must be above zero, since
    // both len and steps are divisors.
    std::vector<TPoint> left, right;
    const double dx = x2 - x1, dy = y2 - y1, len = std::hypot(dx, dy);
    const double nx = -dy / len, ny = dx / len;
    for (int i = 0; i <= steps; ++i) {
        const double t = static_cast<double>(i) / steps;
        // The ends get no jitter, so the bolt starts and finishes exactly at the points asked for.
        // Only inner steps draw from rnd, which makes steps - 1 draws for a call.
        const double off = (i == 0 || i == steps) ? 0 : rnd.Range(-jitter, jitter);
        const double half = width * (1 - 0.7 * t);
        const double x = x1 + dx * t + nx * off, y = y1 + dy * t + ny * off;
        left.push_back({x + nx * half, y + ny * half});
        right.push_back({x - nx * half, y - ny * half});
    }
    // The right edge is appended backwards so that the outline runs out along one side and home
    // along the other. In forward order the polygon would cross itself.
    left.insert(left.end(), right.rbegin(), right.rend());
    return TPath().Polygon(left);
}

}  // namespace

// Three groups are stacked by depth: cloth from 10, flames from 20, and the pole at 40, which
// hides the cloth's fixed edge. Sizes are fractions of the stage, apart from a few small fixed
// offsets.
void BuildFireFlag(TStage& stage, const TLook& look) {
    // A flag on a pole, its cloth a sheet of fire waving in slices, flames licking off its edge.
    const double w = stage.Width(), h = stage.Height();
    const int frames = stage.Frames();
    const double poleX = w * 0.18, top = h * 0.18, flagW = w * 0.65, flagH = h * 0.42;
    stage.Still(
        stage.Layers(
            {{TPath().Rect(poleX - 3, top - 6, 6, h * 0.8), TFill::Linear({0x9E9E9E, 0x424242}, 0)},
             {TPath().Ellipse(poleX, top - 8, 6, 6), TFill::Radial({0xFFF3B0, 0xFFBA08})}}),
        40);
    const int slices = 10;
    const double sw = flagW / slices;
    std::vector<TActor> cloth;
    for (int i = 0; i < slices; ++i) {
        // Each slice is one unit wider than its share of the flag, so neighbours overlap and no
        // gap opens between them when they stand at different heights.
        const TFlashShape* slice = stage.Shape(
            TPath().Rect(0, 0, sw + 1, flagH),
            TFill::Linear({look.Colour(4), look.Colour(3), look.Colour(2), look.Colour(1)}, 90));
        // The swing grows with distance from the pole: slice 0 does not move, and slice 9 moves by
        // 0.12 * 9 / 10 = 0.108 of the flag's height. The product starts with a double, so i /
        // slices is not cut to zero by integer division.
        const double x = poleX + i * sw, amp = flagH * 0.12 * i / slices;
        cloth.push_back({slice, [=](int f) {
                             // Doubling f gives two waves in a loop, a whole number, so the last
                             // frame leads back into the first. Each slice lags the one before by
                             // 0.6 radians, which makes the wave run from the pole to the free
                             // edge.
                             const double a = kTau * Phase(f * 2, frames) - i * 0.6;
                             TPose p;
                             p.X = x;
                             p.Y = top + amp * std::sin(a);
                             p.ScaleY = 1 - 0.05 * std::cos(a) * i / slices;
                             p.Alpha = 0.92;
                             return p;
                         }});
    }
    stage.Animate(cloth, 10);
    TRandom rnd = look.Random(301);
    std::vector<TActor> tongues;
    for (int i = 0; i < 7; ++i) {
        // The third list holds one alpha for each colour, so the flame fades to nothing at the
        // last colour instead of ending in a hard edge.
        TFill fill =
            TFill::Linear({look.Colour(4), look.Colour(3), look.Colour(2)}, 270, {230, 200, 0});
        const TFlashShape* tongue = stage.Shape(TeardropPath(flagH * 0.5, sw * 0.9), fill);
        // The seven flames are spread from 0.15 to 0.95 of the flag's width. The random offset and
        // the whole-number speed keep them from flickering together, while a whole speed still
        // closes the loop.
        const double x = poleX + flagW * (0.15 + 0.8 * i / 6.0), off = rnd.Range(0, 1);
        const int speed = rnd.Int(2, 4);
        tongues.push_back({tongue, [=](int f) {
                               const double a = kTau * Phase(f * speed, frames, off);
                               TPose p;
                               p.X = x;
                               // The flame's root rides a ripple with the cloth's two waves per
                               // loop, though its lag is a full radian per flame and its height is
                               // the same along the flag.
                               p.Y = top + 4 +
                                     flagH * 0.06 * std::sin(kTau * Phase(f * 2, frames) - i);
                               // The inner bracket maps the sine to 0..1, so the height stays
                               // between 0.6 and 1 and the flame never flips or vanishes.
                               p.ScaleY = 0.6 + 0.4 * (0.5 + 0.5 * std::sin(a));
                               p.Rotation = -8 + 10 * std::sin(a * 2);
                               return p;
                           }});
    }
    stage.Animate(tongues, 20);
}

// Time is handled as a fraction of the loop. Every cracker has a moment, bang, and the cracker,
// its flash and its three sparks all derive their state from that value, so shifting it moves the
// whole event together.
void BuildFirecracker(TStage& stage, const TLook& look) {
    // A string of red crackers; from the bottom up each one bangs in turn: a flash, sparks and a
    // puff of smoke. The string is whole again at the start of the loop.
    const double w = stage.Width(), h = stage.Height();
    const int frames = stage.Frames();
    const int count = 8;
    const double cx = w / 2, top = h * 0.08, step = h * 0.09;
    stage.Still(stage.Rect(cx - 1.5, top - 10, 3, step * count + 10, TFill::Solid(0x7A5C2E)), 1);
    TRandom rnd = look.Random(302);
    const TFlashShape* cracker = stage.Layers(
        {{TPath().RoundRect(-w * 0.06, -step * 0.22, w * 0.12, step * 0.44, 3),
          TFill::Linear({0x9D0208, 0xE5383B, 0x9D0208}, 90)},
         {TPath().Rect(-w * 0.06, -step * 0.05, w * 0.12, step * 0.1), TFill::Solid(0xFFD166)}});
    const TFlashShape* flash =
        stage.Layers({{TPath().Ellipse(0, 0, w * 0.16, w * 0.16), TFill::Glow(0xFFF3B0, 240)},
                      {StarPath(w * 0.1, w * 0.03, 8), TFill::Solid(0xFFFFFF, 230)}});
    const TFlashShape* spark = stage.Circle(0, 0, 3, TFill::Glow(look.Colour(3)));
    std::vector<TActor> actors, sparks;
    for (int i = 0; i < count; ++i) {
        // The index i counts explosions in time and k counts places from the top. For i = 0, k is
        // 7 and y is top + 7.5 steps, the lowest cracker. The parity of k also picks the side of
        // the string and the lean.
        const int k = count - 1 - i;  // bottom first
        const double y = top + step * (k + 0.5), side = (k % 2 ? 1 : -1) * w * 0.07;
        // The bangs run from 0.1 to 0.8 of the loop in steps of 0.1. The last sparks need another
        // 0.15 and end at 0.95, so none is cut off when the loop restarts.
        const double bang = 0.1 + 0.8 * i / count;
        actors.push_back({cracker, [=](int f) {
                              const double t = Phase(f, frames);
                              TPose p;
                              p.X = cx + side;
                              p.Y = y;
                              p.Rotation = (k % 2 ? 25 : -25) + 4 * std::sin(kTau * t * 3);
                              p.Alpha = t < bang ? 1 : 0;
                              return p;
                          }});
        actors.push_back({flash, [=](int f) {
                              // Here t is the flash's own time, 0 at the bang and 1 after 0.06 of
                              // the loop. Outside that span the alpha is 0, so the scale, which
                              // can then go negative, is not seen.
                              const double t = (Phase(f, frames) - bang) / 0.06;
                              TPose p;
                              p.X = cx + side;
                              p.Y = y;
                              p.Alpha = t < 0 || t > 1 ? 0 : 1 - t;
                              p.ScaleX = p.ScaleY = 0.4 + t;
                              p.Rotation = 40 * i;
                              return p;
                          }});
        for (int s = 0; s < 3; ++s) {
            const double a = rnd.Range(0, kTau), reach = w * rnd.Range(0.12, 0.25);
            sparks.push_back(
                {spark, [=](int f) {
                     // Spark time covers 0.15 of the loop. It is clamped before Ease because it
                     // lies outside 0..1 for most of the loop. The falling term 20 * t * t uses
                     // the raw value, which does no harm as the spark has alpha 0 whenever t is
                     // out of range.
                     const double t = (Phase(f, frames) - bang) / 0.15;
                     TPose p;
                     p.X = cx + side + reach * Ease(std::clamp(t, 0.0, 1.0)) * std::cos(a);
                     p.Y = y + reach * Ease(std::clamp(t, 0.0, 1.0)) * std::sin(a) + 20 * t * t;
                     p.Alpha = t < 0 || t > 1 ? 0 : 1 - t;
                     return p;
                 }});
        }
    }
    stage.Animate(actors, 10);
    stage.Animate(sparks, 100);
}

// The rays pivot at the centre with depths from 10, the rings lie over them from 60, and a still
// disc at 70 covers the blunt ray roots. The radius is 0.47 of the shorter side, just inside the
// half that would touch the edge.
void BuildBurst(TStage& stage, const TLook& look) {
    // Rays shoot out from the centre in staggered waves and draw back; rings pulse outwards.
    const double w = stage.Width(), h = stage.Height();
    const int frames = stage.Frames();
    const double cx = w / 2, cy = h / 2, r = std::min(w, h) * 0.47;
    const int rays = 16 + 4 * look.Variant;
    std::vector<TActor> actors;
    for (int i = 0; i < rays; ++i) {
        const uint32_t c = look.Colour(1 + i % 4);
        const TFlashShape* ray =
            stage.Shape(TPath().Polygon({{0, -r * 0.06}, {r, 0}, {0, r * 0.06}}),
                        TFill::Linear({Lighter(c, 0.6), c}, 0, {255, 60}));
        // Rays fall into four waves by i % 4, delayed by 0, 0.08, 0.16 and 0.24 of the loop. The
        // colour uses the same remainder, so each wave has one colour.
        const double angle = 360.0 * i / rays, off = (i % 4) * 0.08;
        actors.push_back({ray, [=](int f) {
                              const double t = Phase(f, frames, -off);
                              // The product of two ramps: the first finishes growing at t = 0.4,
                              // the second starts to draw back at 0.6, and the ray holds between
                              // them. The min and max keep the arguments of Ease within 0..1; at t
                              // = 0.8 they are 1 and 0.5.
                              const double out = Ease(std::min(t / 0.4, 1.0)) *
                                                 (1 - Ease(std::max((t - 0.6) / 0.4, 0.0)));
                              TPose p;
                              p.X = cx;
                              p.Y = cy;
                              p.ScaleX = 0.1 + 0.9 * out;
                              p.Rotation = angle + 30 * t;
                              p.Alpha = 0.3 + 0.7 * out;
                              return p;
                          }});
    }
    stage.Animate(actors, 10);
    std::vector<TActor> rings;
    for (int k = 0; k < 3; ++k) {
        const TFlashShape* ring =
            stage.Shape(TPath().Ellipse(0, 0, r, r).Ellipse(0, 0, r - 4, r - 4),
                        TFill::Solid(look.Colour(3 + k % 2), 220));
        rings.push_back({ring, [=](int f) {
                             // The rings sit a third of a loop apart. Alpha reaches 0 as the scale
                             // reaches 1, so the jump back to the centre is not seen.
                             const double t = Phase(f, frames, k / 3.0);
                             TPose p;
                             p.X = cx;
                             p.Y = cy;
                             p.ScaleX = p.ScaleY = t;
                             p.Alpha = 1 - t;
                             return p;
                         }});
    }
    stage.Animate(rings, 60);
    stage.Still(
        stage.Circle(cx, cy, r * 0.16, TFill::Radial({0xFFFFFF, look.Colour(4), look.Colour(2)})),
        70);
}

// Depth does the work here: the outer glow and glass lie at 1 and 2, the arcs start at 10, the
// core at 30 hides their common root, and the highlight at 31 lies over everything like a
// reflection.
void BuildPlasma(TStage& stage, const TLook& look) {
    // A glass ball with a glowing core; electric arcs crawl from the core to the glass.
    const double w = stage.Width(), h = stage.Height();
    const int frames = stage.Frames();
    const double cx = w / 2, cy = h / 2, r = std::min(w, h) * 0.4;
    stage.Still(stage.Circle(cx, cy, r * 1.2, TFill::Glow(look.Colour(2), 120)), 1);
    stage.Still(stage.Circle(cx, cy, r,
                             TFill::Radial({look.Colour(0), look.Colour(0), look.Colour(1)},
                                           {200, 200, 230})),
                2);
    TRandom rnd = look.Random(303);
    std::vector<TActor> arcs;
    for (int i = 0; i < 8; ++i) {
        const double a = kTau * i / 8;
        const TFlashShape* arc =
            stage.Shape(Bolt(rnd, 0, 0, r * 0.95, 0, 7, r * 0.08, 2.2),
                        TFill::Linear({0xFFFFFF, look.Colour(3)}, 0, {255, 200}));
        const double off = rnd.Range(0, 1), spin = rnd.Range(-120, 120);
        arcs.push_back({arc, [=](int f) {
                            const double t = Phase(f, frames, off);
                            TPose p;
                            p.X = cx;
                            p.Y = cy;
                            // The eight arcs start 45 degrees apart; a is in radians and Rotation
                            // in degrees, hence the conversion. The spin is multiplied by a sine,
                            // so each arc swings out and returns to its start within the loop,
                            // whatever the random spin is.
                            p.Rotation = a * 180 / kPi + spin * std::sin(kTau * t);
                            p.Alpha = 0.4 + 0.6 * std::abs(std::sin(kTau * t * 3));
                            // The length scale runs from 0.7 to 1, so the tip moves between 0.665
                            // and 0.95 of the radius and stays inside the glass.
                            p.ScaleX = 0.85 + 0.15 * std::sin(kTau * t * 2);
                            return p;
                        }});
    }
    stage.Animate(arcs, 10);
    stage.Animate(
        {{stage.Circle(0, 0, r * 0.22, TFill::Radial({0xFFFFFF, look.Colour(3), look.Colour(2)})),
          [=](int f) {
              TPose p;
              p.X = cx;
              p.Y = cy;
              p.ScaleX = p.ScaleY = 0.9 + 0.15 * std::sin(kTau * Phase(f * 3, frames));
              return p;
          }}},
        30);
    stage.Still(stage.Shape(TPath().Ellipse(cx - r * 0.35, cy - r * 0.45, r * 0.3, r * 0.16),
                            TFill::Solid(0xFFFFFF, 70)),
                31);
}

// The beams are drawn along the x axis from the origin and then turned about their emitters on the
// bottom edge. The emitters start at depth 30, in front of the beams, and hide their roots.
void BuildLaser(TStage& stage, const TLook& look) {
    // Emitters at the bottom send thin beams that sweep across; where two cross, a glint.
    const double w = stage.Width(), h = stage.Height();
    const int frames = stage.Frames();
    const int count = 3 + look.Variant;
    std::vector<TActor> beams;
    for (int i = 0; i < count; ++i) {
        const uint32_t c = look.Colour(2 + i % 3);
        // The diagonal is the longest distance inside the stage, so a beam of this length can
        // reach the border at any angle.
        const double len = std::hypot(w, h);
        const TFlashShape* beam = stage.Layers(
            {{TPath().Rect(0, -4, len, 8), TFill::Linear({c, c}, 0, {140, 0})},
             {TPath().Rect(0, -1, len, 2), TFill::Linear({0xFFFFFF, c}, 0, {255, 0})}});
        // An angle of -90 points straight up, as y grows downwards. The beams fan out by 15
        // degrees around it: three of them have bases of -105, -90 and -75, and each sweeps 35
        // degrees to either side.
        const double x = w * (i + 0.5) / count, base = -90 + (i - (count - 1) / 2.0) * 15;
        beams.push_back({beam, [=](int f) {
                             TPose p;
                             p.X = x;
                             p.Y = h;
                             p.Rotation = base + 35 * std::sin(kTau * Phase(f, frames, i * 0.23));
                             return p;
                         }});
    }
    stage.Animate(beams, 10);
    std::vector<TActor> heads;
    for (int i = 0; i < count; ++i) {
        heads.push_back({stage.Layers({{TPath().Ellipse(0, 0, 14, 14), TFill::Glow(look.Colour(3))},
                                       {TPath().Rect(-8, -4, 16, 8), TFill::Solid(0x333333)}}),
                         [=](int) {
                             TPose p;
                             p.X = w * (i + 0.5) / count;
                             p.Y = h - 4;
                             return p;
                         }});
    }
    stage.Animate(heads, 30);
}

// The sky flash and the bolts are built in stage coordinates, so their poses switch only the
// alpha. Clouds start at depth 20 and are drawn over the bolts.
void BuildLightning(TStage& stage, const TLook& look) {
    // Dark clouds; bolts strike in turn with a flash of the sky.
    const double w = stage.Width(), h = stage.Height();
    const int frames = stage.Frames();
    TRandom rnd = look.Random(304);
    const TFlashShape* flash =
        stage.Rect(0, 0, w, h, TFill::Radial({0xFFFFFF, look.Colour(3)}, {150, 0}));
    std::vector<TActor> actors;
    for (int i = 0; i < 3; ++i) {
        const double x1 = w * rnd.Range(0.2, 0.8), x2 = x1 + w * rnd.Range(-0.25, 0.25);
        const TFlashShape* bolt = stage.Layers(
            {{Bolt(rnd, x1, h * 0.2, x2, h * 0.95, 9, w * 0.05, 6),
              TFill::Solid(look.Colour(3), 120)},
             {Bolt(rnd, x1, h * 0.2, x2, h * 0.95, 9, w * 0.04, 2), TFill::Solid(0xFFFFFF)}});
        // One strike falls on the thumbnail's moment (0.45 of the loop).
        const double at = i / 3.0 + 0.06;
        // The time since the strike is counted in frames, not as a fraction, so a strike lasts
        // five frames whatever the loop's length. Frames 0, 1, 2 and 4 are lit and 3 is dark,
        // which gives the flicker. The sky and the bolt share this test and so stay in step.
        auto shown = [=](int f) {
            const double t = (Phase(f, frames) - at) * frames;
            return t >= 0 && t < 5 && static_cast<int>(t) != 3;
        };
        actors.push_back({flash, [=](int f) {
                              TPose p;
                              p.Alpha = shown(f) ? 0.8 : 0;
                              return p;
                          }});
        actors.push_back({bolt, [=](int f) {
                              TPose p;
                              p.Alpha = shown(f) ? 1 : 0;
                              return p;
                          }});
    }
    stage.Animate(actors, 2);
    std::vector<TActor> clouds;
    for (int i = 0; i < 4; ++i) {
        const double s = w * rnd.Range(0.2, 0.3), x = w * (i + 0.5) / 4;
        const TFill fill = TFill::Linear({0x5C677D, 0x33415C}, 90);
        const TFlashShape* cloud =
            stage.Layers({{TPath().Ellipse(0, 0, s, s * 0.35), fill},
                          {TPath().Ellipse(s * 0.3, -s * 0.2, s * 0.5, s * 0.35), fill}});
        clouds.push_back({cloud, [=](int f) {
                              TPose p;
                              // The clouds drift 10 units to either side, each a quarter of a loop
                              // apart from the next, so they do not slide as one block.
                              p.X = x + 10 * std::sin(kTau * Phase(f, frames, i * 0.25));
                              p.Y = h * 0.16;
                              return p;
                          }});
    }
    stage.Animate(clouds, 20);
}

}  // namespace brv::gen
