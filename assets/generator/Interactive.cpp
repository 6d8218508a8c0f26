// Movies with their own action code: pointer followers, preloaders that read the load progress
// of the movie they sit in, and background-sound controls that start and stop their parent.
#include <cmath>
#include <numbers>
#include <string>
#include <string_view>

#include "Families.h"
#include "Script.h"
#include "flash/FlashButton.h"
#include "swf/chars/buttons/SWFButtonRecord.h"

namespace brv::gen {
namespace {

constexpr double kTau = 2 * std::numbers::pi;

enum class TFollow { Trail, Spring, Repel };

struct TFollowerStyle {
    TFollow Mode;
    int Count;
    // In Spring mode this share of the distance is added to the velocity instead of to the
    // position.
    float Ease;  // share of the distance closed per frame
};

// Instance name of item i. BuildFollower places the items under these names and the frame code
// addresses them by the same names, so both sides must use this function.
std::string Item(int i) {
    return "p" + std::to_string(i);
}

// The frame code: each item eases towards the one before it, the first towards the pointer;
// springing items overshoot onto their places round the pointer; repelling items keep their home
// and step aside from the pointer.
void FollowScript(TScript& s, const TFollowerStyle& style, const std::vector<TPoint>& homes) {
    for (int i = 0; i < style.Count; ++i) {
        const std::string me = Item(i), lead = i == 0 ? "" : Item(i - 1);
        for (const char* axis : {Prop::X, Prop::Y}) {
            const char* mouse = axis == Prop::X ? Prop::XMouse : Prop::YMouse;
            auto target = [&](TScript& v) {
                if (style.Mode == TFollow::Repel) {
                    // home + (home - mouse) * 2000 / (distance^2 + 2000)
                    const double home = axis == Prop::X ? homes[static_cast<size_t>(i)].X
                                                        : homes[static_cast<size_t>(i)].Y;
                    v.Int(static_cast<int>(home));
                    v.Int(static_cast<int>(home)).GetProp("", mouse).Sub();
                    v.Int(2000).Mul();
                    v.Var("d" + me).Int(2000).Add().Div().Add();
                } else if (i == 0) {
                    v.GetProp("", mouse);
                } else if (style.Mode == TFollow::Spring) {
                    // The others each spring to a place of their own on a ring round the
                    // pointer, so that the swarm stays a ring rather than one heap.
                    const double a = 2 * std::numbers::pi * (i - 1) / std::max(style.Count - 1, 1);
                    const double r = 24 + 8 * (i % 3);
                    v.GetProp("", mouse);
                    v.Int(static_cast<int>(
                              std::lround(r * (axis == Prop::X ? std::cos(a) : std::sin(a)))))
                        .Add();
                } else {
                    v.GetProp(lead, axis);
                }
            };
            if (style.Mode == TFollow::Spring) {
                const std::string vel = (axis == Prop::X ? "vx" : "vy") + me;
                s.Let(vel, [&](TScript& v) {
                    v.Var(vel).Num(0.72f).Mul();
                    target(v);
                    v.GetProp(me, axis).Sub().Num(style.Ease).Mul().Add();
                });
                s.SetProp(me, axis, [&](TScript& v) { v.GetProp(me, axis).Var(vel).Add(); });
            } else {
                s.SetProp(me, axis, [&](TScript& v) {
                    v.GetProp(me, axis);
                    target(v);
                    v.GetProp(me, axis).Sub().Num(style.Ease).Mul().Add();
                });
            }
        }
        if (style.Mode == TFollow::Repel) {
            // d = dx*dx + dy*dy from the item's home, for the next frame
            const TPoint home = homes[static_cast<size_t>(i)];
            s.Let("d" + me, [&](TScript& v) {
                v.Int(static_cast<int>(home.X)).GetProp("", Prop::XMouse).Sub();
                v.Int(static_cast<int>(home.X)).GetProp("", Prop::XMouse).Sub().Mul();
                v.Int(static_cast<int>(home.Y)).GetProp("", Prop::YMouse).Sub();
                v.Int(static_cast<int>(home.Y)).GetProp("", Prop::YMouse).Sub().Mul().Add();
                v.Int(100).Div();
            });
        }
    }
}

// A click makes the items swell and settle back: while the left button is down the swell is
// kLiftOnClick per cent, and it shrinks by kSettle each frame after.
constexpr int kLiftOnClick = 90;
// Kept below 1 so that the swell dies away; the nearer to 1, the longer the items take to settle.
constexpr float kSettle = 0.8f;

// Emits a two-way branch that updates the script variable "lift", then sets the scale of each
// named item to 100 + lift. The one variable is shared, so the items swell together: 190 per cent
// while pressed, then 172, 157.6, 146.08 and on towards 100.
void ClickScript(TScript& s, const std::vector<std::string>& items) {
    const int pressed = s.NewLabel(), after = s.NewLabel();
    // Key.isDown(1): the left mouse button
    s.Int(1).Int(1).Var("Key").Str("isDown").CallMethod().If(pressed);
    // The path for a button that is up. It must jump over the pressed branch, or lift would be set
    // to 90 again on every frame.
    s.Let("lift", [](TScript& v) { v.Var("lift").Num(kSettle).Mul(); }).Jump(after);
    s.Mark(pressed);
    s.Let("lift", [](TScript& v) { v.Int(kLiftOnClick); });
    s.Mark(after);
    for (const std::string& item : items) {
        for (const char* axis : {Prop::XScale, Prop::YScale}) {
            s.SetProp(item, axis, [](TScript& v) { v.Int(100).Var("lift").Add(); });
        }
    }
}

// The look of the follower's items: glowing dots, hearts, sparkles, bubbles, boxes or a spider.
const TFlashVisualObject* FollowerItem(TStage& stage, const TLook& look, int i, int count,
                                       int motif) {
    const double t = static_cast<double>(i) / std::max(count - 1, 1);
    const uint32_t colour = Mix(look.Colour(4), look.Colour(2), t);
    const double r = 12 * (1 - 0.6 * t);
    switch (motif) {
        case 0:
            return stage.Circle(0, 0, r, TFill::Glow(colour));
        case 1:
            return stage.Shape(HeartPath(r * 1.8),
                               TFill::Radial({Lighter(0xFF4D6D, 0.4), 0xC9184A}));
        case 2: {
            const TFlashShape* star =
                stage.Layers({{TPath().Ellipse(0, 0, r, r), TFill::Glow(colour, 150)},
                              {StarPath(r, r * 0.35, 4), TFill::Solid(0xFFFFFF)}});
            const int frames = 12;
            return stage.Clip({{star,
                                [=](int f) {
                                    TPose p;
                                    p.Rotation = 90.0 * Phase(f, frames);
                                    p.ScaleX = p.ScaleY =
                                        0.8 + 0.3 * std::sin(kTau * Phase(f, frames));
                                    return p;
                                }}},
                              frames);
        }
        case 3:
            return stage.Layers(
                {{TPath().Ellipse(0, 0, r, r),
                  TFill::Radial({colour, colour, Lighter(colour, 0.5)}, {20, 50, 220})},
                 {TPath().Ellipse(-r * 0.35, -r * 0.4, r * 0.3, r * 0.18),
                  TFill::Solid(0xFFFFFF, 200)}});
        case 4:
            return stage.RoundRect(-10, -10, 20, 20, 3,
                                   TFill::Linear({Lighter(colour, 0.3), Darker(colour, 0.2)}, 45));
        case 6:  // rings
            return stage.Shape(TPath().Ellipse(0, 0, r, r).Ellipse(0, 0, r * 0.6, r * 0.6),
                               TFill::Radial({Lighter(colour, 0.5), colour}));
        case 7: {  // snowflakes
            std::vector<std::pair<TPath, TFill>> arms;
            for (int k = 0; k < 3; ++k) {
                const double a = kTau * k / 6;
                const double c = std::cos(a) * r * 1.2, sn = std::sin(a) * r * 1.2;
                const double nx = -std::sin(a) * 1.2, ny = std::cos(a) * 1.2;
                arms.emplace_back(TPath().Polygon({{-c + nx, -sn + ny},
                                                   {c + nx, sn + ny},
                                                   {c - nx, sn - ny},
                                                   {-c - nx, -sn - ny}}),
                                  TFill::Solid(Lighter(colour, 0.6)));
            }
            arms.emplace_back(TPath().Ellipse(0, 0, r * 0.35, r * 0.35), TFill::Solid(0xFFFFFF));
            return stage.Layers(arms);
        }
        case 8:  // petals
            return stage.Shape(PetalPath(r * 2.2, r * 0.9),
                               TFill::Linear({Lighter(0xFF8FAB, 0.3), 0xFB6F92}, 90));
        case 9:  // a magnifying glass
            return stage.Layers(
                {{TPath().Ellipse(0, 0, 16, 16), TFill::Radial({0xFFFFFF, 0xA5D8FF}, {60, 120})},
                 {TPath().Ellipse(0, 0, 18, 18).Ellipse(0, 0, 15, 15), TFill::Solid(0x343A40)},
                 {TPath().Polygon({{12, 14}, {14, 12}, {30, 28}, {28, 30}}),
                  TFill::Solid(0x5C3D2E)}});
        default: {  // spider: body with legs that scuttle
            const TFlashShape* body =
                stage.Layers({{TPath().Ellipse(0, 4, 9, 11), TFill::Radial({0x555555, 0x111111})},
                              {TPath().Ellipse(0, -8, 6, 5), TFill::Solid(0x222222)},
                              {TPath().Ellipse(-2, -9, 1.2, 1.2), TFill::Solid(0xFF3030)},
                              {TPath().Ellipse(2, -9, 1.2, 1.2), TFill::Solid(0xFF3030)}});
            const TFlashShape* leg = stage.Shape(
                TPath().Polygon({{0, -1}, {16, -8}, {22, 4}, {20, 4}, {15, -5}, {0, 1}}),
                TFill::Solid(0x1A1A1A));
            std::vector<TActor> parts;
            for (int k = 0; k < 8; ++k) {
                const bool left = k >= 4;
                const double base = -30 + 20 * (k % 4);
                parts.push_back({leg, [=](int f) {
                                     TPose p;
                                     p.ScaleX = left ? -1 : 1;
                                     p.Rotation = (left ? -base : base) +
                                                  8 * std::sin(kTau * Phase(f, 6, k * 0.25));
                                     return p;
                                 }});
            }
            parts.push_back({body, nullptr});
            return stage.Clip(parts, 6);
        }
    }
}

}  // namespace

// The warm lamp light of the "light" follower: a white core fading to amber.
const TPalette kLampLight = {0x7A4A10, 0xD98E04, 0xFFC94A, 0xFFE7A0, 0xFFFDF2};

void BuildFollower(TStage& stage, const TLook& named) {
    const std::string_view name = named.Row.Name;
    TLook look = named;
    if (name == "light") {
        look.Palette = kLampLight;
    }
    int motif = look.Variant % 5;
    TFollowerStyle style{TFollow::Trail, 8, 0.35f};
    if (name == "spider")
        motif = 5, style = {TFollow::Trail, 1, 0.12f};
    if (name == "light")
        motif = 0, style = {TFollow::Trail, 3, 0.25f};
    if (name == "search_2")
        motif = 9, style = {TFollow::Trail, 1, 0.2f};
    // The catalogue's own followers each have a look of their own: the item and whether it
    // springs after the pointer (overshooting) or eases in a trail.
    struct TOwnFollower {
        const char* Name;
        int Motif;
        bool Springs;
    };
    constexpr TOwnFollower kOwn[] = {{"zentrova2", 2, false},
                                     {"zentrova9", 7, true},
                                     {"zentrova15", 8, false},
                                     {"zentrova20", 2, true},
                                     {"zentrova26", 4, true}};
    for (const TOwnFollower& own : kOwn) {
        if (name == own.Name) {
            motif = own.Motif;
            if (own.Springs) {
                style.Mode = TFollow::Spring, style.Ease = 0.16f;
            }
        }
    }
    if (name == "mouseheart")
        motif = 1;
    if (name == "bubbles2")
        motif = 3;
    if (name == "firebrand")
        motif = 0;
    if (name == "boxboun")
        motif = 4, style = {TFollow::Spring, 6, 0.25f};
    if (look.Sibling % 4 == 3)
        style.Mode = TFollow::Spring, style.Ease = 0.22f;
    if (style.Count > 1) {
        style.Count += static_cast<int>(look.Seed % 4);  // trails of their own length
    }
    const double w = stage.Width(), h = stage.Height();
    if (name == "spider") {
        // A dark spider: seen alone it gets a pale stage (the colour is not imported).
        stage.Movie().BackgroundColor().SetRGB(Word(0xE9ECEF));
    }
    std::vector<TPoint> homes;
    if (name == "pushaway") {
        motif = 4;
        style = {TFollow::Repel, 24, 0.3f};
        for (int i = 0; i < style.Count; ++i) {
            homes.push_back({w * (i % 6 + 1) / 7.0, h * (i / 6 + 1) / 5.0});
        }
    } else {
        for (int i = 0; i < style.Count; ++i) {
            // The trail's resting line differs per effect.
            const double tilt = static_cast<double>(look.Seed % 13) - 6;
            homes.push_back({w / 2 - i * 10.0, h / 2 + i * tilt});
        }
    }
    // Items behind one another: the leader is drawn last, on top.
    std::vector<TActor> actors;
    for (int i = style.Count - 1; i >= 0; --i) {
        const TPoint home = homes[static_cast<size_t>(i)];
        actors.push_back({FollowerItem(stage, look, i, style.Count, motif),
                          [home](int) {
                              TPose p;
                              p.X = home.X;
                              p.Y = home.Y;
                              return p;
                          },
                          Item(i)});
    }
    stage.Animate(actors, 10);
    if (name == "light" || name == "firebrand") {
        // A wide, faint halo that trails the leader.
        const bool lamp = name == "light";
        const TFlashShape* halo =
            stage.Circle(0, 0, lamp ? 90 : 70, TFill::Glow(look.Colour(3), lamp ? 170 : 110));
        stage.Animate({{halo,
                        [=](int) {
                            TPose p;
                            p.X = w / 2;
                            p.Y = h / 2;
                            return p;
                        },
                        "halo"}},
                      5);
    }
    const bool halo = name == "light" || name == "firebrand";
    std::vector<std::string> swelling;
    for (int i = 0; i < style.Count; ++i) {
        swelling.push_back(Item(i));
    }
    if (halo) {
        swelling.push_back("halo");
    }
    stage.OnFrame = [style, homes, halo, swelling](int, TFlashActionScript& actions) {
        TScript s;
        FollowScript(s, style, homes);
        ClickScript(s, swelling);
        if (halo) {
            for (const char* axis : {Prop::X, Prop::Y}) {
                s.SetProp("halo", axis, [&](TScript& v) {
                    v.GetProp("halo", axis)
                        .GetProp(Item(0), axis)
                        .GetProp("halo", axis)
                        .Sub()
                        .Num(0.1f)
                        .Mul()
                        .Add();
                });
            }
        }
        s.AppendTo(actions.ActionList());
    };
}

// Draws the track, bar, dots and optional spinner as ordinary frame animation and leaves only the
// bar's width to the script, which reaches it through the instance name "bar".
void BuildPreloader(TStage& stage, const TLook& look) {
    // A track with a bar that grows to the loaded share of the movie, and a small spinner. The
    // shown share climbs a little each frame, so a fast load still reads as progress.
    const double w = stage.Width(), h = stage.Height();
    // Style 1 is a thin bar of 4 pixels, 2 has upright segments, 3 has nearly square corners, 4
    // has slanted stripes, and 0 is the plain rounded bar.
    const int style = look.Variant % 5;
    const bool spinner = look.Sibling > 5;
    // With a spinner the bar starts at 44 to leave room for the ring, which is centred on 22 and
    // reaches 13.6 to each side. At a width of 200 the bar is 144 long with the spinner and 176
    // without.
    const double barX = spinner ? 44 : 12, barW = w - barX - 12, barY = h * 0.55,
                 barH = style == 1 ? 4 : 12;
    const double r = style == 3 ? 1 : barH / 2;
    stage.Still(stage.RoundRect(0, 0, w, h, 10,
                                TFill::Linear({look.Colour(1), look.Colour(0)}, 90, {200, 230})),
                1);
    stage.Still(
        stage.RoundRect(barX - 2, barY - 2, barW + 4, barH + 4, r + 2, TFill::Solid(0x000000, 90)),
        2);
    std::vector<std::pair<TPath, TFill>> fill;
    // The bar is drawn from x = 0 rather than around its centre, so scaling it keeps the left end
    // at barX and moves only the right end.
    fill.emplace_back(TPath().RoundRect(0, 0, barW, barH, r),
                      TFill::Linear({look.Colour(2), look.Colour(4)}, 0));
    if (style == 2 || style == 4) {  // segments or stripes over the bar
        // Starting at 6 puts the first stripe's lower left corner, x - 6, exactly on the bar's
        // left end.
        for (double x = 6; x < barW; x += 10) {
            fill.emplace_back(
                style == 2 ? TPath().Rect(x, 0, 2, barH)
                           : TPath().Polygon({{x, 0}, {x + 4, 0}, {x - 2, barH}, {x - 6, barH}}),
                TFill::Solid(look.Colour(0), 120));
        }
    }
    fill.emplace_back(TPath().RoundRect(1, 1, barW - 2, barH * 0.4, r), TFill::Solid(0xFFFFFF, 90));
    const TFlashShape* bar = stage.Layers(fill);
    // Three dots of the "loading" caption under the title line, blinking in turn.
    const TFlashShape* dot = stage.Circle(0, 0, 3, TFill::Solid(look.Colour(4)));
    const int frames = stage.Frames();
    std::vector<TActor> actors = {{bar,
                                   [=](int) {
                                       TPose p;
                                       p.X = barX;
                                       p.Y = barY;
                                       // A pose scale is a share, while the script's XScale is in
                                       // per cent, so this is a start at 1 per cent.
                                       p.ScaleX = 0.01;
                                       return p;
                                   },
                                   "bar"}};
    for (int i = 0; i < 3; ++i) {
        actors.push_back(
            {dot, [=](int f) {
                 TPose p;
                 p.X = w / 2 - 10 + 10 * i;
                 p.Y = h * 0.28;
                 // The opacity moves between 0.3 and 1, and i / 3.0 sets the dots a third of a
                 // cycle apart so that they peak one after another.
                 p.Alpha = 0.3 + 0.7 * (0.5 + 0.5 * std::cos(kTau * (Phase(f, frames) - i / 3.0)));
                 return p;
             }});
    }
    if (spinner) {
        std::vector<std::pair<TPath, TFill>> ring;
        for (int i = 0; i < 8; ++i) {
            const double a = kTau * i / 8;
            ring.emplace_back(TPath().Ellipse(11 * std::cos(a), 11 * std::sin(a), 2.6, 2.6),
                              TFill::Solid(look.Colour(4), static_cast<uint8_t>(40 + 27 * i)));
        }
        actors.push_back({stage.Layers(ring), [=](int f) {
                              TPose p;
                              p.X = 22;
                              p.Y = barY + barH / 2;
                              // The ring turns in steps of 45 degrees, the gap between two of its
                              // eight dots. Each dot lands where its neighbour was, so the fade
                              // seems to travel while the dots stay put.
                              p.Rotation = 45.0 * std::floor(8 * Phase(f, frames));
                              return p;
                          }});
    }
    stage.Animate(actors, 10);
    stage.OnFrame = [](int, TFlashActionScript& actions) {
        TScript s;
        const int known = s.NewLabel(), done = s.NewLabel();
        // p = loaded / total * 100 (100 when the total is not known yet)
        s.Let("t",
              [](TScript& v) { v.Call0([](TScript& o) { o.Var("_root"); }, "getBytesTotal"); });
        // Jumps when 0 < t. The other path also keeps a total of zero away from the division
        // below.
        s.Int(0).Var("t").Less().If(known);
        s.Let("p", [](TScript& v) { v.Int(100); }).Jump(done);
        s.Mark(known);
        // With 30000 of 120000 bytes loaded, p is 30000 / 120000 * 100 = 25.
        s.Let("p", [](TScript& v) {
            v.Call0([](TScript& o) { o.Var("_root"); }, "getBytesLoaded")
                .Var("t")
                .Div()
                .Int(100)
                .Mul();
        });
        s.Mark(done);
        // shown = shown + 4, not beyond p; the bar's width follows it
        const int below = s.NewLabel();
        s.Let("shown", [](TScript& v) { v.Var("shown").Int(4).Add(); });
        // The jump skips the clamp while shown is still under p. With p at 25, shown goes 4, 8 and
        // so on to 24, then 28 is cut to 25. Even a movie that is fully loaded at once needs 25
        // frames to fill the bar from zero.
        s.Var("shown").Var("p").Less().If(below);
        s.Let("shown", [](TScript& v) { v.Var("p"); });
        s.Mark(below);
        s.SetProp("bar", Prop::XScale, [](TScript& v) { v.Var("shown"); });
        s.AppendTo(actions.ActionList());
    };
}

void BuildSoundControl(TStage& stage, const TLook& look) {
    constexpr uint8_t kStopSounds = 0x09;
    // Play and stop buttons for the background sound of the movie the control sits in, and an
    // equaliser that dances while the sound plays.
    const double w = stage.Width(), h = stage.Height();
    const int style = look.Variant % 3;
    stage.Still(stage.RoundRect(0, 0, w, h, h / 2 * (style == 1 ? 0.3 : 1),
                                TFill::Linear({look.Colour(1), look.Colour(0)}, 90)),
                1);
    // The equaliser clip: five bars of their own rhythm.
    const TFlashShape* barShape =
        stage.Rect(-2.5, -16, 5, 16, TFill::Linear({look.Colour(4), look.Colour(2)}, 90));
    std::vector<TActor> bars;
    for (int i = 0; i < 5; ++i) {
        bars.push_back({barShape, [=](int f) {
                            TPose p;
                            p.X = 7.0 * i;
                            p.ScaleY = 0.25 + 0.75 * std::abs(std::sin(kTau * Phase(f * (i % 3 + 1),
                                                                                    16, i * 0.17)));
                            return p;
                        }});
    }
    const TFlashSprite* eq = stage.Clip(bars, 16);
    stage.Animate({{eq,
                    [=](int) {
                        TPose p;
                        p.X = w * 0.55;
                        p.Y = h * 0.75;
                        return p;
                    },
                    "eq"}},
                  20);
    // The buttons: up, over (brighter) and hit looks of one shape each.
    auto makeButton = [&](const TPath& icon, double x, bool play) {
        TFlashButton* button = stage.Movie().AddButton();
        const double r = h * 0.32;
        const TFlashShape* face = stage.Layers(
            {{TPath().Ellipse(0, 0, r, r), TFill::Radial({look.Colour(3), look.Colour(2)})},
             {icon, TFill::Solid(0xFFFFFF)}});
        const TFlashShape* lit =
            stage.Layers({{TPath().Ellipse(0, 0, r, r),
                           TFill::Radial({Lighter(look.Colour(3), 0.5), look.Colour(3)})},
                          {icon, TFill::Solid(0xFFFFFF)}});
        button->AddShapeRecord(*face, ButtonState::Up | ButtonState::HitTest, 1);
        button->AddShapeRecord(*lit, ButtonState::Over | ButtonState::Down, 2);
        TScript s;
        // The sound movie starts its sound in its first frame: play is _parent.gotoAndPlay(1),
        // stop is stopAllSounds() and _parent.stop(); the equaliser follows.
        if (play) {
            s.Int(1).Int(1).Var("_parent").Str("gotoAndPlay").CallMethod().Pop();
        } else {
            s.Op(kStopSounds);
            s.Call0([](TScript& o) { o.Var("_parent"); }, "stop").Pop();
        }
        s.Call0([](TScript& o) { o.Var("eq"); }, play ? "play" : "stop").Pop();
        s.AppendTo(button->OnRelease().ActionList());
        TPose pose;
        pose.X = x;
        pose.Y = h / 2;
        stage.Still(button, play ? 30 : 31, pose);
    };
    const double s = h * 0.14;
    makeButton(TPath().Polygon({{-s * 0.7, -s}, {s, 0}, {-s * 0.7, s}}), h * 0.45, true);
    makeButton(TPath().Rect(-s * 0.8, -s * 0.8, s * 1.6, s * 1.6), h * 1.2, false);
}

}  // namespace brv::gen
