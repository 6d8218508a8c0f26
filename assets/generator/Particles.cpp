// Particle families: many small shapes with their own size, speed, drift and fade. Each
// particle's path repeats a whole number of times per loop, so the movie loops without a jump.
#include <cmath>
#include <numbers>

#include "Families.h"

namespace brv::gen {
namespace {

// Builds the scenes made of many drifting or twinkling shapes. Each Build function lays the ground
// and the ambient glows, makes a small motif of shapes from the look's colours, and passes it with
// a style to EmitParticles. That function draws the random traits of each particle once and wraps
// them in a closure that gives the pose for a frame. CountFor fits the number of particles to the
// stage, and the heart scene adds one large beating shape behind its particles.
constexpr double kTau = 2 * std::numbers::pi;

}  // namespace

// The motif must hold at least one shape, since its size is used as a divisor. The closures keep
// the shape pointers and not the motif, so the vector may go after the call, but the shapes must
// live as long as the poses are asked for.
void EmitParticles(TStage& stage, const TLook& look, const TParticleStyle& style,
                   const TMotif& motif, uint16_t depth, uint64_t salt) {
    // All particles draw from this one sequence, in the order written below. Adding, removing or
    // moving a draw changes every draw after it, and so the layout.
    TRandom rnd = look.Random(salt);
    const double w = stage.Width(), h = stage.Height();
    const int frames = stage.Frames();
    std::vector<TActor> actors;
    for (int i = 0; i < style.Count; ++i) {
        // Depth layering: small, faint and slow particles sit behind big, bright, fast ones.
        const double near = static_cast<double>(i) / std::max(style.Count - 1, 1);
        // The value near runs from 0 for the first particle to 1 for the last, and the max above
        // keeps a single particle from dividing by zero. Between scales of 0.8 and 2.2 the first
        // particle gets exactly 0.8 and the last something from 1.78 to 2.2.
        const double scale =
            style.MinScale + (style.MaxScale - style.MinScale) * near * rnd.Range(0.7, 1.0);
        const double alpha = style.MinAlpha + (1 - style.MinAlpha) * near;
        // The cast makes this a whole number, which the loop depends on. With MaxPasses 4 the
        // first particle makes 1 pass and the last 4; the random part lets those in between fall
        // on either side of a step.
        const int passes = 1 + static_cast<int>(near * (style.MaxPasses - 1) + rnd.Range(0, 0.5));
        const double x0 = rnd.Range(0, w), offset = rnd.Range(0, 1);
        // The turns are whole, so when the phase wraps from 1 to 0 the sine lands where it started
        // and the sway does not jump.
        const double swayTurns = rnd.Int(1, 3), swayOff = rnd.Range(0, 1);
        const double spin0 = rnd.Range(0, 360);
        const int spinDir = rnd.Chance(0.5) ? 1 : -1;
        // Grows with the scale so that large shapes also start and end outside the stage: 70
        // pixels at scale 2.
        const double margin = 30 * scale + 10;
        const TFlashVisualObject* shape = motif[static_cast<size_t>(i) % motif.size()];
        const TParticleStyle s = style;
        // Captures by value, so each closure carries its own copy of the traits and the style and
        // needs nothing from this call afterwards.
        actors.push_back({shape, [=](int f) {
                              TPose p;
                              // Multiplying the frame by the passes speeds the particle up without
                              // breaking the loop: at 48 frames and 2 passes, frame 24 has the
                              // same phase as frame 0.
                              const double t = Phase(f * passes, frames, offset);
                              const double sway =
                                  s.Sway * std::sin(kTau * (Phase(f, frames, swayOff) * swayTurns));
                              p.ScaleX = p.ScaleY = scale;
                              p.Alpha = alpha;
                              if (s.Flow == TFlow::Twinkle) {
                                  // Stays in place, breathes in and out.
                                  const double b = 0.5 + 0.5 * std::sin(kTau * t);
                                  p.X = x0 + sway;
                                  // The start offset doubles as the height here, so where a
                                  // twinkling particle sits also sets when it brightens. Its size
                                  // moves between 0.55 and 1 times the scale, and its alpha
                                  // between 0.25 and 1 times its own.
                                  p.Y = offset * h;
                                  p.ScaleX = p.ScaleY = scale * (0.55 + 0.45 * b);
                                  p.Alpha = alpha * (0.25 + 0.75 * b);
                              } else {
                                  // Any flow other than Twinkle and Down rises. travel is the
                                  // share of the way down in both cases, so the fade below treats
                                  // both ends alike: half strength at 0.0625, full from 0.125 to
                                  // 0.875.
                                  const double travel = s.Flow == TFlow::Down ? t : 1 - t;
                                  p.Y = -margin + (h + 2 * margin) * travel;
                                  // fmod keeps the sign of its first argument, so two widths are
                                  // added to hold it above zero when the slant or sway points
                                  // left. The jump back by the whole slant comes when t wraps,
                                  // where the alpha is 0.
                                  p.X = std::fmod(x0 + s.Slant * w * t + sway + 2 * w, w);
                                  // Fade in and out at the edges so nothing pops.
                                  p.Alpha = alpha * std::min(1.0, std::min(travel, 1 - travel) * 8);
                              }
                              if (s.Spin != 0) {
                                  // A whole Spin brings the angle back to its start when t wraps.
                                  // For falling or rising shapes a fraction would jump while they
                                  // are faded out, but for twinkling ones it could show.
                                  p.Rotation = spin0 + spinDir * 360.0 * s.Spin * t;
                              }
                              return p;
                          }});
    }
    stage.Animate(actors, depth);
}

namespace {

// Gives three flakes, each with its edge tone listed before the white parts so that it lies behind
// them: a soft dot, a six-pointed star and a plain disc.
TMotif Flakes(TStage& stage, const TLook& look) {
    // White flakes with a soft blue-grey edge, so that they still show on a white page.
    const uint32_t white = Lighter(look.Colour(4), 0.6), ice = look.Colour(3),
                   edge = look.Colour(2);
    TMotif motif;
    motif.push_back(stage.Layers({{TPath().Ellipse(0, 0, 6.5, 6.5), TFill::Glow(edge, 150)},
                                  {TPath().Ellipse(0, 0, 4, 4), TFill::Glow(white)}}));
    motif.push_back(stage.Layers({{StarPath(8.2, 2.4, 6), TFill::Solid(edge, 120)},
                                  {StarPath(7, 1.6, 6), TFill::Solid(white, 230)},
                                  {TPath().Ellipse(0, 0, 2.2, 2.2), TFill::Solid(ice)}}));
    motif.push_back(
        stage.Layers({{TPath().Ellipse(0, 0, 4.6, 4.6), TFill::Solid(edge, 110)},
                      {TPath().Ellipse(0, 0, 3.5, 3.5), TFill::Radial({white, ice}, {255, 160})}}));
    return motif;
}

// Two streaks, 22 and 32 long, drawn upwards from the origin. The origin is therefore the leading
// end of a falling drop, and the gradient runs from clear at the tail to nearly opaque there.
TMotif Drops(TStage& stage, const TLook& look) {
    TMotif motif;
    for (int i = 0; i < 2; ++i) {
        // Streaks with a bright head: mid blue so they also show on a white page.
        const double len = 22 + 10 * i;
        motif.push_back(stage.Shape(TPath().RoundRect(-1.5, -len, 3, len, 1.5),
                                    TFill::Linear({look.Colour(1), look.Colour(2)}, 90, {0, 240})));
    }
    return motif;
}

TMotif BubbleShapes(TStage& stage, const TLook& look) {
    TMotif motif;
    for (int i = 0; i < 2; ++i) {
        const uint32_t edge = look.Colour(2 + i);
        // The alphas 10, 40 and 200 leave the middle almost clear and put the colour in the rim,
        // which is what makes the disc read as a bubble.
        TFill body = TFill::Radial({edge, edge, Lighter(edge, 0.4)}, {10, 40, 200});
        motif.push_back(
            stage.Layers({{TPath().Ellipse(0, 0, 12, 12), body},
                          {TPath().Ellipse(-4, -5, 3.5, 2.2), TFill::Solid(0xFFFFFF, 200)}}));
    }
    return motif;
}

// The three petals use colour slots 1 to 3 for the base and 2 to 4 for the tip, with the gradient
// turned to 90, 130 and 170 degrees.
TMotif Petals(TStage& stage, const TLook& look) {
    TMotif motif;
    for (int i = 0; i < 3; ++i) {
        const uint32_t base = look.Colour(1 + i), tip = Lighter(look.Colour(2 + i), 0.5);
        TPath petal = PetalPath(30, 13);
        motif.push_back(stage.Shape(petal, TFill::Linear({base, tip}, 90 + 40.0f * i)));
    }
    return motif;
}

TMotif Sparks(TStage& stage, const TLook& look) {
    TMotif motif;
    const uint32_t gold = look.Colour(3), pale = look.Colour(4);
    motif.push_back(stage.Layers({{TPath().Ellipse(0, 0, 10, 10), TFill::Glow(gold, 160)},
                                  {StarPath(8, 2.5, 4), TFill::Solid(pale)}}));
    motif.push_back(stage.Layers({{TPath().Ellipse(0, 0, 9, 9), TFill::Glow(pale, 140)},
                                  {StarPath(6, 2.6, 5), TFill::Solid(gold)}}));
    motif.push_back(stage.Circle(0, 0, 6, TFill::Glow(Lighter(gold, 0.3))));
    return motif;
}

TMotif Hearts(TStage& stage, const TLook& look) {
    TMotif motif;
    for (int i = 0; i < 2; ++i) {
        motif.push_back(stage.Shape(
            HeartPath(16), TFill::Radial({Lighter(look.Colour(2 + i), 0.4), look.Colour(1 + i)})));
    }
    return motif;
}

// Density follows the stage area so a big stage is not sparse.
int CountFor(const TStage& stage, int perHundredThousand, int lo, int hi) {
    // Multiplies before dividing, so small stages do not round to zero too early. A 400 by 300
    // stage at 36 gives 43; a 100 by 100 one gives 3, which is raised to lo. lo must not exceed
    // hi.
    const int n = stage.Width() * stage.Height() * perHundredThousand / 100000;
    return std::clamp(n, lo, hi);
}

}  // namespace

void BuildSnow(TStage& stage, const TLook& look) {
    Ground(stage, look);
    AmbientGlows(stage, look, 2, 2);
    EmitParticles(stage, look,
                  {TFlow::Down, CountFor(stage, 36, 18, 48), 0.8, 2.2, 14, 0.15, 1, 0.45, 2},
                  Flakes(stage, look), 10);
}

void BuildRain(TStage& stage, const TLook& look) {
    Ground(stage, look);
    AmbientGlows(stage, look, 1, 2);
    EmitParticles(stage, look,
                  {TFlow::Down, CountFor(stage, 40, 20, 50), 0.7, 1.4, 0, -0.1, 0, 0.3, 4},
                  Drops(stage, look), 10);
}

void BuildBubbles(TStage& stage, const TLook& look) {
    Ground(stage, look);
    AmbientGlows(stage, look, 2, 2);
    EmitParticles(stage, look, {TFlow::Up, CountFor(stage, 16, 10, 26), 0.4, 1.8, 10, 0, 0, 0.4, 2},
                  BubbleShapes(stage, look), 10);
}

void BuildPetals(TStage& stage, const TLook& look) {
    Ground(stage, look);
    AmbientGlows(stage, look, 2, 2);
    EmitParticles(stage, look,
                  {TFlow::Down, CountFor(stage, 30, 16, 36), 0.6, 1.5, 22, 0.3, 1, 0.55, 2},
                  Petals(stage, look), 10);
}

void BuildStars(TStage& stage, const TLook& look) {
    Ground(stage, look);
    AmbientGlows(stage, look, 2, 2);
    EmitParticles(stage, look,
                  {TFlow::Twinkle, CountFor(stage, 30, 14, 40), 0.9, 2.4, 6, 0, 0, 0.6, 3},
                  Sparks(stage, look), 10);
}

void BuildHearts(TStage& stage, const TLook& look) {
    // A big heart beating at the centre, small ones rising around it.
    const double cx = stage.Width() / 2.0, cy = stage.Height() / 2.0;
    // Based on the shorter half of the stage, so the heart fits wide and tall stages alike.
    const double size = std::min(cx, cy) * 0.9;
    TFlashShape* big =
        stage.Layers({{HeartPath(size), TFill::Radial({Lighter(look.Colour(2), 0.5), look.Colour(1),
                                                       Darker(look.Colour(1), 0.3)})},
                      {TPath().Ellipse(-size * 0.35, -size * 0.38, size * 0.12, size * 0.07),
                       TFill::Solid(0xFFFFFF, 170)}});
    const int frames = stage.Frames();
    stage.Animate({{big,
                    [=](int f) {
                        // Two quick beats then a rest.
                        const double t = Phase(f, frames);
                        // Two bell curves centred at 0.1 and 0.3 of the loop, each down to about a
                        // third at 0.07 from its centre. The scale peaks near 1.02 and then near
                        // 0.98, and stays close to 0.9 for the rest.
                        const double beat = std::exp(-std::pow((t - 0.1) * 14, 2)) +
                                            0.7 * std::exp(-std::pow((t - 0.3) * 14, 2));
                        TPose p;
                        p.X = cx;
                        p.Y = cy;
                        p.ScaleX = p.ScaleY = 0.9 + 0.12 * beat;
                        return p;
                    }}},
                  5);
    // Uses a fixed dozen instead of CountFor, at depth 10 so that the small hearts pass in front
    // of the big one at depth 5.
    EmitParticles(stage, look, {TFlow::Up, 12, 0.3, 0.8, 12, 0, 0, 0.4, 2}, Hearts(stage, look),
                  10);
}

}  // namespace brv::gen
