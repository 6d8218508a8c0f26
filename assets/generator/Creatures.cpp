// Figures with a loop of motion: koi circling in a pond, sheep grazing, traffic in the city, a
// hot-air balloon rising, a log cabin in the woods with smoke from its chimney, footprints.
#include <cmath>
#include <numbers>

#include "Families.h"

namespace brv::gen {
namespace {

// One full turn in radians. Multiplied by a phase that runs from 0 to 1 it gives an angle whose
// sine and cosine end where they began, so the motions built on it close without a jump when the
// loop restarts.
constexpr double kTau = 2 * std::numbers::pi;

}  // namespace

// Water, fish, pads and rim go to the stage with the numbers 1, 10, 50 and 60, back to front, so
// the koi pass beneath the lily pads and the rim covers the edge of everything. Keep the fish
// below 50 if numbers are changed.
void BuildKoi(TStage& stage, const TLook& look) {
    // A round pond seen from above: lily pads, and red-and-white koi swimming in circles with
    // their tails beating, ripples spreading.
    const double w = stage.Width(), h = stage.Height();
    const int frames = stage.Frames();
    const double cx = w / 2, cy = h / 2;
    stage.Still(stage.Shape(TPath().Ellipse(cx, cy, w * 0.48, h * 0.46),
                            TFill::Radial({look.Colour(2), look.Colour(1), look.Colour(0)})),
                1);
    TRandom rnd = look.Random(701);
    std::vector<std::pair<TPath, TFill>> pads;
    for (int i = 0; i < 4; ++i) {
        // Four pads sit a quarter turn apart on an ellipse, turned by 0.5 radians so that none
        // lies straight on an axis.
        const double a = kTau * i / 4 + 0.5, px = cx + w * 0.34 * std::cos(a),
                     py = cy + h * 0.3 * std::sin(a), r = h * 0.09;
        // The outline starts at the centre, goes out to the right edge and round by way of bottom,
        // left and top, then stops at 0.3 r right of the top. Closing back to the centre leaves
        // the wedge at the upper right open, which is the notch of the leaf.
        pads.emplace_back(TPath()
                              .MoveTo(px, py)
                              .LineTo(px + r, py - r * 0.2)
                              .CurveTo(px + r, py + r, px, py + r)
                              .CurveTo(px - r, py + r, px - r, py)
                              .CurveTo(px - r, py - r, px, py - r)
                              .LineTo(px + r * 0.3, py - r * 0.95)
                              .Close(),
                          TFill::Radial({0x74C69D, 0x2D6A4F}));
    }
    // The flower uses the same angle, 0.5, as the pad with i = 0, so it sits on that pad's centre.
    // It is appended last to lie over the leaves; change the pad's angle or distance and this line
    // must follow.
    pads.emplace_back(TPath().Ellipse(cx + w * 0.34 * std::cos(0.5), cy + h * 0.3 * std::sin(0.5),
                                      h * 0.04, h * 0.04),
                      TFill::Radial({0xFFFFFF, 0xFF8FAB}));
    stage.Still(stage.Layers(pads), 50);
    std::vector<TActor> fish;
    for (int i = 0; i < 3; ++i) {
        // Lengths shrink with i: 0.09, 0.075 and 0.06 of the height. All parts of a fish are
        // multiples of s, so this one value scales the whole koi.
        const double s = h * (0.09 - 0.015 * i);
        const uint32_t spot = i == 1 ? 0x1A1A1A : 0xE85D04;
        // The tail's joint is at the origin and its fins reach towards negative x, so turning the
        // shape swings it about the joint and not about its middle.
        const TFlashShape* tail = stage.Shape(TPath()
                                                  .MoveTo(0, 0)
                                                  .CurveTo(-s * 0.6, -s * 0.5, -s * 0.9, -s * 0.5)
                                                  .CurveTo(-s * 0.6, 0, -s * 0.9, s * 0.5)
                                                  .CurveTo(-s * 0.6, s * 0.5, 0, 0),
                                              TFill::Solid(0xFFF1E6, 220));
        // The body points along positive x, nose at 1.2 s and rear at -1.2 s. The heading worked
        // out for the swimming circle depends on this direction.
        const TFlashShape* body = stage.Layers(
            {{TPath()
                  .MoveTo(-s * 1.2, 0)
                  .CurveTo(-s * 0.2, -s * 0.55, s * 1.2, 0)
                  .CurveTo(-s * 0.2, s * 0.55, -s * 1.2, 0),
              TFill::Radial({0xFFFFFF, 0xFFF1E6})},
             {TPath().Ellipse(s * 0.2, 0, s * 0.4, s * 0.25), TFill::Solid(spot)},
             {TPath().Ellipse(-s * 0.5, 0.05 * s, s * 0.25, s * 0.16), TFill::Solid(0xE85D04)},
             {TPath().Polygon({{s * 0.1, -s * 0.3}, {-s * 0.3, -s * 0.7}, {-s * 0.3, -s * 0.25}}),
              TFill::Solid(0xFFF1E6, 200)},
             {TPath().Polygon({{s * 0.1, s * 0.3}, {-s * 0.3, s * 0.7}, {-s * 0.3, s * 0.25}}),
              TFill::Solid(0xFFF1E6, 200)}});
        // The tail comes before the body so that the body covers the joint, placed at -1.1 s, just
        // inside the rear end at -1.2 s. The beat has its own 12-frame loop, apart from the lap
        // round the pond; the clip length and the 12 given to Phase must stay equal.
        const TFlashSprite* koi = stage.Clip({{tail,
                                               [=](int f) {
                                                   TPose p;
                                                   p.X = -s * 1.1;
                                                   p.Rotation = 25 * std::sin(kTau * Phase(f, 12));
                                                   return p;
                                               }},
                                              {body, nullptr}},
                                             12);
        // The circles grow with i, 0.18, 0.26 and 0.34 of the shorter side, and the middle fish
        // swims the other way. The random start is drawn once here and captured by value; drawn
        // inside the pose function it would give a new place at every call.
        const double radius = std::min(w, h) * (0.18 + 0.08 * i), dir = i % 2 ? -1 : 1,
                     off = rnd.Range(0, 1);
        fish.push_back({koi, [=](int f) {
                            const double a = dir * kTau * Phase(f, frames, off);
                            TPose p;
                            p.X = cx + radius * 1.2 * std::cos(a);
                            p.Y = cy + radius * std::sin(a);
                            // The heading is at right angles to the radius, on the side the fish
                            // is moving to. At a = 0 the fish is at the right of the pond: with
                            // dir = 1 it turns to 90 degrees and heads down the stage, with dir =
                            // -1 to -90 degrees and heads up.
                            p.Rotation = a * 180 / std::numbers::pi + 90 * dir;
                            return p;
                        }});
    }
    stage.Animate(fish, 10);
    // Both ellipses belong to one path so that the inner one cuts a hole and leaves a ring. Drawn
    // as two shapes they would cover the pond.
    stage.Still(
        stage.Shape(TPath().Ellipse(cx, cy, w * 0.48, h * 0.46).Ellipse(cx, cy, w * 0.45, h * 0.43),
                    TFill::Linear({0x8D99AE, 0x495057}, 90)),
        60);
}

// Each sheep is two actors, a body that holds still and a head that moves, and both take their
// place from the same x, y and s. Since the parts are measured from the middle of the body, moving
// or resizing a sheep means changing only those three values.
void BuildSheep(TStage& stage, const TLook& look) {
    const double w = stage.Width(), h = stage.Height();
    const int frames = stage.Frames();
    // The sky runs down to 0.6 of the height, lower than any point of the hill's upper edge, which
    // stays between 0.45 and 0.58. The overlap leaves no bare strip between them.
    stage.Still(stage.Rect(0, 0, w, h * 0.6, TFill::Linear({0x90E0EF, 0xE0F7FA}, 90)), 1);
    stage.Still(stage.Shape(TPath()
                                .MoveTo(0, h)
                                .LineTo(0, h * 0.55)
                                .CurveTo(w * 0.5, h * 0.45, w, h * 0.58)
                                .LineTo(w, h)
                                .Close(),
                            TFill::Linear({look.Colour(2), look.Colour(1)}, 90)),
                2);
    // Builds a body around its own middle, with s as the unit. Legs go in first so that the wool
    // hides their tops. The capture by reference is fine because the function is called only
    // within this builder, while stage is alive.
    auto sheep = [&](double s) {
        std::vector<std::pair<TPath, TFill>> parts;
        for (int leg = 0; leg < 4; ++leg) {
            parts.emplace_back(TPath().Rect(-s * 0.6 + leg * s * 0.38, s * 0.2, s * 0.1, s * 0.5),
                               TFill::Solid(0x2B2B2B));
        }
        const TFill wool = TFill::Radial({0xFFFFFF, 0xE9ECEF, 0xCED4DA});
        // Six overlapping tufts run from -0.55 s to 0.55 s in steps of 0.22 s, with every second
        // one raised by 0.15 s to make the back bumpy.
        for (int k = 0; k < 6; ++k) {
            parts.emplace_back(TPath().Ellipse(-s * 0.55 + k * s * 0.22, (k % 2 ? -s * 0.15 : 0),
                                               s * 0.32, s * 0.32),
                               wool);
        }
        parts.emplace_back(TPath().Ellipse(-s * 0.1, 0, s * 0.7, s * 0.35), wool);
        return stage.Layers(parts);
    };
    // One head in fixed units serves both sheep and is fitted to each by the scale in its pose.
    const TFlashShape* head =
        stage.Layers({{TPath().Ellipse(0, 0, 10, 13), TFill::Solid(0x2B2B2B)},
                      {TPath().Ellipse(-9, -7, 6, 3), TFill::Solid(0x2B2B2B)},
                      {TPath().Ellipse(4, -3, 2, 2), TFill::Solid(0xFFFFFF)}});
    std::vector<TActor> flock;
    for (int i = 0; i < 2; ++i) {
        // The second sheep is smaller, further right and higher on the stage, which makes it look
        // further away: sizes 0.2 and 0.14 of the height, at heights 0.68 and 0.6.
        const double s = h * (0.2 - 0.06 * i), x = w * (0.35 + 0.35 * i), y = h * (0.68 - 0.08 * i);
        // The body never moves, but it is an actor and not a still so that it stands in the list
        // just before its own head.
        flock.push_back({sheep(s), [=](int) {
                             TPose p;
                             p.X = x;
                             p.Y = y;
                             return p;
                         }});
        flock.push_back(
            {head, [=](int f) {
                 // Head down to graze, up to look around.
                 const double t = Phase(f, frames, i * 0.5);
                 TPose p;
                 p.X = x + s * 0.75;
                 // Doubling the sine and clamping it turns a wave into two rests. For half the
                 // loop the sine is negative and the head stays up at 0.05 s; from t = 1/12 to
                 // 5/12 it is at least 0.5, so the clamp gives 1 and the head stays down. Ease
                 // shapes only the short moves between.
                 p.Y = y + s * (0.05 + 0.35 * Ease(std::clamp(std::sin(kTau * t) * 2, 0.0, 1.0)));
                 // The head is drawn with a half-width of 10, so dividing by 30 makes it a third
                 // of s. For s = 60 the scale is 2 and the half-width 20.
                 p.ScaleX = p.ScaleY = s / 30;
                 return p;
             }});
    }
    stage.Animate(flock, 10);
}

// A vehicle has two nested motions: a short clip turns the wheels, and the outer pose carries that
// clip across the stage once per loop. The name chooses between a single bus and several cars,
// which share everything but the body.
void BuildTraffic(TStage& stage, const TLook& look) {
    // A street in front of the city: cars and a bus drive both ways with turning wheels.
    const double w = stage.Width(), h = stage.Height();
    const int frames = stage.Frames();
    TRandom rnd = look.Random(702);
    stage.Still(
        stage.Rect(0, 0, w, h,
                   TFill::Linear({Lighter(look.Colour(2), 0.5), Lighter(look.Colour(3), 0.6)}, 90)),
        1);
    std::vector<std::pair<TPath, TFill>> towers;
    for (double x = 0; x < w; x += w * 0.1) {
        // The towers stand on the line at 0.62 of the height, so a taller one starts higher up. At
        // 0.09 of the width in steps of 0.1 they leave narrow gaps of sky.
        const double bh = h * rnd.Range(0.25, 0.5);
        towers.emplace_back(TPath().Rect(x, h * 0.62 - bh, w * 0.09, bh),
                            TFill::Solid(Lighter(look.Colour(1), 0.35)));
    }
    stage.Still(stage.Layers(towers), 2);
    // The pavement strip, from 0.6 to 0.63, comes after the road and covers both its upper edge
    // and the feet of the towers.
    stage.Still(stage.Layers({{TPath().Rect(0, h * 0.62, w, h * 0.38), TFill::Solid(0x495057)},
                              {TPath().Rect(0, h * 0.6, w, h * 0.03), TFill::Solid(0xADB5BD)}}),
                3);
    std::vector<std::pair<TPath, TFill>> marks;
    for (double x = 0; x < w; x += w / 6) {
        // Each dash is half as long as the step, so dashes and gaps are equal. The line at 0.79
        // lies between the two lanes, whose wheels run at 0.74 and 0.9.
        marks.emplace_back(TPath().Rect(x, h * 0.79, w / 12, 3), TFill::Solid(0xFFFFFF));
    }
    stage.Still(stage.Layers(marks), 4);
    // The light bar across the wheel is what makes it seen to turn; a plain disc would look still.
    // It is centred on the origin so that it spins about its axle.
    const TFlashShape* wheel =
        stage.Layers({{TPath().Ellipse(0, 0, 7, 7), TFill::Solid(0x212529)},
                      {TPath().Rect(-1, -5, 2, 10), TFill::Solid(0xCED4DA)}});
    const bool bus = NameHas(look, "bus");
    const int count = bus ? 1 : 2 + look.Variant;
    std::vector<TActor> cars;
    for (int i = 0; i < count; ++i) {
        // The body is drawn upwards from y = 0, which is also the height of the axles, so half of
        // each wheel shows below it.
        const double len = bus ? w * 0.45 : w * 0.18, tall = bus ? h * 0.24 : h * 0.1;
        const uint32_t c = bus ? 0xFFC300 : look.Colour(1 + i % 4);
        std::vector<std::pair<TPath, TFill>> body;
        if (bus) {
            body.emplace_back(TPath().RoundRect(-len / 2, -tall, len, tall, 8),
                              TFill::Linear({Lighter(c, 0.2), c}, 90));
            for (int k = 0; k < 5; ++k) {
                body.emplace_back(
                    TPath().Rect(-len / 2 + 8 + k * len / 5.5, -tall * 0.85, len / 7, tall * 0.4),
                    TFill::Solid(0xCFE8FF));
            }
        } else {
            body.emplace_back(TPath().RoundRect(-len / 2, -tall * 0.6, len, tall * 0.6, 6),
                              TFill::Linear({Lighter(c, 0.2), c}, 90));
            body.emplace_back(TPath().Polygon({{-len * 0.3, -tall * 0.6},
                                               {-len * 0.18, -tall * 1.1},
                                               {len * 0.2, -tall * 1.1},
                                               {len * 0.32, -tall * 0.6}}),
                              TFill::Solid(Darker(c, 0.1)));
            body.emplace_back(TPath().Polygon({{-len * 0.24, -tall * 0.64},
                                               {-len * 0.15, -tall},
                                               {len * 0.17, -tall},
                                               {len * 0.26, -tall * 0.64}}),
                              TFill::Solid(0xCFE8FF));
        }
        const TFlashShape* shell = stage.Layers(body);
        // The wheels follow the shell in the list to lie over it. One turn takes the clip's 8
        // frames, and the same 8 is given to Phase, so a wheel ends its loop where it began.
        const TFlashSprite* car = stage.Clip({{shell, nullptr},
                                              {wheel,
                                               [=](int f) {
                                                   TPose p;
                                                   p.X = -len * 0.32;
                                                   p.Rotation = 360.0 * Phase(f, 8);
                                                   return p;
                                               }},
                                              {wheel,
                                               [=](int f) {
                                                   TPose p;
                                                   p.X = len * 0.32;
                                                   p.Rotation = 360.0 * Phase(f, 8);
                                                   return p;
                                               }}},
                                             8);
        const int dir = i % 2 ? -1 : 1;
        // Vehicles going right use the lower lane and those going left the upper one. The offsets
        // space them evenly, 0, 1/3 and 2/3 for three cars; without the cast the integer division
        // would give 0 for all, since i is less than count.
        const double y = h * (dir > 0 ? 0.9 : 0.74), off = i / static_cast<double>(count);
        cars.push_back({car, [=](int f) {
                            const double t = Phase(f, frames, off);
                            TPose p;
                            // The path starts and ends a full length outside the stage. The body
                            // reaches only half a length from its middle, so the jump back to the
                            // start is out of sight. With w = 500 and len = 90 a car runs from -90
                            // to 590, or the reverse.
                            p.X = dir > 0 ? -len + (w + 2 * len) * t : w + len - (w + 2 * len) * t;
                            p.Y = y;
                            // A negative scale mirrors the whole clip, wheels included, so cars
                            // going left also have their wheels turning the other way, with no
                            // second clip needed.
                            p.ScaleX = dir;
                            return p;
                        }});
    }
    stage.Animate(cars, 10);
}

// The balloon and its flame are separate actors, so the flame can flare while the rest keeps its
// size, and both follow one shared path. The clouds get the number 20 against the balloon's 10 and
// drift in front of it. This builder adds no backdrop of its own.
void BuildBalloon(TStage& stage, const TLook& look) {
    const double w = stage.Width(), h = stage.Height();
    const int frames = stage.Frames();
    const double s = std::min(w, h) * 0.3;
    std::vector<std::pair<TPath, TFill>> parts;
    const uint32_t a = look.Colour(1), b = look.Colour(3);
    parts.emplace_back(TPath()
                           .MoveTo(0, s * 1.1)
                           .CurveTo(-s * 1.1, s * 0.3, -s, -s * 0.4)
                           .CurveTo(-s * 0.8, -s * 1.2, 0, -s * 1.2)
                           .CurveTo(s * 0.8, -s * 1.2, s, -s * 0.4)
                           .CurveTo(s * 1.1, s * 0.3, 0, s * 1.1),
                       TFill::Radial({Lighter(b, 0.4), b, Darker(b, 0.2)}));
    // The two stripes are mirror images, with k turning the sign of each x. Both start and end at
    // the mouth of the envelope, at 1.1 s.
    for (int k = -1; k <= 1; k += 2) {
        parts.emplace_back(TPath()
                               .MoveTo(0, s * 1.1)
                               .CurveTo(k * s * 0.75, s * 0.2, k * s * 0.55, -s * 1.05)
                               .CurveTo(k * s * 0.3, -s * 0.2, 0, s * 1.1),
                           TFill::Linear({Lighter(a, 0.2), a}, 0));
    }
    parts.emplace_back(TPath().Rect(-s * 0.18, s * 1.08, s * 0.36, s * 0.06),
                       TFill::Solid(0x6D4C41));
    parts.emplace_back(TPath().Polygon({{-s * 0.17, s * 1.12},
                                        {-s * 0.12, s * 1.45},
                                        {-s * 0.1, s * 1.45},
                                        {-s * 0.14, s * 1.12}}),
                       TFill::Solid(0x6D4C41));
    parts.emplace_back(TPath().Polygon({{s * 0.17, s * 1.12},
                                        {s * 0.12, s * 1.45},
                                        {s * 0.1, s * 1.45},
                                        {s * 0.14, s * 1.12}}),
                       TFill::Solid(0x6D4C41));
    parts.emplace_back(TPath().RoundRect(-s * 0.17, s * 1.45, s * 0.34, s * 0.25, 3),
                       TFill::Linear({0xA1887F, 0x6D4C41}, 90));
    const TFlashShape* balloon = stage.Layers(parts);
    // The flame is drawn around its own origin so that scaling it makes it flare in place. Its
    // last colour has an alpha of 0, so it fades out at one end.
    const TFlashShape* burner =
        stage.Layers({{TPath().Ellipse(0, 0, s * 0.2, s * 0.2), TFill::Glow(0xFFD166, 220)},
                      {TeardropPath(s * 0.3, s * 0.07),
                       TFill::Linear({0xFFFFFF, 0xFFBA08, 0xE85D04}, 270, {255, 230, 0})}});
    // The height swings twice for each swing to the side, which draws a flat figure of eight
    // around the middle of the stage. Both are whole numbers of waves, so the balloon is back at
    // its start when the loop closes. The tilt follows the cosine, so it is strongest where the
    // sideways motion is fastest.
    TPoseAt ride = [=](int f) {
        const double t = kTau * Phase(f, frames);
        TPose p;
        p.X = w / 2 + w * 0.06 * std::sin(t);
        p.Y = h * 0.42 + h * 0.08 * std::sin(t * 2);
        p.Rotation = 3 * std::cos(t);
        return p;
    };
    stage.Animate({{balloon, ride},
                   {burner,
                    [=](int f) {
                        // Starting from the balloon's own pose keeps the flame attached to it; 1.1
                        // s moves it down to the mouth. The tilt is cleared so that the flame
                        // stays upright.
                        TPose p = ride(f);
                        p.Y += s * 1.1;
                        p.Rotation = 0;
                        // Multiplying the frame by 4 gives four bursts per loop, which relies on
                        // Phase wrapping beyond frames. In the first half of a burst the scale
                        // goes from 0.6 up to 1.4 at t = 0.25 and back to 0.6; in the second half
                        // it rests at 0.4.
                        const double t = Phase(f * 4, frames);
                        p.ScaleX = p.ScaleY =
                            t < 0.5 ? 0.6 + 0.8 * std::sin(std::numbers::pi * t * 2) : 0.4;
                        return p;
                    }}},
                  10);
    std::vector<TActor> clouds;
    for (int i = 0; i < 2; ++i) {
        const double cs = w * 0.12;
        const TFill fill = TFill::Linear({0xFFFFFF, 0xC9D6E3}, 90, {230, 230});
        clouds.push_back(
            {stage.Layers({{TPath().Ellipse(0, 0, cs, cs * 0.35), fill},
                           {TPath().Ellipse(cs * 0.3, -cs * 0.2, cs * 0.5, cs * 0.35), fill}}),
             [=](int f) {
                 TPose p;
                 // A cloud reaches one cs to the left of its origin and 0.8 cs to the right, so a
                 // margin of 1.5 cs hides it fully at both ends. The two are half a loop apart, so
                 // one is crossing while the other wraps round.
                 p.X = -cs * 1.5 + (w + cs * 3) * Phase(f, frames, i * 0.5);
                 p.Y = h * (0.2 + 0.55 * i);
                 return p;
             }});
    }
    stage.Animate(clouds, 20);
}

// The scene is built from back to front on a common ground line at 0.82 of the height; the cabin
// is measured up from it through top, and the smoke starts from the same values as the chimney.
void BuildCabin(TStage& stage, const TLook& look) {
    const double w = stage.Width(), h = stage.Height();
    const int frames = stage.Frames();
    TRandom rnd = look.Random(703);
    stage.Still(stage.Rect(0, 0, w, h, TFill::Linear({0x1B263B, 0x415A77, 0xE0B1CB}, 90)), 1);
    stage.Still(stage.Circle(w * 0.8, h * 0.2, h * 0.06, TFill::Radial({0xFFFFFF, 0xFFF3C4})), 2);
    const double ground = h * 0.82;
    std::vector<std::pair<TPath, TFill>> pines;
    for (int i = 0; i < 8; ++i) {
        // Each tree keeps to its own eighth of the width, moved by up to 0.6 of that, so the trees
        // are uneven but spread over the whole stage. The position is drawn before the height;
        // swapping or adding draws would change the trees that follow.
        const double x = w * (i + rnd.Range(0, 0.6)) / 8, s = h * rnd.Range(0.35, 0.55);
        pines.emplace_back(
            TPath().Polygon({{x - s * 0.2, ground}, {x, ground - s}, {x + s * 0.2, ground}}),
            TFill::Solid(Darker(look.Colour(1), 0.35)));
    }
    stage.Still(stage.Layers(pines), 3);
    stage.Still(stage.Rect(0, ground, w, h - ground, TFill::Linear({0x2D4A2B, 0x1B2D1A}, 90)), 4);
    // The cabin: logs, a roof, a chimney, warm windows.
    const double cx = w * 0.45, cw = w * 0.36, ch = h * 0.24, top = ground - ch;
    std::vector<std::pair<TPath, TFill>> cabin;
    // Each log is half a unit taller than its share of the wall, so neighbours overlap and no seam
    // shows. A corner radius of half the share rounds the ends.
    for (int k = 0; k < 5; ++k) {
        cabin.emplace_back(
            TPath().RoundRect(cx - cw / 2, top + k * ch / 5, cw, ch / 5 + 0.5, ch / 10),
            TFill::Linear({0xA0683A, 0x6B4226}, 90));
    }
    // The chimney goes in before the roof, which hides its lower end: it reaches down to 0.25 ch
    // above the wall, below the slope at that place, and its top at 0.85 ch stands clear of the
    // ridge at 0.75 ch.
    cabin.emplace_back(TPath().Rect(cx + cw * 0.22, top - ch * 0.85, cw * 0.1, ch * 0.6),
                       TFill::Solid(0x5C4033));
    cabin.emplace_back(
        TPath().Polygon(
            {{cx - cw * 0.62, top + 2}, {cx, top - ch * 0.75}, {cx + cw * 0.62, top + 2}}),
        TFill::Linear({0x6D3B2A, 0x3E2418}, 90));
    cabin.emplace_back(TPath().Rect(cx - cw * 0.08, top + ch * 0.35, cw * 0.16, ch * 0.65),
                       TFill::Solid(0x3E2418));
    for (int side = -1; side <= 1; side += 2) {
        cabin.emplace_back(
            TPath().Rect(cx + side * cw * 0.3 - cw * 0.08, top + ch * 0.3, cw * 0.16, ch * 0.3),
            TFill::Radial({0xFFF3B0, 0xFFB703}));
    }
    stage.Still(stage.Layers(cabin), 10);
    std::vector<TActor> puffs;
    for (int i = 0; i < 6; ++i) {
        puffs.push_back(
            {stage.Circle(0, 0, ch * 0.16, TFill::Radial({0xDEE2E6, 0xDEE2E6}, {200, 0})),
             [=](int f) {
                 // Dividing by 6.0 and not 6 keeps the fraction, so the puffs are spread evenly
                 // over the loop and the smoke is continuous.
                 const double t = Phase(f, frames, i / 6.0);
                 TPose p;
                 // The start, 0.27 cw, is the middle of the chimney, which spans 0.22 to 0.32 cw.
                 // The drift grows with the square of t, so the smoke goes up nearly straight at
                 // first and then bends aside. Move the chimney and this must move too.
                 p.X = cx + cw * 0.27 + w * 0.15 * t * t;
                 p.Y = top - ch * 0.9 - h * 0.45 * t;
                 p.ScaleX = p.ScaleY = 0.5 + 2 * t;
                 // The puff fades in over the first eighth of its life and out over the rest. It
                 // is invisible at both t = 0 and t = 1, which hides the jump from the sky back to
                 // the chimney.
                 p.Alpha = (1 - t) * std::min(1.0, t * 8);
                 return p;
             }});
    }
    stage.Animate(puffs, 20);
}

// Each print stays where it is and only its alpha changes; the walk comes from giving every step a
// later start in the loop.
void BuildFootprints(TStage& stage, const TLook& look) {
    // Footprints appear one after another along a winding path and fade behind.
    const double w = stage.Width(), h = stage.Height();
    const int frames = stage.Frames();
    // The toes are at negative y, so the foot points up the stage. The largest toe is on the left,
    // which makes this a right foot; the left one is the same shape mirrored.
    const TFlashShape* foot =
        stage.Layers({{TPath().Ellipse(0, 4, 6, 9), TFill::Solid(look.Colour(0))},
                      {TPath().Ellipse(-3, -9, 2.2, 2.5), TFill::Solid(look.Colour(0))},
                      {TPath().Ellipse(1, -10.5, 2, 2.4), TFill::Solid(look.Colour(0))},
                      {TPath().Ellipse(4.5, -8.5, 1.8, 2.1), TFill::Solid(look.Colour(0))}});
    const int steps = 10;
    std::vector<TActor> prints;
    for (int i = 0; i < steps; ++i) {
        // Taking the middle of each step keeps t between 0.05 and 0.95, so the walk goes from
        // 0.905 of the height up to 0.095. Odd steps fall 16 units to the right of the path and
        // even ones 16 to the left.
        const double t = (i + 0.5) / steps, side = i % 2 ? 1 : -1;
        const double x = w * (0.5 + 0.25 * std::sin(kTau * t * 0.8)) + side * 16,
                     y = h * (0.95 - 0.9 * t);
        prints.push_back({foot, [=](int f) {
                              // The negative offset delays a step in proportion to its place on
                              // the path: the first appears at 0.04 of the loop, the last at 0.76.
                              // The last ones are still fading when the loop restarts, so this
                              // relies on Phase wrapping.
                              const double since = Phase(f, frames, -t * 0.8);
                              TPose p;
                              p.X = x;
                              p.Y = y;
                              // The sign of side mirrors the shape for left steps, and the 2
                              // doubles its size.
                              p.ScaleX = side * 2;
                              p.ScaleY = 2;
                              p.Rotation = 25 * std::cos(kTau * t * 0.8) * -1;
                              // A print appears at full strength, fades evenly over 0.6 of the
                              // loop and stays hidden for the rest. At since = 0.3 its alpha is
                              // 0.5.
                              p.Alpha = since < 0.6 ? 1 - since / 0.6 : 0;
                              return p;
                          }});
    }
    stage.Animate(prints, 10);
}

}  // namespace brv::gen
