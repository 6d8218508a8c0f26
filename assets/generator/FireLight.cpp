// Fire and light: flickering flame tongues, fireworks that launch and burst, comets with tails.
#include <cmath>
#include <numbers>

#include "Families.h"

namespace brv::gen {
namespace {

// Draws flames, fireworks and comets as sets of actors whose pose is computed from the frame
// number. Random values are drawn once while the actors are built and captured by value, so a pose
// function gives the same result whenever it is asked for a frame. Phases repeat with the loop,
// and what has to jump back to its start is mostly faded out when it does. Depth numbers, not the
// order of the calls, decide what lies in front, so each builder has to keep the depth ranges of
// its layers apart.
constexpr double kTau = 2 * std::numbers::pi;

// A flame tongue: gradient from the deep base colour to a pale tip, translucent at the edges.
const TFlashShape* Tongue(TStage& stage, const TLook& look, double length, double width,
                          int layer) {
    // The stops run from the base to the tip, and the last opacity of 0 lets the tip vanish. The
    // first is 200, 160 or 120 for the layers 0 to 2 that BuildFlames uses; a layer above 5 would
    // make it negative and wrap in the byte.
    TFill fill = TFill::Linear({look.Colour(4), look.Colour(3), look.Colour(2), look.Colour(1)}, 90,
                               {static_cast<uint8_t>(200 - 40 * layer), 230, 210, 0});
    fill.Angle = 270;  // pale at the base, fading towards the tip
    return stage.Shape(TeardropPath(length, width), fill);
}

// Rising embers that fade out.
void Embers(TStage& stage, const TLook& look, double baseX, double baseY, double spread, int count,
            uint16_t depth) {
    // A generator separate from the one for the tongues, so changing their number does not move
    // the embers.
    TRandom rnd = look.Random(9);
    const TFlashShape* ember = GlowDot(stage, 4, look.Colour(3));
    const int frames = stage.Frames();
    std::vector<TActor> actors;
    for (int i = 0; i < count; ++i) {
        // The draws per ember have a fixed order; adding or swapping one changes the embers that
        // follow as well.
        const double x0 = baseX + rnd.Range(-spread, spread), off = rnd.Range(0, 1);
        const double rise = rnd.Range(0.5, 0.9) * baseY, drift = rnd.Range(-20, 20);
        // A whole number of passes makes each ember end the loop where it began.
        const int passes = rnd.Int(1, 2);
        actors.push_back({ember, [=](int f) {
                              const double t = Phase(f * passes, frames, off);
                              TPose p;
                              p.X = x0 + drift * t + 4 * std::sin(kTau * t * 3);
                              // BuildFlames passes 0.62h as the base, so with h = 100 an ember
                              // climbs between 31 and 55.8 pixels and never gets above y = 6.2.
                              p.Y = baseY - rise * t;
                              p.ScaleX = p.ScaleY = 1.2 - t;
                              // Fades in over the first sixth of the climb and out over the last
                              // third: 0.6 at t = 0.1, 0.3 at t = 0.8. It is 0 at both ends, which
                              // hides the jump from the top back to the base.
                              p.Alpha = std::min(1.0, (1 - t) * 1.5) * std::min(1.0, t * 6);
                              return p;
                          }});
    }
    stage.Animate(actors, depth);
}

// The devil's own fire: crimson and violet, and his horned head glowering in it.
const TPalette kHellfire = {0x14001A, 0x5A0A4A, 0xC9184A, 0xFF4D6D, 0xFFD6E0};

// All coordinates are multiples of `s` around (0, 0), so the head scales as a whole: the horns
// reach 1.1s up and the chin 0.6s down. The pose then moves it to (cx, cy).
void DevilHead(TStage& stage, double cx, double cy, double s, uint16_t depth) {
    const int frames = stage.Frames();
    const TFlashShape* head = stage.Layers(
        {{TPath()
              .MoveTo(-s * 0.5, -s * 0.35)
              .CurveTo(-s * 0.75, -s * 0.9, -s * 0.35, -s * 1.1)
              .CurveTo(-s * 0.5, -s * 0.75, -s * 0.25, -s * 0.5)
              .Close(),
          TFill::Linear({0xF1F3F5, 0x6C757D}, 90)},
         {TPath()
              .MoveTo(s * 0.5, -s * 0.35)
              .CurveTo(s * 0.75, -s * 0.9, s * 0.35, -s * 1.1)
              .CurveTo(s * 0.5, -s * 0.75, s * 0.25, -s * 0.5)
              .Close(),
          TFill::Linear({0xF1F3F5, 0x6C757D}, 90)},
         {TPath()
              .MoveTo(-s * 0.55, -s * 0.4)
              .CurveTo(-s * 0.6, s * 0.3, 0, s * 0.6)
              .CurveTo(s * 0.6, s * 0.3, s * 0.55, -s * 0.4)
              .CurveTo(0, -s * 0.7, -s * 0.55, -s * 0.4),
          TFill::Radial({0xE5383B, 0xA4161A, 0x6A040F})},
         {TPath().Polygon({{-s * 0.35, -s * 0.12}, {-s * 0.1, -s * 0.02}, {-s * 0.3, s * 0.02}}),
          TFill::Solid(0xFFD60A)},
         {TPath().Polygon({{s * 0.35, -s * 0.12}, {s * 0.1, -s * 0.02}, {s * 0.3, s * 0.02}}),
          TFill::Solid(0xFFD60A)},
         {TPath()
              .MoveTo(-s * 0.25, s * 0.25)
              .CurveTo(0, s * 0.4, s * 0.25, s * 0.25)
              .CurveTo(0, s * 0.32, -s * 0.25, s * 0.25),
          TFill::Solid(0xFF4D6D)}});
    stage.Animate({{head,
                    [=](int f) {
                        TPose p;
                        p.X = cx;
                        p.Y = cy + s * 0.05 * std::sin(kTau * Phase(f, frames));
                        // The glow swings between 0.6 and 1 twice per loop while the head bobs
                        // once.
                        p.Alpha = 0.8 + 0.2 * std::sin(kTau * Phase(f * 2, frames));
                        return p;
                    }}},
                  depth);
}

}  // namespace

// Stacks the fire by depth: glow at 1, the devil's head at 5, tongues from 10, embers from 60. The
// tongues number three times `count`, so variant 2 gives 15; many more styles or layers would run
// into the embers' depths.
void BuildFlames(TStage& stage, const TLook& named) {
    TLook look = named;
    const bool devil = NameHas(named, "devil");
    if (devil) {
        // Only the local copy of the look changes. The glow, tongues and embers below are all
        // given that copy, so the whole fire takes the new colours.
        look.Palette = kHellfire;
    }
    const double w = stage.Width(), h = stage.Height();
    const double baseY = h * 0.92, cx = w / 2;
    if (devil) {
        // On a 100 x 100 stage `s` is 40: the horns end at y = 46 - 44 = 2, and the 2-pixel bob
        // just takes them to the top edge.
        DevilHead(stage, cx, h * 0.46, std::min(w, h) * 0.4, 5);
    }
    // 1. a warm glow at the base
    stage.Still(stage.Shape(TPath().Ellipse(cx, baseY, w * 0.45, h * 0.18),
                            TFill::Glow(look.Colour(2), 150)),
                1);
    // 2. tongues in three layers, back ones wide and slow, front ones narrow and quick
    TRandom rnd = look.Random(3);
    const int frames = stage.Frames();
    std::vector<TActor> tongues;
    const int count = 3 + look.Variant;
    for (int layer = 0; layer < 3; ++layer) {
        for (int i = 0; i < count; ++i) {
            // Each layer is a fifth of the full length shorter than the one behind it: with h =
            // 100 the longest tongues are 75, 60 and 45 pixels. The devil's start from 45, which
            // leaves more of his head uncovered.
            const double length =
                h * (devil ? 0.45 : 0.75) * (1 - 0.2 * layer) * rnd.Range(0.7, 1.0);
            const double width = w * (0.16 - 0.03 * layer) * rnd.Range(0.8, 1.2);
            // Spreads the tongues evenly about the middle; with three of them the steps are -1, 0
            // and 1 times 0.55w / 3, before up to 4 pixels of jitter.
            const double x = cx + (i - (count - 1) / 2.0) * w * 0.55 / count + rnd.Range(-4, 4);
            // A whole number of flickers per loop, so the last frame leads into the first. The
            // angle `a` is likewise used only once or twice over, never by a fraction.
            const int speed = 2 + layer + rnd.Int(0, 2);
            const double off = rnd.Range(0, 1);
            tongues.push_back({Tongue(stage, look, length, width, layer), [=](int f) {
                                   const double a = kTau * Phase(f * speed, frames, off);
                                   TPose p;
                                   p.X = x + 3 * std::sin(a * 2);
                                   p.Y = baseY;
                                   p.ScaleX = 0.9 + 0.12 * std::sin(a + 1.3);
                                   // The height stays between 0.8 and 1.02 of the drawn length, so
                                   // a tongue never collapses.
                                   p.ScaleY = 0.8 + 0.22 * (0.5 + 0.5 * std::sin(a));
                                   p.Rotation = 6 * std::sin(a * 2 + off);
                                   return p;
                               }});
        }
    }
    stage.Animate(tongues, 10);
    // 3. embers
    Embers(stage, look, cx, baseY - h * 0.3, w * 0.25, 8, 60);
}

// Each burst has its own clock that starts at `start` and is measured in loops. Normally the shell
// rises until 0.22, the sparks fly from there until 0.77, and the flash lasts from 0.22 to 0.37.
// Scattered copies skip the shell and wait only 0.04.
void BuildFireworks(TStage& stage, const TLook& look) {
    const double w = stage.Width(), h = stage.Height();
    const int frames = stage.Frames();
    TRandom rnd = look.Random(5);
    // A scattered copy is one burst at the middle of its box, without a shell rising to it;
    // its style says whether a second ring of another colour opens inside the first, or the
    // sparks are many and short.
    const bool scattered = look.Scattered();
    const int bursts = scattered ? (look.Variant == 1 ? 2 : 1) : 2 + look.Variant % 2;
    const int sparks = scattered && look.Variant == 2 ? 36 : 24;
    uint16_t depth = 10;
    for (int b = 0; b < bursts; ++b) {
        // A scattered burst sits 15 pixels above the middle because its sparks sink by up to 40
        // pixels as they fly.
        const double bx = scattered ? w / 2 : w * rnd.Range(0.25, 0.75),
                     by = scattered ? h / 2 - 15 : h * rnd.Range(0.25, 0.45);
        // In a 200 x 200 scattered box the first ring has a radius of 44 and the second 26; the
        // style with 36 sparks shrinks the first to 35.2.
        const double radius =
            std::min(w, h) * (scattered ? (b == 0 ? 0.22 : 0.13) * (sparks > 24 ? 0.8 : 1.0)
                                        : rnd.Range(0.25, 0.35));
        // Normal bursts share the loop evenly, three of them starting at 0, 1/3 and 2/3. A second
        // scattered ring follows the first after 0.06 of the loop.
        const double start = scattered ? 0.06 * b : static_cast<double>(b) / bursts;
        const uint32_t colour = look.Colour(2 + rnd.Int(0, 2) + (scattered ? b : 0));
        // Launch and life must add up to no more than 1, or the clock would wrap while sparks are
        // still visible. Here they give 0.74 and 0.77.
        const double kLaunch = scattered ? 0.04 : 0.22, kLife = scattered ? 0.7 : 0.55;
        // The rising shell.
        if (!scattered) {
            stage.Animate({{GlowDot(stage, 5, Lighter(colour, 0.5)),
                            [=](int f) {
                                const double t = Phase(f, frames, -start) / kLaunch;
                                TPose p;
                                p.X = bx;
                                // Rises from the bottom edge to the burst's centre; the limit of 1
                                // holds the shell there once it has arrived and been hidden.
                                p.Y = h - (h - by) * Ease(std::min(t, 1.0));
                                p.Alpha = t <= 1 ? 1 : 0;
                                return p;
                            }}},
                          depth++);
        }
        // The burst: sparks fly out on a circle, slow down, fall and fade.
        // A spark: a bright head with a streak behind it, pointing away from the centre.
        std::vector<std::pair<TPath, TFill>> sparkLayers = {
            {TeardropPath(34, 5), TFill::Linear({colour, Lighter(colour, 0.6)}, 270, {0, 240})},
            {TPath().Ellipse(0, 0, 10, 10), TFill::Glow(Lighter(colour, 0.4), 240)},
            {TPath().Ellipse(0, 0, 3.5, 3.5), TFill::Solid(colour)}};
        if (scattered) {
            // Over the page's text the spark needs a core of the palette's deeper colour to show
            // on a light page.
            const uint32_t deep = look.Colour(1 + b);
            sparkLayers.emplace_back(TeardropPath(20, 2.5),
                                     TFill::Linear({deep, deep}, 270, {0, 230}));
            sparkLayers.emplace_back(TPath().Ellipse(0, 0, 2.5, 2.5), TFill::Solid(deep));
        }
        const TFlashShape* spark = stage.Layers(sparkLayers);
        std::vector<TActor> actors;
        for (int i = 0; i < sparks; ++i) {
            // With 24 sparks the step is about 0.26 radians, so a jitter of 0.1 either way leaves
            // neighbours in order.
            const double angle = kTau * i / sparks + rnd.Range(-0.1, 0.1);
            const double reach = radius * rnd.Range(0.8, 1.0);
            actors.push_back({spark, [=](int f) {
                                  const double t = (Phase(f, frames, -start) - kLaunch) / kLife;
                                  TPose p;
                                  p.X = bx;
                                  p.Y = by;
                                  // Outside its life a spark waits unseen at the centre. The test
                                  // also keeps the formulas below within 0 to 1.
                                  if (t < 0 || t > 1) {
                                      p.Alpha = 0;
                                      return p;
                                  }
                                  // Most of the way is covered early: at t = 0.5 a spark is at
                                  // 0.875 of its reach, has fallen 10 of its 40 pixels and still
                                  // has an opacity of 0.75.
                                  const double out = 1 - std::pow(1 - t, 3);
                                  p.X = bx + reach * out * std::cos(angle);
                                  p.Y = by + reach * out * std::sin(angle) + 40 * t * t;
                                  p.Alpha = 1 - t * t;
                                  p.ScaleX = p.ScaleY = 1.3 - 0.7 * t;
                                  // The pose wants degrees, and the quarter turn lines the upright
                                  // teardrop up with its direction of flight.
                                  p.Rotation = angle * 180 / std::numbers::pi + 90;
                                  return p;
                              }});
        }
        stage.Animate(actors, depth);
        // Each spark takes a depth of its own, so the counter must move on by as many as were
        // added. In a normal first burst the shell has 10, the sparks 11 to 34 and the flash 35;
        // the next burst starts at 36.
        depth += sparks;
        // The flash at the burst's centre.
        const TFlashShape* flash = GlowDot(stage, radius * 0.6, Lighter(colour, 0.6), 180);
        stage.Animate({{flash,
                        [=](int f) {
                            // The flash runs on a much shorter clock than the sparks: it grows
                            // from 0.5 to 1.5 times its size while it fades to nothing.
                            const double t = (Phase(f, frames, -start) - kLaunch) / 0.15;
                            TPose p;
                            p.X = bx;
                            p.Y = by;
                            p.Alpha = t < 0 || t > 1 ? 0 : 1 - t;
                            p.ScaleX = p.ScaleY = 0.5 + t;
                            return p;
                        }}},
                      depth++);
    }
}

// Comets share one slope but have their own lane, length and phase. The stars are drawn from the
// same generator after the comets, so another comet count also moves the stars.
void BuildComets(TStage& stage, const TLook& look) {
    const double w = stage.Width(), h = stage.Height();
    const int frames = stage.Frames();
    TRandom rnd = look.Random(7);
    Ground(stage, look);
    AmbientGlows(stage, look, 1, 2);
    const int count = 5 + look.Variant % 3;
    // The jitter of 10 degrees cannot change the sign of 25 or -25, so the tests for a positive
    // angle below reliably tell falling comets from rising ones.
    const double angle = (look.Variant % 2 == 0 ? 25.0 : -25.0) + rnd.Range(-10, 10);
    const double rad = angle * std::numbers::pi / 180;
    std::vector<TActor> actors;
    for (int i = 0; i < count; ++i) {
        const uint32_t colour = look.Colour(2 + i % 3);
        const double length = std::max(w, h) * rnd.Range(0.35, 0.55);
        // The tail points back along -x; the head sits at the origin.
        TFill tail = TFill::Linear({colour, Lighter(colour, 0.6)}, 0, {0, 230});
        const TFlashShape* comet =
            stage.Layers({{TPath()
                               .MoveTo(-length, 0)
                               .CurveTo(-length * 0.3, -9, 0, -7)
                               .LineTo(0, 7)
                               .CurveTo(-length * 0.3, 9, -length, 0),
                           tail},
                          // A deeper core line keeps the tail visible on a white page.
                          {TPath()
                               .MoveTo(-length * 0.8, 0)
                               .CurveTo(-length * 0.3, -2.5, 0, -2)
                               .LineTo(0, 2)
                               .CurveTo(-length * 0.3, 2.5, -length * 0.8, 0),
                           TFill::Linear({Darker(colour, 0.2), colour}, 0, {0, 220})},
                          {TPath().Ellipse(0, 0, 16, 16), TFill::Glow(Lighter(colour, 0.8))}});
        const double off = static_cast<double>(i) / count + rnd.Range(0, 0.1);
        // The distance along the path runs from -length to w + h. With a 400 x 200 stage and a
        // length of 200 that is from -200 to 600, more than the stage's diagonal.
        const double lane = rnd.Range(0.1, 0.9), span = w + h + length;
        actors.push_back({comet, [=](int f) {
                              const double t = Ease(Phase(f, frames, off));
                              TPose p;
                              const double d = -length + span * t;
                              p.X = d * std::cos(rad) + (angle > 0 ? 0 : h * 0.2);
                              // Falling comets begin 0.4h above their lane. For rising ones the
                              // double minus adds 0.2h, so they begin below it, and their path is
                              // also moved 0.2h to the right.
                              p.Y = lane * h + d * std::sin(rad) - (angle > 0 ? h * 0.4 : -h * 0.2);
                              p.Rotation = angle;
                              // Fully opaque between one sixth and five sixths of the path and 0
                              // at both ends, so the return to the start is not seen.
                              p.Alpha = std::min(1.0, std::min(t, 1 - t) * 6);
                              return p;
                          }});
    }
    stage.Animate(actors, 10);
    // A faint field of stars behind them.
    std::vector<std::pair<TPath, TFill>> stars;
    for (int i = 0; i < 30; ++i) {
        const double s = rnd.Range(0.6, 1.8);
        stars.emplace_back(TPath().Ellipse(rnd.Range(0, w), rnd.Range(0, h), s, s),
                           TFill::Solid(0xFFFFFF, 160));
    }
    // All 30 stars form a single shape and use one depth. Depth 5 puts them behind the comets at
    // 10, although they are added last.
    stage.Still(stage.Layers(stars), 5);
}

}  // namespace brv::gen
