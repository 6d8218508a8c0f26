// Banners drawn over the page and its text (TGround::Overlay): transparent everywhere but at the
// right end, where the picture their name promises plays (a football bouncing, a pen writing,
// notes of a song rising, hearts beating, a jet of fire, flames, sparkles for the numbered ones).
// The texts of the left two thirds and the call to action at about four fifths stay clear. Each
// motif has a dark edge or shadow as well as its light colours, so that it reads on the dark ground
// of its own design and on a light page alike.
#include <algorithm>
#include <cmath>
#include <numbers>

#include "Families.h"

namespace brv::gen {
namespace {

constexpr double kTau = 2 * std::numbers::pi;
// The motif's middle, as a share of the width; it keeps within half the banner's height of it,
// from about 0.865 of the width to the right edge.
constexpr double kMotifCentre = 0.93;

enum class TOverlayArt { Football, Pen, Song, Hearts, Spray, Fire, Sparkles };

// The named overlays, their palettes (darkest first) and the ground a design lays behind them
// (a gradient from the texts' side to the motif's); the numbered ones take the family's palette.
struct TOverlayRow {
    const char* Word;
    TOverlayArt Art;
    TPalette Palette;
    uint32_t Start, End;
};

const TOverlayRow kOverlays[] = {
    {"football",
     TOverlayArt::Football,
     {0x081C15, 0x1B4332, 0x52B788, 0xD8F3DC, 0xFFE066},
     0x2D6A4F,
     0x143728},
    {"pen",
     TOverlayArt::Pen,
     {0x14213D, 0x2545A8, 0x7A9CC6, 0xF2E6CC, 0xFFFDF5},
     0xFFFDF5,
     0xF0E2C4},
    {"song",
     TOverlayArt::Song,
     {0x10002B, 0x3C096C, 0x9D4EDD, 0xE0AAFF, 0xFFD60A},
     0x4A1380,
     0x180236},
    {"feb",
     TOverlayArt::Hearts,
     {0x590D22, 0xC9184A, 0xFF758F, 0xFFCCD5, 0xFFF0F3},
     0xFFF0F3,
     0xFFC2D1},
    {"spraying",
     TOverlayArt::Spray,
     {0x0D1321, 0x33415C, 0xE85D04, 0xFFBA08, 0xFFF3B0},
     0x2E3A52,
     0x0B101C},
    {"fire",
     TOverlayArt::Fire,
     {0x1A0306, 0x6A040F, 0xE85D04, 0xFFBA08, 0xFFF3B0},
     0x5E0410,
     0x160205},
};

const TOverlayRow* RowOf(const TLook& look) {
    for (const TOverlayRow& row : kOverlays) {
        if (NameHas(look, row.Word)) {
            return &row;
        }
    }
    return nullptr;
}

// The actor again, in one dark colour a little below and to the right of it.
TActor ShadowOf(const TActor& actor, uint32_t dark, double alpha, double offset = 1.2) {
    const TPoseAt pose = actor.Pose;
    return {actor.Character, [=](int f) {
                TPose p = pose(f);
                p.X += offset;
                p.Y += offset * 1.3;
                p.TintR = p.TintG = p.TintB = 0;
                p.AddR = (dark >> 16) & 0xFF;
                p.AddG = (dark >> 8) & 0xFF;
                p.AddB = dark & 0xFF;
                p.Alpha *= alpha;
                return p;
            }};
}

// Each actor with its shadow under it.
std::vector<TActor> Shadowed(const std::vector<TActor>& actors, uint32_t dark, double alpha) {
    std::vector<TActor> out;
    for (const TActor& a : actors) {
        out.push_back(ShadowOf(a, dark, alpha));
    }
    out.insert(out.end(), actors.begin(), actors.end());
    return out;
}

// A large, faint glow behind the motif that breathes once a loop (to 1.02 times `r`).
void BackGlow(TStage& stage, double x, double y, double r, uint32_t rgb, uint8_t alpha) {
    const int frames = stage.Frames();
    stage.Animate({{GlowDot(stage, r, rgb, alpha),
                    [=](int f) {
                        TPose p;
                        p.X = x;
                        p.Y = y;
                        p.ScaleX = p.ScaleY = 0.92 + 0.1 * std::sin(kTau * Phase(f, frames));
                        return p;
                    }}},
                  1);
}

struct TArea {
    double X, Y, H;  // the motif's middle and the banner's height
    int Frames;
};

// A football of radius r: white with black patches and a dark rim.
TFlashShape* FootballShape(TStage& stage, double r) {
    std::vector<std::pair<TPath, TFill>> ball = {
        {TPath().Ellipse(0, 0, r + 1.3, r + 1.3), TFill::Solid(0x111111)},
        {TPath().Ellipse(0, 0, r, r), TFill::Radial({0xFFFFFF, 0xFFFFFF, 0xC9CED3})}};
    auto pentagon = [](double cx, double cy, double s, double turn) {
        std::vector<TPoint> corners;
        for (int i = 0; i < 5; ++i) {
            const double angle = turn + kTau * i / 5;
            corners.push_back({cx + s * std::cos(angle), cy + s * std::sin(angle)});
        }
        return TPath().Polygon(corners);
    };
    ball.emplace_back(pentagon(0, 0, r * 0.34, -std::numbers::pi / 2), TFill::Solid(0x1B1B1B));
    for (int k = 0; k < 5; ++k) {
        const double angle = -std::numbers::pi / 2 + kTau * (k + 0.5) / 5;
        ball.emplace_back(
            pentagon(r * 0.74 * std::cos(angle), r * 0.74 * std::sin(angle), r * 0.2, angle),
            TFill::Solid(0x1B1B1B));
    }
    return stage.Layers(ball);
}

// Six tufts of grass along the foot of the area, `spread` apart, each swaying at its own moment.
std::vector<TActor> GrassTufts(TStage& stage, uint32_t rgb, const TArea& a, double spread) {
    const int frames = a.Frames;
    const TFlashShape* grass = stage.Shape(
        TPath().Polygon({{-2, 0}, {0, -6}, {1, -1}, {3, -7}, {4, 0}}), TFill::Solid(rgb));
    std::vector<TActor> tufts;
    for (int k = 0; k < 6; ++k) {
        const double x = a.X - spread * 1.6 + spread * 0.64 * k;
        tufts.push_back({grass, [=](int f) {
                             TPose q;
                             q.X = x;
                             q.Y = a.H - 2;
                             q.ScaleY = 0.8 + 0.25 * ((k * 5) % 3);
                             q.Rotation = 8 * std::sin(kTau * Phase(f, frames, k * 0.13));
                             return q;
                         }});
    }
    return tufts;
}

void Football(TStage& stage, const TPalette& p, const TArea& a) {
    const double r = a.H * 0.26, floor = a.H - 6, lift = floor - r - (r + 3);
    const int frames = a.Frames;
    BackGlow(stage, a.X, a.H * 0.55, a.H * 0.46, p[3], 60);
    // Two bounces a loop: a parabola between the ground and the top, squashed as it lands.
    auto height = [=](int f) {
        const double t = Phase(f * 2, frames);
        return 1 - (2 * t - 1) * (2 * t - 1);
    };
    const TFlashShape* shadow =
        stage.Shape(TPath().Ellipse(0, 0, r * 1.1, r * 0.22), TFill::Solid(p[0], 150));
    const std::vector<TActor> tufts = GrassTufts(stage, p[2], a, r);
    const TFlashShape* shine =
        stage.Shape(TPath().Ellipse(0, 0, r * 0.26, r * 0.15), TFill::Solid(0xFFFFFF, 110));
    auto ballPose = [=](int f) {
        const double up = height(f);
        TPose q;
        q.X = a.X + 3 * std::sin(kTau * Phase(f, frames));
        q.Y = floor - r - lift * up;
        q.Rotation = 360 * Phase(f, frames);
        if (up < 0.06) {
            q.ScaleX = 1.1;
            q.ScaleY = 0.88;
            q.Y += r * 0.1;
        }
        return q;
    };
    stage.Animate(tufts, 4);
    stage.Animate({{shadow,
                    [=](int f) {
                        TPose q;
                        q.X = a.X + 3 * std::sin(kTau * Phase(f, frames));
                        q.Y = floor;
                        q.ScaleX = q.ScaleY = 1 - 0.45 * height(f);
                        q.Alpha = 1 - 0.5 * height(f);
                        return q;
                    }},
                   {FootballShape(stage, r), ballPose},
                   {shine,
                    [=](int f) {
                        TPose q = ballPose(f);
                        q.X -= r * 0.38;
                        q.Y -= r * 0.45;
                        q.Rotation = -30;
                        return q;
                    }}},
                  20);
}

// A pen `len` long: its nib at the origin, a steel grip, the body in `rgb` with a gold clip.
TFlashShape* PenShape(TStage& stage, double len, uint32_t rgb) {
    return stage.Layers({{TPath().Polygon({{0, 0}, {-2.6, -7}, {2.6, -7}}), TFill::Solid(0x2B2D42)},
                         {TPath().Rect(-3, -10, 6, 3.2), TFill::Linear({0xE9ECEF, 0x8D99AE}, 0)},
                         {TPath().RoundRect(-3.6, -len, 7.2, len - 9.6, 3),
                          TFill::Linear({Lighter(rgb, 0.25), Darker(rgb, 0.35)}, 0)},
                         {TPath().Rect(1.2, -len + 2, 1.4, len * 0.45), TFill::Solid(0xFFD166)}});
}

void Pen(TStage& stage, const TPalette& p, const TArea& a) {
    const int frames = a.Frames;
    // Loops of handwriting ("eeee"): a cycloid whose wheel turns back on itself.
    constexpr int kLoops = 4, kDots = 160;
    const double x0 = a.X - a.H * 0.38, length = a.H * 0.66, baseline = a.H * 0.8;
    const double step = length / (kTau * kLoops), back = step * 2.3, rise = a.H * 0.12;
    auto tip = [=](double s) {
        const double angle = kTau * kLoops * s;
        return TPoint{x0 + step * angle - back * std::sin(angle),
                      baseline - rise * (1 - std::cos(angle))};
    };
    // Writing from 0.05 to 0.65 of the loop, the ink holds, then fades while the pen goes back.
    auto written = [](double w) { return std::clamp((w - 0.05) / 0.6, 0.0, 1.0); };
    auto inkAlpha = [](double w) { return 1 - Ease(std::clamp((w - 0.86) / 0.12, 0.0, 1.0)); };
    const TFlashShape* dot = stage.Circle(0, 0, 1.45, TFill::Solid(p[1]));
    std::vector<TActor> ink;
    for (int k = 0; k < kDots; ++k) {
        const double s = static_cast<double>(k) / (kDots - 1);
        const TPoint at = tip(s);
        ink.push_back({dot, [=](int f) {
                           const double w = Phase(f, frames);
                           TPose q;
                           q.X = at.X;
                           q.Y = at.Y;
                           q.Alpha = written(w) >= s && written(w) > 0 ? inkAlpha(w) : 0;
                           return q;
                       }});
    }
    stage.Animate(ink, 10);
    const TFlashShape* pen = PenShape(stage, a.H * 0.52, p[1]);
    auto penPose = [=](int f) {
        const double w = Phase(f, frames);
        double s = written(w);
        TPose q;
        if (w > 0.68) {
            // Lifted back to the start in an easy arc.
            const double back = Ease(std::clamp((w - 0.68) / 0.3, 0.0, 1.0));
            s = 1 - back;
            q.Y = -a.H * 0.12 * std::sin(std::numbers::pi * back);
        }
        const TPoint at = tip(s);
        q.X += at.X;
        q.Y += at.Y;
        q.Rotation = 20 + 4 * std::sin(kTau * kLoops * s);
        return q;
    };
    stage.Animate(Shadowed({{pen, penPose}}, p[0], 0.35), 200);
}

// An eighth note (or two beamed) with its head at the origin.
TFlashShape* Note(TStage& stage, double u, bool beamed, uint32_t rgb) {
    std::vector<std::pair<TPath, TFill>> parts = {
        {TPath().Ellipse(0, 0, u * 0.11, u * 0.08), TFill::Solid(rgb)},
        {TPath().Rect(u * 0.08, -u * 0.38, u * 0.035, u * 0.38), TFill::Solid(rgb)}};
    if (beamed) {
        parts.push_back(
            {TPath().Ellipse(u * 0.26, u * 0.04, u * 0.11, u * 0.08), TFill::Solid(rgb)});
        parts.push_back(
            {TPath().Rect(u * 0.34, -u * 0.34, u * 0.035, u * 0.38), TFill::Solid(rgb)});
        parts.push_back({TPath().Polygon({{u * 0.08, -u * 0.38},
                                          {u * 0.375, -u * 0.34},
                                          {u * 0.375, -u * 0.27},
                                          {u * 0.08, -u * 0.31}}),
                         TFill::Solid(rgb)});
    } else {
        parts.push_back({TPath()
                             .MoveTo(u * 0.08, -u * 0.38)
                             .CurveTo(u * 0.3, -u * 0.3, u * 0.22, -u * 0.12)
                             .CurveTo(u * 0.22, -u * 0.24, u * 0.115, -u * 0.28)
                             .Close(),
                         TFill::Solid(rgb)});
    }
    return stage.Layers(parts);
}

void Song(TStage& stage, const TPalette& p, const TArea& a) {
    const int frames = a.Frames;
    BackGlow(stage, a.X, a.H * 0.5, a.H * 0.46, p[2], 70);
    // Notes rise from the foot of the area, swaying and turning, in turn; light ones and gold
    // ones, each of its own size.
    constexpr int kNotes = 5;
    // Where each note rises, in heights from the middle (a note spreads to the right of its
    // head, two beamed ones furthest).
    constexpr double kLanes[kNotes] = {0.1, -0.3, -0.1, -0.2, 0.06};
    std::vector<TActor> notes;
    for (int k = 0; k < kNotes; ++k) {
        const TFlashShape* note = Note(stage, a.H, k % 2 == 1, k % 3 == 2 ? p[4] : p[3]);
        const double lane = a.X + a.H * kLanes[k];
        const double size = 0.75 + 0.1 * (k % 3);
        notes.push_back({note, [=](int f) {
                             const double t = Phase(f, frames, static_cast<double>(k) / kNotes);
                             TPose q;
                             q.X = lane + a.H * 0.05 * std::sin(kTau * (t + k * 0.2));
                             q.Y = a.H * 0.98 - a.H * 0.62 * Ease(t);
                             q.Rotation = 14 * std::sin(kTau * (t * 1.5 + k * 0.3));
                             q.ScaleX = q.ScaleY = size * (0.8 + 0.3 * t);
                             q.Alpha = std::min(1.0, std::sin(std::numbers::pi * t) * 1.6);
                             return q;
                         }});
    }
    stage.Animate(Shadowed(notes, p[0], 0.7), 10);
    // Small twinkles where the notes were sung.
    std::vector<TActor> twinkles;
    const TFlashShape* star = stage.Shape(StarPath(a.H * 0.07, a.H * 0.018, 4), TFill::Solid(p[4]));
    for (int k = 0; k < 3; ++k) {
        twinkles.push_back({star, [=](int f) {
                                const double t = Phase(f * 2, frames, k / 3.0);
                                TPose q;
                                q.X = a.X + a.H * (0.05 + 0.2 * (k - 1));
                                q.Y = a.H * (0.18 + 0.12 * (k % 2));
                                q.ScaleX = q.ScaleY = std::max(0.01, std::sin(kTau * t));
                                return q;
                            }});
    }
    stage.Animate(twinkles, 40);
}

void Hearts(TStage& stage, const TPalette& p, const TArea& a) {
    const int frames = a.Frames;
    BackGlow(stage, a.X, a.H * 0.5, a.H * 0.46, p[2], 80);
    // Small hearts rising on either side of the big one.
    std::vector<TActor> small;
    for (int k = 0; k < 4; ++k) {
        const TFlashShape* heart = stage.Outline(HeartPath(a.H * (0.2 + 0.03 * (k % 2))), 1.0, p[0],
                                                 200, TFill::Solid(k % 2 ? p[2] : p[1]));
        const double lane = a.X + a.H * (k % 2 ? 0.28 : -0.3) + a.H * 0.04 * (k / 2);
        small.push_back({heart, [=](int f) {
                             const double t = Phase(f, frames, k / 4.0 + 0.1);
                             TPose q;
                             q.X = lane + a.H * 0.05 * std::sin(kTau * t * 1.5);
                             q.Y = a.H * 0.95 - a.H * 0.75 * t;
                             q.Rotation = 12 * std::sin(kTau * (t + k * 0.25));
                             q.ScaleX = q.ScaleY = 0.7 + 0.4 * t;
                             q.Alpha = std::min(1.0, std::sin(std::numbers::pi * t) * 1.8);
                             return q;
                         }});
    }
    stage.Animate(small, 4);
    // The big heart beats twice a loop (a double beat each time).
    auto beat = [=](int f) {
        const double t = Phase(f * 2, frames);
        return std::exp(-std::pow((t - 0.12) * 14, 2)) +
               0.6 * std::exp(-std::pow((t - 0.28) * 14, 2));
    };
    const TFlashShape* big = stage.Outline(HeartPath(a.H * 0.52), 1.6, p[0], 230,
                                           TFill::Radial({Lighter(p[2], 0.3), p[1]}));
    const TFlashShape* shine =
        stage.Shape(TPath().Ellipse(0, 0, a.H * 0.07, a.H * 0.045), TFill::Solid(0xFFFFFF, 190));
    auto pose = [=](int f) {
        TPose q;
        q.X = a.X;
        q.Y = a.H * 0.57;
        q.ScaleX = q.ScaleY = 0.9 + 0.16 * beat(f);
        return q;
    };
    stage.Animate({{big, pose},
                   {shine,
                    [=](int f) {
                        TPose q = pose(f);
                        q.X -= a.H * 0.14 * q.ScaleX;
                        q.Y -= a.H * 0.2 * q.ScaleY;
                        q.Rotation = -35;
                        return q;
                    }}},
                  20);
}

// A tongue of flame from its round base (the origin) up to a tip bent a little to the right: a
// pale core, or an amber body going red towards the tip.
TFlashShape* Tongue(TStage& stage, double length, double width, const TPalette& p, bool core) {
    const double l = length, w = width;
    const TPath flame = TPath()
                            .MoveTo(-w, 0)
                            .CurveTo(-w * 1.05, -l * 0.45, -w * 0.3, -l * 0.7)
                            .CurveTo(w * 0.05, -l * 0.86, w * 0.15, -l)
                            .CurveTo(w * 0.6, -l * 0.68, w * 0.92, -l * 0.4)
                            .CurveTo(w * 1.1, -l * 0.12, w, 0)
                            .CurveTo(w, w * 0.9, 0, w * 0.9)
                            .CurveTo(-w, w * 0.9, -w, 0);
    if (core) {
        return stage.Shape(flame, TFill::Linear({p[4], p[4], p[3]}, 270, {240, 220, 40}));
    }
    return stage.Shape(flame,
                       TFill::Linear({p[3], p[2], 0xD00000, 0x9D0208}, 270, {255, 250, 220, 70}));
}

// A nozzle `length` long from the origin along x: a brass pipe with a dark rim and a collar.
TFlashShape* Nozzle(TStage& stage, double length) {
    return stage.Layers({{TPath().RoundRect(-2, -4.2, length, 8.4, 2.5), TFill::Solid(0x212529)},
                         {TPath().RoundRect(-1, -3.2, length - 2, 6.4, 2),
                          TFill::Linear({0xFFE8A3, 0xC9A227, 0x7F5F14}, 90)},
                         {TPath().Rect(length / 3, -4.6, 3, 9.2), TFill::Solid(0x495057)}});
}

void Spray(TStage& stage, const TPalette& p, const TArea& a) {
    const int frames = a.Frames;
    // The nozzle in the lower right corner sprays up to the left.
    const TPoint from{a.X + a.H * 0.36, a.H * 0.84}, to{a.X - a.H * 0.26, a.H * 0.16};
    const double angle = std::atan2(to.Y - from.Y, to.X - from.X) * 180 / std::numbers::pi;
    BackGlow(stage, (from.X + to.X) / 2, (from.Y + to.Y) / 2, a.H * 0.4, p[2], 70);
    auto along = [=](double t, double wobble) {
        const double s = 1 - std::pow(1 - t, 1.7);
        return TPoint{
            from.X + (to.X - from.X) * s + wobble * 0.6,
            from.Y + (to.Y - from.Y) * s - a.H * 0.12 * std::sin(std::numbers::pi * s) + wobble};
    };
    // Smoke drifts off the far end; puffs of flame race along the jet, cooling from white-yellow
    // to red as they go; sparks fly a little wider.
    constexpr int kPuffs = 12, kSmoke = 3, kSparks = 5;
    std::vector<TActor> smoke, puffs, sparks;
    const TFlashShape* cloud = stage.Circle(0, 0, a.H * 0.16, TFill::Glow(0x8D99AE, 150));
    for (int k = 0; k < kSmoke; ++k) {
        smoke.push_back({cloud, [=](int f) {
                             const double t = Phase(f, frames, k / 3.0);
                             TPose q;
                             q.X = to.X + a.H * 0.05 - a.H * 0.06 * t;
                             q.Y = to.Y + a.H * 0.05 - a.H * 0.14 * t;
                             q.ScaleX = q.ScaleY = 0.6 + t;
                             q.Alpha = 0.7 * std::sin(std::numbers::pi * t);
                             return q;
                         }});
    }
    const TFlashShape* puff =
        stage.Shape(TeardropPath(a.H * 0.32, a.H * 0.12),
                    TFill::Radial({0xFFFFFF, p[4], p[3], p[2]}, {255, 255, 230, 0}));
    for (int k = 0; k < kPuffs; ++k) {
        puffs.push_back({puff, [=](int f) {
                             const double t = Phase(f * 2, frames, static_cast<double>(k) / kPuffs);
                             const TPoint at =
                                 along(t, a.H * 0.03 * std::sin(kTau * (t * 2 + k * 0.37)));
                             TPose q;
                             q.X = at.X;
                             q.Y = at.Y;
                             // The tongue trails back towards the nozzle.
                             q.Rotation = angle - 90 + 180;
                             q.ScaleX = 0.4 + 0.9 * t;
                             q.ScaleY = 0.5 + 0.7 * t;
                             q.TintG = 1 - 0.55 * t;
                             q.TintB = 1 - 0.9 * t;
                             q.Alpha = std::min(1.0, t * 10) * std::pow(1 - t, 0.7);
                             return q;
                         }});
    }
    const TFlashShape* spark = stage.Circle(0, 0, 1.3, TFill::Solid(p[4]));
    for (int k = 0; k < kSparks; ++k) {
        sparks.push_back({spark, [=](int f) {
                              const double t = Phase(f * 3, frames, k / 5.0 + 0.05);
                              const TPoint at = along(t, a.H * 0.16 * ((k % 3) - 1) * t);
                              TPose q;
                              q.X = at.X;
                              q.Y = at.Y;
                              q.Alpha = 1 - t;
                              return q;
                          }});
    }
    stage.Animate(smoke, 4);
    stage.Animate(puffs, 10);
    stage.Animate(Shadowed(sparks, 0x9D0208, 0.6), 30);
    const TFlashShape* nozzle = Nozzle(stage, a.H * 0.24);
    TPose pipe;
    pipe.X = from.X;
    pipe.Y = from.Y;
    pipe.Rotation = angle + 180;
    stage.Still(nozzle, 60, pipe);
}

void Fire(TStage& stage, const TPalette& p, const TArea& a) {
    const int frames = a.Frames;
    const double base = a.H - 3;
    BackGlow(stage, a.X, a.H * 0.75, a.H * 0.46, p[2], 110);
    // Back tongues tall and red, front ones short with a pale core; each flickers at its own
    // pace.
    struct TTongue {
        double Dx, Length, Width, Pace;
        bool Core;
    };
    const TTongue tongues[] = {
        {-0.36, 0.62, 0.12, 1.0, false}, {0.34, 0.66, 0.12, 1.3, false},
        {-0.05, 0.88, 0.17, 0.9, false}, {-0.2, 0.6, 0.13, 1.6, false},
        {0.18, 0.7, 0.14, 1.2, false},   {-0.12, 0.46, 0.09, 2.0, true},
        {0.1, 0.52, 0.1, 1.7, true},
    };
    std::vector<TActor> flames;
    for (size_t k = 0; k < std::size(tongues); ++k) {
        const TTongue& t = tongues[k];
        const TFlashShape* shape = Tongue(stage, a.H * t.Length, a.H * t.Width, p, t.Core);
        flames.push_back({shape, [=](int f) {
                              const double phase = kTau * Phase(f * 2, frames, k * 0.19);
                              TPose q;
                              q.X = a.X + a.H * t.Dx;
                              q.Y = base;
                              q.ScaleY = 0.82 + 0.18 * std::sin(phase * t.Pace);
                              q.ScaleX = 0.92 + 0.08 * std::cos(phase * 1.5);
                              q.Rotation = 7 * std::sin(phase * 1.3 + k);
                              return q;
                          }});
    }
    stage.Animate(flames, 10);
    // Embers rise and wink out.
    std::vector<TActor> embers;
    const TFlashShape* ember = stage.Circle(0, 0, 1.4, TFill::Solid(p[3]));
    for (int k = 0; k < 6; ++k) {
        embers.push_back({ember, [=](int f) {
                              const double t = Phase(f, frames, k / 6.0);
                              TPose q;
                              q.X = a.X + a.H * (0.3 * std::sin(k * 2.1) +
                                                 0.06 * std::sin(kTau * (t * 2 + k * 0.3)));
                              q.Y = base - a.H * 0.3 - a.H * 0.62 * t;
                              q.Alpha = 1 - t;
                              return q;
                          }});
    }
    stage.Animate(Shadowed(embers, 0x6A040F, 0.6), 40);
}

// A star of the sparkles: four points in one of three light colours, with a dark edge.
struct TStarMaker {
    TStage& Stage;
    uint32_t Edge;
    uint32_t Colours[3];
    TFlashShape* operator()(double r, int k) const {
        return Stage.Outline(StarPath(r, r * 0.24, 4), 1.0, Edge, 220,
                             TFill::Solid(Colours[k % 3]));
    }
};

// Six sparkles twinkling in turn round one large star that breathes.
std::vector<TActor> StarCluster(const TStarMaker& star, const TArea& a) {
    const int frames = a.Frames;
    constexpr double kAt[][2] = {{-0.34, -0.22}, {0.32, -0.28}, {-0.26, 0.3},
                                 {0.34, 0.22},   {0.05, -0.38}, {-0.05, 0.38}};
    std::vector<TActor> stars;
    for (int k = 0; k < 6; ++k) {
        stars.push_back({star(a.H * (0.1 + 0.02 * (k % 3)), k), [=](int f) {
                             const double t = Phase(f * 2, frames, k / 6.0);
                             TPose q;
                             q.X = a.X + a.H * kAt[k][0];
                             q.Y = a.H * (0.5 + kAt[k][1]);
                             q.ScaleX = q.ScaleY = std::max(0.02, std::sin(std::numbers::pi * t));
                             q.Rotation = 45 * t;
                             return q;
                         }});
    }
    stars.push_back({star(a.H * 0.3, 0), [=](int f) {
                         TPose q;
                         q.X = a.X;
                         q.Y = a.H * 0.5;
                         q.ScaleX = q.ScaleY = 0.85 + 0.15 * std::sin(kTau * Phase(f, frames));
                         q.Rotation = 22.5 * std::sin(kTau * Phase(f, frames));
                         return q;
                     }});
    return stars;
}

// A shooting star falling along an arc from the top right, its trail winking out behind, and a
// still star it lands beside, twinkling.
std::vector<TActor> ShootingStar(TStage& stage, const TStarMaker& star, const TArea& a) {
    const int frames = a.Frames;
    auto path = [=](double t) {
        return TPoint{a.X + a.H * (0.34 - 0.62 * t), a.H * (0.14 + 0.6 * t * t)};
    };
    constexpr int kTrail = 7;
    std::vector<TActor> stars;
    for (int k = kTrail; k >= 0; --k) {
        const bool head = k == 0;
        const TFlashShape* look =
            head ? star(a.H * 0.2, 2)
                 : GlowDot(stage, a.H * (0.1 - 0.008 * k), star.Colours[k % 2], 230);
        stars.push_back({look, [=](int f) {
                             const double life = Phase(f, frames) * 1.25 - 0.035 * k;
                             const double t = std::clamp(life, 0.0, 1.0);
                             const TPoint at = path(Ease(t));
                             TPose q;
                             q.X = at.X;
                             q.Y = at.Y;
                             q.Rotation = 180 * t;
                             q.Alpha = life < 0 || life > 1.12 ? 0 : head ? 1 : 1 - k / 11.0;
                             q.ScaleX = q.ScaleY = head ? 1 : 1 - k * 0.05;
                             return q;
                         }});
    }
    stars.push_back({star(a.H * 0.16, 2), [=](int f) {
                         TPose q;
                         q.X = a.X + a.H * 0.3;
                         q.Y = a.H * 0.62;
                         q.ScaleX = q.ScaleY =
                             0.6 + 0.4 * std::abs(std::sin(kTau * Phase(f, frames) * 2));
                         return q;
                     }});
    return stars;
}

// Sparkles rising like bubbles in a glass, each at its own pace and lane.
std::vector<TActor> RisingSparkles(const TStarMaker& star, const TArea& a) {
    const int frames = a.Frames;
    std::vector<TActor> stars;
    for (int k = 0; k < 9; ++k) {
        const double lane = a.X + a.H * (-0.3 + 0.075 * ((k * 4) % 9));
        const double r = a.H * (0.07 + 0.025 * (k % 3));
        stars.push_back({star(r, k), [=](int f) {
                             const double t = Phase(f * (1 + k % 2), frames, k / 9.0);
                             TPose q;
                             q.X = lane + a.H * 0.05 * std::sin(kTau * (t + k * 0.21));
                             q.Y = a.H * 0.94 - a.H * 0.86 * t;
                             q.Rotation = 90 * t;
                             q.ScaleX = q.ScaleY = 0.5 + 0.7 * std::sin(std::numbers::pi * t);
                             q.Alpha = std::min(1.0, 2.2 * std::sin(std::numbers::pi * t));
                             return q;
                         }});
    }
    return stars;
}

// Sparkles for the numbered banners, in three compositions by the sibling number.
void Sparkles(TStage& stage, const TPalette& p, const TArea& a, int sibling) {
    const TStarMaker star{
        stage, Darker(p[0], 0.3), {Lighter(p[4], 0.35), Lighter(p[3], 0.45), 0xFFFFFF}};
    BackGlow(stage, a.X, a.H * 0.5, a.H * 0.46, p[3], 70);
    switch (sibling % 3) {
        case 0:
            stage.Animate(StarCluster(star, a), 10);
            break;
        case 1:
            stage.Animate(ShootingStar(stage, star, a), 10);
            break;
        default:
            stage.Animate(RisingSparkles(star, a), 10);
            break;
    }
}

}  // namespace

bool IsOverlayBanner(const TAssetRow& row) {
    return row.Family == TFamily::Banner && row.Ground == TGround::Overlay;
}

TOverlayColours OverlayBannerColours(const TLook& look) {
    if (const TOverlayRow* row = RowOf(look)) {
        return {row->Palette, row->Start, row->End};
    }
    const TPalette& p = look.Palette;
    return {p, Darker(Mix(p[0], p[1], 0.6), 0.35), Darker(p[0], 0.3)};
}

double OverlayBannerMotifX(double width) {
    return width * kMotifCentre;
}

void BuildOverlayBanner(TStage& stage, const TLook& look) {
    const TOverlayRow* row = RowOf(look);
    const TPalette palette = OverlayBannerColours(look).Palette;
    const TArea area{OverlayBannerMotifX(stage.Width()), stage.Height() / 2.0,
                     static_cast<double>(stage.Height()), stage.Frames()};
    switch (row ? row->Art : TOverlayArt::Sparkles) {
        case TOverlayArt::Football:
            Football(stage, palette, area);
            break;
        case TOverlayArt::Pen:
            Pen(stage, palette, area);
            break;
        case TOverlayArt::Song:
            Song(stage, palette, area);
            break;
        case TOverlayArt::Hearts:
            Hearts(stage, palette, area);
            break;
        case TOverlayArt::Spray:
            Spray(stage, palette, area);
            break;
        case TOverlayArt::Fire:
            Fire(stage, palette, area);
            break;
        case TOverlayArt::Sparkles:
            Sparkles(stage, palette, area, look.Sibling);
            break;
    }
}

}  // namespace brv::gen
