// Weather and nature: clouds, water rings, the sea, cherry blossom, flowers that open, sunflowers,
// woods, the rainbow, smoke and fireflies.
#include <cmath>
#include <numbers>

#include "Families.h"

namespace brv::gen {
namespace {

// Draws looping nature scenes, one Build function to a scene. Each reads the stage's size and
// frame count, makes its shapes, then places still ones with Still and passes moving ones to
// Animate as actors, a shape paired with a function from frame to pose. Random numbers are drawn
// while the actors are built and captured by value, so a pose depends on the frame number alone.
// Depth decides what covers what, higher in front, so the depths within one scene have to be
// chosen together. Scenes that use randomness take separate salts, which keeps their sequences
// apart.
constexpr double kTau = 2 * std::numbers::pi;
constexpr double kPi = std::numbers::pi;

// A cloud of puffs, white on top and blue-grey underneath, so it also reads on a white page.
const TFlashShape* Puffs(TStage& stage, double s, uint8_t alpha) {
    const TFill fill = TFill::Linear({0xFFFFFF, 0xF4F7FB, 0xB9C7D8}, 90, {alpha, alpha, alpha});
    // The base and the three lobes together span x from -s to s, and BuildClouds counts on that
    // when it parks clouds outside the box.
    return stage.Layers({{TPath().RoundRect(-s, -s * 0.05, s * 2, s * 0.5, s * 0.25), fill},
                         {TPath().Ellipse(-s * 0.45, -s * 0.05, s * 0.45, s * 0.4), fill},
                         {TPath().Ellipse(s * 0.2, -s * 0.2, s * 0.58, s * 0.52), fill},
                         {TPath().Ellipse(s * 0.7, s * 0.05, s * 0.3, s * 0.28), fill}});
}

// A ring (donut) of radius r and width t.
TPath Ring(double r, double t) {
    // Both ellipses go into one path so that the inner outline cuts the hole, which needs t below
    // r. Ring(100, 12) leaves a band between radii 88 and 100.
    return TPath().Ellipse(0, 0, r, r).Ellipse(0, 0, r - t, r - t);
}

// A flower head of `count` petals of one shape; style 0 round petals, 1 pointed, 2 tulip-like.
const TFlashShape* FlowerHead(TStage& stage, int count, double r, uint32_t petal, uint32_t heart,
                              int style) {
    std::vector<std::pair<TPath, TFill>> parts;
    for (int i = 0; i < count; ++i) {
        const double a = kTau * i / count, c = std::cos(a), s = std::sin(a);
        // Turns a point of a petal lying along +x by the angle a, so one outline serves all
        // directions. With five petals the second one is turned 72 degrees.
        auto at = [&](double x, double y) { return TPoint{x * c - y * s, x * s + y * c}; };
        // This is the offset of the control points, and the curve bulges half as far on each side.
        // A petal is therefore 0.42r across at its widest, or 0.22r in style 1.
        const double width = style == 1 ? r * 0.22 : r * 0.42;
        const TPoint p0 = at(r * 0.15, 0), c1 = at(r * 0.6, width), p1 = at(r, 0),
                     c2 = at(r * 0.6, -width);
        TPath path;
        path.MoveTo(p0.X, p0.Y).CurveTo(c1.X, c1.Y, p1.X, p1.Y).CurveTo(c2.X, c2.Y, p0.X, p0.Y);
        TFill fill = TFill::Radial({Lighter(petal, 0.55), petal, Darker(petal, 0.15)});
        parts.emplace_back(path, fill);
    }
    // Added last because the petals begin at 0.15r and their inner ends have to disappear under a
    // heart of 0.24r. With a count of zero the loop is skipped and the heart is all that is drawn.
    parts.emplace_back(TPath().Ellipse(0, 0, r * 0.24, r * 0.24),
                       TFill::Radial({Lighter(heart, 0.4), heart, Darker(heart, 0.3)}));
    return stage.Layers(parts);
}

// The upper end is at the origin and the stalk runs down to y = len, so a stem and its head can be
// given the same position and the foot is at y + len. The two leaves join at 0.55 and 0.75 of the
// length on opposite sides. They grow with the length, while the stalk stays 5 wide.
const TFlashShape* Stem(TStage& stage, double len, uint32_t green) {
    return stage.Layers(
        {{TPath().RoundRect(-2.5, 0, 5, len, 2.5), TFill::Linear({Lighter(green, 0.2), green}, 0)},
         {TPath()
              .MoveTo(0, len * 0.55)
              .CurveTo(len * 0.25, len * 0.35, len * 0.35, len * 0.45)
              .CurveTo(len * 0.2, len * 0.6, 0, len * 0.55),
          TFill::Linear({green, Lighter(green, 0.3)}, 0)},
         {TPath()
              .MoveTo(0, len * 0.75)
              .CurveTo(-len * 0.25, len * 0.55, -len * 0.32, len * 0.66)
              .CurveTo(-len * 0.2, len * 0.8, 0, len * 0.75),
          TFill::Linear({green, Lighter(green, 0.3)}, 0)}});
}

// A flower that opens, holds and closes again once per loop, swaying on its stem.
void Flower(TStage& stage, const TFlashShape* head, double x, double y, double stemLen,
            uint32_t green, double delay, uint16_t depth) {
    const int frames = stage.Frames();
    // Gives the head's scale. The min and max keep the two ramps apart: the first runs over the
    // opening 30 per cent of the cycle and the second starts at 85 per cent. At t = 0.5 Ease gets
    // 1 and 0, so the flower holds still. The negative offset makes a larger delay open later.
    auto open = [=](int f) {
        const double t = Phase(f, frames, -delay);
        return 0.35 + 0.65 * Ease(std::min(t / 0.3, 1.0)) -
               0.4 * Ease(std::max((t - 0.85) / 0.15, 0.0));
    };
    // In degrees, up to 4 either way. The stem takes half of it, so it leans 2 degrees at most.
    auto sway = [=](int f) { return 4 * std::sin(kTau * Phase(f, frames, delay)); };
    // A flower hands over two actors, the stem and then its head. Callers that plant several
    // therefore raise the depth by two for each flower.
    stage.Animate({{Stem(stage, stemLen, green),
                    [=](int f) {
                        TPose p;
                        p.X = x;
                        p.Y = y;
                        p.Rotation = sway(f) * 0.5;
                        return p;
                    }},
                   {head,
                    [=](int f) {
                        TPose p;
                        p.X = x + stemLen * std::sin(sway(f) * 0.5 * kPi / 180) * -1;
                        p.Y = y;
                        p.ScaleX = p.ScaleY = open(f);
                        p.Rotation = 20 * Phase(f, frames) + sway(f);
                        return p;
                    }}},
                  depth);
}

// A flower head alone, opening, holding and closing once per loop and turning as it goes.
void LoneHead(TStage& stage, const TFlashShape* head, double x, double y, double turn,
              uint16_t depth) {
    const int frames = stage.Frames();
    stage.Animate({{head,
                    [=](int f) {
                        // One phase drives both size and turn, so the head opens during the first
                        // 30 per cent of its turn and begins to close at 85 per cent.
                        const double t = Phase(f, frames);
                        TPose p;
                        p.X = x;
                        p.Y = y;
                        p.ScaleX = p.ScaleY = 0.4 + 0.6 * Ease(std::min(t / 0.3, 1.0)) -
                                              0.3 * Ease(std::max((t - 0.85) / 0.15, 0.0));
                        // `turn` is the whole angle covered in one loop, in degrees, and its sign
                        // sets the direction: 45 has reached 22.5 at half time.
                        p.Rotation = turn * t;
                        return p;
                    }}},
                  depth);
}

// A sunflower head of radius s: two rings of petals round a seeded heart.
const TFlashShape* SunflowerHead(TStage& stage, double s) {
    std::vector<std::pair<TPath, TFill>> head;
    for (int ringI = 0; ringI < 2; ++ringI) {
        const int n = 16;
        for (int k = 0; k < n; ++k) {
            // The second ring is shifted by half a step, 11.25 degrees with 16 petals, so that its
            // shorter petals sit over the gaps of the first.
            const double a = kTau * (k + 0.5 * ringI) / n, c = std::cos(a), sn = std::sin(a);
            auto at = [&](double px, double py) {
                return TPoint{px * c - py * sn, px * sn + py * c};
            };
            const double len = s * (ringI == 0 ? 1.0 : 0.85);
            const TPoint p0 = at(s * 0.3, 0), c1 = at(len * 0.65, s * 0.14), p1 = at(len, 0),
                         c2 = at(len * 0.65, -s * 0.14);
            head.emplace_back(TPath()
                                  .MoveTo(p0.X, p0.Y)
                                  .CurveTo(c1.X, c1.Y, p1.X, p1.Y)
                                  .CurveTo(c2.X, c2.Y, p0.X, p0.Y),
                              TFill::Linear({ringI == 0 ? 0xF9A602u : 0xFFD60Au, 0xFFE66Du}, 0));
        }
    }
    // Has to come after the petals, whose roots at 0.3s it hides with its radius of 0.38s, and
    // before the seeds, which it would otherwise cover.
    head.emplace_back(TPath().Ellipse(0, 0, s * 0.38, s * 0.38),
                      TFill::Radial({0x7F4F24, 0x582F0E, 0x3A1F0A}));
    for (int k = 0; k < 12; ++k) {
        // Each seed turns 2.4 radians, about 137.5 degrees, past the one before, so neighbours in
        // the sequence do not line up. The square root spreads them evenly by area rather than
        // crowding the middle: the distance goes from about 0.06s for k = 0 to 0.29s for k = 11,
        // which keeps them inside the heart.
        const double a = k * 2.4, rr = s * 0.3 * std::sqrt((k + 0.5) / 12);
        head.emplace_back(TPath().Ellipse(rr * std::cos(a), rr * std::sin(a), s * 0.035, s * 0.035),
                          TFill::Solid(0xC68B59));
    }
    return stage.Layers(head);
}

}  // namespace

void BuildClouds(TStage& stage, const TLook& look) {
    const double w = stage.Width(), h = stage.Height();
    const int frames = stage.Frames();
    // The sky and the sun's glow belong to movies with their own ground. Elsewhere the clouds are
    // all there is, and the page shows between them.
    if (look.Row.Ground == TGround::Own) {
        stage.Still(
            stage.Rect(
                0, 0, w, h,
                TFill::Linear({Darker(look.Colour(2), 0.1), Lighter(look.Colour(3), 0.4)}, 90)),
            1);
        stage.Still(stage.Circle(w * 0.8, h * 0.2, h * 0.35, TFill::Glow(0xFFF6D5, 160)), 2);
    }
    TRandom rnd = look.Random(201);
    std::vector<TActor> clouds;
    const int count = 7;
    for (int i = 0; i < count; ++i) {
        // Far clouds small, faint and slow; near ones big and quicker.
        const double near = static_cast<double>(i) / (count - 1);
        // Height and offset are drawn in this order for cloud after cloud. One more draw in the
        // loop would change the clouds that follow.
        const double s = w * (0.16 + 0.14 * near), y = h * rnd.Range(0.3, 0.7);
        const double off = rnd.Range(0, 1);
        // Has to be a whole number, so that a cloud has finished its crossings when the loop
        // restarts. Of the seven clouds the last two, with near at 0.83 and 1, cross twice.
        const int passes = near > 0.7 ? 2 : 1;
        // The opacity tops out at 170 + 85 = 255, the most a uint8_t holds; a larger sum would not
        // fit.
        clouds.push_back({Puffs(stage, s, static_cast<uint8_t>(170 + 85 * near)), [=](int f) {
                              TPose p;
                              // Runs from -2s to w + 2s. A cloud reaches s to either side of its
                              // middle, so it is wholly outside when it jumps back: with w = 200
                              // and s = 40 it goes from -80 to 280, and its near edge is 40 away
                              // from the box at both ends.
                              p.X = -s * 2 + (w + s * 4) * Phase(f * passes, frames, off);
                              p.Y = y + 3 * std::sin(kTau * Phase(f, frames, off));
                              return p;
                          }});
    }
    stage.Animate(clouds, 10);
}

void BuildRipples(TStage& stage, const TLook& look) {
    // Rings spread from where drops fall and fade; as filled bands, so the movie also works as a
    // mask.
    const double w = stage.Width(), h = stage.Height();
    const int frames = stage.Frames();
    const double r = std::min(w, h) * 0.48;
    TRandom rnd = look.Random(202);
    // Variant 0 is a single set of round rings in the middle. Other variants have three smaller
    // sets at random places, flattened to look like water seen at a slant.
    const int centres = look.Variant == 0 ? 1 : 3;
    std::vector<TActor> rings;
    for (int c = 0; c < centres; ++c) {
        // The single centre draws no random numbers. With three, both coordinates stay in the
        // middle half of the box.
        const double cx = centres == 1 ? w / 2 : w * rnd.Range(0.25, 0.75);
        const double cy = centres == 1 ? h / 2 : h * rnd.Range(0.25, 0.75);
        const double reach = centres == 1 ? r : r * 0.6;
        for (int k = 0; k < 4; ++k) {
            const uint32_t colour = look.Colour(1 + k % 2);
            const TFlashShape* ring =
                stage.Shape(Ring(reach, reach * 0.12),
                            TFill::Radial({colour, Lighter(colour, 0.5)}, {150, 240}));
            // The four rings of a centre follow each other a quarter of a loop apart, so one is
            // small while another is nearly spent. The 0.13 keeps the centres from pulsing
            // together.
            const double off = k / 4.0 + c * 0.13;
            // Because `look` is used inside, the lambda keeps its own copy of the whole TLook,
            // palette included. The copy's Row still refers to the same table row, which must
            // therefore outlive the lambda.
            rings.push_back({ring, [=](int f) {
                                 const double t = Phase(f, frames, off);
                                 TPose p;
                                 p.X = cx;
                                 p.Y = cy;
                                 // The square root makes a ring shoot out and then slow down: at t
                                 // = 0.25 the scale is already 0.525, against 0.29 for a straight
                                 // ramp.
                                 p.ScaleX = 0.05 + 0.95 * std::sqrt(t);
                                 p.ScaleY = p.ScaleX * (look.Variant == 0 ? 1 : 0.6);
                                 // Reaches zero just as the ring is at its widest, which hides the
                                 // jump back to the small size.
                                 p.Alpha = 1 - t;
                                 return p;
                             }});
        }
    }
    stage.Animate(rings, 10);
    // The drop beats twice a loop, its scale going between 0.4 and 1. Depth 60 puts it well clear
    // of the rings, which number twelve at most and start at 10.
    stage.Animate({{stage.Circle(0, 0, r * 0.06, TFill::Radial({0xFFFFFF, look.Colour(3)})),
                    [=](int f) {
                        const double a = kTau * Phase(f * 2, frames);
                        TPose p;
                        p.X = w / 2;
                        p.Y = h / 2;
                        p.ScaleX = p.ScaleY = 0.7 + 0.3 * std::cos(a);
                        return p;
                    }}},
                  60);
}

void BuildSea(TStage& stage, const TLook& look) {
    const double w = stage.Width(), h = stage.Height();
    const int frames = stage.Frames();
    TRandom rnd = look.Random(203);
    const double horizon = h * 0.38;
    stage.Still(stage.Rect(0, 0, w, horizon + 2,
                           TFill::Linear({look.Colour(2), Lighter(look.Colour(3), 0.5)}, 90)),
                1);
    stage.Still(stage.Circle(w * 0.3, horizon * 0.55, h * 0.12, TFill::Glow(0xFFFFFF, 220)), 2);
    // Rows of waves, far ones small and slow, near ones large and quick, crossing in turn.
    for (int row = 0; row < 5; ++row) {
        // The rows start at the horizon and divide the water into five equal steps. amp is the
        // real height of a crest, from 4 for the farthest row to 20 for the nearest, because the
        // curve rises half way to a control point placed at twice that.
        const double y = horizon + (h - horizon) * row / 5.0, amp = 4 + row * 4;
        // The share of the dark colour goes from 0 to 0.8, so the nearest row is still not quite
        // the palette's darkest.
        const uint32_t c = Mix(look.Colour(2), look.Colour(0), row / 5.0);
        TPath wave;
        // The band is twice as wide as the stage, with half a width spare at each side, so that
        // sliding it does not bring an end into view.
        wave.MoveTo(-w * 0.5, h).LineTo(-w * 0.5, y);
        const int bumps = 8;
        for (int i = 0; i < bumps; ++i) {
            const double x0 = -w * 0.5 + w * 2 * i / bumps, x1 = -w * 0.5 + w * 2 * (i + 1) / bumps;
            wave.CurveTo((x0 + x1) / 2, y - amp * 2, x1, y);
        }
        wave.LineTo(w * 1.5, h).Close();
        const TFlashShape* band = stage.Layers({{wave, TFill::Linear({Lighter(c, 0.15), c}, 90)}});
        // One step is exactly one bump, and that is what closes the loop: with w = 400 a bump is
        // 100 wide, and after sliding 100 the wave looks as it did at the start. Changing the
        // number of bumps changes both together. Even rows go left and odd rows right.
        const double dir = row % 2 ? 1 : -1, step = w * 2 / bumps;
        stage.Animate({{band,
                        [=](int f) {
                            TPose p;
                            p.X = dir * step * Phase(f, frames);
                            p.Y = 3 * std::sin(kTau * Phase(f, frames, row * 0.2));
                            return p;
                        }}},
                      static_cast<uint16_t>(10 + row));
    }
    // Foam glints and two gulls.
    std::vector<TActor> foam;
    // The ten glints share this one shape and differ by their poses alone.
    const TFlashShape* fleck =
        stage.Shape(TPath().RoundRect(-8, -1.5, 16, 3, 1.5), TFill::Solid(0xFFFFFF, 220));
    for (int i = 0; i < 10; ++i) {
        const double x = rnd.Range(0, w), y = rnd.Range(horizon + 10, h), off = rnd.Range(0, 1);
        foam.push_back({fleck, [=](int f) {
                            TPose p;
                            p.X = x + 10 * std::sin(kTau * Phase(f, frames, off));
                            p.Y = y;
                            // The negative half of the sine is cut to zero, so a glint is hidden
                            // for half of the time and flashes twice a loop.
                            p.Alpha = std::max(0.0, std::sin(kTau * Phase(f * 2, frames, off)));
                            return p;
                        }});
    }
    stage.Animate(foam, 20);
    std::vector<TActor> gulls;
    for (int i = 0; i < 2; ++i) {
        const TFlashShape* gull = stage.Shape(TPath()
                                                  .MoveTo(-10, 0)
                                                  .CurveTo(-5, -6, 0, 0)
                                                  .CurveTo(5, -6, 10, 0)
                                                  .CurveTo(5, -3, 0, 2)
                                                  .CurveTo(-5, -3, -10, 0),
                                              TFill::Solid(0x33415C));
        gulls.push_back({gull, [=](int f) {
                             // The gulls circle half a loop apart, round points at 0.3w and 0.7w.
                             // With a reach of 0.15w their middles stay between 0.15w and 0.45w
                             // and between 0.55w and 0.85w, so the two do not meet.
                             const double a = kTau * Phase(f, frames, i * 0.5);
                             TPose p;
                             p.X = w * (0.3 + 0.4 * i) + w * 0.15 * std::cos(a);
                             p.Y = horizon * (0.4 + 0.2 * i) + 8 * std::sin(a);
                             // Squashing the height between 0.4 and 1 stands for the wing beat.
                             // Eight is a whole number of beats to a circle, so the wings match
                             // where the loop joins.
                             p.ScaleY = 0.7 + 0.3 * std::sin(a * 8);
                             return p;
                         }});
    }
    stage.Animate(gulls, 40);
}

void BuildBlossom(TStage& stage, const TLook& look) {
    // A cherry branch across the top with clusters of blossom; petals let go and drift down.
    const double w = stage.Width(), h = stage.Height();
    const int frames = stage.Frames();
    TRandom rnd = look.Random(204);
    // Drawn in stage coordinates and started at x = -10, so that the cut end stays out of sight to
    // the left while the branch rocks.
    const TFlashShape* branch = stage.Shape(TPath()
                                                .MoveTo(-10, h * 0.3)
                                                .CurveTo(w * 0.4, h * 0.2, w * 0.75, h * 0.45)
                                                .LineTo(w * 0.76, h * 0.48)
                                                .CurveTo(w * 0.4, h * 0.26, -10, h * 0.36)
                                                .Close(),
                                            TFill::Linear({0x5D3A2A, 0x3E2418}, 90));
    stage.Animate({{branch,
                    [=](int f) {
                        TPose p;
                        p.Rotation = 1.5 * std::sin(kTau * Phase(f, frames));
                        return p;
                    }}},
                  2);
    std::vector<TActor> blooms;
    for (int i = 0; i < 9; ++i) {
        // Follows the curve of the branch: the height is 0.33h at t = 0, about 0.31h half way and
        // 0.48h at t = 1, where the branch ends. The last draw then scatters the blooms by up to 8
        // either way. The declarators run in order, so t is known before x and y use it.
        const double t = rnd.Range(0.02, 0.95), x = w * 0.76 * t,
                     y = h * (0.33 - 0.1 * std::sin(kPi * t) + 0.15 * t) + rnd.Range(-8, 8);
        const TFlashShape* head =
            FlowerHead(stage, 5, h * rnd.Range(0.06, 0.09), look.Colour(3), look.Colour(1), 0);
        const double off = rnd.Range(0, 1);
        blooms.push_back({head, [=](int f) {
                              TPose p;
                              p.X = x;
                              p.Y = y + 1.5 * std::sin(kTau * Phase(f, frames, off));
                              p.Rotation = 10 * std::sin(kTau * Phase(f, frames, off));
                              return p;
                          }});
    }
    stage.Animate(blooms, 10);
    // Two petals of the same outline, 12 long and 6 across, that differ in their first colour, so
    // the falling ones are not all alike.
    TMotif petals;
    for (int i = 0; i < 2; ++i) {
        petals.push_back(
            stage.Shape(PetalPath(12, 6),
                        TFill::Linear({look.Colour(2 + i), Lighter(look.Colour(3), 0.5)}, 90)));
    }
    EmitParticles(stage, look, {TFlow::Down, 18, 0.6, 1.3, 26, 0.3, 1, 0.5, 2}, petals, 30, 205);
}

void BuildBloom(TStage& stage, const TLook& look) {
    const double w = stage.Width(), h = stage.Height();
    const int frames = stage.Frames();
    const uint32_t green = 0x3A7D44;
    TRandom rnd = look.Random(206);
    stage.Still(stage.Circle(w / 2, look.Scattered() ? h / 2 : h * 0.4, std::min(w, h) * 0.45,
                             TFill::Glow(look.Colour(3), 90)),
                1);
    // The tests on the name run in a fixed order and each branch returns, so a name holding both
    // "random" and "box" gets this scene. The glow above is shared by all the branches.
    if (NameHas(look, "random")) {
        // Small flowers pop up here and there in many colours, bloom and fade.
        std::vector<TActor> pops;
        for (int i = 0; i < 12; ++i) {
            // Twelve steps of 30 degrees go once round the colour circle, so no two flowers have
            // the same hue shift.
            const uint32_t c = HueShift(look.Colour(2), 30.0 * i);
            const TFlashShape* head =
                FlowerHead(stage, 5 + i % 3, std::min(w, h) * 0.09, c, 0xFFD166, i % 2);
            const double x = w * rnd.Range(0.12, 0.88), y = h * rnd.Range(0.12, 0.88),
                         off = i / 12.0;
            pops.push_back({head, [=](int f) {
                                const double t = Phase(f, frames, off);
                                TPose p;
                                p.X = x;
                                p.Y = y;
                                // Zero at both ends of the phase, so a flower has shrunk to
                                // nothing when its turn snaps from 90 degrees back to 0.
                                p.ScaleX = p.ScaleY = std::sin(kPi * t);
                                p.Rotation = 90 * t;
                                // Tripling and capping the sine keeps a flower solid for most of
                                // its life: it is at full strength from about t = 0.11 to t = 0.89
                                // and fades at the two ends.
                                p.Alpha = std::min(1.0, 3 * std::sin(kPi * t));
                                return p;
                            }});
        }
        stage.Animate(pops, 10);
        return;
    }
    if (NameHas(look, "box")) {
        // A window box with a row of flowers opening one after another.
        const double top = h * 0.7;
        // Depth 50 puts the box in front of the flowers, which use depths from 10 up, so it covers
        // the feet of the stems.
        stage.Still(
            stage.Layers(
                {{TPath().Polygon(
                      {{w * 0.1, top}, {w * 0.9, top}, {w * 0.84, h * 0.92}, {w * 0.16, h * 0.92}}),
                  TFill::Linear({0xA0522D, 0x6B3A1E}, 90)},
                 {TPath().Rect(w * 0.08, top - 6, w * 0.84, 10), TFill::Solid(0x8B4513)}}),
            50);
        for (int i = 0; i < 4; ++i) {
            const uint32_t c = look.Colour(1 + i % 3);
            // The height above the box and the length of the stem use the same sum, so tall and
            // short flowers alike end at the rim. With h = 100 the rim is at 70: flower 0 sits at
            // 40 with a stem of 30, flower 1 at 34 with a stem of 36.
            Flower(stage, FlowerHead(stage, 6 + i, h * 0.1, c, 0xFFD166, i % 3),
                   w * (0.2 + 0.2 * i), top - h * (0.3 + 0.06 * (i % 2)),
                   h * 0.3 + h * 0.06 * (i % 2), green, i * 0.12,
                   static_cast<uint16_t>(10 + 2 * i));
        }
        return;
    }
    if (NameHas(look, "rose")) {
        // A rose: spiralling rings of cupped petals, deep red at the heart.
        std::vector<std::pair<TPath, TFill>> rose;
        // Goes from the largest ring to the smallest because later parts cover earlier ones. The
        // 0.6 radians per ring keep the petals of neighbouring rings from lining up, and the
        // lightening of 0.2k makes the outside palest.
        for (int k = 4; k >= 1; --k) {
            const double r = std::min(w, h) * 0.08 * k;
            for (int i = 0; i < 5; ++i) {
                const double a = kTau * i / 5 + k * 0.6;
                rose.emplace_back(TPath().Ellipse(r * 0.45 * std::cos(a), r * 0.45 * std::sin(a),
                                                  r * 0.62, r * 0.5),
                                  TFill::Radial({Lighter(look.Colour(2), 0.2 * k), look.Colour(1),
                                                 Darker(look.Colour(0), 0.2)}));
            }
        }
        const TFlashShape* head = stage.Layers(rose);
        Flower(stage, head, w / 2, h * 0.42, h * 0.5, green, 0, 10);
        return;
    }
    // A single flower whose petals, shape and count come from its number.
    const int style = look.Variant % 3;
    // Gives 5 to 11 petals. As 3 and 7 share no factor, seven siblings in a row get seven
    // different counts: number 14 gives 5 + 42 % 7 = 5, number 17 gives 5 + 51 % 7 = 7.
    const int petals = 5 + (look.Sibling * 3) % 7;
    if (look.Scattered()) {
        // A head without its stem: an under-layer of petals turned half a petal, turning the
        // other way.
        const double r = std::min(w, h) * 0.32;
        LoneHead(stage,
                 FlowerHead(stage, petals, r, Darker(look.Colour(2), 0.2), look.Colour(4),
                            (style + 1) % 3),
                 w / 2, h / 2, -90 + 180.0 / petals, 10);
        // Drawn at 0.78 of the radius and one depth higher, so the tips of the under-layer show
        // round it. Its turn is positive, 60, 90 or 120 degrees by sibling number, against a
        // negative one below.
        LoneHead(stage, FlowerHead(stage, petals, r * 0.78, look.Colour(2), look.Colour(4), style),
                 w / 2, h / 2, 60 + 30.0 * (look.Sibling % 3), 11);
        return;
    }
    const TFlashShape* head =
        FlowerHead(stage, petals, std::min(w, h) * 0.26, look.Colour(2), look.Colour(4), style);
    // The stem ends at 0.42h + 0.5h = 0.92h, just above the middle of the soft shadow at 0.94h;
    // move one and the other has to follow.
    Flower(stage, head, w / 2, h * 0.42, h * 0.5, green, 0, 10);
    stage.Still(
        stage.Shape(TPath().Ellipse(w / 2, h * 0.94, w * 0.2, h * 0.03), TFill::Glow(0x2B2B2B, 90)),
        2);
    // Two bees or butterflies: a dot circling the flower.
    std::vector<TActor> bugs;
    for (int i = 0; i < 2; ++i) {
        const TFlashShape* bug =
            stage.Layers({{TPath().Ellipse(-4, -3, 4, 3), TFill::Solid(look.Colour(3), 220)},
                          {TPath().Ellipse(4, -3, 4, 3), TFill::Solid(look.Colour(3), 220)},
                          {TPath().Ellipse(0, 0, 1.5, 4), TFill::Solid(0x333333)}});
        bugs.push_back({bug, [=](int f) {
                            const double a = kTau * Phase(f, frames, i * 0.5);
                            TPose p;
                            p.X = w / 2 + w * 0.38 * std::cos(a);
                            // Doubling the angle here but not in X draws a figure of eight across
                            // the flower instead of a plain circle.
                            p.Y = h * 0.4 + h * 0.18 * std::sin(a * 2);
                            // The width stands for the wing beat, between 0.6 and 1. The absolute
                            // value turns ten waves of the sine into twenty beats a lap.
                            p.ScaleX = 0.6 + 0.4 * std::abs(std::sin(a * 10));
                            return p;
                        }});
    }
    stage.Animate(bugs, 30);
}

void BuildSunflower(TStage& stage, const TLook& look) {
    const double w = stage.Width(), h = stage.Height();
    const int frames = stage.Frames();
    const bool water = NameHas(look, "water");
    // Sibling 2 is the one that gets a group of three. The count matters for flowers on stems
    // alone, as the water and scattered scenes return before it is used.
    const int count = look.Sibling == 2 ? 3 : 1;
    if (water) {
        // A sunflower head floating on the pond, rings spreading round it.
        stage.Still(stage.Rect(0, 0, w, h, TFill::Linear({0x90E0EF, 0x0077B6}, 90)), 1);
        std::vector<TActor> rings;
        for (int k = 0; k < 4; ++k) {
            rings.push_back(
                {stage.Shape(Ring(w * 0.48, 3), TFill::Solid(0xFFFFFF, 200)), [=](int f) {
                     // Four rings a quarter of a loop apart, so one sets out as the next is a
                     // quarter of the way through.
                     const double t = Phase(f, frames, k / 4.0);
                     TPose p;
                     p.X = w / 2;
                     p.Y = h * 0.55;
                     p.ScaleX = 0.3 + 0.7 * t;
                     // Flattened to 0.45 of the width so that a round ring seems to lie on the
                     // water. The fade to zero below hides its return to the small size.
                     p.ScaleY = p.ScaleX * 0.45;
                     p.Alpha = 1 - t;
                     return p;
                 }});
        }
        stage.Animate(rings, 2);
        std::vector<std::pair<TPath, TFill>> head;
        const double s = std::min(w, h) * 0.22;
        for (int k = 0; k < 14; ++k) {
            const double a = kTau * k / 14;
            // The ring of petals is squashed to 0.55 of its height but the petals themselves are
            // not turned, which gives a head seen from the side, lying flat on the pond.
            head.emplace_back(TPath().Ellipse(s * 0.7 * std::cos(a), s * 0.7 * 0.55 * std::sin(a),
                                              s * 0.32, s * 0.16),
                              TFill::Solid(0xFFC300));
        }
        head.emplace_back(TPath().Ellipse(0, 0, s * 0.45, s * 0.25),
                          TFill::Radial({0x7F4F24, 0x3A1F0A}));
        stage.Animate({{stage.Layers(head),
                        [=](int f) {
                            TPose p;
                            p.X = w / 2 + 6 * std::sin(kTau * Phase(f, frames));
                            // Bobs twice for each sideways drift. Both are whole numbers of waves
                            // to a loop, so the head is back at its starting place when the loop
                            // ends.
                            p.Y = h * 0.55 + 2 * std::sin(kTau * Phase(f * 2, frames));
                            p.Rotation = 8 * std::sin(kTau * Phase(f, frames));
                            return p;
                        }}},
                      20);
        return;
    }
    // Comes after the water test, so a floating sunflower keeps its pond even where the row is
    // scattered.
    if (look.Scattered()) {
        LoneHead(stage, SunflowerHead(stage, std::min(w, h) * 0.4), w / 2, h / 2, 45, 10);
        return;
    }
    for (int i = 0; i < count; ++i) {
        const double s = std::min(w, h) * (count == 1 ? 0.3 : 0.19);
        // Three flowers stand at 0.22w, 0.5w and 0.78w, the middle one lower and all of them
        // smaller, so that the heads have room beside each other.
        const double x = count == 1 ? w / 2 : w * (0.22 + 0.28 * i),
                     y = h * (count == 1 ? 0.38 : 0.3 + 0.12 * (i % 2));
        // A stem of h - y ends at the bottom edge whatever the height of the head: at y = 0.42h it
        // is 0.58h long. The delay of 0.2 a flower lets them open in turn.
        Flower(stage, SunflowerHead(stage, s), x, y, h - y, 0x2D6A4F, i * 0.2,
               static_cast<uint16_t>(10 + 2 * i));
    }
}

void BuildTrees(TStage& stage, const TLook& look) {
    // Woods: rows of trees, pale and far to dark and near, light falling between them.
    const double w = stage.Width(), h = stage.Height();
    const int frames = stage.Frames();
    TRandom rnd = look.Random(207);
    stage.Still(
        stage.Rect(0, 0, w, h,
                   TFill::Linear({Lighter(look.Colour(2), 0.5), Lighter(look.Colour(4), 0.3)}, 90)),
        1);
    std::vector<TActor> rays;
    // The rays are slanted strips that fade out towards the ground. They stay at depths below 10,
    // so the trees stand in front of them.
    for (int i = 0; i < 3; ++i) {
        const TFlashShape* ray =
            stage.Shape(TPath().Polygon({{0, 0}, {w * 0.08, 0}, {w * 0.3, h}, {w * 0.16, h}}),
                        TFill::Linear({0xFFFFF0, 0xFFFFF0}, 90, {120, 0}));
        rays.push_back({ray, [=](int f) {
                            TPose p;
                            p.X = w * (0.15 + 0.3 * i);
                            p.Alpha = 0.5 + 0.5 * std::sin(kTau * Phase(f, frames, i * 0.3));
                            return p;
                        }});
    }
    stage.Animate(rays, 2);
    for (int row = 0; row < 3; ++row) {
        // Goes from pale for the far row through an even mix to the darkest for the near one, as
        // row / 2.0 gives 0, 0.5 and 1.
        const uint32_t c =
            Mix(Lighter(look.Colour(1), 0.4), Darker(look.Colour(0), 0.2), row / 2.0);
        std::vector<TActor> trees;
        // Seven trees, then five, then three: the near ones are larger and would crowd the view in
        // greater number.
        const int n = 7 - row * 2;
        for (int i = 0; i < n; ++i) {
            // Each tree gets its own slot of w / n and a random place inside it, so trees do not
            // bunch up or leave a bare stretch. With w = 300 and three trees, the middle one lands
            // between 110 and 190.
            const double s = h * (0.35 + 0.2 * row) * rnd.Range(0.8, 1.1),
                         x = w * (i + rnd.Range(0.1, 0.9)) / n;
            const double y = h * (0.7 + 0.12 * row);
            std::vector<std::pair<TPath, TFill>> parts;
            // The origin is near the foot of the trunk, which reaches a little below it, so the
            // rotation sways the crown while the foot stays put.
            parts.emplace_back(TPath().Rect(-s * 0.04, -s * 0.3, s * 0.08, s * 0.32),
                               TFill::Solid(Darker(c, 0.4)));
            // Kinds alternate along a row, and adding the row number shifts the pattern from one
            // row to the next.
            if ((i + row) % 2 == 0) {
                for (int k = 0; k < 3; ++k) {
                    // The tiers are 0.32s high but only 0.22s apart, so each covers 0.1s of the
                    // one below and no gap opens. Their half width shrinks from 0.3s to 0.16s
                    // towards the top.
                    const double top = -s * (0.4 + 0.22 * k), half = s * (0.3 - 0.07 * k);
                    parts.emplace_back(
                        TPath().Polygon(
                            {{-half, top + s * 0.32}, {0, top}, {half, top + s * 0.32}}),
                        TFill::Linear({Lighter(c, 0.1), c}, 0));
                }
            } else {
                parts.emplace_back(TPath().Ellipse(0, -s * 0.55, s * 0.26, s * 0.32),
                                   TFill::Radial({Lighter(c, 0.2), c}));
            }
            const double off = rnd.Range(0, 1);
            trees.push_back({stage.Layers(parts), [=](int f) {
                                 TPose p;
                                 p.X = x;
                                 p.Y = y;
                                 // Near trees swing wider, by 0.8, 1.6 and 2.4 degrees for the
                                 // three rows, which adds to the sense of distance.
                                 p.Rotation =
                                     (row + 1) * 0.8 * std::sin(kTau * Phase(f, frames, off));
                                 return p;
                             }});
        }
        // Rows are ten depths apart, more than the seven trees of the fullest row, so a near row
        // stays in front of a far one.
        stage.Animate(trees, static_cast<uint16_t>(10 + row * 10));
    }
    // Starts at 0.93h, just above the feet of the near row at 0.94h, and lies in front of them so
    // that the trunks seem to stand in the ground.
    stage.Still(stage.Rect(0, h * 0.93, w, h * 0.07, TFill::Solid(Darker(look.Colour(0), 0.4))),
                40);
}

// The look is left unnamed because nothing here depends on it: the bands have fixed colours, and
// two stages of the same size and length give the same movie.
void BuildRainbow(TStage& stage, const TLook&) {
    const double w = stage.Width(), h = stage.Height();
    const int frames = stage.Frames();
    const uint32_t bands[] = {0xE63946, 0xF77F00, 0xFCBF49, 0x52B788, 0x4895EF, 0x7B2CBF};
    // The smaller of the two limits keeps the arch inside the box: it is at most 0.92w wide, and
    // its top stays at 0.08h or lower. The six bands of 0.075r leave an inner radius of 0.55r.
    const double r = std::min(w * 0.46, h * 0.7), cx = w / 2, cy = h * 0.78, t = r * 0.075;
    std::vector<TActor> arcs;
    for (int i = 0; i < 6; ++i) {
        const double ro = r - i * t, ri = ro - t;
        std::vector<TPoint> pts;
        for (int k = 0; k <= 24; ++k) {
            // Angles from pi to 2 pi have a negative sine, which is upwards here, so this half
            // circle is the upper one.
            const double a = kPi + kPi * k / 24;
            pts.push_back({ro * std::cos(a), ro * std::sin(a)});
        }
        // Walks the inner edge backwards, so the outline goes out along one edge and returns along
        // the other. In the same direction as the first loop, the polygon would cross itself.
        for (int k = 24; k >= 0; --k) {
            const double a = kPi + kPi * k / 24;
            pts.push_back({ri * std::cos(a), ri * std::sin(a)});
        }
        const TFlashShape* arc = stage.Shape(TPath().Polygon(pts), TFill::Solid(bands[i], 230));
        arcs.push_back({arc, [=](int f) {
                            const double p0 = Phase(f, frames);
                            const double grow = Ease(std::min(p0 / 0.3, 1.0)) -
                                                Ease(std::max((p0 - 0.85) / 0.15, 0.0));
                            TPose p;
                            p.X = cx;
                            p.Y = cy;
                            // The inner bands lag a little, by 0.02 each. The factor 1.1 makes up
                            // for it: with grow at 1 the innermost gets 1.1 - 0.1 = 1, and the
                            // clamp holds the others at 1, so all six end at full size and meet
                            // without gaps.
                            p.ScaleX = p.ScaleY =
                                0.3 + 0.7 * std::clamp(grow * 1.1 - i * 0.02, 0.0, 1.0);
                            p.Alpha = std::clamp(grow * 1.5, 0.0, 1.0);
                            return p;
                        }});
    }
    stage.Animate(arcs, 10);
    for (int side = 0; side < 2; ++side) {
        const double s = r * 0.3;
        const TFill fill = TFill::Linear({0xFFFFFF, 0xC9D6E3}, 90);
        const TFlashShape* cloud =
            stage.Layers({{TPath().RoundRect(-s, -s * 0.1, s * 2, s * 0.55, s * 0.27), fill},
                          {TPath().Ellipse(-s * 0.3, -s * 0.1, s * 0.5, s * 0.45), fill},
                          {TPath().Ellipse(s * 0.35, -s * 0.2, s * 0.55, s * 0.5), fill}});
        // Three band widths in from the outer edge is the middle of the six, so each cloud is
        // centred on a foot of the arch and hides where the bands end.
        const double x = side == 0 ? cx - r + t * 3 : cx + r - t * 3;
        stage.Animate({{cloud,
                        [=](int f) {
                            TPose p;
                            p.X = x;
                            p.Y = cy - s * 0.1 + 3 * std::sin(kTau * Phase(f, frames, side * 0.5));
                            return p;
                        }}},
                      static_cast<uint16_t>(20 + side));
    }
}

void BuildSmoke(TStage& stage, const TLook& look) {
    // Puffs rise from a chimney, swell, drift with the wind and thin out.
    const double w = stage.Width(), h = stage.Height();
    const int frames = stage.Frames();
    const double sx = w * 0.4, sy = h * 0.8;
    // Depth 30 is above the nine puffs, which start at 10, so new smoke comes out from behind the
    // rim.
    stage.Still(
        stage.Layers({{TPath().Rect(sx - w * 0.07, sy, w * 0.14, h * 0.2),
                       TFill::Linear({0x8D5B4C, 0x5E3A2F}, 0)},
                      {TPath().Rect(sx - w * 0.09, sy - 6, w * 0.18, 10), TFill::Solid(0x4A2C23)}}),
        30);
    TRandom rnd = look.Random(208);
    std::vector<TActor> puffs;
    for (int i = 0; i < 9; ++i) {
        const uint32_t c = Mix(look.Colour(2), look.Colour(3), i / 9.0);
        // The outer colour stops have zero alpha, so a puff has no hard edge and neighbours melt
        // into one plume.
        const TFlashShape* puff = stage.Layers(
            {{TPath().Ellipse(0, 0, 18, 15), TFill::Radial({c, c, c}, {210, 150, 0})},
             {TPath().Ellipse(8, -6, 12, 10), TFill::Radial({Lighter(c, 0.2), c}, {160, 0})}});
        const double off = i / 9.0, drift = rnd.Range(0.3, 0.5) * w;
        puffs.push_back({puff, [=](int f) {
                             const double t = Phase(f, frames, off);
                             TPose p;
                             // The drift grows with the square of t: a quarter of the way across
                             // at half time and the rest afterwards, so the smoke goes straight up
                             // before the wind bends it.
                             p.X = sx + drift * t * t + 6 * std::sin(kTau * t * 2);
                             // Leaves from just above the chimney and ends near the top edge: with
                             // h = 100 it rises from y = 72 to y = 2.
                             p.Y = sy - 8 - (sy - 10) * t;
                             p.ScaleX = p.ScaleY = 0.4 + 2.2 * t;
                             // Fades in over the first eighth of the rise and out over the whole
                             // of it, so a puff is invisible both when it starts and when it jumps
                             // back to the chimney.
                             p.Alpha = std::min(1.0, t * 8) * (1 - t);
                             p.Rotation = 90 * t;
                             return p;
                         }});
    }
    stage.Animate(puffs, 10);
}

void BuildFireflies(TStage& stage, const TLook& look) {
    const double w = stage.Width(), h = stage.Height();
    const int frames = stage.Frames();
    TRandom rnd = look.Random(209);
    // Grass blades along the bottom, and glowing flies wandering and blinking above them.
    std::vector<std::pair<TPath, TFill>> grass;
    // Blades are 6 wide at the foot and 6 apart, so they form an unbroken fringe. They draw from
    // the same random source as the flies, two numbers a blade: a stage 300 wide uses 100 before
    // the first fly. Changing the spacing therefore moves the flies too.
    for (double x = 0; x < w; x += 6) {
        const double len = h * rnd.Range(0.1, 0.25), lean = rnd.Range(-8, 8);
        grass.emplace_back(TPath()
                               .MoveTo(x - 3, h)
                               .CurveTo(x + lean * 0.3, h - len * 0.6, x + lean, h - len)
                               .CurveTo(x + lean * 0.3 + 2, h - len * 0.5, x + 3, h),
                           TFill::Solid(Darker(look.Colour(1), 0.3)));
    }
    stage.Still(stage.Layers(grass), 40);
    // One shape serves all sixteen flies; place, path and blinking come from the pose.
    const TFlashShape* fly =
        stage.Layers({{TPath().Ellipse(0, 0, 16, 16), TFill::Glow(look.Colour(4), 220)},
                      {TPath().Ellipse(0, 0, 5, 5), TFill::Glow(0xB5E61D, 255)},
                      {TPath().Ellipse(0, 0, 2.5, 2.5), TFill::Solid(0xFFFFE0)}});
    std::vector<TActor> flies;
    for (int i = 0; i < 16; ++i) {
        const double x = rnd.Range(0.1, 0.9) * w, y = rnd.Range(0.2, 0.8) * h,
                     off = rnd.Range(0, 1);
        const double ax = rnd.Range(15, 35), ay = rnd.Range(8, 20);
        // A whole number from 1 to 3, both included. A fraction would make the light jump where
        // the loop joins.
        const int blinks = rnd.Int(1, 3);
        flies.push_back({fly, [=](int f) {
                             const double a = kTau * Phase(f, frames, off);
                             TPose p;
                             p.X = x + ax * std::sin(a);
                             p.Y = y + ay * std::sin(a * 2);
                             // Squaring keeps a fly dim for longer and makes its flash short: half
                             // way up the wave the alpha is 0.15 + 0.85 * 0.25, about 0.36. It
                             // stays between 0.15 and 1, so a fly does not vanish altogether.
                             p.Alpha = 0.15 + 0.85 * std::pow(0.5 + 0.5 * std::sin(a * blinks), 2);
                             // Uses the alpha set just above, so this line has to stay after it.
                             // The fly swells from about 0.78 to 1.2 as it lights up.
                             p.ScaleX = p.ScaleY = 0.7 + 0.5 * p.Alpha;
                             return p;
                         }});
    }
    stage.Animate(flies, 10);
}

}  // namespace brv::gen
