// Space and maps: a turning spiral galaxy, a flying saucer over the night, the turning globe and
// maps with pins and a route.
#include <cmath>
#include <numbers>

#include "Families.h"

namespace brv::gen {
namespace {

// Builds a galaxy, a saucer over a night landscape, a globe and a map as looping scenes on a
// TStage. Backgrounds are placed with Still, and moving parts go to Animate with a function that
// gives the pose for a frame. Those functions depend only on the frame number and on values fixed
// while building, so random choices are made once, before the animation. The random source hands
// out its numbers in sequence, so adding or moving a draw changes what is built after it. Blob
// supplies the irregular land for both the globe and the map.
constexpr double kTau = 2 * std::numbers::pi;

// Land as a rounded blob through `n` points around (x, y).
TPath Blob(TRandom& rnd, double x, double y, double rx, double ry, int n) {
    std::vector<TPoint> pts;
    for (int i = 0; i < n; ++i) {
        // Each point lies at 0.6 to 1.0 of the radii, so the outline is uneven but stays within
        // the ellipse given by rx and ry.
        const double a = kTau * i / n, k = rnd.Range(0.6, 1.0);
        pts.push_back({x + rx * k * std::cos(a), y + ry * k * std::sin(a)});
    }
    TPath path;
    // The points serve as control points, and the curve itself runs through the midpoints between
    // neighbours. Adjoining pieces share their direction there, so the coast has no corners. At
    // least two points are needed.
    const TPoint m0{(pts[0].X + pts[1].X) / 2, (pts[0].Y + pts[1].Y) / 2};
    path.MoveTo(m0.X, m0.Y);
    // Running i up to n, with the indices wrapped, adds the piece round point 0. It ends at the
    // midpoint of points 0 and 1, where the path began, and so closes the outline.
    for (int i = 1; i <= n; ++i) {
        const TPoint c = pts[static_cast<size_t>(i % n)], d = pts[static_cast<size_t>((i + 1) % n)];
        path.CurveTo(c.X, c.Y, (c.X + d.X) / 2, (c.Y + d.Y) / 2);
    }
    return path;
}

}  // namespace

void BuildGalaxy(TStage& stage, const TLook& look) {
    const double w = stage.Width(), h = stage.Height();
    const int frames = stage.Frames();
    const double cx = w / 2, cy = h / 2, r = std::min(w, h) * 0.46;
    TRandom rnd = look.Random(401);
    stage.Still(stage.Circle(cx, cy, r, TFill::Glow(look.Colour(2), 110)), 1);
    // Two spiral arms of stars, as two shapes turning at their own pace.
    for (int arm = 0; arm < 2; ++arm) {
        std::vector<std::pair<TPath, TFill>> stars;
        for (int i = 0; i < 60; ++i) {
            // The second arm starts half a turn from the first. Along an arm the angle winds by
            // about 4.2 radians, some 240 degrees, and the small random part loosens the line.
            const double t = i / 60.0,
                         a = arm * std::numbers::pi + t * 4.2 + rnd.Range(-0.15, 0.15);
            // Stars run from 0.08 * r to nearly the rim, getting smaller on the way: the fixed
            // part of the size falls from 2.6 to about 1.07. Positions are relative to the origin
            // so that the pose turns the arm about the galaxy's centre.
            const double d = r * (0.08 + 0.9 * t) + rnd.Range(-6, 6),
                         s = 2.6 * (1 - 0.6 * t) + rnd.Range(0, 1);
            const uint32_t c = Mix(look.Colour(4), look.Colour(3), t);
            stars.emplace_back(TPath().Ellipse(d * std::cos(a), d * std::sin(a) * 0.8, s, s),
                               TFill::Solid(c, 230));
        }
        stage.Animate({{stage.Layers(stars),
                        [=](int f) {
                            TPose p;
                            p.X = cx;
                            p.Y = cy;
                            p.Rotation = (arm ? 360 : 360) * Phase(f, frames);
                            return p;
                        }}},
                      static_cast<uint16_t>(10 + arm));
    }
    stage.Animate({{stage.Circle(0, 0, r * 0.22, TFill::Glow(Lighter(look.Colour(4), 0.5), 255)),
                    [=](int f) {
                        TPose p;
                        p.X = cx;
                        p.Y = cy;
                        // The core beats twice per loop, between 0.9 and 1.1 of its size.
                        p.ScaleX = p.ScaleY = 1 + 0.1 * std::sin(kTau * Phase(f * 2, frames));
                        return p;
                    }}},
                  20);
}

void BuildUfo(TStage& stage, const TLook& look) {
    const double w = stage.Width(), h = stage.Height();
    const int frames = stage.Frames();
    TRandom rnd = look.Random(402);
    stage.Still(stage.Rect(0, 0, w, h, TFill::Linear({look.Colour(0), look.Colour(1)}, 90)), 1);
    std::vector<std::pair<TPath, TFill>> stars;
    for (int i = 0; i < 40; ++i) {
        const double s = rnd.Range(0.6, 1.6);
        stars.emplace_back(TPath().Ellipse(rnd.Range(0, w), rnd.Range(0, h * 0.7), s, s),
                           TFill::Solid(0xFFFFFF, 200));
    }
    stage.Still(stage.Layers(stars), 2);
    stage.Still(stage.Circle(w * 0.82, h * 0.16, h * 0.07, TFill::Radial({0xFFFDE7, 0xE0E0C0})), 3);
    const double ground = h * 0.85;
    // The hill's control point lies 0.08 * h above the ends, but the curve reaches only half of
    // that, so the crest is 0.04 * h above `ground`.
    stage.Still(stage.Shape(TPath()
                                .MoveTo(0, h)
                                .LineTo(0, ground)
                                .CurveTo(w * 0.5, ground - h * 0.08, w, ground)
                                .LineTo(w, h)
                                .Close(),
                            TFill::Linear({0x1B3A2A, 0x0B1A12}, 90)),
                4);
    // The saucer hovers, its rim lights chase, its beam pulses down to the ground.
    const double s = w * 0.2;
    // The beam is drawn as long as the whole distance from the stage's top to the ground, with its
    // upper end at the origin. The pose then shortens it to fit.
    const TFlashShape* beam = stage.Shape(
        TPath().Polygon({{-s * 0.3, 0}, {s * 0.3, 0}, {s * 0.8, ground}, {-s * 0.8, ground}}),
        TFill::Linear({look.Colour(3), look.Colour(3)}, 90, {160, 30}));
    const TFlashShape* saucer = stage.Layers(
        {{TPath().Ellipse(0, -s * 0.18, s * 0.45, s * 0.35),
          TFill::Radial({0xE0FFFF, look.Colour(3)}, {230, 160})},
         {TPath().Ellipse(0, 0, s, s * 0.26), TFill::Linear({0xD9D9D9, 0x6C757D, 0x343A40}, 90)},
         {TPath().Ellipse(0, s * 0.1, s * 0.5, s * 0.08), TFill::Solid(0x212529)}});
    // Beam, saucer and lights all start from this pose, which keeps them together. The height goes
    // through two waves while x goes through one, making a flat figure of eight. The tilt follows
    // the cosine, so it is strongest where the saucer moves sideways fastest.
    TPoseAt hover = [=](int f) {
        const double a = kTau * Phase(f, frames);
        TPose p;
        p.X = w * 0.45 + w * 0.1 * std::sin(a);
        p.Y = h * 0.35 + h * 0.04 * std::sin(a * 2);
        p.Rotation = 5 * std::cos(a);
        return p;
    };
    stage.Animate({{beam,
                    [=](int f) {
                        TPose p = hover(f);
                        // The saucer's tilt is removed so that the beam falls straight down.
                        p.Rotation = 0;
                        // Scales the beam so that its lower edge stays on the ground: p.Y + ground
                        // * ScaleY is always `ground`. At a height of 0.35 * h the scale is 0.5 /
                        // 0.85, about 0.59.
                        p.ScaleY = (ground - p.Y) / ground;
                        p.Alpha = 0.5 + 0.5 * std::sin(kTau * Phase(f * 3, frames));
                        return p;
                    }},
                   {saucer, hover}},
                  10);
    std::vector<TActor> lights;
    const TFlashShape* light = stage.Circle(0, 0, 3, TFill::Glow(0xFFE066));
    for (int i = 0; i < 5; ++i) {
        lights.push_back({light, [=](int f) {
                              TPose p = hover(f);
                              // Dividing by 2.0 spaces the five lights evenly at -1, -0.5, 0, 0.5
                              // and 1 times 0.8 * s; an integer division would put some on top of
                              // each other.
                              p.X += s * 0.8 * (i - 2) / 2.0;
                              p.Y += 2;
                              p.Rotation = 0;
                              // The integer division holds a light for three frames. Light 0 is
                              // lit first, then 4, then 3, so the chase runs from right to left
                              // and repeats after 15 frames.
                              p.Alpha = (f / 3 + i) % 5 == 0 ? 1 : 0.3;
                              return p;
                          }});
    }
    stage.Animate(lights, 20);
}

void BuildGlobe(TStage& stage, const TLook& look) {
    // The earth turning: continents slide across the face, shrinking towards the rims; clouds
    // drift faster; an atmosphere glows round it and a moon goes by.
    const double w = stage.Width(), h = stage.Height();
    const int frames = stage.Frames();
    const double cx = w / 2, cy = h / 2, r = std::min(w, h) * 0.36;
    stage.Still(stage.Circle(cx, cy, r * 1.25, TFill::Glow(0x74C0FC, 150)), 1);
    TFill ocean = TFill::Radial({0x4DABF7, 0x1864AB, 0x0B2E59});
    // Moves the gradient's centre off the middle, towards the same side as the highlight placed
    // further down.
    ocean.CentreX = 35;
    ocean.CentreY = 35;
    stage.Still(stage.Circle(cx, cy, r, ocean), 2);
    TRandom rnd = look.Random(403);
    std::vector<TActor> lands;
    for (int i = 0; i < 6; ++i) {
        const double ry = r * rnd.Range(0.18, 0.35), rx = ry * rnd.Range(0.7, 1.2);
        // `lat` is a height in pixels, not an angle. It stays within 0.55 * r, which keeps the
        // root below well away from zero. The offsets start the six lands 60 degrees apart.
        const double lat = rnd.Range(-0.55, 0.55) * r, off = i / 6.0;
        const uint32_t green = i % 3 == 2 ? 0xC2A46B : 0x2F9E44;
        // The land is drawn around the origin, so the pose narrows it about its own middle.
        const TFlashShape* land =
            stage.Shape(Blob(rnd, 0, 0, rx, ry, 7), TFill::Radial({Lighter(green, 0.2), green}));
        lands.push_back({land, [=](int f) {
                             // Longitude from -90 to 270 degrees; only the near half shows.
                             const double lon = kTau * Phase(f, frames, off) - std::numbers::pi / 2;
                             // c says how squarely the land faces the viewer: 1 in the middle of
                             // the disc, 0 at the rim, negative behind. `half` is the globe's
                             // relative half-width at this height, for example about 0.84 at 0.55
                             // * r, and narrows both the path and the land.
                             const double c = std::cos(lon),
                                          half =
                                              std::sqrt(std::max(0.0, 1 - (lat / r) * (lat / r)));
                             TPose p;
                             p.X = cx + r * half * std::sin(lon) * 0.92;
                             p.Y = cy + lat;
                             // Foreshortens the land as it nears the rim; the lower limit keeps
                             // the width above zero while it is out of sight.
                             p.ScaleX = std::max(0.05, c) * half;
                             p.ScaleY = half;
                             // The land fades in and out near the rim instead of popping: it is
                             // hidden up to c = 0.05 and fully opaque from c = 1/3.
                             p.Alpha = c > 0.05 ? std::min(1.0, c * 3) : 0;
                             return p;
                         }});
    }
    stage.Animate(lands, 10);
    // Shade and highlight are separate still shapes at depths above the lands, so the light stays
    // put while the continents slide beneath it.
    stage.Still(stage.Shape(TPath().Ellipse(cx, cy, r, r),
                            TFill::Radial({0xFFFFFF, 0x000000, 0x000000}, {0, 0, 110})),
                30);
    stage.Still(stage.Shape(TPath().Ellipse(cx - r * 0.35, cy - r * 0.4, r * 0.3, r * 0.18),
                            TFill::Solid(0xFFFFFF, 60)),
                31);
    if (look.Variant == 1) {
        stage.Animate({{stage.Circle(0, 0, r * 0.14, TFill::Radial({0xFFFFFF, 0xADB5BD, 0x6C757D})),
                        [=](int f) {
                            const double a = kTau * Phase(f, frames);
                            TPose p;
                            p.X = cx + r * 1.3 * std::cos(a);
                            p.Y = cy + r * 0.35 * std::sin(a);
                            // The moon keeps its depth in front of the globe all the way round. On
                            // the upper part of its flat orbit it is dimmed to 0.4 instead, which
                            // suggests that it is on the far side.
                            p.Alpha = std::sin(a) < -0.2 ? 0.4 : 1;
                            return p;
                        }}},
                      40);
    }
}

void BuildMap(TStage& stage, const TLook& look) {
    // A paper map: land on a sea grid, pins dropping in and pulsing, a dashed route drawn between
    // them by a small plane.
    const double w = stage.Width(), h = stage.Height();
    const int frames = stage.Frames();
    TRandom rnd = look.Random(404);
    stage.Still(stage.RoundRect(2, 2, w - 4, h - 4, 8, TFill::Linear({0xE3F2FD, 0xBBDEFB}, 90)), 1);
    std::vector<std::pair<TPath, TFill>> grid;
    for (int i = 1; i < 8; ++i) {
        grid.emplace_back(TPath().Rect(w * i / 8, 4, 1, h - 8), TFill::Solid(0x90CAF9));
    }
    for (int i = 1; i < 5; ++i) {
        grid.emplace_back(TPath().Rect(4, h * i / 5, w - 8, 1), TFill::Solid(0x90CAF9));
    }
    stage.Still(stage.Layers(grid), 2);
    std::vector<std::pair<TPath, TFill>> land;
    const TFill green = TFill::Linear({0xA5D6A7, 0x81C784}, 90);
    if (NameHas(look, "america")) {
        // North America wide at the top, narrowing to Central America, South America below.
        land.emplace_back(TPath()
                              .MoveTo(w * 0.2, h * 0.12)
                              .CurveTo(w * 0.45, h * 0.02, w * 0.62, h * 0.14)
                              .CurveTo(w * 0.62, h * 0.3, w * 0.52, h * 0.38)
                              .CurveTo(w * 0.46, h * 0.46, w * 0.45, h * 0.5)
                              .CurveTo(w * 0.38, h * 0.45, w * 0.3, h * 0.36)
                              .CurveTo(w * 0.15, h * 0.28, w * 0.2, h * 0.12),
                          green);
        land.emplace_back(TPath()
                              .MoveTo(w * 0.47, h * 0.52)
                              .CurveTo(w * 0.62, h * 0.52, w * 0.66, h * 0.64)
                              .CurveTo(w * 0.6, h * 0.8, w * 0.52, h * 0.95)
                              .CurveTo(w * 0.47, h * 0.78, w * 0.44, h * 0.62)
                              .CurveTo(w * 0.43, h * 0.54, w * 0.47, h * 0.52),
                          green);
    } else {
        // Centre x, centre y, x radius and y radius, as fractions of the stage's width and height
        // in turn.
        const double spots[][4] = {{0.2, 0.3, 0.14, 0.18},  {0.28, 0.68, 0.08, 0.17},
                                   {0.5, 0.28, 0.1, 0.12},  {0.52, 0.62, 0.09, 0.17},
                                   {0.72, 0.3, 0.18, 0.16}, {0.82, 0.72, 0.07, 0.08}};
        for (const auto& s : spots) {
            land.emplace_back(Blob(rnd, w * s[0], h * s[1], w * s[2], h * s[3], 8), green);
        }
    }
    stage.Still(stage.Layers(land), 3);
    // Pins at a few places, dropping in one after another.
    const TPoint places[] = {{w * 0.3, h * 0.25}, {w * 0.55, h * 0.6}, {w * 0.72, h * 0.3}};
    // The tip is at the origin, so the pose's position is the spot on the map and the squash on
    // landing leaves the tip there.
    const TFlashShape* pin =
        stage.Layers({{TPath()
                           .MoveTo(0, 0)
                           .CurveTo(-9, -12, -7, -18)
                           .CurveTo(0, -28, 7, -18)
                           .CurveTo(9, -12, 0, 0),
                       TFill::Radial({0xFF8787, 0xE03131})},
                      {TPath().Ellipse(0, -18, 3, 3), TFill::Solid(0xFFFFFF)}});
    std::vector<TActor> pins, dashes;
    for (int i = 0; i < 3; ++i) {
        const TPoint at = places[i];
        pins.push_back({pin, [=](int f) {
                            // The negative offset delays each pin by 0.15 of a loop, just the
                            // length of a drop, so one starts as the one before it lands.
                            const double t = Phase(f, frames, -i * 0.15);
                            const double drop = Ease(std::min(t / 0.15, 1.0));
                            TPose p;
                            p.X = at.X;
                            p.Y = at.Y - 40 * (1 - drop);
                            p.Alpha = drop;
                            // The pin gives on landing, for t from 0.15 to 0.23: the clamped value
                            // carries the sine through half a wave, down to 0.85 of the height at
                            // 0.19 and back. Outside that span the clamp yields 0 or 1, where the
                            // sine is zero.
                            p.ScaleY = 1 - 0.15 * std::sin(std::numbers::pi *
                                                           std::clamp((t - 0.15) / 0.08, 0.0, 1.0));
                            return p;
                        }});
    }
    const TFlashShape* dash = stage.Circle(0, 0, 2, TFill::Solid(0x1864AB));
    for (int k = 0; k < 20; ++k) {
        // The first ten dots join places 0 and 1, the other ten places 1 and 2. More dots would
        // need more places, as b reads the entry after the leg.
        const int leg = k / 10;
        // Adding half a step keeps the dots off the pins: they lie at 0.05 to 0.95 of the leg.
        const double t = (k % 10 + 0.5) / 10;
        const TPoint a = places[leg], b = places[leg + 1];
        const double x = a.X + (b.X - a.X) * t,
                     y = a.Y + (b.Y - a.Y) * t - 30 * std::sin(std::numbers::pi * t);
        // The route appears dot by dot from 0.3 to about 0.59 of the loop. It begins when the last
        // pin starts to fall, and the second leg, from 0.45 on, begins as that pin lands.
        const double shown = 0.3 + 0.3 * (k / 20.0);
        dashes.push_back({dash, [=](int f) {
                              TPose p;
                              p.X = x;
                              p.Y = y;
                              p.Alpha = Phase(f, frames) > shown ? 1 : 0;
                              return p;
                          }});
    }
    stage.Animate(dashes, 10);
    stage.Animate(pins, 40);
}

}  // namespace brv::gen
