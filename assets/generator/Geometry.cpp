// Geometric families: rotating round flowers and rings, flying boxes, arrows and letters.
#include <cmath>
#include <numbers>

#include "Families.h"

namespace brv::gen {
namespace {

constexpr double kTau = 2 * std::numbers::pi;
constexpr double kPi = std::numbers::pi;

// A ring of `count` petals (or dots, or rays) around the origin, as one shape.
const TFlashShape* Rosette(TStage& stage, int count, double inner, double length, double width,
                           const TFill& fill, int style) {
    // Each petal is its own layer of one shape, so a single actor can later turn the whole ring.
    // With `count` 8 the petals stand 45 degrees apart, the first on the positive x axis.
    std::vector<std::pair<TPath, TFill>> layers;
    for (int i = 0; i < count; ++i) {
        const double a = kTau * i / count;
        const double c = std::cos(a), s = std::sin(a);
        // Petals are laid out along the x axis, and `at` turns the point by this petal's angle.
        // The formulas below can therefore treat x as the distance from the middle and y as
        // sideways.
        auto at = [&](double x, double y) { return TPoint{x * c - y * s, x * s + y * c}; };
        TPath path;
        if (style == 0) {  // petal
            // Two curves run from the inner tip to the outer tip and back. A curve with one
            // control point gets halfway to it, so controls at +width and -width make a petal
            // about `width` across at its widest.
            const TPoint p0 = at(inner, 0), c1 = at(inner + length * 0.5, width),
                         p1 = at(inner + length, 0), c2 = at(inner + length * 0.5, -width);
            path.MoveTo(p0.X, p0.Y).CurveTo(c1.X, c1.Y, p1.X, p1.Y).CurveTo(c2.X, c2.Y, p0.X, p0.Y);
        } else if (style == 1) {  // dot
            // Here `width` is the dot's radius, not its full breadth, and the dot sits halfway
            // along `length`.
            const TPoint m = at(inner + length / 2, 0);
            path.Ellipse(m.X, m.Y, width, width);
        } else {  // ray
            const TPoint p0 = at(inner, -width / 2), p1 = at(inner + length, 0),
                         p2 = at(inner, width / 2);
            path.Polygon({p0, p1, p2});
        }
        TFill f = fill;
        layers.emplace_back(path, f);
    }
    return stage.Layers(layers);
}

// A pose spinning about (cx, cy) `turns` times per loop, pulsing `pulses` times.
TPoseAt Spin(double cx, double cy, int turns, int pulses, double pulse, int frames,
             double phase0 = 0) {
    // Captured by value, because the returned function outlives the parameters. `turns` and
    // `pulses` are whole numbers, so the pose at the end of a loop meets the one at its start; a
    // fraction would make a visible jump. `phase0` is in degrees, and a `pulse` of 0.05 swings the
    // scale between 0.95 and 1.05.
    return [=](int f) {
        TPose p;
        p.X = cx;
        p.Y = cy;
        p.Rotation = phase0 + 360.0 * turns * Phase(f, frames);
        const double s = 1 + pulse * std::sin(kTau * pulses * Phase(f, frames));
        p.ScaleX = p.ScaleY = s;
        return p;
    };
}

}  // namespace

namespace {

// A round ball: a glossy sphere with bands of dots orbiting it at tilts of their own.
void RoundBall(TStage& stage, const TLook& look, double cx, double cy, double r) {
    const int frames = stage.Frames();
    TRandom rnd = look.Random(15);
    stage.Still(stage.Circle(cx, cy, r, TFill::Glow(look.Colour(2), 80)), 1);
    TFill body =
        TFill::Radial({Lighter(look.Colour(3), 0.6), look.Colour(2), Darker(look.Colour(1), 0.3)});
    body.CentreX = 35;
    body.CentreY = 30;
    stage.Still(stage.Circle(cx, cy, r * 0.5, body), 2);
    // Gives two to four bands: Sibling 4 makes 2 + 4 % 3 = 3.
    const int bands = 2 + look.Sibling % 3;
    // One dot, drawn around the origin, is shared by the actors of the bands; their poses carry it
    // to its place.
    const TFlashShape* dot =
        stage.Circle(0, 0, r * 0.05, TFill::Radial({0xFFFFFF, look.Colour(4)}));
    std::vector<TActor> dots;
    for (int b = 0; b < bands; ++b) {
        // One tilt and one squash per band, so its ten dots share an orbit. The tilt is drawn in
        // degrees and turned into radians for the sines below. Changing the number or order of
        // these draws changes the look of the bands that follow.
        const double tilt = rnd.Range(-70, 70) * kPi / 180, squash = rnd.Range(0.2, 0.5);
        const int n = 10;
        for (int i = 0; i < n; ++i) {
            dots.push_back({dot, [=](int f) {
                                // Odd bands run backwards. The i / n term spaces the dots evenly:
                                // dot 5 of 10 is half a turn ahead of dot 0.
                                const double a = kTau * (Phase(f, frames) * (b % 2 ? -1 : 1) +
                                                         static_cast<double>(i) / n);
                                // First a point on a flat ellipse, `squash` times as high as it is
                                // wide. The two lines for p.X and p.Y then turn it by the tilt and
                                // move it to the ball's middle.
                                const double x = r * 0.78 * std::cos(a),
                                             y = r * 0.78 * squash * std::sin(a);
                                TPose p;
                                p.X = cx + x * std::cos(tilt) - y * std::sin(tilt);
                                p.Y = cy + x * std::sin(tilt) + y * std::cos(tilt);
                                // sin(a) stands in for depth. The scale runs from 0.3 at the far
                                // side to 1.1 at the near side, and a dot whose sine is below -0.3
                                // is dimmed, so that it seems to pass behind the ball.
                                p.ScaleX = p.ScaleY = 0.7 + 0.4 * std::sin(a);
                                p.Alpha = std::sin(a) < -0.3 ? 0.35 : 1;
                                return p;
                            }});
        }
    }
    stage.Animate(dots, 10);
    stage.Still(stage.Shape(TPath().Ellipse(cx - r * 0.17, cy - r * 0.2, r * 0.16, r * 0.1),
                            TFill::Solid(0xFFFFFF, 170)),
                100);
}

// Circles: rings of several widths spreading out from the middle one after another.
void Circles(TStage& stage, const TLook& look, double cx, double cy, double r) {
    const int frames = stage.Frames();
    std::vector<TActor> rings;
    for (int k = 0; k < 6; ++k) {
        // Ring widths repeat as 3, 6, 9. The second, smaller ellipse in the path cuts the hole, so
        // r has to be above 9 for the widest ring to keep one.
        const double t = 3 + 3 * (k % 3);
        const TFlashShape* ring =
            stage.Shape(TPath().Ellipse(0, 0, r, r).Ellipse(0, 0, r - t, r - t),
                        TFill::Solid(look.Colour(1 + k % 4)));
        rings.push_back({ring, [=](int f) {
                             // The rings start a sixth of a loop apart, so they follow one another
                             // at an even pace.
                             const double p0 = Phase(f, frames, k / 6.0);
                             TPose p;
                             p.X = cx;
                             p.Y = cy;
                             p.ScaleX = p.ScaleY = 0.1 + 0.9 * Ease(p0);
                             // Fades slowly at first, then fast: 0.75 at the halfway point and 0
                             // at p0 = 1. The ring is thus unseen when it jumps back to its small
                             // start.
                             p.Alpha = 1 - p0 * p0;
                             return p;
                         }});
    }
    stage.Animate(rings, 10);
}

}  // namespace

// Picks one of three pictures by the row's name. "ball" is tested before "circle", so a name with
// both becomes a ball; a name with neither gets the flower built below from the seed, variant and
// sibling numbers.
void BuildRounds(TStage& stage, const TLook& look) {
    const double cx = stage.Width() / 2.0, cy = stage.Height() / 2.0;
    // Taken from the shorter side, so the figure fits both ways with a margin of 8 percent of the
    // half side.
    const double r = std::min(cx, cy) * 0.92;
    if (NameHas(look, "ball")) {
        RoundBall(stage, look, cx, cy, r);
        return;
    }
    if (NameHas(look, "circle")) {
        Circles(stage, look, cx, cy, r);
        return;
    }
    const int frames = stage.Frames();
    const int style = look.Variant % 4;
    // 1. a soft halo
    stage.Still(stage.Circle(cx, cy, r, TFill::Glow(look.Colour(2), 90)), 1);
    // 2. the outer ring turns slowly, the inner one the other way, the heart pulses
    const int petals = 7 + static_cast<int>(look.Seed % 9) + 2 * (look.Sibling % 3);
    // The last argument maps styles 0, 1, 2, 3 to petals, dots, petals, rays. The petal count lies
    // between 7 and 19: a Seed of 20 with Sibling 4 gives 7 + 2 + 2 = 11.
    const TFlashShape* outer =
        Rosette(stage, petals, r * 0.25, r * 0.7, r * 0.16,
                TFill::Radial({look.Colour(4), look.Colour(2), look.Colour(1)}, {230, 220, 200}),
                style == 3 ? 2 : style % 2);
    // Inner count follows the outer one: 11 outer petals give 5 + 3 plus 0 to 2, so 8 to 10. Other
    // bits of the seed choose that extra and the width, so looks with the same outer ring can
    // still differ. Style 1 has dots outside and so gets petals here; the other styles get dots.
    const TFlashShape* inner =
        Rosette(stage, petals / 2 + 3 + static_cast<int>(look.Seed >> 8) % 3, r * 0.12, r * 0.42,
                r * (0.09 + 0.01 * ((look.Seed >> 4) % 5)), TFill::Solid(look.Colour(3), 200),
                style == 1 ? 0 : 1);
    const TFlashShape* heart = stage.Layers(
        {{TPath().Ellipse(0, 0, r * 0.2, r * 0.2),
          TFill::Radial({Lighter(look.Colour(4), 0.5), look.Colour(3), look.Colour(1)})},
         {TPath().Ellipse(-r * 0.06, -r * 0.07, r * 0.06, r * 0.04), TFill::Solid(0xFFFFFF, 180)}});
    // The heart has 0 turns, because turning would carry its off-centre highlight around with it.
    // The inner ring makes two turns back for one turn of the outer ring and starts 15 degrees on.
    stage.Animate({{outer, Spin(cx, cy, 1, 2, 0.05, frames)},
                   {inner, Spin(cx, cy, -2, 1, 0.1, frames, 15)},
                   {heart, Spin(cx, cy, 0, 2, 0.12, frames)}},
                  10);
    // 3. orbiting glints
    std::vector<TActor> glints;
    const TFlashShape* glint = GlowDot(stage, r * 0.07, 0xFFFFFF);
    for (int i = 0; i < 4; ++i) {
        glints.push_back({glint, [=](int f) {
                              const double a = kTau * (Phase(f, frames) + i / 4.0);
                              TPose p;
                              p.X = cx + r * 0.85 * std::cos(a);
                              p.Y = cy + r * 0.85 * std::sin(a);
                              // Brightness follows twice the angle, between 0.2 and 1. Neighbours
                              // are a quarter turn apart, so when one glint is brightest the next
                              // is dimmest.
                              p.Alpha = 0.6 + 0.4 * std::sin(a * 2);
                              return p;
                          }});
    }
    stage.Animate(glints, 20);
}

void BuildBoxes(TStage& stage, const TLook& look) {
    // Boxes fly in from outside to a grid, turn, hold, and leave again; a cube shows three faces.
    const double w = stage.Width(), h = stage.Height();
    const int frames = stage.Frames();
    TRandom rnd = look.Random(13);
    const int cols = 3 + look.Variant % 2, rows = 3;
    // Grid points divide the stage into cols + 1 by rows + 1 cells, and a box takes 0.7 of the
    // smaller cell side. A 300 by 200 stage with three columns gives min(75, 50) * 0.7 = 35.
    const double size = std::min(w / (cols + 1), h / (rows + 1)) * 0.7;
    std::vector<const TFlashShape*> shapes;
    for (int k = 0; k < 3; ++k) {
        const uint32_t c = look.Colour(1 + k);
        const double s = size / 2;
        // Top, left and right faces, lit as if from above: lighter, plain, darker. They share the
        // corner (0, s * 0.1) and their common edges, so a change to one polygon's corner must be
        // made in its neighbours too, or gaps open.
        shapes.push_back(stage.Layers(
            {{TPath().Polygon({{-s, -s * 0.4}, {0, -s * 0.9}, {s, -s * 0.4}, {0, s * 0.1}}),
              TFill::Solid(Lighter(c, 0.35))},
             {TPath().Polygon({{-s, -s * 0.4}, {0, s * 0.1}, {0, s}, {-s, s * 0.5}}),
              TFill::Solid(c)},
             {TPath().Polygon({{0, s * 0.1}, {s, -s * 0.4}, {s, s * 0.5}, {0, s}}),
              TFill::Solid(Darker(c, 0.3))}}));
    }
    std::vector<TActor> actors;
    for (int i = 0; i < cols * rows; ++i) {
        // Integer remainder and division give column and row. Box 5 with three columns is column
        // 2, row 1, so it sits at 3/4 of the width and 2/4 of the height.
        const double gx = w * (i % cols + 1) / (cols + 1), gy = h * (i / cols + 1) / (rows + 1);
        const double from = rnd.Range(0, kTau), dist = std::max(w, h);
        const double delay = 0.03 * i;
        const double spin = rnd.Chance(0.5) ? 180 : -180;
        // With three columns, the three shapes give each column one colour; with four, the colours
        // shift by one from row to row.
        actors.push_back({shapes[static_cast<size_t>(i) % shapes.size()], [=](int f) {
                              // Later boxes lag by 0.03 of a loop each, so box 8 is 0.24 behind
                              // box 0.
                              const double t = Phase(f, frames, -delay);
                              // The clamps split the loop into three parts. Up to 0.35 only `in`
                              // changes, from 0.75 only `out` does, and between them both are
                              // constant, so the box holds still. At t = 0.875, `out` is
                              // Ease(0.5).
                              const double in = Ease(std::min(t / 0.35, 1.0));
                              const double out = Ease(std::max((t - 0.75) / 0.25, 0.0));
                              // Offset and rotation both depend on `away`, so a box stops turning
                              // just as it reaches its grid point. It leaves in the direction it
                              // came from, since `from` serves both ways.
                              const double away = (1 - in) + out;
                              TPose p;
                              p.X = gx + dist * away * std::cos(from);
                              p.Y = gy + dist * away * std::sin(from);
                              p.Rotation = spin * away;
                              p.ScaleX = p.ScaleY = 0.6 + 0.4 * in - 0.3 * out;
                              return p;
                          }});
    }
    stage.Animate(actors, 10);
}

namespace {

// One big arrow that nudges forward and springs back, a trail of light behind it.
void BigArrow(TStage& stage, const TLook& look) {
    const double w = stage.Width(), h = stage.Height();
    const int frames = stage.Frames();
    const double s = h * 0.4;
    const TFlashShape* arrow = stage.Layers(
        {{TPath().Polygon({{-s * 1.4, -s * 0.3},
                           {0, -s * 0.3},
                           {0, -s * 0.75},
                           {s, 0},
                           {0, s * 0.75},
                           {0, s * 0.3},
                           {-s * 1.4, s * 0.3}}),
          TFill::Linear({Lighter(look.Colour(3), 0.3), look.Colour(2), look.Colour(1)}, 90)}});
    // The beam ends at its own origin, and its two stops differ only in opacity, which makes it
    // fade along its length. It uses the same nudge term as the arrow, so the two move as one;
    // change both together. With w = 200 and h = 100 the beam ends at x = 90, under the arrow's
    // shaft, which starts at 110 - 56 = 54.
    stage.Animate(
        {{stage.Rect(-w * 0.5, -s * 0.12, w * 0.5, s * 0.24,
                     TFill::Linear({look.Colour(3), look.Colour(3)}, 0, {0, 160})),
          [=](int f) {
              TPose p;
              p.X = w * 0.45 + w * 0.08 * Ease(0.5 + 0.5 * std::sin(kTau * Phase(f, frames)));
              p.Y = h / 2;
              return p;
          }},
         {arrow,
          [=](int f) {
              TPose p;
              p.X = w * 0.55 + w * 0.08 * Ease(0.5 + 0.5 * std::sin(kTau * Phase(f, frames)));
              p.Y = h / 2;
              return p;
          }}},
        10);
}

// Arrowheads flying across in a slanted flight, far ones small and faint.
void ArrowHeads(TStage& stage, const TLook& look) {
    const double w = stage.Width(), h = stage.Height();
    const int frames = stage.Frames();
    TRandom rnd = look.Random(17);
    std::vector<TActor> darts;
    for (int i = 0; i < 7; ++i) {
        // The size is part of the drawing, not of the pose, so each dart needs a shape of its own.
        const double s = h * rnd.Range(0.04, 0.1);
        const uint32_t c = look.Colour(2 + i % 3);
        const TFlashShape* head =
            stage.Layers({{TPath().Polygon({{s, 0}, {-s, -s * 0.7}, {-s * 0.5, 0}, {-s, s * 0.7}}),
                           TFill::Linear({Lighter(c, 0.5), c}, 90)},
                          {TPath().Rect(-s * 4, -s * 0.08, s * 3.6, s * 0.16),
                           TFill::Linear({c, c}, 0, {0, 200})}});
        const double y = h * rnd.Range(0.15, 0.85), off = rnd.Range(0, 1);
        darts.push_back({head, [=](int f) {
                             const double t = Phase(f, frames, off);
                             TPose p;
                             // Runs from 0.2 of the width left of the stage to 0.2 right of it, so
                             // the head jumps back to its start beyond the edges. Meanwhile it
                             // climbs by 0.2 of the height.
                             p.X = -w * 0.2 + w * 1.4 * t;
                             p.Y = y - h * 0.2 * t;
                             p.Rotation = -10;
                             // Size stands for distance: the smallest dart, 0.04 of the height,
                             // gets 0.5 + 0.2 = 0.7, the largest gets 1.
                             p.Alpha = 0.5 + 0.5 * s / (h * 0.1);
                             return p;
                         }});
    }
    stage.Animate(darts, 10);
}

}  // namespace

// The whole name must equal "arrow" for the big arrow, as a search would also catch longer names
// that contain the word. Names with "head" come next, and what remains becomes chevrons.
void BuildArrow(TStage& stage, const TLook& look) {
    if (std::string_view(look.Row.Name) == "arrow") {
        BigArrow(stage, look);
        return;
    }
    if (NameHas(look, "head")) {
        ArrowHeads(stage, look);
        return;
    }
    // A row of chevrons that light up in a running wave, pointing left or right.
    const double w = stage.Width(), h = stage.Height();
    const int frames = stage.Frames();
    // Points left only when the name has "rightleft" and lacks "leftright". A name with both, or
    // with neither, points right.
    const bool left = std::string_view(look.Row.Name).find("leftright") == std::string_view::npos &&
                      std::string_view(look.Row.Name).find("rightleft") != std::string_view::npos;
    const double s = h * 0.35;
    const TFlashShape* chevron = stage.Shape(
        TPath().Polygon(
            {{-s * 0.5, -s}, {0, -s}, {s * 0.6, 0}, {0, s}, {-s * 0.5, s}, {s * 0.1, 0}}),
        TFill::Linear({look.Colour(2), Lighter(look.Colour(3), 0.4)}, 0));
    const int count = 5;
    std::vector<TActor> actors;
    for (int i = 0; i < count; ++i) {
        // The offsets keep the row centred: the first chevron is at 0.7 / 5.4 = 0.13 of the width,
        // the last at 4.7 / 5.4 = 0.87.
        const double x = w * (i + 0.7) / (count + 0.4);
        actors.push_back({chevron, [=](int f) {
                              // Each chevron peaks when the cosine's angle is a whole turn.
                              // Pointing right, chevron 1 peaks at phase 0.2 and chevron 2 at 0.4;
                              // pointing left, chevron 4 peaks at 0.2 and chevron 3 at 0.4, so the
                              // light runs the way the arrows point.
                              const double wave =
                                  0.5 +
                                  0.5 * std::cos(kTau * (Phase(f, frames) -
                                                         (left ? -1 : 1) * i / double(count)));
                              TPose p;
                              p.X = x + 6 * wave * (left ? -1 : 1);
                              p.Y = h / 2;
                              // A negative scale mirrors the one right-pointing shape, so no
                              // second drawing is needed.
                              p.ScaleX = left ? -1 : 1;
                              p.Alpha = 0.3 + 0.7 * wave;
                              return p;
                          }});
    }
    stage.Animate(actors, 10);
}

void BuildLetter(TStage& stage, const TLook& look) {
    // The letter as thick strokes with a glossy fill, breathing, with a sparkle running round.
    const double w = stage.Width(), h = stage.Height();
    const int frames = stage.Frames();
    // The logo is a lower-case "e" with an orbit round it; letters are the name's last one.
    const bool logo = NameHas(look, "logo");
    // The last character is read by index, so the name must not be empty. A letter without a case
    // of its own in the switch is drawn as a "g".
    const char letter = logo ? 'e' : look.Row.Name[std::string_view(look.Row.Name).size() - 1];
    const double s = std::min(w, h) * 0.36, t = s * 0.32;
    // A straight stroke: (nx, ny) is half the thickness at right angles to the line, added on one
    // side and taken off on the other. A level bar gets nx = 0 and ny = t / 2. The end points must
    // differ, because the length is a divisor.
    auto bar = [&](double x1, double y1, double x2, double y2) {
        const double dx = x2 - x1, dy = y2 - y1, len = std::hypot(dx, dy);
        const double nx = -dy / len * t / 2, ny = dx / len * t / 2;
        return TPath().Polygon(
            {{x1 + nx, y1 + ny}, {x2 + nx, y2 + ny}, {x2 - nx, y2 - ny}, {x1 - nx, y1 - ny}});
    };
    // A bent stroke around the origin, with angles in degrees. It goes out along the outer edge
    // and back along the inner one, 25 points each, so the polygon closes into a band of thickness
    // `t`.
    auto arc = [&](double from, double to, double r) {
        std::vector<TPoint> pts;
        constexpr int kSteps = 24;
        for (int i = 0; i <= kSteps; ++i) {
            const double a = (from + (to - from) * i / kSteps) * kPi / 180;
            pts.push_back({(r + t / 2) * std::cos(a), (r + t / 2) * std::sin(a)});
        }
        for (int i = kSteps; i >= 0; --i) {
            const double a = (from + (to - from) * i / kSteps) * kPi / 180;
            pts.push_back({(r - t / 2) * std::cos(a), (r - t / 2) * std::sin(a)});
        }
        return TPath().Polygon(pts);
    };
    std::vector<TPath> strokes;
    switch (letter) {
        case 'a':
            strokes = {bar(-s * 0.8, s, 0, -s), bar(0, -s, s * 0.8, s),
                       bar(-s * 0.45, s * 0.25, s * 0.45, s * 0.25)};
            break;
        case 'c':
            // From 45 to 315 degrees leaves a quarter of the circle open on the right.
            strokes = {arc(45, 315, s * 0.85)};
            break;
        case 'o':
            strokes = {arc(0, 360, s * 0.85)};
            break;
        case 'p':
            strokes = {bar(-s * 0.5, -s, -s * 0.5, s), arc(-90, 90, s * 0.45)};
            break;
        case 'e':
            strokes = {arc(20, 340, s * 0.85), bar(-s * 0.85, 0, s * 0.85, 0)};
            break;
        case 'h':
            strokes = {bar(-s * 0.6, -s, -s * 0.6, s), bar(s * 0.6, -s, s * 0.6, s),
                       bar(-s * 0.6, 0, s * 0.6, 0)};
            break;
        default:  // g
            strokes = {arc(30, 340, s * 0.85), bar(s * 0.1, s * 0.1, s * 0.85, s * 0.1)};
            break;
    }
    std::vector<std::pair<TPath, TFill>> layers;
    // Strokes stay separate layers with the same fill. In a single path, crossing strokes could
    // cut holes in each other, as the inner ellipse does in Circles.
    for (const TPath& stroke : strokes) {
        layers.emplace_back(
            stroke,
            TFill::Linear({Lighter(look.Colour(3), 0.5), look.Colour(2), look.Colour(1)}, 90));
    }
    // In the letter "p" the bowl sits at the stem's top right.
    const TFlashShape* glyph = stage.Layers(layers);
    const double cx = w / 2, cy = h / 2;
    stage.Still(stage.Circle(cx, cy, s * 1.4, TFill::Glow(look.Colour(2), 80)), 1);
    stage.Animate({{glyph,
                    [=](int f) {
                        TPose p;
                        p.X = cx;
                        p.Y = cy;
                        p.ScaleX = p.ScaleY = 1 + 0.06 * std::sin(kTau * Phase(f, frames));
                        return p;
                    }},
                   {GlowDot(stage, s * 0.25, 0xFFFFFF),
                    [=](int f) {
                        const double a = kTau * Phase(f, frames);
                        TPose p;
                        // The sparkle circles just outside the nominal letter size, once per loop,
                        // so its end meets its start.
                        p.X = cx + s * 1.05 * std::cos(a);
                        p.Y = cy + s * 1.05 * std::sin(a);
                        return p;
                    }}},
                  10);
    if (logo) {
        // The orbit: a tilted ring sweeping round the letter.
        stage.Animate(
            {{stage.Shape(
                  TPath().Ellipse(0, 0, s * 1.35, s * 0.45).Ellipse(0, 0, s * 1.2, s * 0.33),
                  TFill::Linear({look.Colour(4), look.Colour(3), look.Colour(4)}, 0)),
              [=](int f) {
                  TPose p;
                  p.X = cx;
                  p.Y = cy;
                  // Rocks between -33 and -17 degrees instead of turning fully, which keeps the
                  // ring slanted the same way.
                  p.Rotation = -25 + 8 * std::sin(kTau * Phase(f, frames));
                  return p;
              }}},
            20);
    }
}

}  // namespace brv::gen
