// People by occupation and pose: a figure of rounded shapes whose limbs move in its own clip
// (walking, running, marching, waving, pointing, aiming), dressed for its part (a soldier's helmet
// and rifle, a teacher's pointer at the blackboard, a support agent's headset), in a setting that
// tells the names apart (a running track, a shooting range, a classroom, a street).
#include <cmath>
#include <numbers>

#include "Families.h"

namespace brv::gen {
namespace {

// Draws one or two people in a setting chosen from the asset's name. PartOf finds the row for the
// name, and BuildPeople then varies pose, place and dress by sibling number and fixes u, the body
// unit that scales the figure. Setting paints the surroundings first, mostly at low depths, Figure
// builds a looping clip of swinging limbs, and the place lambda puts that clip on the ground with
// its bounce and lean. The pieces agree by shared numbers, not by calls: the ground at 0.9 of the
// height, hips 9 units above it, and shoulders 7.5 units above the hips.
constexpr double kTau = 2 * std::numbers::pi;

// Read in two places that must agree: Figure turns the pose into limb angles, and place in
// BuildPeople turns it into up and down movement. Jump is not used in the table and is reached
// through the sibling turns alone.
enum class TMove { Walk, Run, March, Wave, Point, Aim, Stand, Jump };
// Pointer, Pistol, Briefcase and Bag are drawn on the front arm and swing with it. Rifle and
// Headset are drawn on the torso and stay still.
enum class TProp { None, Rifle, Pistol, Pointer, Briefcase, Headset, Bag };
// Each value has its own case in Setting. Beach and Night do not occur in the table: they come in
// when a numbered sibling of a Circle part is given another place.
enum class TSetting {
    Circle,
    Panel,
    Track,
    Range,
    Classroom,
    Street,
    Field,
    Desk,
    Heart,
    Shop,
    Beach,
    Night,
    Meadow,
};

// Describes a role by what to look for in the name and how to dress it. Rows are constant;
// BuildPeople changes a copy where a sibling needs to differ.
struct TPart {
    const char* Word;  // the name contains this (the first match wins)
    TMove Move;
    TProp Prop;
    TSetting Setting;
    bool Woman;
    double Girth;  // body width, 1 = slim
    int Hair;      // 0 short, 1 long, 2 ponytail, 3 bun
    int Hat;       // 0 none, 1 helmet, 2 cap
};

// The parts, looked up by a word of the name. Numbered siblings vary the pose and dress below.
constexpr TPart kParts[] = {
    {"support", TMove::Wave, TProp::Headset, TSetting::Desk, true, 1, 2, 0},
    {"teacher", TMove::Point, TProp::Pointer, TSetting::Classroom, false, 1.1, 0, 0},
    {"soldier", TMove::March, TProp::Rifle, TSetting::Field, false, 1.15, 0, 1},
    {"handgun", TMove::Aim, TProp::Pistol, TSetting::Range, true, 1, 1, 0},
    {"fatwomen", TMove::Wave, TProp::Bag, TSetting::Shop, true, 1.9, 3, 0},
    {"running", TMove::Run, TProp::None, TSetting::Track, false, 1, 0, 2},
    {"walking", TMove::Walk, TProp::None, TSetting::Street, false, 1, 0, 0},
    {"mangirl", TMove::Wave, TProp::None, TSetting::Heart, false, 1, 0, 0},
    {"women", TMove::Stand, TProp::Bag, TSetting::Meadow, true, 1.1, 1, 0},
    {"girl", TMove::Wave, TProp::None, TSetting::Circle, true, 1, 1, 0},
    {"man", TMove::Stand, TProp::Briefcase, TSetting::Panel, false, 1.1, 0, 0},
};

// Row order matters because some words contain others. "fatwomen" must stand before "women", and
// "mangirl" before both "girl" and "man", or the shorter word would take the name first.
const TPart& PartOf(const TLook& look) {
    for (const TPart& part : kParts) {
        if (NameHas(look, part.Word)) {
            return part;
        }
    }
    // The last row is also the fallback for a name that matches nothing, so a row appended to the
    // table would become the new default figure.
    return kParts[std::size(kParts) - 1];
}

// Colours as 0xRRGGBB. With a helmet, Figure replaces Bottom on the legs and Top on the torso with
// fixed olive tones.
struct TDress {
    uint32_t Skin, Top, Bottom, Hair;
};

// Makes a pendulum: the shape stays at (x, y) and rotates about its own origin, once there and
// back in the given frames. A base of -150 with amplitude 25 moves between -175 and -125 degrees.
// Two limbs with phases 0.5 apart swing in opposite directions.
TPoseAt Swing(double x, double y, double base, double amplitude, int frames, double phase) {
    return [=](int f) {
        TPose p;
        p.X = x;
        p.Y = y;
        p.Rotation = base + amplitude * std::sin(kTau * Phase(f, frames, phase));
        return p;
    };
}

// The figure, standing on (0, 0), `u` pixels to a body unit: a clip of its limbs in motion.
const TFlashSprite* Figure(TStage& stage, const TPart& part, TMove move, const TDress& d, double u,
                           int cycle) {
    // A limb hangs down from the origin, so the rotation in Swing turns it about the shoulder or
    // hip and not about its middle.
    auto limb = [&](double length, double width, uint32_t rgb) {
        return stage.Shape(TPath().RoundRect(-width / 2, 0, width, length, width / 2),
                           TFill::Linear({Lighter(rgb, 0.15), rgb}, 0));
    };
    const double girth = part.Girth;
    // Width grows with the square root of the girth so that legs thicken less than the body: a
    // girth of 1.9 makes them about 1.38 times as wide. Both legs share this one shape.
    const TFlashShape* leg =
        limb(u * 9, u * 1.8 * std::sqrt(girth), part.Hat == 1 ? 0x4B5320 : d.Bottom);
    // The front arm carries the prop in its hand.
    std::vector<std::pair<TPath, TFill>> arm = {
        {TPath().RoundRect(-u * 0.7, 0, u * 1.4, u * 7, u * 0.7),
         TFill::Linear({Lighter(d.Top, 0.15), d.Top}, 0)},
        {TPath().Ellipse(0, u * 7.1, u * 0.8, u * 0.8), TFill::Solid(d.Skin)}};
    // A raised arm that waves or jumps leaves out what it would hold, apart from the pointer.
    // Headset and rifle are not affected, as they belong to the torso and fall through to the
    // default here.
    const bool handFree = move == TMove::Wave || move == TMove::Jump;
    switch (handFree && part.Prop != TProp::Pointer ? TProp::None : part.Prop) {
        case TProp::Pointer:
            // Starts at the hand, 7 units down the arm, and tapers to a tip at 16 units, so it
            // follows the arm's angle with no pose of its own.
            arm.emplace_back(
                TPath().Polygon(
                    {{-u * 0.2, u * 7}, {u * 0.2, u * 7}, {u * 0.1, u * 16}, {-u * 0.1, u * 16}}),
                TFill::Solid(0x8D6E63));
            break;
        case TProp::Pistol:
            arm.emplace_back(TPath().Rect(-u * 0.5, u * 7.2, u * 1, u * 3), TFill::Solid(0x212529));
            arm.emplace_back(TPath().Rect(-u * 0.5, u * 7.4, u * 1.6, u * 0.9),
                             TFill::Solid(0x212529));
            break;
        case TProp::Briefcase:
            arm.emplace_back(TPath().RoundRect(-u * 2, u * 7.6, u * 4, u * 3, u * 0.4),
                             TFill::Linear({0x6D4C41, 0x3E2723}, 90));
            break;
        case TProp::Bag:
            arm.emplace_back(
                TPath().Polygon(
                    {{-u * 1.8, u * 8}, {u * 1.8, u * 8}, {u * 1.4, u * 11}, {-u * 1.4, u * 11}}),
                TFill::Solid(Lighter(d.Top, 0.4)));
            break;
        default:
            break;
    }
    const TFlashShape* frontArm = stage.Layers(arm);
    // A slightly darker sleeve sets the far arm off from the near one.
    const TFlashShape* backArm = limb(u * 7, u * 1.4, Darker(d.Top, 0.15));
    // Parts are listed from back to front, so the order is the layering: hair behind the head,
    // clothes, head and face, front hair, hat, then headset and rifle. A part moved up the list
    // could vanish behind a later one.
    std::vector<std::pair<TPath, TFill>> body;
    const uint32_t top = part.Hat == 1 ? 0x556B2F : d.Top;
    if (part.Woman) {
        body.emplace_back(TPath().Ellipse(0, -u * 11.5, u * 3.2, u * 3.6), TFill::Solid(d.Hair));
        if (part.Hair == 1) {
            body.emplace_back(TPath().RoundRect(-u * 3.3, -u * 11.5, u * 6.6, u * 7, u * 2.5),
                              TFill::Solid(d.Hair));
        }
        // The dress widens from 2 to 4 units either side, times the girth, and ends 1 unit below
        // the hips, where it covers the tops of the legs.
        body.emplace_back(TPath().Polygon({{-u * 2 * girth, -u * 8},
                                           {u * 2 * girth, -u * 8},
                                           {u * 4 * girth, u * 1},
                                           {-u * 4 * girth, u * 1}}),
                          TFill::Linear({Lighter(top, 0.2), top}, 90));
    } else {
        body.emplace_back(
            TPath().RoundRect(-u * 2.4 * girth, -u * 8, u * 4.8 * girth, u * 9, u * 1.5),
            TFill::Linear({Lighter(top, 0.2), top}, 90));
        // The tie goes by the part's own move and prop, not by the pose passed in, so a man with a
        // briefcase in his row still wears it when his sibling number makes him wave.
        if (part.Prop == TProp::Briefcase || part.Move == TMove::Point) {
            body.emplace_back(TPath().Polygon({{-u * 0.5, -u * 8},
                                               {u * 0.5, -u * 8},
                                               {u * 0.3, -u * 2},
                                               {0, -u * 1.4},
                                               {-u * 0.3, -u * 2}}),
                              TFill::Solid(0xC1121F));
        }
    }
    body.emplace_back(TPath().Ellipse(0, -u * 10.5, u * 2.5, u * 2.8),
                      TFill::Radial({Lighter(d.Skin, 0.3), d.Skin}));
    body.emplace_back(TPath().Ellipse(-u * 0.9, -u * 10.8, u * 0.3, u * 0.35),
                      TFill::Solid(0x222222));
    body.emplace_back(TPath().Ellipse(u * 0.9, -u * 10.8, u * 0.3, u * 0.35),
                      TFill::Solid(0x222222));
    // Two curves between the same corners, the lower one bowed further down, enclose a thin smile.
    body.emplace_back(TPath()
                          .MoveTo(-u * 0.8, -u * 9.4)
                          .CurveTo(0, -u * 8.7, u * 0.8, -u * 9.4)
                          .CurveTo(0, -u * 9.1, -u * 0.8, -u * 9.4),
                      TFill::Solid(0x9D0208));
    // Long hair was already added behind the head. The ponytail and bun come here, and the fringe
    // that follows is common to all the women's styles.
    if (part.Woman) {
        if (part.Hair == 2) {
            body.emplace_back(TPath().Ellipse(u * 3, -u * 11, u * 1.2, u * 2.6),
                              TFill::Solid(d.Hair));
        } else if (part.Hair == 3) {
            body.emplace_back(TPath().Ellipse(0, -u * 14, u * 1.6, u * 1.4), TFill::Solid(d.Hair));
        }
        body.emplace_back(TPath()
                              .MoveTo(-u * 2.6, -u * 11)
                              .CurveTo(0, -u * 14.5, u * 2.6, -u * 11)
                              .CurveTo(0, -u * 12.2, -u * 2.6, -u * 11),
                          TFill::Solid(d.Hair));
    } else if (part.Hat == 0) {
        body.emplace_back(TPath()
                              .MoveTo(-u * 2.6, -u * 11)
                              .CurveTo(0, -u * 15, u * 2.6, -u * 11)
                              .CurveTo(0, -u * 12.5, -u * 2.6, -u * 11),
                          TFill::Solid(d.Hair));
    }
    if (part.Hat == 1) {  // helmet
        body.emplace_back(TPath()
                              .MoveTo(-u * 3, -u * 11)
                              .CurveTo(-u * 3, -u * 14.6, 0, -u * 14.6)
                              .CurveTo(u * 3, -u * 14.6, u * 3, -u * 11)
                              .Close(),
                          TFill::Linear({0x6B8E23, 0x3B4A1A}, 90));
        body.emplace_back(TPath().Rect(-u * 3.4, -u * 11.3, u * 6.8, u * 0.7),
                          TFill::Solid(0x3B4A1A));
    } else if (part.Hat == 2) {  // cap
        body.emplace_back(
            TPath().MoveTo(-u * 2.6, -u * 11.2).CurveTo(0, -u * 14.5, u * 2.6, -u * 11.2).Close(),
            TFill::Solid(d.Bottom));
        body.emplace_back(TPath().Rect(0, -u * 11.6, u * 4, u * 0.6), TFill::Solid(d.Bottom));
    }
    if (part.Prop == TProp::Headset) {
        // Both ellipses go in one path so that the inner one opens a hole and leaves a band. A
        // filled disc would hide the face listed before it.
        body.emplace_back(
            TPath().Ellipse(0, -u * 11, u * 2.9, u * 3).Ellipse(0, -u * 11, u * 2.5, u * 2.6),
            TFill::Solid(0x343A40));
        body.emplace_back(TPath().Ellipse(-u * 2.7, -u * 10.4, u * 0.7, u * 1.1),
                          TFill::Solid(0x343A40));
        body.emplace_back(TPath().Polygon({{-u * 2.6, -u * 9.8},
                                           {-u * 0.6, -u * 8.9},
                                           {-u * 0.6, -u * 8.6},
                                           {-u * 2.6, -u * 9.4}}),
                          TFill::Solid(0x343A40));
    }
    // Slung at the shoulder as part of the torso, so it keeps still while the arms march.
    if (part.Prop == TProp::Rifle) {
        body.emplace_back(
            TPath().Polygon(
                {{u * 2.6, -u * 10}, {u * 3.3, -u * 10}, {u * 3.6, u * 1}, {u * 2.9, u * 1}}),
            TFill::Solid(0x3E2723));
    }
    const TFlashShape* torso = stage.Layers(body);
    // These defaults are what a case leaves untouched. Waving, pointing and aiming do not set
    // legAmp, so the legs stand still, and the back arm keeps its gentle swing of 10 degrees.
    double legAmp = 0, armAmp = 10, armBase = 0, frontBase = 0, frontAmp = 10;
    switch (move) {
        case TMove::Walk:
            legAmp = 26, armAmp = 28, frontAmp = 28;
            break;
        case TMove::Run:
            legAmp = 48, armAmp = 55, frontAmp = 55;
            break;
        case TMove::March:
            // The front arm is held a little forward and almost still, while the back arm swings
            // in step with the legs.
            legAmp = 30, armAmp = 30, frontBase = -25, frontAmp = 2;
            break;
        case TMove::Wave:
            frontBase = -150, frontAmp = 25;
            break;
        case TMove::Point:
            frontBase = -125, frontAmp = 8;
            break;
        case TMove::Aim:
            // An arm at 0 hangs straight down, so -90 brings it level; the amplitude of 3 is a
            // slight tremble.
            frontBase = -90, frontAmp = 3;
            break;
        case TMove::Stand:
            armAmp = 4, frontAmp = 4, armBase = 8, frontBase = -8;
            break;
        case TMove::Jump:
            // Opposite signs mirror the arms, so both go up and outwards.
            armBase = 150, frontBase = -150, armAmp = 15, frontAmp = 15;
            break;
    }
    // The origin is at the hips, with the feet 9 units below. Each arm has the opposite phase to
    // the leg on its own side, as in a natural walk. Every swing takes the same cycle as the clip,
    // so the limbs are back at their start when it repeats. The torso comes after the legs and
    // hides the hip joints, and the front arm comes last, over the body.
    return stage.Clip({{backArm, Swing(-u * 2.6 * girth, -u * 7.5, armBase, armAmp, cycle, 0.5)},
                       {leg, Swing(-u * girth, 0, 0, legAmp, cycle, 0)},
                       {leg, Swing(u * girth, 0, 0, legAmp, cycle, 0.5)},
                       {torso, nullptr},
                       {frontArm, Swing(u * 2.6 * girth, -u * 7.5, frontBase, frontAmp, cycle, 0)}},
                      cycle);
}

// Depths 1 to 3 lie behind the figure, which BuildPeople places from depth 30. The desk at 50 and
// the muzzle flash at 60 go in front of it on purpose.
void Setting(TStage& stage, const TLook& look, TSetting setting, double u) {
    const double w = stage.Width(), h = stage.Height();
    const int frames = stage.Frames();
    // The same 0.9 is written out in BuildPeople for the feet and in the muzzle flash below.
    // Change one and the figure no longer stands on this ground.
    const double floor = h * 0.9;
    switch (setting) {
        case TSetting::Circle:
            stage.Still(stage.Circle(w / 2, h * 0.5, w * 0.45,
                                     TFill::Radial({Lighter(look.Colour(3), 0.6),
                                                    Lighter(look.Colour(2), 0.3)})),
                        1);
            break;
        case TSetting::Panel:
            stage.Still(
                stage.RoundRect(
                    w * 0.06, h * 0.16, w * 0.88, h * 0.78, 16,
                    TFill::Linear({Mix(look.Colour(0), look.Colour(1), 0.5), look.Colour(0)}, 90)),
                1);
            break;
        case TSetting::Track: {
            stage.Still(stage.Rect(0, floor - h * 0.12, w, h * 0.22, TFill::Solid(0xC0504D)), 1);
            std::vector<std::pair<TPath, TFill>> lanes;
            for (int k = 0; k < 3; ++k) {
                lanes.emplace_back(TPath().Rect(0, floor - h * 0.12 + k * h * 0.07, w, 2),
                                   TFill::Solid(0xFFFFFF));
            }
            stage.Still(stage.Layers(lanes), 2);
            std::vector<TActor> lines;
            for (int k = 0; k < 4; ++k) {
                lines.push_back({stage.Rect(0, 0, w * 0.25, 2.5, TFill::Solid(look.Colour(1), 200)),
                                 [=](int f) {
                                     TPose p;
                                     // Each streak is a quarter of the width long and runs from
                                     // the right edge to 0.3 widths beyond the left one, so it is
                                     // out of sight when it wraps. It crosses three times per
                                     // loop, and the offsets of a quarter spread the four out.
                                     p.X = w - (w * 1.3) * Phase(f * 3, frames, k * 0.25);
                                     p.Y = h * (0.35 + 0.1 * k);
                                     return p;
                                 }});
            }
            stage.Animate(lines, 3);
            break;
        }
        case TSetting::Range: {
            std::vector<std::pair<TPath, TFill>> target;
            const double tx = w * 0.86, ty = h * 0.28, r = w * 0.13;
            // Goes from the largest ring down, so that each smaller disc lies on the one before.
            // Odd k is red, which gives white, red, white and a red centre.
            for (int k = 4; k >= 1; --k) {
                target.emplace_back(TPath().Ellipse(tx, ty, r * k / 4, r * k / 4),
                                    TFill::Solid(k % 2 ? 0xE63946 : 0xFFFFFF));
            }
            target.emplace_back(TPath().Rect(tx - 2, ty + r, 4, floor - ty - r),
                                TFill::Solid(0x6C757D));
            stage.Still(stage.Layers(target), 1);
            stage.Animate(
                {{stage.Layers({{TPath().Ellipse(0, 0, u * 2.2, u * 2.2), TFill::Glow(0xFFD166)},
                                {StarPath(u * 1.6, u * 0.5, 6), TFill::Solid(0xFFF3B0)}}),
                  [=](int f) {
                      TPose p;
                      p.X = w * 0.5 + u * 10.5;
                      // 16.5 units is the shoulder height, 9 from ground to hips and 7.5 above
                      // them, because the aiming arm is level. If the body's proportions change,
                      // this must change too, or the flash leaves the muzzle.
                      p.Y = h * 0.9 - u * 16.5;
                      // Two shots per loop, one at the start and one just after the middle, each
                      // showing for about 0.06 of the loop. The flash is fully visible or not at
                      // all, with no fade.
                      p.Alpha = Phase(f, frames) < 0.06 ||
                                        (Phase(f, frames) > 0.5 && Phase(f, frames) < 0.56)
                                    ? 1
                                    : 0;
                      return p;
                  }}},
                60);
            break;
        }
        case TSetting::Classroom: {
            stage.Still(stage.Layers({{TPath().Rect(w * 0.04, h * 0.06, w * 0.92, h * 0.42),
                                       TFill::Solid(0x8D6E63)},
                                      {TPath().Rect(w * 0.06, h * 0.08, w * 0.88, h * 0.38),
                                       TFill::Linear({0x2F5D50, 0x1E3D33}, 90)}}),
                        1);
            std::vector<TActor> chalk;
            for (int k = 0; k < 3; ++k) {
                chalk.push_back(
                    {stage.Rect(0, 0, w * 0.5, 3, TFill::Solid(0xF8F9FA, 220)), [=](int f) {
                         TPose p;
                         p.X = w * 0.12;
                         p.Y = h * (0.15 + 0.09 * k);
                         p.ScaleX = std::clamp(Phase(f, frames) * 3 - k, 0.02, 1.0) * (1 - 0.2 * k);
                         return p;
                     }});
            }
            stage.Animate(chalk, 2);
            break;
        }
        case TSetting::Street: {
            stage.Still(stage.Rect(0, floor - 4, w, h - floor + 4, TFill::Solid(0xADB5BD)), 1);
            stage.Still(
                stage.Layers(
                    {{TPath().Rect(w * 0.85, h * 0.2, 5, floor - h * 0.2), TFill::Solid(0x343A40)},
                     {TPath().Ellipse(w * 0.85 + 2, h * 0.2, 12, 7), TFill::Solid(0x343A40)},
                     {TPath().Ellipse(w * 0.85 + 2, h * 0.22, 22, 22),
                      TFill::Glow(0xFFE066, 150)}}),
                2);
            std::vector<TActor> slabs;
            for (int k = 0; k < 6; ++k) {
                slabs.push_back(
                    {stage.Rect(0, 0, 2, h - floor + 4, TFill::Solid(0x6C757D)), [=](int f) {
                         TPose p;
                         // The six joints stand a sixth of the width apart and each moves one full
                         // width to the left per loop, so they stay evenly spaced and the walker
                         // seems to go forward.
                         p.X = w - w * Phase(f, frames, k / 6.0);
                         p.Y = floor - 4;
                         return p;
                     }});
            }
            stage.Animate(slabs, 3);
            break;
        }
        case TSetting::Field:
            stage.Still(stage.Rect(0, 0, w, h, TFill::Linear({0xDDE5B6, 0xADC178}, 90)), 1);
            stage.Still(stage.Rect(0, floor - h * 0.05, w, h * 0.15, TFill::Solid(0x6C584C)), 2);
            break;
        case TSetting::Desk:
            // Depth 50 puts the desk in front of the figure and hides the legs. The monitor starts
            // at 0.62 of the width, to the right of the person, who is placed at 0.35.
            stage.Still(stage.Layers({{TPath().Rect(0, h * 0.62, w, h * 0.05),
                                       TFill::Linear({0x8D6E63, 0x5D4037}, 90)},
                                      {TPath().Rect(w * 0.62, h * 0.36, w * 0.32, h * 0.24),
                                       TFill::Solid(0x343A40)},
                                      {TPath().Rect(w * 0.64, h * 0.38, w * 0.28, h * 0.19),
                                       TFill::Linear({look.Colour(2), look.Colour(0)}, 90)},
                                      {TPath().Rect(w * 0.76, h * 0.6, w * 0.04, h * 0.03),
                                       TFill::Solid(0x343A40)}}),
                        50);
            break;
        case TSetting::Shop: {
            // A shop front: an awning in stripes over a lit window.
            std::vector<std::pair<TPath, TFill>> shop;
            shop.emplace_back(TPath().Rect(0, h * 0.25, w, h * 0.55),
                              TFill::Linear({0xFFF3BF, 0xFFE066}, 90));
            for (int k = 0; k < 8; ++k) {
                // The extra half pixel makes neighbouring stripes overlap, so no thin gap shows
                // where a width divided by 8 is not whole.
                shop.emplace_back(TPath().Rect(w * k / 8, h * 0.08, w / 8 + 0.5, h * 0.14),
                                  TFill::Solid(k % 2 ? 0xFFFFFF : look.Colour(1)));
            }
            shop.emplace_back(TPath().Rect(0, h * 0.8, w, h * 0.2), TFill::Solid(0xCED4DA));
            stage.Still(stage.Layers(shop), 1);
            break;
        }
        case TSetting::Beach: {
            // Sky, sea with a line of surf rolling in, sand, and the sun.
            stage.Still(stage.Layers({{TPath().Rect(0, 0, w, h * 0.55),
                                       TFill::Linear({0x8ECAE6, 0xDFF3FB}, 90)},
                                      {TPath().Ellipse(w * 0.8, h * 0.16, w * 0.1, w * 0.1),
                                       TFill::Radial({0xFFF3B0, 0xFFB703})},
                                      {TPath().Rect(0, h * 0.55, w, h * 0.2),
                                       TFill::Linear({0x219EBC, 0x023047}, 90)},
                                      {TPath().Rect(0, h * 0.75, w, h * 0.25),
                                       TFill::Linear({0xF6E7B4, 0xE9C46A}, 90)}}),
                        1);
            // Wider than the stage and centred, so its ends stay out of view. It moves from 0.62
            // to 0.72 of the height, just short of the sand at 0.75, and has faded out by then, so
            // its return to the start is not seen as a jump backwards.
            stage.Animate({{stage.Rect(-w * 0.6, 0, w * 1.2, 4, TFill::Solid(0xFFFFFF, 200)),
                            [=](int f) {
                                TPose p;
                                p.X = w / 2;
                                p.Y = h * (0.62 + 0.1 * Phase(f, frames));
                                p.Alpha = 1 - Phase(f, frames);
                                return p;
                            }}},
                          2);
            break;
        }
        case TSetting::Meadow: {
            // A park: pale sky, a green rise with a tree, flowers nodding in the grass.
            stage.Still(
                stage.Layers(
                    {{TPath().Rect(0, 0, w, h), TFill::Linear({0xCAF0F8, 0xF1FAEE}, 90)},
                     {TPath()
                          .MoveTo(0, h * 0.7)
                          .CurveTo(w * 0.6, h * 0.55, w, h * 0.68)
                          .LineTo(w, h)
                          .LineTo(0, h)
                          .Close(),
                      TFill::Linear({0x95D5B2, 0x40916C}, 90)},
                     {TPath().Rect(w * 0.78, h * 0.3, w * 0.04, h * 0.35), TFill::Solid(0x6F4E37)},
                     {TPath().Ellipse(w * 0.8, h * 0.3, w * 0.1, h * 0.11),
                      TFill::Radial({0x74C69D, 0x2D6A4F})}}),
                1);
            std::vector<TActor> flowers;
            for (int k = 0; k < 5; ++k) {
                const double x = w * (0.1 + 0.2 * k), y = h * (0.8 + 0.04 * (k % 2));
                // The blossoms reuse the limb pendulum with a base of 0. Phases a fifth apart keep
                // the five from nodding together.
                flowers.push_back({stage.Shape(StarPath(w * 0.025, w * 0.012, 5),
                                               TFill::Solid(look.Colour(1 + k % 3))),
                                   Swing(x, y, 0, 20, frames, k * 0.2)});
            }
            stage.Animate(flowers, 2);
            break;
        }
        case TSetting::Night: {
            // A night sky with a moon and twinkling stars over a hill.
            std::vector<std::pair<TPath, TFill>> sky = {
                {TPath().Rect(0, 0, w, h), TFill::Linear({0x0B132B, 0x3A506B}, 90)},
                {TPath().Ellipse(w * 0.22, h * 0.18, w * 0.09, w * 0.09), TFill::Solid(0xF1FAEE)},
                {TPath().Ellipse(w * 0.26, h * 0.16, w * 0.08, w * 0.08), TFill::Solid(0x1C2541)},
                {TPath()
                     .MoveTo(0, h * 0.85)
                     .CurveTo(w * 0.5, h * 0.7, w, h * 0.85)
                     .LineTo(w, h)
                     .LineTo(0, h)
                     .Close(),
                 TFill::Solid(0x1B4332)}};
            stage.Still(stage.Layers(sky), 1);
            // A sequence separate from the one in BuildPeople, which uses 801, so changing the
            // number of stars leaves the skin and hair picks alone.
            TRandom rnd = look.Random(803);
            std::vector<TActor> stars;
            const TFlashShape* star = stage.Shape(StarPath(4, 1.2, 4), TFill::Solid(0xFFFFFF));
            for (int k = 0; k < 7; ++k) {
                // The horizontal range starts at 0.4 of the width, clear of the moon, whose disc
                // ends at 0.31. The darker disc laid over that moon turns it into a crescent.
                const double x = w * rnd.Range(0.4, 0.95), y = h * rnd.Range(0.05, 0.5),
                             off = k / 7.0;
                stars.push_back({star, [=](int f) {
                                     TPose p;
                                     p.X = x;
                                     p.Y = y;
                                     // Taking the absolute value of the sine gives two twinkles
                                     // per loop, between 0.3 and full size, so a star never
                                     // shrinks to nothing.
                                     p.ScaleX = p.ScaleY =
                                         0.3 +
                                         0.7 * std::abs(std::sin(kTau * Phase(f, frames, off)));
                                     return p;
                                 }});
            }
            stage.Animate(stars, 2);
            break;
        }
        case TSetting::Heart:
            stage.Animate({{stage.Shape(HeartPath(w * 0.3), TFill::Radial({0xFFB3C1, 0xFF4D6D})),
                            [=](int f) {
                                TPose p;
                                p.X = w / 2;
                                p.Y = h * 0.2;
                                p.ScaleX = p.ScaleY =
                                    1 + 0.1 * std::sin(kTau * Phase(f * 2, frames));
                                return p;
                            }}},
                          1);
            break;
    }
}

}  // namespace

// The order of the random draws matters here: skin and hair of the first figure, then those of the
// second one if there is a couple. A draw put in between would recolour existing people.
void BuildPeople(TStage& stage, const TLook& look) {
    const double w = stage.Width(), h = stage.Height();
    const int frames = stage.Frames();
    const TPart& part = PartOf(look);
    // Numbered siblings: their own pose (walking, waving, standing, jumping in turn), dress and
    // build.
    TMove move = part.Move;
    // Parts with a trade or activity keep the pose in their row, as a soldier or runner would not
    // be recognised without it.
    if (look.Sibling > 0 && (part.Setting == TSetting::Circle || part.Setting == TSetting::Panel ||
                             part.Setting == TSetting::Heart)) {
        constexpr TMove kTurns[] = {TMove::Wave, TMove::Walk, TMove::Stand, TMove::Jump};
        // Sibling 1 walks, 2 stands, 3 jumps and 4 waves, since the remainder for 4 is 0.
        move = kTurns[look.Sibling % 4];
    }
    // A plain figure's siblings also take a place of their own in turn (three places against
    // four poses: twelve siblings before one repeats both), none of them the street or the park
    // of the walking man and the woman.
    TSetting setting = part.Setting;
    if (look.Sibling > 0 && part.Setting == TSetting::Circle) {
        constexpr TSetting kPlaces[] = {TSetting::Beach, TSetting::Shop, TSetting::Night};
        // Sibling 1 goes to the shop, 2 into the night and 3 to the beach. part.Setting keeps its
        // old value, and the later tests on it rely on that.
        setting = kPlaces[look.Sibling % 3];
    }
    TRandom rnd = look.Random(801);
    const uint32_t skins[] = {0xF1C27D, 0xE0AC69, 0xC68642, 0x8D5524, 0xFFDBAC};
    const uint32_t hairs[] = {0x2B1B17, 0x5A3825, 0xA0522D, 0xE3C16F, 0x111111};
    // The braces fix the order of evaluation from left to right, so skin is drawn before hair. The
    // limits 0 and 4 match the five entries in each array.
    TDress dress{skins[rnd.Int(0, 4)], look.Colour(2), look.Colour(0), hairs[rnd.Int(0, 4)]};
    TPart dressed = part;
    if (look.Sibling > 0) {
        // Adding half the number keeps hair from following the pose, which repeats every four
        // siblings. Siblings 1 and 5 both walk, but get styles 1 and 3; the styles repeat after
        // eight.
        dressed.Hair = part.Woman ? (look.Sibling + look.Sibling / 2) % 4 : 0;
        // A factor from 0.9 to 1.05 on the part's own girth, so a stout figure stays stout.
        dressed.Girth = part.Girth * (0.9 + 0.05 * (look.Sibling % 4));
        // At the shop she carries a bag; a light dress on the beach.
        if (setting == TSetting::Shop) {
            dressed.Prop = TProp::Bag;
        } else if (setting == TSetting::Beach) {
            dress.Top = Lighter(dress.Top, 0.35);
        }
    }
    // The seed picks a divisor from 31 to 34, so people differ a little in height: on a stage 310
    // high u is between about 9.1 and 10.
    const double u = h / (31 + static_cast<double>(look.Seed % 4));
    Setting(stage, look, setting, u);
    // A shorter cycle makes quicker steps. The same value goes to Figure and to the bounce in
    // place, which keeps feet and body in time.
    const int cycle = move == TMove::Run ? 10 : 16;
    // The shadow sits at depth 20, above the scenery behind the figure and below the figure
    // itself. It is not part of the clip, so it stays on the ground when someone jumps.
    stage.Still(stage.Shape(TPath().Ellipse(w / 2, h * 0.91, w * 0.25, h * 0.03),
                            TFill::Glow(0x000000, 90)),
                20);
    // Gives the clip its position for each frame. It reads the outer move and u, so both people of
    // a couple bounce by the sibling's pose, whichever pose or size Figure was given for them.
    auto place = [&](const TFlashSprite* figure, double x, double lean, uint16_t depth) {
        stage.Animate({{figure,
                        [=](int f) {
                            TPose p;
                            // The absolute sine rises twice per cycle, once for each step, and
                            // lifts the body by up to half a unit. A jump uses the whole movie
                            // instead and makes four hops of 4 units per loop.
                            const double step = std::abs(std::sin(kTau * Phase(f, cycle)));
                            p.X = x;
                            p.Y =
                                h * 0.9 - u * 9 -
                                (move == TMove::Jump
                                     ? u * 4 * std::abs(std::sin(kTau * Phase(f, frames) * 2))
                                 : move == TMove::Walk || move == TMove::Run || move == TMove::March
                                     ? u * 0.5 * step
                                     : 0);
                            p.Rotation = lean;
                            return p;
                        }}},
                      depth);
    };
    // The couple is built from the row itself and not from the dressed copy, so sibling girth does
    // not apply to them. The early return keeps the single figure from being drawn as well.
    if (part.Setting == TSetting::Heart) {
        TPart man = part, woman = part;
        woman.Woman = true;
        // Runs from 1 to 3 and so leaves out short hair, which helps to tell her from the man.
        woman.Hair = 1 + look.Sibling % 3;
        TDress hers{skins[rnd.Int(0, 4)], look.Colour(3), look.Colour(1), hairs[rnd.Int(0, 4)]};
        place(Figure(stage, man, TMove::Wave, dress, u * 0.9, cycle), w * 0.32, 0, 30);
        place(
            Figure(stage, woman, move == TMove::Wave ? TMove::Stand : move, hers, u * 0.85, cycle),
            w * 0.68, 0, 31);
        return;
    }
    // Moves the figure to the left where the setting needs the right side, for the target, the
    // monitor or the pointer's reach along the board. Everyone else stands in the middle.
    const double x = part.Setting == TSetting::Range ? w * 0.42
                     : part.Setting == TSetting::Classroom || part.Setting == TSetting::Desk
                         ? w * 0.35
                         : w / 2;
    // A runner leans by 8 degrees, applied to the whole clip about the hips. Depth 30 puts the
    // figure over its shadow.
    place(Figure(stage, dressed, move, dress, u, cycle), x, move == TMove::Run ? 8 : 0, 30);
}

}  // namespace brv::gen
