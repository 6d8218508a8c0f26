// Everyday things: a steaming cup, a book turning its pages, an umbrella in the rain, a
// television, a computer, a webcam, a magnifier searching, a radar screen and a reel of old film.
#include <cmath>
#include <numbers>

#include "Families.h"

namespace brv::gen {
namespace {

// Composes animated scenes on a TStage from layered shapes, sized mostly as fractions of the stage
// so that a design follows the movie's size. The builders record stills and actors at fixed
// depths, where a higher depth covers a lower one and a depth used twice makes the stage throw.
// Motion comes from lambdas that turn a frame number into a pose, mostly through Phase, whose
// whole cycles let the loop close. They capture by value because the stage calls them on saving,
// after the builder has returned. The television and the computer share ScreenContent, and both
// search scenes share the lens and its route.
constexpr double kTau = 2 * std::numbers::pi;

// A screen's picture: scrolling coloured bars or text lines in the rectangle (x, y, w, h).
void ScreenContent(TStage& stage, const TLook& look, double x, double y, double w, double h,
                   int style, uint16_t depth) {
    // A plain copy for the lambdas to capture, so they need no reference to the stage. The caller
    // has to keep depth to depth + 20 free: backdrop first, actors from depth + 1, sheen on top.
    const int frames = stage.Frames();
    stage.Still(
        stage.Rect(x, y, w, h, TFill::Linear({look.Colour(1), Darker(look.Colour(0), 0.3)}, 90)),
        depth);
    std::vector<TActor> actors;
    if (style == 0) {
        // Colour bars sliding sideways.
        const uint32_t bars[] = {0xFFFFFF, 0xFFD43B, 0x3BC9DB, 0x51CF66,
                                 0xCC5DE8, 0xFF6B6B, 0x339AF0};
        for (int i = 0; i < 7; ++i) {
            // Drawn at the origin and moved by its pose. The extra half pixel makes neighbours
            // overlap, so that rounding leaves no gap between them.
            const TFlashShape* bar = stage.Rect(0, 0, w / 7 + 0.5, h * 0.7, TFill::Solid(bars[i]));
            actors.push_back({bar, [=](int f) {
                                  TPose p;
                                  // The position does not depend on the frame: bar i stays on its
                                  // own seventh of the width, and its alpha alone changes.
                                  p.X = x + w / 7 * i;
                                  p.Y = y + h * 0.05;
                                  // Swings between 0.5 and 1 four times per loop. Each bar runs a
                                  // tenth of a cycle ahead of the one before, which sends a ripple
                                  // across the picture.
                                  p.Alpha =
                                      0.75 + 0.25 * std::sin(kTau * Phase(f * 4, frames, i * 0.1));
                                  return p;
                              }});
        }
    } else {
        // Lines of text typing in, a window bar on top.
        actors.push_back({stage.Rect(0, 0, w, h * 0.14, TFill::Solid(look.Colour(3))), [=](int) {
                              TPose p;
                              p.X = x;
                              p.Y = y;
                              return p;
                          }});
        for (int i = 0; i < 5; ++i) {
            const TFlashShape* line =
                stage.Rect(0, 0, w * 0.8, h * 0.07, TFill::Solid(look.Colour(4), 220));
            actors.push_back({line, [=](int f) {
                                  const double t = Phase(f, frames, -i * 0.12);
                                  TPose p;
                                  p.X = x + w * 0.08;
                                  p.Y = y + h * (0.24 + 0.14 * i);
                                  p.ScaleX =
                                      std::clamp(t * 3, 0.02, 0.4 + 0.6 * ((i * 5 + 3) % 7) / 7.0);
                                  return p;
                              }});
        }
    }
    // Takes depth + 1 to depth + 7 for the bars, or to depth + 6 for the window bar and its five
    // lines.
    stage.Animate(actors, static_cast<uint16_t>(depth + 1));
    // Glass sheen.
    stage.Still(
        stage.Shape(TPath().Polygon({{x, y}, {x + w * 0.5, y}, {x + w * 0.25, y + h}, {x, y + h}}),
                    TFill::Solid(0xFFFFFF, 28)),
        static_cast<uint16_t>(depth + 20));
}

}  // namespace

void BuildCup(TStage& stage, const TLook& look) {
    const double w = stage.Width(), h = stage.Height();
    const int frames = stage.Frames();
    // The unit s follows the shorter side, so the cup keeps its proportions on a wide or tall
    // stage: 200 x 100 gives 32.
    const double cx = w / 2, cy = h * 0.62, s = std::min(w, h) * 0.32;
    // The saucer has the lowest depth, so the cup stands on it.
    stage.Still(stage.Shape(TPath().Ellipse(cx, cy + s * 0.62, s * 1.3, s * 0.2),
                            TFill::Linear({0xF1F3F5, 0xADB5BD}, 90)),
                1);
    // The order of the layers matters. The handle's ring comes first so that the body hides its
    // inner side; the rim and then the drink lie over the body's top edge.
    stage.Still(
        stage.Layers(
            {{TPath()
                  .Ellipse(cx + s * 0.72, cy, s * 0.3, s * 0.3)
                  .Ellipse(cx + s * 0.72, cy, s * 0.17, s * 0.17),
              TFill::Solid(look.Colour(2))},
             {TPath()
                  .MoveTo(cx - s * 0.75, cy - s * 0.45)
                  .LineTo(cx + s * 0.75, cy - s * 0.45)
                  .CurveTo(cx + s * 0.7, cy + s * 0.55, cx, cy + s * 0.58)
                  .CurveTo(cx - s * 0.7, cy + s * 0.55, cx - s * 0.75, cy - s * 0.45),
              TFill::Linear(
                  {Lighter(look.Colour(2), 0.4), look.Colour(2), Darker(look.Colour(2), 0.3)}, 0)},
             {TPath().Ellipse(cx, cy - s * 0.45, s * 0.75, s * 0.16),
              TFill::Solid(Lighter(look.Colour(2), 0.5))},
             {TPath().Ellipse(cx, cy - s * 0.43, s * 0.66, s * 0.12),
              TFill::Radial({0x9C6644, 0x5E3A1E})}}),
        2);
    // Steam curls rising and thinning.
    std::vector<TActor> steam;
    // The curls share one outline and differ in column and phase.
    for (int i = 0; i < 3; ++i) {
        // Starts at the origin and climbs a height of s, as negative y is up, then returns 0.08 s
        // further right, which makes a thin wavy ribbon. Its gradient is transparent at the top.
        const TFlashShape* curl = stage.Shape(TPath()
                                                  .MoveTo(0, 0)
                                                  .CurveTo(-s * 0.2, -s * 0.25, 0, -s * 0.5)
                                                  .CurveTo(s * 0.2, -s * 0.75, 0, -s)
                                                  .LineTo(s * 0.08, -s)
                                                  .CurveTo(s * 0.28, -s * 0.75, s * 0.08, -s * 0.5)
                                                  .CurveTo(-s * 0.12, -s * 0.25, s * 0.08, 0)
                                                  .Close(),
                                              TFill::Linear({0xFFFFFF, 0xCED4DA}, 90, {0, 200}));
        steam.push_back({curl, [=](int f) {
                             // Thirds of a cycle apart, so one curl is always well into its rise
                             // while another begins.
                             const double t = Phase(f, frames, i / 3.0);
                             TPose p;
                             // The columns stand at -0.35 s, 0 and +0.35 s from the middle, with a
                             // sway of 6 pixels that completes one swing per rise.
                             p.X = cx + s * (i - 1) * 0.35 + 6 * std::sin(kTau * t);
                             p.Y = cy - s * 0.5 - s * 0.4 * t;
                             p.ScaleY = 0.6 + 0.5 * t;
                             // Zero at both ends of the rise and full halfway, so the jump from
                             // the top back to the cup is not seen.
                             p.Alpha = std::sin(std::numbers::pi * t);
                             return p;
                         }});
    }
    stage.Animate(steam, 10);
}

void BuildBook(TStage& stage, const TLook& look) {
    const double w = stage.Width(), h = stage.Height();
    const int frames = stage.Frames();
    // One page measures pw by ph, and cx is the spine; both pages and the turning one are built
    // from these.
    const double cx = w / 2, cy = h * 0.55, pw = w * 0.36, ph = h * 0.55;
    stage.Still(stage.Shape(TPath().Ellipse(cx, cy + ph * 0.55, pw * 1.2, ph * 0.08),
                            TFill::Glow(0x000000, 80)),
                1);
    // The cover goes below the two pages. Both pages dip at the spine, by 8 pixels at the top and
    // 4 at the bottom, and their gradients run opposite ways so that the darker end meets the
    // spine on either side.
    stage.Still(
        stage.Layers({{TPath().RoundRect(cx - pw - 8, cy - ph / 2 - 6, pw * 2 + 16, ph + 14, 6),
                       TFill::Linear({look.Colour(2), Darker(look.Colour(2), 0.35)}, 90)},
                      {TPath().Polygon({{cx - pw, cy - ph / 2},
                                        {cx, cy - ph / 2 + 8},
                                        {cx, cy + ph / 2 + 4},
                                        {cx - pw, cy + ph / 2}}),
                       TFill::Linear({0xFFFDF5, 0xEFE6D0}, 0)},
                      {TPath().Polygon({{cx + pw, cy - ph / 2},
                                        {cx, cy - ph / 2 + 8},
                                        {cx, cy + ph / 2 + 4},
                                        {cx + pw, cy + ph / 2}}),
                       TFill::Linear({0xEFE6D0, 0xFFFDF5}, 0)}}),
        2);
    std::vector<std::pair<TPath, TFill>> text;
    for (int side = 0; side < 2; ++side) {
        for (int i = 0; i < 7; ++i) {
            // The left column starts 12% of a page in from the outer edge, the right column 12%
            // past the spine.
            const double x = side == 0 ? cx - pw * 0.88 : cx + pw * 0.12;
            text.emplace_back(TPath().Rect(x, cy - ph * 0.35 + i * ph * 0.1,
                                           pw * (0.65 + 0.1 * ((i * 3 + side) % 3)), 2.5),
                              TFill::Solid(0x868E96));
        }
    }
    // All the lines form one character and need a single depth.
    stage.Still(stage.Layers(text), 3);
    // A page lifts from the right and turns over to the left.
    const TFlashShape* page = stage.Shape(
        TPath().Polygon({{0, -ph / 2 + 8}, {pw, -ph / 2}, {pw, ph / 2}, {0, ph / 2 + 4}}),
        TFill::Linear({0xE9DFC7, 0xFFFFFF}, 0));
    stage.Animate({{page,
                    [=](int f) {
                        // The page lies still for the first fifth of the loop, turns until 0.7 and
                        // then rests on the left. At phase 0.45 it is halfway, at t = 0.5.
                        const double t = Ease(std::clamp((Phase(f, frames) - 0.2) / 0.5, 0.0, 1.0));
                        TPose p;
                        p.X = cx;
                        p.Y = cy;
                        // Runs from 1 through 0 to -1, the width of a turning page seen from the
                        // front; a negative scale lays it over the left page.
                        p.ScaleX = std::cos(std::numbers::pi * t);
                        // Close to edge-on the page keeps a sliver of width instead of collapsing
                        // to nothing.
                        if (std::abs(p.ScaleX) < 0.02)
                            p.ScaleX = 0.02;
                        // Shades the page as it stands up: about 0.85 edge-on, 1 when flat on
                        // either side.
                        p.TintR = p.TintG = p.TintB = 0.85 + 0.15 * std::abs(p.ScaleX);
                        // The turned page settles and fades; the next one rises from the right.
                        const double t0 = Phase(f, frames);
                        // Fades in over the first tenth and out over the last 15 percent: 0.05
                        // gives 0.5, 0.94 gives 0.4. The page is unseen at the wrap, where it
                        // jumps from the left back to the right.
                        p.Alpha = t0 > 0.85 ? (1 - t0) / 0.15 : std::min(1.0, t0 / 0.1);
                        return p;
                    }}},
                  10);
}

void BuildUmbrella(TStage& stage, const TLook& look) {
    const double w = stage.Width(), h = stage.Height();
    const int frames = stage.Frames();
    const double cx = w / 2, cy = h * 0.42, s = std::min(w, h) * 0.4;
    // The streak hangs above its origin from y = -12 to 0 and is transparent at the top, so it
    // looks like a drop with a fading tail.
    TMotif drops = {stage.Shape(TPath().RoundRect(-1, -12, 2, 12, 1),
                                TFill::Linear({look.Colour(2), look.Colour(1)}, 90, {0, 230}))};
    EmitParticles(stage, look, {TFlow::Down, 26, 0.7, 1.3, 0, -0.05, 0, 0.4, 3}, drops, 1, 501);
    std::vector<std::pair<TPath, TFill>> canopy;
    const uint32_t a = look.Colour(1), b = look.Colour(3);
    // The dome is drawn around the middle of its lower edge, so this point becomes the pivot of
    // the swing. The lower edge bows up to 0.09 s, half the height of its control point.
    canopy.emplace_back(TPath()
                            .MoveTo(-s, 0)
                            .CurveTo(-s, -s * 0.95, 0, -s * 0.95)
                            .CurveTo(s, -s * 0.95, s, 0)
                            .CurveTo(0, -s * 0.18, -s, 0),
                        TFill::Linear({Lighter(a, 0.25), a}, 90));
    // Takes the values -1 and 1, giving two mirrored panels that meet at the top of the dome.
    for (int i = -1; i <= 1; i += 2) {
        canopy.emplace_back(
            TPath().Polygon({{0, -s * 0.95}, {i * s * 0.62, -s * 0.07}, {i * s * 0.38, -s * 0.07}}),
            TFill::Linear({Lighter(b, 0.25), b}, 90));
    }
    // The pole ends at 0.2 s, where the handle begins with the same 3 pixel width; the two have to
    // change together.
    canopy.emplace_back(TPath().Rect(-1.5, -s * 0.75, 3, s * 0.95), TFill::Solid(0x343A40));
    // Runs down the outer side of the hook, across its tip and back along the inner side.
    canopy.emplace_back(TPath()
                            .MoveTo(-1.5, s * 0.2)
                            .CurveTo(-1.5, s * 0.34, s * 0.12, s * 0.34)
                            .CurveTo(s * 0.2, s * 0.34, s * 0.2, s * 0.24)
                            .LineTo(s * 0.16, s * 0.24)
                            .CurveTo(s * 0.16, s * 0.3, s * 0.1, s * 0.3)
                            .CurveTo(1.5, s * 0.3, 1.5, s * 0.2)
                            .Close(),
                        TFill::Solid(0x343A40));
    // Canopy, pole and handle are one character, so they tilt as a single piece.
    stage.Animate({{stage.Layers(canopy),
                    [=](int f) {
                        TPose p;
                        p.X = cx;
                        p.Y = cy;
                        // One swing of 8 degrees to either side per loop, starting and ending
                        // upright.
                        p.Rotation = 8 * std::sin(kTau * Phase(f, frames));
                        return p;
                    }}},
                  60);
}

void BuildTv(TStage& stage, const TLook& look) {
    const double w = stage.Width(), h = stage.Height();
    const int frames = stage.Frames();
    // The case starts at 22% of the height to leave room for the aerials above it.
    const double bx = w * 0.18, by = h * 0.22, bw = w * 0.64, bh = h * 0.6;
    // The mast ends at the top of the case, so by - h * 0.04 is its length.
    stage.Still(stage.Layers({{TPath().Rect(w * 0.5 - 2, h * 0.04, 3, by - h * 0.04),
                               TFill::Solid(0x495057)}}),
                1);
    // Both ears start at the shape's origin, which the pose puts on the top edge of the case.
    // Depth 2 keeps their lower ends behind the case at depth 3.
    stage.Animate(
        {{stage.Layers({{TPath().Polygon({{0, 0}, {-w * 0.16, -h * 0.16}, {-w * 0.15, -h * 0.17}}),
                         TFill::Solid(0x495057)},
                        {TPath().Polygon({{0, 0}, {w * 0.16, -h * 0.16}, {w * 0.17, -h * 0.15}}),
                         TFill::Solid(0x495057)}}),
          [=](int f) {
              TPose p;
              p.X = w * 0.5;
              p.Y = by;
              // Turns the pair as one about the point where they meet, 6 degrees to either side.
              p.Rotation = 6 * std::sin(kTau * Phase(f, frames));
              return p;
          }}},
        2);
    // The feet begin where the case ends; the right one is set back by its own width of 8 pixels
    // so that both stand equally far from the sides.
    stage.Still(
        stage.Layers(
            {{TPath().RoundRect(bx, by, bw, bh, 14),
              TFill::Linear({Lighter(look.Colour(0), 0.25), look.Colour(0)}, 90)},
             {TPath().Rect(bx + bw * 0.2, by + bh, 8, h * 0.08), TFill::Solid(0x343A40)},
             {TPath().Rect(bx + bw * 0.8 - 8, by + bh, 8, h * 0.08), TFill::Solid(0x343A40)},
             {TPath().Ellipse(bx + bw * 0.9, by + bh * 0.3, 5, 5), TFill::Solid(look.Colour(4))},
             {TPath().Ellipse(bx + bw * 0.9, by + bh * 0.55, 5, 5), TFill::Solid(look.Colour(4))}}),
        3);
    // The screen covers 6% to 78% of the case's width, which leaves the strip on the right to the
    // knobs at 90%. Variant 0 shows the bars and the others show text.
    ScreenContent(stage, look, bx + bw * 0.06, by + bh * 0.1, bw * 0.72, bh * 0.8,
                  look.Variant == 0 ? 0 : 1, 10);
}

void BuildComputer(TStage& stage, const TLook& look) {
    const double w = stage.Width(), h = stage.Height();
    // Holds two choices in one number: the remainder by 2 picks desktop or laptop, the half picks
    // the picture. Variant 3 is a laptop with bars, and variant 5 wraps to 1, a laptop with text.
    const int style = look.Variant % 4;
    const bool laptop = style % 2 == 1;
    // The laptop's screen is slightly lower than the desktop's; what stands below is placed from
    // my + mh and follows it.
    const double mx = w * 0.2, my = h * 0.08, mw = w * 0.6, mh = h * (laptop ? 0.58 : 0.6);
    std::vector<std::pair<TPath, TFill>> body;
    body.emplace_back(TPath().RoundRect(mx, my, mw, mh, 8),
                      TFill::Linear({0x495057, 0x212529}, 90));
    if (laptop) {
        // The keyboard half widens from the hinge at 0.66 h to the front edge at 0.82 h, as if
        // seen from above.
        body.emplace_back(TPath().Polygon({{mx - w * 0.08, h * 0.82},
                                           {mx + mw + w * 0.08, h * 0.82},
                                           {mx + mw, my + mh},
                                           {mx, my + mh}}),
                          TFill::Linear({0xADB5BD, 0x6C757D}, 90));
    } else {
        body.emplace_back(TPath().Rect(w * 0.46, my + mh, w * 0.08, h * 0.12),
                          TFill::Solid(0x6C757D));
        // The foot begins 0.01 h above the end of the stand, so no gap can open between them.
        body.emplace_back(TPath().RoundRect(w * 0.34, my + mh + h * 0.11, w * 0.32, h * 0.05, 4),
                          TFill::Solid(0x868E96));
        // The keyboard is wider in front than behind, to match the view from above.
        body.emplace_back(TPath().Polygon({{w * 0.18, h * 0.96},
                                           {w * 0.82, h * 0.96},
                                           {w * 0.78, h * 0.86},
                                           {w * 0.22, h * 0.86}}),
                          TFill::Linear({0xDEE2E6, 0xADB5BD}, 90));
    }
    stage.Still(stage.Layers(body), 1);
    // Inset by 6 pixels on each side, which leaves the dark body visible as the screen's frame.
    ScreenContent(stage, look, mx + 6, my + 6, mw - 12, mh - 12, style / 2 == 0 ? 1 : 0, 10);
    // The pointer moving over the screen.
    const int frames = stage.Frames();
    // The tip of the arrow is the shape's origin, so the pose says exactly where it points. Depth
    // 60 lies above the screen's sheen at depth 30.
    stage.Animate({{stage.Shape(TPath().Polygon(
                                    {{0, 0}, {0, 14}, {4, 10}, {7, 16}, {9, 15}, {6, 9}, {11, 9}}),
                                TFill::Solid(0xFFFFFF)),
                    [=](int f) {
                        const double a = kTau * Phase(f, frames);
                        TPose p;
                        p.X = mx + mw * (0.5 + 0.3 * std::sin(a));
                        // The vertical swing runs twice as fast as the horizontal one, so the
                        // pointer traces a figure of eight and returns to its start. It stays
                        // between 20% and 80% of the width and 25% and 75% of the height.
                        p.Y = my + mh * (0.5 + 0.25 * std::sin(a * 2));
                        return p;
                    }}},
                  60);
}

void BuildWebcam(TStage& stage, const TLook& look) {
    const double w = stage.Width(), h = stage.Height();
    const int frames = stage.Frames();
    // The radius r is the unit for the camera's head; the foot's height is tied to the stage
    // instead.
    const double cx = w / 2, cy = h * 0.42, r = std::min(w, h) * 0.3;
    // Drawn from back to front: stand, foot, body, dark ring, lens, glint. Each later circle
    // covers the middle of the one before.
    stage.Still(stage.Layers(
                    {{TPath().Polygon({{cx - r * 0.15, cy + r},
                                       {cx + r * 0.15, cy + r},
                                       {cx + r * 0.4, h * 0.92},
                                       {cx - r * 0.4, h * 0.92}}),
                      TFill::Solid(0x495057)},
                     {TPath().RoundRect(cx - r * 0.8, h * 0.88, r * 1.6, h * 0.06, 6),
                      TFill::Solid(0x343A40)},
                     {TPath().Ellipse(cx, cy, r, r), TFill::Radial({0xF8F9FA, 0xCED4DA, 0x868E96})},
                     {TPath().Ellipse(cx, cy, r * 0.55, r * 0.55), TFill::Solid(0x212529)},
                     {TPath().Ellipse(cx, cy, r * 0.38, r * 0.38),
                      TFill::Radial({look.Colour(2), 0x0B1A2E})},
                     {TPath().Ellipse(cx - r * 0.12, cy - r * 0.12, r * 0.1, r * 0.1),
                      TFill::Solid(0xFFFFFF, 200)}}),
                1);
    // The recording light blinks; the lens breathes as it focuses; signal arcs go out.
    stage.Animate({{stage.Circle(0, 0, r * 0.08, TFill::Glow(0xFF3B3B)),
                    [=](int f) {
                        TPose p;
                        // Up and to the right by 0.62 r each way, which is 0.88 r from the centre,
                        // so the light sits just inside the body's rim.
                        p.X = cx + r * 0.62;
                        p.Y = cy - r * 0.62;
                        // Two blinks per loop, lit for the first half of each; it dims to 0.2 and
                        // does not go out.
                        p.Alpha = Phase(f * 2, frames) < 0.5 ? 1 : 0.2;
                        return p;
                    }}},
                  2);
    std::vector<TActor> arcs;
    for (int k = 0; k < 3; ++k) {
        // The two circles are the outer and inner edge of a ring 0.08 r thick.
        const TFlashShape* arc =
            stage.Shape(TPath().Ellipse(0, 0, r * 1.5, r * 1.5).Ellipse(0, 0, r * 1.42, r * 1.42),
                        TFill::Solid(look.Colour(3), 200));
        arcs.push_back({arc, [=](int f) {
                            // The rings follow each other a third of a loop apart.
                            const double t = Phase(f, frames, k / 3.0);
                            TPose p;
                            p.X = cx;
                            p.Y = cy;
                            // Grows from 0.7 to 1.2, so the outer edge travels from 1.05 r, just
                            // outside the body, to 1.8 r.
                            p.ScaleX = p.ScaleY = 0.7 + 0.5 * t;
                            // The ring has faded out when it is widest, so its return to the small
                            // size is not noticed.
                            p.Alpha = 1 - t;
                            return p;
                        }});
    }
    stage.Animate(arcs, 10);
}

namespace {

// The lens: glass, rim, handle and a glint.
const TFlashShape* Lens(TStage& stage, const TLook& look, double r) {
    // Built around the centre of the glass, so a pose places the glass and the handle follows to
    // the lower right. The glass has alphas of 40 and 90, which lets the page show through.
    return stage.Layers(
        {{TPath().Ellipse(0, 0, r, r), TFill::Radial({0xFFFFFF, look.Colour(3)}, {40, 90})},
         {TPath().Ellipse(0, 0, r * 1.15, r * 1.15).Ellipse(0, 0, r, r),
          TFill::Linear({0x495057, 0x212529}, 45)},
         {TPath().Polygon(
              {{r * 0.8, r * 0.9}, {r * 0.92, r * 0.78}, {r * 1.9, r * 1.76}, {r * 1.76, r * 1.9}}),
          TFill::Solid(look.Colour(1))},
         {TPath().Ellipse(-r * 0.35, -r * 0.4, r * 0.25, r * 0.14), TFill::Solid(0xFFFFFF, 160)}});
}

// The lens goes from find to find, resting a moment on each.
TActor Seeking(const TFlashShape* lens, std::vector<TPoint> finds, int frames) {
    // The list is captured by value because the actor outlives the call. It must hold at least one
    // point, as the leg is taken modulo its size.
    return {lens, [=](int f) {
                const size_t n = finds.size();
                // The whole part is the leg and the fraction is the progress along it. With three
                // finds, phase 0.4 gives 1.2: leg 1, a fifth of the way through.
                const double t = Phase(f, frames) * static_cast<double>(n);
                const size_t leg = static_cast<size_t>(t) % n;
                // The move takes the first 60% of a leg and the clamp holds the lens still for the
                // rest. A fraction of 0.2 gives Ease(0.333), about 0.26 of the distance.
                const double k = Ease(std::clamp((t - std::floor(t)) / 0.6, 0.0, 1.0));
                // The last leg leads back to the first find, so the route closes with the loop.
                const TPoint a = finds[leg], b = finds[(leg + 1) % n];
                TPose p;
                p.X = a.X + (b.X - a.X) * k;
                p.Y = a.Y + (b.Y - a.Y) * k;
                return p;
            }};
}

// A page of text with three finds marked on it.
void SearchPage(TStage& stage, const TLook& look) {
    const double w = stage.Width(), h = stage.Height();
    const int frames = stage.Frames();
    TRandom rnd = look.Random(505);
    stage.Still(stage.RoundRect(w * 0.08, h * 0.1, w * 0.84, h * 0.8, 10,
                                TFill::Linear({0xFFFFFF, 0xF1F3F5}, 90)),
                1);
    std::vector<std::pair<TPath, TFill>> lines;
    for (int i = 0; i < 8; ++i) {
        // The widths are drawn once while building, so the text does not change between frames.
        // The longest line ends at 0.84 w, inside the page's edge at 0.92 w.
        lines.emplace_back(
            TPath().RoundRect(w * 0.14, h * (0.18 + 0.085 * i), w * rnd.Range(0.4, 0.7), 4, 2),
            TFill::Solid(0xADB5BD));
    }
    stage.Still(stage.Layers(lines), 2);
    // Fractions of the stage, shared by the marks and the lens so that both use the same places.
    const TPoint finds[] = {{w * 0.35, h * 0.35}, {w * 0.62, h * 0.62}, {w * 0.3, h * 0.7}};
    std::vector<TActor> marks;
    for (int i = 0; i < 3; ++i) {
        // The lambda captures this one point instead of the whole array.
        const TPoint at = finds[i];
        // Centred on its origin, so the pose puts the middle of the mark on the find.
        marks.push_back({stage.Shape(TPath().RoundRect(-w * 0.08, -6, w * 0.16, 12, 4),
                                     TFill::Solid(look.Colour(4), 170)),
                         [=](int f) {
                             TPose p;
                             p.X = at.X;
                             p.Y = at.Y;
                             const double t = Phase(f, frames, -i / 3.0);
                             p.Alpha = t > 0.2 && t < 0.9 ? 1 : 0;
                             return p;
                         }});
    }
    stage.Animate(marks, 5);
    // Depth 20 keeps the lens above the marks, which take 5 to 7.
    stage.Animate({Seeking(Lens(stage, look, std::min(w, h) * 0.16),
                           {std::begin(finds), std::end(finds)}, frames)},
                  20);
}

// A search field over three results, each a card with its picture; the lens reads them in turn
// and the one it rests on lights up.
void SearchResults(TStage& stage, const TLook& look) {
    const double w = stage.Width(), h = stage.Height();
    const int frames = stage.Frames();
    TRandom rnd = look.Random(506);
    // The search field, the cards and the highlights share this left edge and width, so they line
    // up.
    const double x = w * 0.08, cw = w * 0.84;
    // The corner radii are half the heights, which gives the field and its button fully round
    // ends.
    stage.Still(
        stage.Layers(
            {{TPath().RoundRect(x, h * 0.08, cw, h * 0.13, h * 0.065), TFill::Solid(0xFFFFFF)},
             {TPath().RoundRect(x + cw * 0.06, h * 0.135, cw * 0.4, 4, 2), TFill::Solid(0xADB5BD)},
             {TPath().RoundRect(x + cw * 0.78, h * 0.095, cw * 0.2, h * 0.1, h * 0.05),
              TFill::Linear({Lighter(look.Colour(4), 0.3), look.Colour(4)}, 90)}}),
        1);
    std::vector<std::pair<TPath, TFill>> cards;
    std::vector<TPoint> finds;
    for (int i = 0; i < 3; ++i) {
        // The cards start at 0.28, 0.51 and 0.74 of the height and are 0.19 high, so gaps of 0.04
        // remain and the last one ends at 0.93.
        const double y = h * (0.28 + 0.23 * i), ch = h * 0.19;
        cards.emplace_back(TPath().RoundRect(x, y, cw, ch, 8),
                           TFill::Linear({0xFFFFFF, 0xF1F3F5}, 90));
        // The picture is a square with a margin of 8 pixels inside the card, so its side is the
        // card's height less 16.
        cards.emplace_back(TPath().RoundRect(x + 8, y + 8, ch - 16, ch - 16, 5),
                           TFill::Linear({Lighter(look.Colour(2), 0.2), look.Colour(3)}, 90));
        // The text begins one card height from the left, 8 pixels past the picture.
        cards.emplace_back(
            TPath().RoundRect(x + ch, y + ch * 0.22, cw * rnd.Range(0.35, 0.5), 6, 3),
            TFill::Solid(Lighter(look.Colour(1), 0.35)));
        for (int k = 0; k < 2; ++k) {
            cards.emplace_back(TPath().RoundRect(x + ch, y + ch * (0.5 + 0.22 * k),
                                                 cw * rnd.Range(0.4, 0.6), 4, 2),
                               TFill::Solid(0xCED4DA));
        }
        // The lens stops at the card's middle height, 72% along its width, so it leaves the
        // picture and the start of the text uncovered.
        finds.push_back({x + cw * 0.72, y + ch / 2});
    }
    stage.Still(stage.Layers(cards), 2);
    std::vector<TActor> lit;
    for (int i = 0; i < 3; ++i) {
        // Repeats the row formula of the cards above; change both together or the highlights slip
        // off their cards.
        const double y = h * (0.28 + 0.23 * i);
        // The same colour at both ends with alpha rising from 0 to 90, so the highlight
        // strengthens from left to right.
        lit.push_back({stage.RoundRect(x, y, cw, h * 0.19, 8,
                                       TFill::Linear({look.Colour(4), look.Colour(4)}, 0, {0, 90})),
                       [=](int f) {
                           TPose p;
                           const double t = Phase(f, frames, -i / 3.0);
                           p.Alpha = t > 0.2 && t < 0.33 ? 1 : 0;
                           return p;
                       }});
    }
    stage.Animate(lit, 5);
    stage.Animate({Seeking(Lens(stage, look, std::min(w, h) * 0.12), finds, frames)}, 20);
}

}  // namespace

// Builds one scene or the other, never both: they use the same depths and the stage would throw.
void BuildSearch(TStage& stage, const TLook& look) {
    // A magnifying glass moves over a page of lines and dots; under the lens they show enlarged,
    // and what it finds lights up. The family's own name shows results under a search field.
    if (look.Sibling == 0) {
        SearchResults(stage, look);
    } else {
        SearchPage(stage, look);
    }
}

void BuildRadar(TStage& stage, const TLook& look) {
    const double w = stage.Width(), h = stage.Height();
    const int frames = stage.Frames();
    const double cx = w / 2, cy = h / 2, r = std::min(w, h) * 0.46;
    std::vector<std::pair<TPath, TFill>> face;
    face.emplace_back(TPath().Ellipse(cx, cy, r, r),
                      TFill::Radial({look.Colour(1), look.Colour(0)}));
    // Three rings at a third, two thirds and the whole of the radius, each 1.5 pixels thick.
    for (int k = 1; k <= 3; ++k) {
        face.emplace_back(TPath()
                              .Ellipse(cx, cy, r * k / 3, r * k / 3)
                              .Ellipse(cx, cy, r * k / 3 - 1.5, r * k / 3 - 1.5),
                          TFill::Solid(look.Colour(3), 160));
    }
    // Shifted by half its thickness of 1.5, so the cross is centred on the dial.
    face.emplace_back(TPath().Rect(cx - r, cy - 0.75, r * 2, 1.5),
                      TFill::Solid(look.Colour(3), 120));
    face.emplace_back(TPath().Rect(cx - 0.75, cy - r, 1.5, r * 2),
                      TFill::Solid(look.Colour(3), 120));
    // The whole dial is one still character below the sweep at depth 2.
    stage.Still(stage.Layers(face), 1);
    // A fan from the centre, which is also the pivot of its rotation.
    std::vector<TPoint> wedge = {{0, 0}};
    for (int i = 0; i <= 8; ++i) {
        // From 0 to -0.7 radians, about 40 degrees in eight steps. The angles are negative, so the
        // fan trails behind its leading edge at 0 when the sweep turns clockwise.
        const double a = -0.7 * i / 8;
        wedge.push_back({r * std::cos(a), r * std::sin(a)});
    }
    stage.Animate({{stage.Shape(TPath().Polygon(wedge),
                                TFill::Radial({look.Colour(3), look.Colour(3)}, {40, 170})),
                    [=](int f) {
                        TPose p;
                        p.X = cx;
                        p.Y = cy;
                        // One full turn per loop; 360 degrees looks like 0, so the wrap is not
                        // seen.
                        p.Rotation = 360.0 * Phase(f, frames);
                        return p;
                    }}},
                  2);
    // Blips light up as the sweep passes them and fade.
    TRandom rnd = look.Random(506);
    std::vector<TActor> blips;
    for (int i = 0; i < 5; ++i) {
        // The angle is kept as a fraction of a turn, the same unit as the sweep's phase, so the
        // two can be subtracted directly below.
        const double a = rnd.Range(0, 1), d = r * rnd.Range(0.25, 0.85);
        blips.push_back({stage.Circle(0, 0, 4, TFill::Glow(look.Colour(4))), [=](int f) {
                             // The part of a loop since the leading edge passed this blip. With a
                             // = 0.25 and the sweep at 0.5 it is 0.25, which leaves an alpha of
                             // 0.75; just before the next pass it nears 1 and the blip is almost
                             // gone.
                             const double since = Phase(f, frames, -a);
                             TPose p;
                             // Uses the same clockwise angle as the sweep's rotation, so a blip is
                             // brightest when the edge lies on it.
                             p.X = cx + d * std::cos(kTau * a);
                             p.Y = cy + d * std::sin(kTau * a);
                             p.Alpha = 1 - since;
                             return p;
                         }});
    }
    stage.Animate(blips, 10);
}

void BuildOldFilm(TStage& stage, const TLook& look) {
    // Old film over whatever lies behind: a sepia wash that flickers, sprocket holes running down
    // both edges, scratches and dust that jump from frame to frame, and a dark vignette.
    const double w = stage.Width(), h = stage.Height();
    const int frames = stage.Frames();
    TRandom rnd = look.Random(507);
    stage.Animate({{stage.Rect(0, 0, w, h, TFill::Solid(look.Colour(2), 90)),
                    [=](int f) {
                        TPose p;
                        // Gives 0.7, 1, 0.925, 0.85 and 0.775 in frames 0 to 4 and then repeats.
                        // It needs no random numbers, so a frame always gets the same value.
                        p.Alpha = 0.7 + 0.3 * ((f * 7919) % 5) / 4.0;
                        return p;
                    }}},
                  1);
    // Black at all three stops with only the alpha changing, so the middle stays clear and the
    // edges darken.
    stage.Still(stage.Rect(0, 0, w, h, TFill::Radial({0x000000, 0x000000, 0x000000}, {0, 40, 200})),
                2);
    for (int side = 0; side < 2; ++side) {
        std::vector<std::pair<TPath, TFill>> strip;
        const double x = side == 0 ? 0 : w - w * 0.08;
        // Reaches 0.2 h beyond the stage at both ends, so that sliding down by up to 0.12 h
        // uncovers nothing at the top.
        strip.emplace_back(TPath().Rect(x, -h * 0.2, w * 0.08, h * 1.4), TFill::Solid(0x1A1208));
        // Twelve holes at a pitch of 0.12 h, half hole and half gap, run from -0.2 h to 1.18 h and
        // so fill the strip past both edges.
        for (int k = 0; k < 12; ++k) {
            strip.emplace_back(
                TPath().RoundRect(x + w * 0.02, -h * 0.2 + k * h * 0.12, w * 0.04, h * 0.06, 2),
                TFill::Solid(look.Colour(3)));
        }
        stage.Animate({{stage.Layers(strip),
                        [=](int f) {
                            TPose p;
                            // Slides by exactly one pitch, three times per loop. On the jump back
                            // each hole lands where its neighbour was, so the film seems to run on
                            // without end. The factor must equal the pitch of the holes.
                            p.Y = h * 0.12 * Phase(f * 3, frames);
                            return p;
                        }}},
                      static_cast<uint16_t>(3 + side));
    }
    std::vector<TActor> marks;
    for (int i = 0; i < 6; ++i) {
        // The first three marks are scratches over the full height, the other three are specks of
        // dust.
        const bool scratch = i < 3;
        const TFlashShape* mark =
            scratch ? stage.Rect(-0.8, 0, 1.6, h, TFill::Solid(0x1A1208, 170))
                    : stage.Circle(0, 0, rnd.Range(1.5, 3.5), TFill::Solid(0x1A1208, 200));
        // Each mark draws its own seed, so the marks jump independently of each other.
        const uint64_t seed = rnd.Next();
        marks.push_back({mark, [=](int f) {
                             // A new generator is made for each call, so the pose depends on the
                             // frame alone and not on the order of calls. Halving the frame holds
                             // a mark for two frames: 10 and 11 both add 35 to the seed.
                             TRandom at(seed + static_cast<uint64_t>(f / 2) * 7);
                             TPose p;
                             p.X = at.Range(w * 0.1, w * 0.9);
                             // A scratch already spans the height and moves sideways only.
                             p.Y = scratch ? 0 : at.Range(0, h);
                             // Hidden marks keep their place on the timeline with alpha 0, so they
                             // can return without a new placement.
                             p.Alpha = at.Chance(0.6) ? 1 : 0;
                             return p;
                         }});
    }
    stage.Animate(marks, 10);
    // The countdown circle of a film leader, with its sweeping hand.
    const double cx = w / 2, cy = h / 2, r = std::min(w, h) * 0.3;
    // Two circles 3 pixels apart form the outer ring; its depth of 30 puts it above the marks at
    // 10 to 15.
    stage.Still(stage.Shape(TPath().Ellipse(cx, cy, r, r).Ellipse(cx, cy, r - 3, r - 3),
                            TFill::Solid(0x1A1208, 200)),
                30);
    // The inner ring at 80% of the radius, thinner and fainter than the outer one.
    stage.Still(
        stage.Shape(
            TPath().Ellipse(cx, cy, r * 0.8, r * 0.8).Ellipse(cx, cy, r * 0.8 - 2, r * 0.8 - 2),
            TFill::Solid(0x1A1208, 160)),
        31);
    // The hand stands on its origin and points straight up, so it turns about its lower end and
    // starts at twelve o'clock.
    stage.Animate({{stage.Rect(-1, -r, 2, r, TFill::Solid(0x1A1208, 220)),
                    [=](int f) {
                        TPose p;
                        p.X = cx;
                        p.Y = cy;
                        // Two whole turns per loop, so the hand is upright again when the loop
                        // restarts.
                        p.Rotation = 360.0 * Phase(f * 2, frames);
                        return p;
                    }}},
                  32);
}

}  // namespace brv::gen
