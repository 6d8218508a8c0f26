// Full-stage compositions (intros and backgrounds), the digital family and clocks.
#include <cmath>
#include <numbers>
#include <string_view>

#include "Families.h"
#include "Script.h"

namespace brv::gen {
namespace {

// Composes three kinds of stage content: landscapes, falling glyph columns and analogue clocks.
// Each builder takes sizes and frame count from the stage and colours, variant and random numbers
// from the look, then hands the stage shapes with a depth number that rises from backdrop to
// foreground. Moving parts are actors, a shape paired with a function from frame number to pose.
// Landscape and glyph motion is computed through Phase in whole cycles per loop, so the last frame
// runs on into the first. The clock hands keep a fixed pose, and script added through the stage's
// frame hook turns them while the movie plays.
constexpr double kTau = 2 * std::numbers::pi;

// Rolling hills: a silhouette across the stage at height `y`.
TPath Hills(double w, double h, double y, double amp, double phase) {
    // The outline runs up the left side, along the bumps and down the right side, so everything
    // below the crest is filled to the bottom.
    TPath path;
    path.MoveTo(0, h).LineTo(0, y);
    constexpr int kBumps = 4;
    for (int i = 0; i < kBumps; ++i) {
        const double x0 = w * i / kBumps, x1 = w * (i + 1) / kBumps;
        // Both ends of a bump lie on y and only the control point rises, so neighbouring bumps
        // always join. The curve climbs half as far as its control point: with the sine between -1
        // and 1, a crest stands 0.25 to 0.75 of amp above y.
        path.CurveTo((x0 + x1) / 2, y - amp * (1 + 0.5 * std::sin(i * 2.1 + phase)), x1, y);
    }
    return path.LineTo(w, h).Close();
}

// Builds a cloud about 2 * s wide around the origin from a flat rounded base and two overlapping
// puffs, so a pose can place it directly. All three share one white to pale grey fill.
const TFlashShape* Cloud(TStage& stage, double s, uint8_t alpha) {
    std::vector<std::pair<TPath, TFill>> puffs;
    const TFill fill = TFill::Linear({0xFFFFFF, 0xE8EEF5}, 90, {alpha, alpha});
    puffs.emplace_back(TPath().RoundRect(-s, -s * 0.1, s * 2, s * 0.5, s * 0.25), fill);
    puffs.emplace_back(TPath().Ellipse(-s * 0.4, -s * 0.1, s * 0.45, s * 0.38), fill);
    puffs.emplace_back(TPath().Ellipse(s * 0.25, -s * 0.2, s * 0.55, s * 0.5), fill);
    return stage.Layers(puffs);
}

// Things that drift across the stage and come round again (a whole number of crossings per loop).
std::vector<TActor> Drifters(TStage& stage, const TLook& look, int count, double yLo, double yHi,
                             const std::function<const TFlashVisualObject*(int)>& make) {
    // The draws happen in a fixed order, height then offset for each actor, so adding a draw
    // inside the loop changes the layout of the actors after it.
    TRandom rnd = look.Random(31);
    const double w = stage.Width(), h = stage.Height();
    const int frames = stage.Frames();
    std::vector<TActor> actors;
    for (int i = 0; i < count; ++i) {
        // The margin must exceed half the width of the widest thing drifting, or it would pop in
        // and out in view. The largest cloud reaches 0.14 * w from its centre, well inside the 0.3
        // * w used here.
        const double y = h * rnd.Range(yLo, yHi), off = rnd.Range(0, 1), margin = w * 0.3;
        // make runs at once, while the pose function is kept and called later. The pose function
        // therefore copies its values, as the locals are gone by then.
        actors.push_back({make(i), [=](int f) {
                              TPose p;
                              // X travels from -0.3 * w to 1.3 * w, 1.6 stage widths in one loop,
                              // and the jump back happens off stage. The offset spreads the actors
                              // along the way.
                              p.X = -margin + (w + 2 * margin) * Phase(f, frames, off);
                              p.Y = y;
                              return p;
                          }});
    }
    return actors;
}

}  // namespace

// Paints from back to front: sky, light, middle, ground. The style picks which parts appear: rays
// for 0, 3 and 4, stars for 1 and 5 with clouds otherwise, and water for 2 and 3 with hills
// otherwise.
void BuildScene(TStage& stage, const TLook& look) {
    const double w = stage.Width(), h = stage.Height();
    const int frames = stage.Frames();
    const std::string_view name = look.Row.Name;
    // The variant gives a default style from 0 to 5, and a word in the name overrides it. The
    // tests run in sequence without else, so the last match wins: a name with both "winter" and
    // "hills" gets style 4.
    int style = look.Variant % 6;
    if (name.find("winter") != std::string_view::npos)
        style = 1;
    if (name.find("sunset") != std::string_view::npos)
        style = 0;
    if (name.find("bahamas") != std::string_view::npos)
        style = 2;
    if (name.find("hills") != std::string_view::npos)
        style = 4;
    // 1. sky
    stage.Still(
        stage.Rect(0, 0, w, h, TFill::Linear({look.Colour(0), look.Colour(1), look.Colour(2)}, 90)),
        1);
    // 2. the light: sun or moon glow with slowly turning rays
    const double sunX = w * (0.25 + 0.5 * ((look.Seed >> 8) % 100) / 100.0), sunY = h * 0.32;
    stage.Still(stage.Circle(sunX, sunY, h * 0.35, TFill::Glow(look.Colour(4), 150)), 2);
    if (style == 0 || style == 3 || style == 4) {
        std::vector<std::pair<TPath, TFill>> rays;
        constexpr int kRays = 12;
        for (int i = 0; i < kRays; ++i) {
            // Rays are 30 degrees apart and each spans 0.12 radians, about 7 degrees.
            const double a = kTau * i / kRays, len = std::max(w, h);
            rays.emplace_back(
                TPath().Polygon({{0, 0},
                                 {len * std::cos(a - 0.06), len * std::sin(a - 0.06)},
                                 {len * std::cos(a + 0.06), len * std::sin(a + 0.06)}}),
                TFill::Radial({look.Colour(4), look.Colour(4)}, {60, 0}));
        }
        stage.Animate({{stage.Layers(rays),
                        [=](int f) {
                            TPose p;
                            p.X = sunX;
                            p.Y = sunY;
                            // The rays are identical, so a turn of one gap, 360 / 12 = 30 degrees,
                            // ends on a picture equal to the first. Changing kRays means changing
                            // this angle too.
                            p.Rotation = 30 * Phase(f, frames);  // one ray step per loop
                            return p;
                        }}},
                      3);
    }
    stage.Still(stage.Circle(sunX, sunY, h * 0.08, TFill::Radial({0xFFFFFF, look.Colour(4)})), 4);
    // 3. the middle: clouds, stars or bokeh drifting
    if (style == 1 || style == 5) {
        AmbientGlows(stage, look, 3, 5);
        std::vector<TActor> stars;
        TRandom rnd = look.Random(41);
        // One star shape, a soft glow under a four-pointed star, serves all 24 actors; only their
        // poses differ.
        const TFlashShape* star =
            stage.Layers({{TPath().Ellipse(0, 0, 4, 4), TFill::Glow(0xFFFFFF)},
                          {StarPath(4, 1, 4), TFill::Solid(0xFFFFFF)}});
        for (int i = 0; i < 24; ++i) {
            const double x = rnd.Range(0, w), y = rnd.Range(0, h * 0.6), off = rnd.Range(0, 1),
                         s = rnd.Range(0.4, 1.2);
            stars.push_back(
                {star, [=](int f) {
                     TPose p;
                     p.X = x;
                     p.Y = y;
                     p.ScaleX = p.ScaleY = s;
                     // Alpha swings between 0.35 and 1, so no star goes out entirely. Doubling the
                     // frame gives two twinkles per loop, and the offset keeps the stars out of
                     // step.
                     p.Alpha =
                         0.35 + 0.65 * (0.5 + 0.5 * std::sin(kTau * Phase(f * 2, frames, off)));
                     return p;
                 }});
        }
        stage.Animate(stars, 10);
    } else {
        stage.Animate(Drifters(stage, look, 4, 0.08, 0.45,
                               [&](int i) {
                                   // Sizes go through 0.08, 0.11 and 0.14 of the width with alpha
                                   // 150, 180 and 210, larger clouds being more opaque; the fourth
                                   // repeats the first. Capturing by reference works because
                                   // Drifters calls this before it returns.
                                   return Cloud(stage, w * (0.08 + 0.03 * (i % 3)),
                                                static_cast<uint8_t>(150 + 30 * (i % 3)));
                               }),
                      10);
    }
    // 4. the ground: two layers of hills or waves, the near one moving more
    const bool water = style == 2 || style == 3;
    // Hills are green, tinged by the light of the sky above them.
    const uint32_t farC = water ? look.Colour(2) : Mix(0x6A994E, look.Colour(1), 0.3);
    const uint32_t nearC = water ? look.Colour(1) : Mix(0x386641, look.Colour(0), 0.3);
    // The ground is drawn 1.5 stage widths wide to leave spare length on the right for the sway.
    // The seed remainder shifts the sine that sets the crest heights.
    const TFlashShape* far = stage.Shape(Hills(w * 1.5, h, h * 0.72, h * 0.1, look.Seed % 7),
                                         TFill::Linear({farC, Darker(farC, 0.3)}, 90, {230, 255}));
    const TFlashShape* nearHills =
        stage.Shape(Hills(w * 1.5, h, h * 0.85, h * 0.08, look.Seed % 5 + 2),
                    TFill::Linear({nearC, Darker(nearC, 0.4)}, 90));
    // Upper limit for the sway: the near layer moves left by up to twice this, 0.5 * w on water,
    // and its right edge then lies at 1.5 * w - 0.5 * w = w, just at the stage edge. A larger
    // value needs wider shapes.
    const double sway = water ? 0.25 : 0.12;
    stage.Animate({{far,
                    [=](int f) {
                        TPose p;
                        // The sine is mapped to 0..1 and negated, so X never goes above 0 and no
                        // gap opens at the left edge.
                        p.X = -w * sway * (0.5 + 0.5 * std::sin(kTau * Phase(f, frames)));
                        return p;
                    }},
                   {nearHills,
                    [=](int f) {
                        TPose p;
                        // Twice the travel of the far layer gives depth, and the added 1 radian
                        // keeps the two from moving in step. On water the layer also bobs by 4
                        // units, twice per loop.
                        p.X = -w * sway * 2 * (0.5 + 0.5 * std::sin(kTau * Phase(f, frames) + 1));
                        p.Y = water ? 4 * std::sin(kTau * 2 * Phase(f, frames)) : 0;
                        return p;
                    }}},
                  40);
}

// Six random glyph shapes are made first and then shared by every column. Depths leave the rain at
// the bottom, then the figure, scanlines, cursor and screen frame on top.
void BuildDigital(TStage& stage, const TLook& look) {
    // Columns of glyphs fall with a bright head and a fading tail; a screen frame for the
    // computer-like names.
    const double w = stage.Width(), h = stage.Height();
    const int frames = stage.Frames();
    TRandom rnd = look.Random(51);
    stage.Still(
        stage.Rect(0, 0, w, h, TFill::Linear({look.Colour(0), Darker(look.Colour(1), 0.5)}, 90)),
        1);
    // Glyphs: random 3 x 5 dot patterns, as a few shapes.
    constexpr double kCell = 3.6, kRow = 22;
    std::vector<const TFlashShape*> glyphs;
    for (int g = 0; g < 6; ++g) {
        std::vector<std::pair<TPath, TFill>> dots;
        // Index i walks the cells row by row: column i % 3, row i / 3. The offsets centre the 10.8
        // by 18 grid on the origin; i = 7 is the middle cell and starts at (-1.8, -1.8).
        for (int i = 0; i < 15; ++i) {
            if (rnd.Chance(0.55)) {
                dots.emplace_back(TPath().Rect((i % 3) * kCell - 5.4, (i / 3) * kCell - 9,
                                               kCell * 0.85, kCell * 0.85),
                                  TFill::Solid(look.Colour(3)));
            }
        }
        // All 15 draws can fail, so a plain vertical bar stands in and no glyph is blank.
        if (dots.empty()) {
            dots.emplace_back(TPath().Rect(-1.5, -9, kCell, 18), TFill::Solid(look.Colour(3)));
        }
        glyphs.push_back(stage.Layers(dots));
    }
    // Roughly one column per 24 units of width: 240 gives 10, 100 is raised from 4 to 6, and 600
    // is cut from 25 to 18.
    const int columns = std::clamp(static_cast<int>(w / 24), 6, 18);
    const int trail = 7;
    std::vector<TActor> actors;
    for (int c = 0; c < columns; ++c) {
        const double x = (c + 0.5) * w / columns, off = rnd.Range(0, 1);
        // A whole number of falls per loop keeps the column seamless.
        const int passes = rnd.Int(1, 2);
        for (int k = 0; k < trail; ++k) {
            // The range 0 to 5 must match the six glyphs built above.
            const TFlashShape* glyph = glyphs[static_cast<size_t>(rnd.Int(0, 5))];
            actors.push_back({glyph, [=](int f) {
                                  const double t = Phase(f * passes, frames, off);
                                  TPose p;
                                  p.X = x;
                                  // Glyphs snap to rows, like a character display.
                                  const double head = -20 + (h + 20 + trail * kRow) * t;
                                  p.Y = std::floor((head - k * kRow) / kRow) * kRow;
                                  // The tail fades from 0.83 at k = 1 to 0.23 at k = 6. A trail of
                                  // 9 or more would push alpha below zero.
                                  p.Alpha = k == 0 ? 1 : 0.95 - k * 0.12;
                                  if (k == 0) {
                                      p.AddR = p.AddG = p.AddB = 120;
                                  }
                                  return p;
                              }});
        }
    }
    stage.Animate(actors, 10);
    if (NameHas(look, "man")) {
        // A man in a long coat standing in the rain of glyphs.
        const double u = h / 14;
        // Lit from behind by the glyphs: a green rim round his outline.
        stage.Still(stage.Layers({{TPath().Ellipse(w / 2, h * 0.3, u * 1.1, u * 1.3),
                                   TFill::Solid(look.Colour(3), 150)},
                                  {TPath().Polygon({{w / 2 - u * 1.8, h * 0.39},
                                                    {w / 2 + u * 1.8, h * 0.39},
                                                    {w / 2 + u * 2.65, h},
                                                    {w / 2 - u * 2.65, h}}),
                                   TFill::Solid(look.Colour(3), 150)},
                                  {TPath().Ellipse(w / 2, h * 0.3, u * 0.9, u * 1.1),
                                   TFill::Solid(0x0A0A0A)},
                                  {TPath().Polygon({{w / 2 - u * 1.6, h * 0.4},
                                                    {w / 2 + u * 1.6, h * 0.4},
                                                    {w / 2 + u * 2.4, h},
                                                    {w / 2 - u * 2.4, h}}),
                                   TFill::Linear({0x1A1A1A, 0x050505}, 90)},
                                  {TPath().Rect(w / 2 - u * 0.8, h * 0.28, u * 1.6, u * 0.3),
                                   TFill::Solid(look.Colour(3))}}),
                    490);
    }
    // Scanlines over everything, and a blinking cursor.
    std::vector<std::pair<TPath, TFill>> lines;
    // The strips are gathered into one shape, so the whole pattern takes a single still however
    // tall the stage is.
    for (double y = 0; y < h; y += 4) {
        lines.emplace_back(TPath().Rect(0, y, w, 1.2), TFill::Solid(0x000000, 50));
    }
    stage.Still(stage.Layers(lines), 500);
    const TFlashShape* cursor = stage.Rect(0, 0, 8, 12, TFill::Solid(look.Colour(4)));
    stage.Animate({{cursor,
                    [=](int f) {
                        TPose p;
                        p.X = w * 0.08;
                        p.Y = h * 0.85;
                        // Four blinks per loop, each half on and half off.
                        p.Alpha = Phase(f * 4, frames) < 0.5 ? 1 : 0;
                        return p;
                    }}},
                  510);
    const std::string_view name = look.Row.Name;
    if (name.find("computer") != std::string_view::npos ||
        name.find("tv") != std::string_view::npos ||
        name.find("webcam") != std::string_view::npos ||
        name.find("game") != std::string_view::npos) {
        // The inset of 3 is half the line width of 6, so the outer edge of the frame meets the
        // stage edge.
        stage.Still(stage.Outline(TPath().RoundRect(3, 3, w - 6, h - 6, 14), 6,
                                  Darker(look.Colour(2), 0.3)),
                    520);
    }
}

// The face is one still shape, while the hands are separate named actors so that the script can
// rotate them.
void BuildClock(TStage& stage, const TLook& look) {
    // An analogue face; the hands read the real time in every frame through their names.
    const double w = stage.Width(), h = stage.Height();
    // The timer is a stopwatch: a smaller face under its crown and two buttons.
    const bool stopwatch = NameHas(look, "timer");
    // The stopwatch centre is lowered to make room for the crown, whose top is at cy - 1.45 * r.
    // With r = 0.38 * h that is 0.58 * h - 0.551 * h, still on stage, and the face ends at 0.96 *
    // h.
    const double cx = w / 2, cy = stopwatch ? h * 0.58 : h / 2,
                 r = std::min(w, h) * (stopwatch ? 0.38 : 0.46);
    const int style = look.Variant % 3;
    std::vector<std::pair<TPath, TFill>> face;
    if (stopwatch) {
        // The crown stem goes in before the face because its lower end, at 0.95 * r, reaches
        // inside the rim and has to be covered.
        face.emplace_back(TPath().Rect(cx - r * 0.12, cy - r * 1.3, r * 0.24, r * 0.35),
                          TFill::Solid(0x495057));
        face.emplace_back(TPath().RoundRect(cx - r * 0.25, cy - r * 1.45, r * 0.5, r * 0.2, 4),
                          TFill::Linear({0xADB5BD, 0x495057}, 90));
        // side mirrors one button to the left and right of the crown.
        for (int side = -1; side <= 1; side += 2) {
            face.emplace_back(TPath().Polygon({{cx + side * r * 0.62, cy - r * 0.85},
                                               {cx + side * r * 0.8, cy - r * 1.03},
                                               {cx + side * r * 0.9, cy - r * 0.93},
                                               {cx + side * r * 0.72, cy - r * 0.75}}),
                              TFill::Solid(0x495057));
        }
    }
    face.emplace_back(TPath().Ellipse(cx, cy, r, r),
                      TFill::Linear({look.Colour(2), look.Colour(0)}, 45));
    face.emplace_back(TPath().Ellipse(cx, cy, r * 0.9, r * 0.9),
                      style == 1 ? TFill::Radial({0xFFFFFF, Lighter(look.Colour(3), 0.6)})
                                 : TFill::Radial({look.Colour(1), look.Colour(0)}));
    // Style 1 has a face that is white at the centre, so its marks and hands take Colour(0)
    // instead of the colours used on the other faces.
    const uint32_t tick = style == 1 ? look.Colour(0) : look.Colour(4);
    for (int i = 0; i < 12; ++i) {
        const double a = kTau * i / 12, c = std::cos(a), s = std::sin(a);
        // Every third mark, at 12, 3, 6 and 9 o'clock, starts further in and is 5 units wide
        // rather than 2.4.
        const double r1 = r * (i % 3 == 0 ? 0.68 : 0.75), r2 = r * 0.84,
                     half = i % 3 == 0 ? 2.5 : 1.2;
        // (c, s) points outward and (-s, c) across it, so each mark is a rectangle along its own
        // radius. For i = 0 it lies level, at 3 o'clock.
        face.emplace_back(TPath().Polygon({{cx + r1 * c - half * s, cy + r1 * s + half * c},
                                           {cx + r2 * c - half * s, cy + r2 * s + half * c},
                                           {cx + r2 * c + half * s, cy + r2 * s - half * c},
                                           {cx + r1 * c + half * s, cy + r1 * s - half * c}}),
                          TFill::Solid(tick));
    }
    stage.Still(stage.Layers(face), 1);
    // A hand is drawn pointing straight up with its pivot at the origin and a short tail below.
    // Rotation 0 therefore means twelve o'clock, which the script's angles depend on.
    auto hand = [&](double length, double width, uint32_t rgb) {
        return stage.Shape(TPath().Polygon({{-width / 2, length * 0.15},
                                            {-width * 0.3, -length},
                                            {width * 0.3, -length},
                                            {width / 2, length * 0.15}}),
                           TFill::Solid(rgb));
    };
    const uint32_t handC = style == 1 ? look.Colour(0) : 0xFFFFFF;
    TPose centre;
    centre.X = cx;
    centre.Y = cy;
    // The names must match those the script sets below. The cap over the pivot has none, since it
    // never turns.
    stage.Animate(
        {{hand(r * 0.5, 6, handC), [=](int) { return centre; }, "hh"},
         {hand(r * 0.75, 4, handC), [=](int) { return centre; }, "mm"},
         {hand(r * 0.8, 1.5, look.Colour(3)), [=](int) { return centre; }, "ss"},
         {stage.Circle(0, 0, 4, TFill::Solid(look.Colour(3))), [=](int) { return centre; }}},
        10);
    stage.OnFrame = [](int, TFlashActionScript& actions) {
        TScript s;
        // The argument count goes on the stack before the class name, the order NewObject takes
        // them in. One Date is shared by all three hands, so they show the same moment.
        s.Let("d", [](TScript& v) { v.Int(0).Str("Date").NewObject(); });
        // Returns a step that leaves one number from d on the stack, ready for the arithmetic that
        // follows it.
        auto part = [&](const char* method) {
            return [method](TScript& v) { v.Call0([](TScript& o) { o.Var("d"); }, method); };
        };
        // hh: 30 degrees an hour plus half a degree a minute; mm and ss: 6 degrees a step.
        s.SetProp("hh", Prop::Rotation, [&](TScript& v) {
            part("getHours")(v);
            v.Int(30).Mul();
            part("getMinutes")(v);
            v.Num(0.5f).Mul().Add();
        });
        // Seconds are left out, so the minute hand moves in steps: 20 minutes is 120 degrees.
        s.SetProp("mm", Prop::Rotation, [&](TScript& v) {
            part("getMinutes")(v);
            v.Int(6).Mul();
        });
        s.SetProp("ss", Prop::Rotation, [&](TScript& v) {
            part("getSeconds")(v);
            v.Int(6).Mul();
        });
        // Appending comes last because it hands over only the bytes assembled so far.
        s.AppendTo(actions.ActionList());
    };
}

}  // namespace brv::gen
