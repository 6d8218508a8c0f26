// Page furniture: banners, navigation bars, website layouts, title backgrounds, the thumbnail
// highlight, button looks and memo panels. Each leaves a calm area for the text the program puts
// on it.
#include <cmath>
#include <numbers>

#include "Families.h"

namespace brv::gen {
namespace {

// One full turn in radians. Poses built on the sine or cosine of kTau * Phase(...) come back to
// their starting value after a whole turn, so the loops close without a jump.
constexpr double kTau = 2 * std::numbers::pi;

}  // namespace

// A soft diagonal shine that sweeps across a w x h area once per loop, with a rest.
TActor Shine(TStage& stage, double w, double h, double y) {
    // The band follows the height but is at least 30 wide, so that low strips still show a visible
    // shine.
    const double band = std::max(h * 0.8, 30.0);
    const TFlashShape* shine =
        stage.Shape(TPath().Polygon({{0, 0}, {band, 0}, {band * 0.6, h}, {-band * 0.4, h}}),
                    TFill::Linear({0xFFFFFF, 0xFFFFFF, 0xFFFFFF}, 0, {0, 110, 0}));
    const int frames = stage.Frames();
    return {shine, [=](int f) {
                // The sweep takes the first 60% of the loop. After that min() holds the value at 1
                // and the band waits beyond the right edge.
                const double t = Ease(std::min(Phase(f, frames) / 0.6, 1.0));
                TPose p;
                // The band's outline reaches from -0.4 to 1.0 band around X. At t = 0 its right
                // edge lies half a band left of the area, and at t = 1 its left edge lies 1.1
                // bands past w, so the jump back to the start happens out of view.
                p.X = -band * 1.5 + (w + band * 3) * t;
                p.Y = y;
                return p;
            }};
}

// Drifting translucent circles (bokeh) over an area.
std::vector<TActor> Bokeh(TStage& stage, const TLook& look, double w, double h, int count) {
    // All sizes, places and drifts come from this one sequence, so adding or moving a draw inside
    // the loop changes the circles that follow.
    TRandom rnd = look.Random(21);
    const int frames = stage.Frames();
    std::vector<TActor> actors;
    for (int i = 0; i < count; ++i) {
        const double r = h * rnd.Range(0.15, 0.5);
        // Both stops use the same colour, 3 or 4 in turn; only the opacity falls, from 90 to 20,
        // which gives the soft rim.
        const TFlashShape* dot = stage.Circle(
            0, 0, r, TFill::Radial({look.Colour(3 + i % 2), look.Colour(3 + i % 2)}, {90, 20}));
        const double x0 = rnd.Range(0, w), y0 = rnd.Range(0, h), off = rnd.Range(0, 1);
        const double dx = rnd.Range(15, 40) * (rnd.Chance(0.5) ? 1 : -1);
        // Each circle runs round a flat ellipse, dx wide and 6 high to either side of its centre,
        // with off setting where on it the loop begins. The sign of dx picks the direction.
        // Opacity moves between 0.2 and 1.0, and the extra 1 radian keeps the brightest moment
        // away from the turning point of the drift.
        actors.push_back({dot, [=](int f) {
                              const double a = kTau * Phase(f, frames, off);
                              TPose p;
                              p.X = x0 + dx * std::sin(a);
                              p.Y = y0 + 6 * std::cos(a);
                              p.Alpha = 0.6 + 0.4 * std::sin(a + 1);
                              return p;
                          }});
    }
    return actors;
}

namespace {

// A top banner: layered waves rolling under a bright title plate, sparkles over it.
void TopBanner(TStage& stage, const TLook& look) {
    const double w = stage.Width(), h = stage.Height();
    const int frames = stage.Frames();
    stage.Still(
        stage.Rect(0, 0, w, h, TFill::Linear({Lighter(look.Colour(3), 0.5), look.Colour(2)}, 90)),
        1);
    // Rays fanning out from behind the title plate, turning slowly.
    std::vector<std::pair<TPath, TFill>> rays;
    // The rays are built around the origin, which the pose then moves to the middle of the banner,
    // so the rotation turns them about their common tip.
    for (int i = 0; i < 16; ++i) {
        const double a = kTau * i / 16;
        rays.emplace_back(TPath().Polygon({{0, 0},
                                           {w * std::cos(a - 0.08), w * std::sin(a - 0.08)},
                                           {w * std::cos(a + 0.08), w * std::sin(a + 0.08)}}),
                          TFill::Solid(0xFFFFFF, 70));
    }
    stage.Animate({{stage.Layers(rays),
                    [=](int f) {
                        TPose p;
                        p.X = w / 2;
                        p.Y = h * 0.33;
                        // Sixteen rays stand 360 / 16 = 22.5 degrees apart. Turning by just one
                        // gap per loop makes the end look like the start, so this angle must
                        // change along with the ray count.
                        p.Rotation = 22.5 * Phase(f, frames);
                        return p;
                    }}},
                  6);
    for (int k = 0; k < 3; ++k) {
        TPath wave;
        const double y = h * (0.55 + 0.12 * k), amp = h * 0.12;
        // Each wave runs from -0.25 w to 1.25 w. It sways by at most 0.25 w, so even at full swing
        // its ends only reach the banner's edges and no gap opens.
        wave.MoveTo(-w * 0.25, h).LineTo(-w * 0.25, y);
        for (int i = 0; i < 6; ++i) {
            // Six curves of 0.25 w each, bending up and down in turn. The first point is the
            // control point, so the crest rises only half of amp, about 0.06 h, above the line at
            // y.
            wave.CurveTo(-w * 0.25 + w * 1.5 * (i + 0.5) / 6, y + (i % 2 ? amp : -amp),
                         -w * 0.25 + w * 1.5 * (i + 1) / 6, y);
        }
        wave.LineTo(w * 1.25, h).Close();
        // The divisor 2.0 keeps the mix fractional: 0, 0.5 and 1 for the three waves. The middle
        // wave sways against the other two.
        stage.Animate(
            {{stage.Shape(wave, TFill::Solid(Mix(look.Colour(1), look.Colour(0), k / 2.0), 200)),
              [=](int f) {
                  TPose p;
                  p.X = (k % 2 ? 1 : -1) * w * 0.25 * std::sin(kTau * Phase(f, frames));
                  return p;
              }}},
            static_cast<uint16_t>(2 + k));
    }
    // The corner radius of 0.25 h is half the plate's height of 0.5 h, which makes the ends full
    // half circles.
    stage.Still(
        stage.RoundRect(w * 0.36, h * 0.3, w * 0.28, h * 0.5, h * 0.25,
                        TFill::Linear({0xFFFFFF, Lighter(look.Colour(4), 0.6)}, 90, {230, 230})),
        10);
    std::vector<TActor> sparks;
    for (int i = 0; i < 4; ++i) {
        sparks.push_back(
            {stage.Shape(StarPath(h * 0.12, h * 0.03, 4), TFill::Solid(0xFFFFFF)), [=](int f) {
                 // Doubling f gives two twinkles per loop, and i / 4.0 staggers the four sparkles
                 // by a quarter of a twinkle each.
                 const double t = Phase(f * 2, frames, i / 4.0);
                 TPose p;
                 p.X = w * (0.28 + 0.15 * i);
                 p.Y = h * (0.1 + 0.35 * (i % 2));
                 // The added 0.01 keeps the scale above zero when the sine is 0 at the start of a
                 // twinkle.
                 p.ScaleX = p.ScaleY = std::sin(std::numbers::pi * t) + 0.01;
                 return p;
             }});
    }
    stage.Animate(sparks, 20);
}

}  // namespace

// Names containing "topbanner" get the banner and return early. Everything below works from one
// set of bar measures (barX, barY, barW per item, barH), which the pills, separators and gliding
// highlight share, so they stay aligned.
void BuildNavigation(TStage& stage, const TLook& look) {
    if (NameHas(look, "topbanner")) {
        TopBanner(stage, look);
        return;
    }
    // A header band with a menu bar; a highlight glides from item to item and rests on each. The
    // styles: the bar along the bottom, along the top, as a row of pills in the middle, or on the
    // right beside a large logo.
    const double w = stage.Width(), h = stage.Height();
    const int frames = stage.Frames();
    // 0 puts the bar along the bottom, 1 along the top, 2 makes pills and 3 puts the bar on the
    // right. The later conditions test these numbers.
    const int style = look.Variant % 4;
    const int items = 4 + look.Sibling % 3;
    // The row of pills lies on a ground lit from the right, or from the left every other round.
    const bool litLeft = style == 2 && (look.Sibling / 4) % 2 == 1;
    stage.Still(stage.Rect(0, 0, w, h,
                           TFill::Linear({look.Colour(0), look.Colour(1)}, litLeft      ? 180.0f
                                                                           : style == 2 ? 0.0f
                                                                                        : 90.0f)),
                1);
    const double barH = style == 2 ? h * 0.44 : h * 0.38;
    // For styles 0 and 3 the seed shifts the bar between 0.50 h and 0.57 h. With a height of 0.38
    // h it ends at 0.95 h at the lowest, still inside the band.
    const double barY = style == 1   ? h * 0.06
                        : style == 2 ? h * 0.28
                                     : h * (0.5 + 0.01 * static_cast<double>(look.Seed % 8));
    const double barX = style == 3 ? w * 0.38 : style == 2 ? w * 0.2 : 0;
    // Pills keep 4% of the width free on the right. With w = 800 and 5 items, barX is 160 and each
    // item gets (800 - 160 - 32) / 5 = 121.6.
    const double itemW = (w - barX - (style == 2 ? w * 0.04 : 0)) / items;
    if (style == 2) {
        std::vector<std::pair<TPath, TFill>> pills;
        for (int i = 0; i < items; ++i) {
            // Each pill is 8 narrower than its slot and starts 4 in, leaving a gap of 8 between
            // neighbours. The highlight uses the same 4 and 8 to cover a pill's width.
            pills.emplace_back(
                TPath().RoundRect(barX + itemW * i + 4, barY, itemW - 8, barH, barH / 2),
                TFill::Linear({Lighter(look.Colour(2), 0.3), look.Colour(2)}, 90, {220, 220}));
        }
        stage.Still(stage.Layers(pills), 2);
    } else {
        stage.Still(stage.Rect(barX, barY, w - barX, barH,
                               TFill::Linear({Lighter(look.Colour(1), 0.15), look.Colour(0)}, 90,
                                             {230, 230})),
                    2);
        // A thin line, fading out at both ends, on the bar's edge facing the logo: below the bar
        // in style 1, above it otherwise.
        stage.Still(stage.Rect(barX, style == 1 ? barY + barH : barY - 2, w - barX, 2,
                               TFill::Linear({look.Colour(4), look.Colour(3), look.Colour(4)}, 0,
                                             {0, 255, 0})),
                    3);
        std::vector<std::pair<TPath, TFill>> seps;
        // Starts at 1 because separators stand only between items, one fewer than there are items.
        for (int i = 1; i < items; ++i) {
            seps.emplace_back(TPath().Rect(barX + itemW * i, barY + barH * 0.2, 1, barH * 0.6),
                              TFill::Solid(0xFFFFFF, 70));
        }
        stage.Still(stage.Layers(seps), 4);
    }
    // The logo mark: small at the left of the band, or large beside a bar on the right.
    const double logoR = style == 3 ? h * 0.32 : h * 0.18;
    // The logo keeps clear of the bar: in style 1 the bar ends at 0.44 h and the mark starts at
    // 0.56 h, while in style 0 the mark ends at 0.45 h and the bar starts at 0.50 h or lower.
    const double logoX = style == 3 ? h * 0.45 : h * 0.28, logoY = style == 1   ? h * 0.74
                                                                   : style == 3 ? h * 0.5
                                                                                : h * 0.27;
    // The pale strip beside the mark is 0.12 w to 0.20 w wide. Shifting the seed by 3 drops the
    // bits that % 8 used for the bar's height, so the two vary separately.
    stage.Still(stage.Layers({{TPath().Ellipse(logoX, logoY, logoR, logoR),
                               TFill::Radial({Lighter(look.Colour(4), 0.4), look.Colour(4)})},
                              {TPath().RoundRect(
                                   logoX + logoR * 1.5, logoY - h * 0.07,
                                   w * (0.12 + 0.01 * static_cast<double>((look.Seed >> 3) % 9)),
                                   h * 0.14, 3),
                               TFill::Solid(0xFFFFFF, 60)}}),
                5);
    const TFlashShape* glow =
        stage.RoundRect(0, 0, itemW - 8, barH - 6, style == 2 ? (barH - 6) / 2 : 5,
                        TFill::Linear({look.Colour(4), look.Colour(4)}, 90, {150, 40}));
    stage.Animate({{glow,
                    [=](int f) {
                        // The whole part of t is the current item and the rest is the progress
                        // within its share of the loop. The highlight moves during the first 40%
                        // of a share and then stands still. With 5 items and a phase of 0.25, t is
                        // 1.25: it is on its way from item 1 to item 2, with 0.25 / 0.4 = 0.625
                        // going into Ease.
                        const double t = Phase(f, frames) * items;
                        const int at = static_cast<int>(t);
                        const double move = Ease(std::min((t - at) / 0.4, 1.0));
                        TPose p;
                        // On the last share the highlight slides on past the last item; once at +
                        // move equals items, fmod gives 0 and it stands on the first item, where
                        // the next loop begins.
                        p.X = barX + std::fmod(itemW * (at + move), itemW * items) + 4;
                        p.Y = barY + 3;
                        return p;
                    }},
                   Shine(stage, w, h)},
                  10);
}

// The strip thins out from left to right, opacity 220 to 60, under four drifting circles and the
// sweeping shine.
void BuildTopicBg(TStage& stage, const TLook& look) {
    const double w = stage.Width(), h = stage.Height();
    stage.Still(stage.RoundRect(0, 0, w, h, h * 0.3,
                                TFill::Linear({look.Colour(1), look.Colour(2), look.Colour(1)}, 0,
                                              {220, 160, 60})),
                1);
    stage.Animate(Bokeh(stage, look, w, h, 4), 2);
    stage.Animate({Shine(stage, w, h)}, 10);
}

void BuildHighlight(TStage& stage, const TLook& look) {
    // A glowing frame around the 67 x 69 box that pulses; the middle stays clear.
    const double w = stage.Width(), h = stage.Height();
    const int frames = stage.Frames();
    TPath ring = TPath().RoundRect(0, 0, w, h, 6);
    const TFlashShape* frame = stage.Outline(ring, 3, look.Colour(4));
    // The glow line is wider than the frame and sits 2 further in, so its light falls on the inner
    // side of the frame.
    const TFlashShape* glow =
        stage.Outline(TPath().RoundRect(2, 2, w - 4, h - 4, 5), 4, look.Colour(3), 120);
    stage.Animate({{glow,
                    [=](int f) {
                        TPose p;
                        // Swings between 0.4 and 1.0, so the glow dims but never goes out. The
                        // frame itself gets no pose function.
                        p.Alpha = 0.4 + 0.6 * (0.5 + 0.5 * std::sin(kTau * Phase(f, frames)));
                        return p;
                    }},
                   {frame, nullptr}},
                  1);
}

void BuildButton(TStage& stage, const TLook& look) {
    // The normal and the rolled-over look share size and shape; the over look is brighter, with
    // a glow ring and a shine, so the caption stays readable in both.
    const double w = stage.Width(), h = stage.Height();
    const bool over = look.Row.Kind == TKind::ButtonOver;
    const int style = look.Variant % 4;
    // Corner shapes: 0 rounds by half the height, 1 slightly, 2 is nearly square and 3 rounds by
    // half the shorter side. Both states match in shape only if their looks carry the same
    // Variant.
    const double r = style == 0   ? h / 2
                     : style == 1 ? std::min(w, h) * 0.2
                     : style == 2 ? 3
                                  : std::min(w, h) / 2;
    const uint32_t base = over ? Lighter(look.Colour(1), 0.25) : look.Colour(1);
    const uint32_t top = over ? Lighter(look.Colour(3), 0.3) : look.Colour(3);
    std::vector<std::pair<TPath, TFill>> layers;
    // At most an eighth of the shorter side, so small buttons keep a face: a button 8 high gets 1
    // instead of 1.5, and the glass layer, inset twice on both sides, still has at least half the
    // width.
    const double inset = std::min(1.5, std::min(w, h) / 8);
    // The dark shape fills the whole button; the lighter one, laid over it and inset, leaves a rim
    // of it showing as the border.
    layers.emplace_back(TPath().RoundRect(0, 0, w, h, r), TFill::Solid(Darker(base, 0.45)));
    layers.emplace_back(TPath().RoundRect(inset, inset, w - 2 * inset, h - 2 * inset, r),
                        TFill::Linear({top, base, Darker(base, 0.2)}, 90));
    if (style != 2) {  // glass highlight on the upper half
        layers.emplace_back(
            TPath().RoundRect(inset * 2, inset * 2, w - 4 * inset, h * 0.45, r),
            TFill::Linear({0xFFFFFF, 0xFFFFFF}, 90, {over ? uint8_t(150) : uint8_t(110), 10}));
    }
    stage.Still(stage.Layers(layers), 1);
    if (over) {
        stage.Animate(
            {{stage.Outline(TPath().RoundRect(inset, inset, w - 2 * inset, h - 2 * inset, r),
                            std::max(1.0, inset), look.Colour(4)),
              [frames = stage.Frames()](int f) {
                  TPose p;
                  p.Alpha = 0.5 + 0.5 * std::sin(kTau * Phase(f, frames));
                  return p;
              }}},
            2);
    }
}

// The styles use fixed pixel insets and not fractions of the size, so they count on a panel
// clearly larger than 24 px each way.
void BuildMemoPanel(TStage& stage, const TLook& look) {
    // A card whose inside, 5 px in from the frame, is a calm light area for titles and texts.
    const double w = stage.Width(), h = stage.Height();
    const int style = look.Variant % 4;
    const uint32_t paper = Lighter(look.Colour(3), 0.75);
    std::vector<std::pair<TPath, TFill>> layers;
    switch (style) {
        case 0:  // framed box
            layers.emplace_back(TPath().RoundRect(0, 0, w, h, 8),
                                TFill::Linear({look.Colour(1), look.Colour(0)}, 90));
            layers.emplace_back(TPath().RoundRect(4, 4, w - 8, h - 8, 6),
                                TFill::Linear({0xFFFFFF, paper}, 90));
            break;
        case 1:  // paper note with a folded corner
            // The sheet is cut 18 px short at the bottom right corner, and the darker triangle
            // lies against the cut as the folded flap.
            layers.emplace_back(
                TPath().Polygon({{0, 0}, {w, 0}, {w, h - 18}, {w - 18, h}, {0, h}}),
                TFill::Linear({Lighter(look.Colour(4), 0.7), Lighter(look.Colour(4), 0.45)}, 90));
            layers.emplace_back(TPath().Polygon({{w, h - 18}, {w - 18, h - 18}, {w - 18, h}}),
                                TFill::Solid(Darker(look.Colour(4), 0.1)));
            break;
        case 2:  // glass card
            layers.emplace_back(TPath().RoundRect(0, 0, w, h, 12),
                                TFill::Linear({look.Colour(1), look.Colour(2)}, 60, {200, 160}));
            layers.emplace_back(TPath().RoundRect(5, 5, w - 10, h - 10, 9),
                                TFill::Solid(0xFFFFFF, 215));
            break;
        default:  // speech bubble: the tail stays inside the frame
            // The bubble stops 14 px above the bottom to leave room for the tail. With h = 120 it
            // ends at 106, the tail runs from 105 to 120 and the light area from 5 to 101, so text
            // has less height here than in the other styles.
            layers.emplace_back(TPath().RoundRect(0, 0, w, h - 14, 14),
                                TFill::Linear({look.Colour(2), look.Colour(1)}, 90));
            // Starts 1 px inside the bubble so that no seam shows, and uses the second colour of
            // the bubble's gradient to blend in with it.
            layers.emplace_back(
                TPath().Polygon({{w * 0.2, h - 15}, {w * 0.32, h - 15}, {w * 0.18, h}}),
                TFill::Solid(look.Colour(1)));
            layers.emplace_back(TPath().RoundRect(5, 5, w - 10, h - 24, 10),
                                TFill::Solid(0xFFFFFF, 235));
            break;
    }
    stage.Still(stage.Layers(layers), 1);
    // A small accent in the corner, gently pulsing, outside the text's way.
    const TFlashShape* accent = GlowDot(stage, 6, look.Colour(4));
    stage.Animate({{accent,
                    [=, frames = stage.Frames()](int f) {
                        TPose p;
                        p.X = w - 10;
                        p.Y = 10;
                        p.Alpha = 0.5 + 0.5 * std::sin(kTau * Phase(f, frames));
                        return p;
                    }}},
                  5);
}

}  // namespace brv::gen
