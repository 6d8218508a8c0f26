// Lines: strokes of light that sweep in, hold and sweep out. A sibling's number picks its motion,
// its stroke weight and its stroke's kind on three independent turns (8, 3 and 5 long): two
// siblings share all three only 120 numbers apart, and close numbers differ in two or three.
#include <cmath>
#include <numbers>

#include "Families.h"

namespace brv::gen {
namespace {

// Draws a few glowing strokes or rings and moves them over the stage on staggered timing.
// BuildLines reduces the sibling number to a sweep, a weight and a stroke kind, makes one shape
// for each actor with Stroke or RingStroke, and hands the actors to the stage. An actor's pose
// function turns the frame number into an entry and an exit progress, from which SweepPose derives
// position, rotation, scale and alpha. Strokes keep their head at the origin and point along +x,
// and the sweeps rely on that to place and turn them.
constexpr double kTau = 2 * std::numbers::pi;
constexpr double kPi = std::numbers::pi;

enum class TSweep { Parallel, Falling, Diagonal, Crossing, Burst, Rings, Converge, Opposing };
// Indexed by the sibling number modulo the table's length, so reordering or inserting entries
// gives existing siblings another sweep. The three table lengths share no common factor, which is
// what makes the combinations run through the full product before repeating.
constexpr TSweep kSweeps[] = {TSweep::Parallel, TSweep::Falling, TSweep::Diagonal,
                              TSweep::Crossing, TSweep::Burst,   TSweep::Rings,
                              TSweep::Converge, TSweep::Opposing};

// Stroke weights: the core's thickness and how wide and strong its halo is.
struct TWeight {
    // Halo is a multiple of Core, not a width: the three weights give halos 14, 11 and 16 wide.
    double Core, Halo;
    uint8_t HaloAlpha;
};
constexpr TWeight kWeights[] = {{2, 7, 90}, {5, 2.2, 60}, {10, 1.6, 110}};

enum class TStroke { Fading, Arrow, Dashed, Comet, Double };
constexpr TStroke kStrokes[] = {TStroke::Fading, TStroke::Arrow, TStroke::Dashed, TStroke::Comet,
                                TStroke::Double};

// A stroke along +x ending at the origin (its head), `length` long.
const TFlashShape* Stroke(TStage& stage, TStroke kind, const TWeight& weight, double length,
                          uint32_t colour) {
    const double t = weight.Core, halo = t * weight.Halo;
    const uint32_t light = Lighter(colour, 0.7);
    std::vector<std::pair<TPath, TFill>> parts;
    parts.emplace_back(TPath().RoundRect(-length, -halo / 2, length, halo, halo / 2),
                       TFill::Linear({colour, colour}, 0, {0, weight.HaloAlpha}));
    switch (kind) {
        case TStroke::Fading:
        case TStroke::Arrow:
            parts.emplace_back(TPath().RoundRect(-length, -t / 2, length, t, t / 2),
                               TFill::Linear({colour, light}, 0, {0, 255}));
            break;
        case TStroke::Comet:
            parts.emplace_back(TPath().MoveTo(-length, 0).LineTo(0, -t).LineTo(0, t).Close(),
                               TFill::Linear({colour, light}, 0, {0, 255}));
            parts.emplace_back(TPath().Ellipse(0, 0, t * 2.2, t * 2.2), TFill::Glow(light));
            parts.emplace_back(TPath().Ellipse(0, 0, t, t), TFill::Solid(0xFFFFFF));
            break;
        case TStroke::Dashed: {
            TPath dashes;
            // The dash length has a floor of 10, so a core of 2 gives dashes of 10 with gaps of 6,
            // and a core of 10 gives 40 and 24. Dashes are laid from the head backwards; one that
            // would start at or beyond the tail is left out.
            const double dash = std::max(t * 4, 10.0), gap = dash * 0.6;
            for (double x = -dash; x > -length; x -= dash + gap) {
                dashes.RoundRect(x, -t / 2, dash, t, t / 2);
            }
            parts.emplace_back(dashes, TFill::Linear({colour, light}, 0, {60, 255}));
            break;
        }
        case TStroke::Double:
            for (double y : {-t * 1.2, t * 1.2}) {
                parts.emplace_back(
                    TPath().RoundRect(-length, y - t * 0.35, length, t * 0.7, t * 0.35),
                    TFill::Linear({colour, light}, 0, {0, 255}));
            }
            break;
    }
    // The arrow shares its shaft with Fading and gets its tip here. The tip reaches s beyond the
    // origin, at least 8, so a thin stroke still has a readable head.
    if (kind == TStroke::Arrow) {
        const double s = std::max(t * 2.5, 8.0);
        parts.emplace_back(TPath().Polygon({{s, 0}, {-s * 0.8, -s}, {-s * 0.4, 0}, {-s * 0.8, s}}),
                           TFill::Solid(light));
    }
    return stage.Layers(parts);
}

// A ring for the rings sweep: a circle outline of the stroke's weight, dashed when asked.
const TFlashShape* RingStroke(TStage& stage, TStroke kind, const TWeight& weight, double r,
                              uint32_t colour) {
    const double t = weight.Core;
    std::vector<std::pair<TPath, TFill>> parts;
    const double halo = t * weight.Halo;
    parts.emplace_back(
        TPath().Ellipse(0, 0, r + halo / 2, r + halo / 2).Ellipse(0, 0, r - halo / 2, r - halo / 2),
        TFill::Solid(colour, weight.HaloAlpha));
    // A ring has no head to carry an arrow, so Arrow takes the dotted ring too; the other kinds
    // share the plain outline.
    if (kind == TStroke::Dashed || kind == TStroke::Arrow) {
        TPath dashes;
        constexpr int kDashes = 24;
        for (int i = 0; i < kDashes; ++i) {
            const double a = kTau * i / kDashes;
            dashes.Ellipse(r * std::cos(a), r * std::sin(a), t * 0.9, t * 0.9);
        }
        parts.emplace_back(dashes, TFill::Solid(Lighter(colour, 0.6)));
    } else {
        parts.emplace_back(
            TPath().Ellipse(0, 0, r + t / 2, r + t / 2).Ellipse(0, 0, r - t / 2, r - t / 2),
            TFill::Solid(Lighter(colour, 0.6)));
    }
    return stage.Layers(parts);
}

struct TSweepFrame {
    double W, H;
    int Count;
    double RingsX = 0.5;  // where the rings' middle stands, of the width
};

// Where stroke i of the sweep is and which way it points, `in` and `out` its progress (0..1).
TPose SweepPose(TSweep sweep, const TSweepFrame& s, int i, double lane, double in, double out) {
    TPose p;
    p.Alpha = 1 - out;
    // Entry covers the whole span and exit adds 0.6 of it, so a stroke keeps moving forward while
    // it fades.
    const double travel = in + out * 0.6;  // of the way across
    // Moves the head from (x0, y0) along the angle it points in. For Parallel on a stage 400 wide,
    // the head starts at the left edge with its body outside, and holds at 520; a stroke 280 long
    // then still covers x from 240 to the right edge.
    auto along = [&](double angle, double x0, double y0, double span) {
        const double a = angle * kPi / 180;
        p.Rotation = angle;
        p.X = x0 + span * travel * std::cos(a);
        p.Y = y0 + span * travel * std::sin(a);
    };
    switch (sweep) {
        case TSweep::Parallel:
            along(0, 0, lane * s.H, s.W * 1.3);
            break;
        case TSweep::Falling:
            along(90, lane * s.W, 0, s.H * 1.4);
            break;
        case TSweep::Diagonal:
            along(25, -s.W * 0.1, lane * s.H - s.H * 0.5, s.W * 1.2);
            break;
        case TSweep::Crossing:
            if (i % 2 == 0) {
                along(30, -s.W * 0.05, lane * s.H - s.H * 0.6, s.W * 1.2);
            } else {
                along(-30, -s.W * 0.05, lane * s.H + s.H * 0.6, s.W * 1.2);
            }
            break;
        case TSweep::Burst: {
            // The strokes share the full turn evenly, so five of them stand 72 degrees apart.
            // Scaling works from the head at the origin, so the tail lengthens behind it as the
            // stroke flies out.
            const double a = 360.0 * i / s.Count;
            along(a, s.W / 2, s.H / 2, std::min(s.W, s.H) * 0.55);
            p.ScaleX = 0.3 + 0.7 * in;
            break;
        }
        case TSweep::Rings:
            p.X = s.W * s.RingsX;
            p.Y = s.H / 2;
            // Grows from 5 per cent to full size on entry and on to 1.3 while fading. The rotation
            // below shows only on dotted rings, as a plain outline looks the same at every angle.
            p.ScaleX = p.ScaleY = 0.05 + 0.95 * in + 0.3 * out;
            p.Rotation = 40 * in + 20 * i;
            break;
        case TSweep::Converge: {
            // From the edges into the middle, each pointing at it.
            const double a = 360.0 * (i + 0.5) / s.Count, r = std::hypot(s.W, s.H) * 0.6;
            // The distance falls from r to 0.15 r on entry and to 0.05 r on exit, so the heads
            // stop short of the middle. With r at 0.6 of the diagonal, they start outside even the
            // corners.
            const double rad = a * kPi / 180, d = r * (1 - 0.85 * in) - r * 0.1 * out;
            p.X = s.W / 2 + d * std::cos(rad);
            p.Y = s.H / 2 + d * std::sin(rad);
            p.Rotation = a + 180;
            break;
        }
        case TSweep::Opposing:
            if (i % 2 == 0) {
                along(0, 0, lane * s.H, s.W * 1.3);
            } else {
                along(180, s.W, lane * s.H, s.W * 1.3);
            }
            break;
    }
    return p;
}

}  // namespace

void BuildLines(TStage& stage, const TLook& look) {
    const double w = stage.Width(), h = stage.Height();
    const int frames = stage.Frames();
    TRandom rnd = look.Random(11);
    const int n = look.Sibling;
    const TSweep sweep = kSweeps[static_cast<size_t>(n) % std::size(kSweeps)];
    const TWeight& weight = kWeights[static_cast<size_t>(n) % std::size(kWeights)];
    const TStroke kind = kStrokes[static_cast<size_t>(n) % std::size(kStrokes)];
    // Rings fill much more of the stage, so there are 3 to 5 of them against 5 to 9 strokes.
    const int count = sweep == TSweep::Rings ? 3 + n % 3 : 5 + n % 5;
    const double hue = n * 9.0;
    // Rings of every other round of the sweeps stand right of the middle.
    const TSweepFrame frame{w, h, count,
                            (static_cast<size_t>(n) / std::size(kSweeps)) % 2 ? 0.66 : 0.5};
    std::vector<TActor> actors;
    for (int i = 0; i < count; ++i) {
        const uint32_t colour = HueShift(look.Colour(2 + i % 3), hue);
        // Rings draw no random length, while strokes draw one here before the offset below. Adding
        // or moving a draw changes the values that all later strokes get.
        const TFlashShape* shape =
            sweep == TSweep::Rings
                ? RingStroke(stage, kind, weight, std::min(w, h) * 0.45, colour)
                : Stroke(stage, kind, weight,
                         (sweep == TSweep::Falling ? h : w) * rnd.Range(0.35, 0.7), colour);
        const double lane = (i + 0.5) / count;
        // Rings are spread over the whole cycle, three of them about a third apart, while strokes
        // follow each other closely at 0.06. The small random part keeps the spacing from looking
        // mechanical.
        const double off = (sweep == TSweep::Rings ? 1.0 / count : 0.06) * i + rnd.Range(0, 0.04);
        actors.push_back({shape, [=](int f) {
                              const double t = Phase(f, frames, -off);
                              // Entry takes the first 0.35 of the phase and exit starts at 0.7,
                              // with a hold between. The clamps keep both at their end values
                              // outside their own stretch: at 0.5 entry is complete and exit has
                              // not begun.
                              const double in = Ease(std::min(t / 0.35, 1.0));
                              const double out = Ease(std::max((t - 0.7) / 0.3, 0.0));
                              return SweepPose(sweep, frame, i, lane, in, out);
                          }});
    }
    stage.Animate(actors, 10);
}

}  // namespace brv::gen
