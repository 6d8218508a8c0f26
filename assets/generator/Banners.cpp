// Banners (468 x 60): a background of its own style, a calm band for the headline, a pulsing
// call-to-action pill, and for the named banners the picture their name promises (a football, a
// pen writing, notes of a song, hearts for February, a jet of fire, circles, a happy bird, cat or
// face, flames).
#include <cmath>
#include <numbers>

#include "Families.h"

namespace brv::gen {
namespace {

// One full turn in radians: the sine of kTau times a phase has the same value at phase 0 and phase
// 1, so a loop built on it closes without a jump.
constexpr double kTau = 2 * std::numbers::pi;

// The words in kMotifs lead to the values from Football to Fire. None and Sparkles have no word
// and come from the banner's number, while Circles can be reached both ways.
enum class TBannerArt {
    None,
    Football,
    Pen,
    Song,
    Hearts,
    Spray,
    Circles,
    Bird,
    Cat,
    Face,
    Fire,
    Sparkles
};

struct TBannerMotifRow {
    const char* Word;
    TBannerArt Motif;
};

// Order matters here, because MotifOf stops at the first row that matches: a name with both "bird"
// and "cat" gets the bird.
constexpr TBannerMotifRow kMotifs[] = {
    {"football", TBannerArt::Football}, {"pen", TBannerArt::Pen},
    {"song", TBannerArt::Song},         {"feb", TBannerArt::Hearts},
    {"spraying", TBannerArt::Spray},    {"circle", TBannerArt::Circles},
    {"bird", TBannerArt::Bird},         {"cat", TBannerArt::Cat},
    {"face", TBannerArt::Face},         {"fire", TBannerArt::Fire},
};

// A word in the name wins over the number. Without one the remainder by three decides: Sibling 4
// gives Sparkles, 5 gives Circles, 6 gives None. Sibling 0 also ends at None, and BuildBanner then
// falls back to a plain styled ground.
TBannerArt MotifOf(const TLook& look) {
    for (const TBannerMotifRow& m : kMotifs) {
        if (NameHas(look, m.Word)) {
            return m.Motif;
        }
    }
    // Numbered banners: every third one carries sparkles or circles.
    return look.Sibling % 3 == 1   ? TBannerArt::Sparkles
           : look.Sibling % 3 == 2 ? TBannerArt::Circles
                                   : TBannerArt::None;
}

// The background: one of five styles, each with its own spread of light; `flip` turns it round
// (the gradients run the other way, the stripes lean the other way, the slant's dark tone and the
// radial light change places).
void Background(TStage& stage, const TLook& look, int style, bool flip) {
    const double w = stage.Width(), h = stage.Height();
    const int frames = stage.Frames();
    // Styles 0 to 3 have a case of their own, and any other value, 4 included, falls to the radial
    // default. The full sheet goes at depth 1 and a second layer, where there is one, at depth 2,
    // so the caller must keep both depths free.
    switch (style) {
        case 0: {
            // The ramp is symmetrical, so turning its angle round would change nothing. Flip
            // therefore swaps which colour sits at the edges and which in the middle.
            const uint32_t edge = look.Colour(flip ? 1 : 0), middle = look.Colour(flip ? 0 : 1);
            stage.Still(stage.Rect(0, 0, w, h, TFill::Linear({edge, middle, edge}, 0)), 1);
            break;
        }
        case 1:
            stage.Still(stage.Rect(0, 0, w, h,
                                   TFill::Linear({Lighter(look.Colour(3), 0.5), look.Colour(2)},
                                                 flip ? 270.0f : 90.0f)),
                        1);
            break;
        case 2: {
            // Diagonal stripes sliding along, leaning the band's way.
            const double lean = flip ? -1 : 1;
            stage.Still(stage.Rect(0, 0, w, h, TFill::Solid(look.Colour(1))), 1);
            std::vector<std::pair<TPath, TFill>> stripes;
            // Stripes are 0.4h wide with a pitch of 0.8h and start and end outside the sheet, so
            // that sliding uncovers no gap. At 468 x 60 they are 24 wide and 48 apart, from x =
            // -60, or from -120 when flipped, because the flipped ones slide to the right and need
            // a spare stripe on the left.
            for (double x = flip ? -h * 2 : -h; x < w + h * 2; x += h * 0.8) {
                stripes.emplace_back(TPath().Polygon({{x, 0},
                                                      {x + h * 0.4, 0},
                                                      {x + h * 0.4 - h * 0.8 * lean, h},
                                                      {x - h * 0.8 * lean, h}}),
                                     TFill::Solid(look.Colour(2), 90));
            }
            stage.Animate({{stage.Layers(stripes),
                            [=](int f) {
                                TPose p;
                                // The slide covers exactly one pitch, so at phase 1 a stripe
                                // stands where its neighbour stood at phase 0 and the restart
                                // can't be seen. The distance here and the step of the loop above
                                // must change together.
                                p.X = -h * 0.8 * lean * Phase(f, frames);
                                return p;
                            }}},
                          2);
            break;
        }
        case 3: {
            // Two tones with a slanted edge.
            const double a = flip ? 0.45 : 0.55, b = flip ? 0.55 : 0.45;
            const double far = flip ? 0 : w;
            stage.Still(stage.Rect(0, 0, w, h, TFill::Solid(Lighter(look.Colour(4), 0.4))), 1);
            stage.Still(stage.Shape(TPath().Polygon({{w * a, 0}, {far, 0}, {far, h}, {w * b, h}}),
                                    TFill::Linear({look.Colour(0), look.Colour(1)}, 0)),
                        2);
            break;
        }
        default: {
            const uint32_t light = Lighter(look.Colour(2), 0.3), deep = look.Colour(0);
            stage.Still(stage.Rect(0, 0, w, h,
                                   TFill::Radial(flip ? std::vector<uint32_t>{deep, light}
                                                      : std::vector<uint32_t>{light, deep})),
                        1);
            break;
        }
    }
}

// The motif, about `h` high, centred on (x, y).
void Motif(TStage& stage, const TLook& look, TBannerArt motif, double x, double y, double h,
           uint16_t depth) {
    const int frames = stage.Frames();
    // Makes a pose function that ignores its frame and holds a part still at an offset from the
    // motif's centre. The bird's body uses it, so that it can share one Animate call with the
    // beating wing.
    auto at = [=](double dx, double dy) {
        return [=](int) {
            TPose p;
            p.X = x + dx;
            p.Y = y + dy;
            return p;
        };
    };
    switch (motif) {
        case TBannerArt::None:
            break;
        case TBannerArt::Football: {
            std::vector<std::pair<TPath, TFill>> ball = {
                {TPath().Ellipse(0, 0, h * 0.4, h * 0.4), TFill::Radial({0xFFFFFF, 0xDDDDDD})}};
            // Five dark diamonds sit 72 degrees apart on a circle of radius 0.3h. They reach 0.07h
            // further out, to 0.37h at most, which keeps them inside the ball's radius of 0.4h.
            for (int k = 0; k < 5; ++k) {
                const double a = kTau * k / 5;
                ball.emplace_back(StarPath(h * 0.09, h * 0.07, 5), TFill::Solid(0x111111));
                ball.back().first =
                    TPath().Polygon({{h * 0.3 * std::cos(a) - h * 0.07, h * 0.3 * std::sin(a)},
                                     {h * 0.3 * std::cos(a), h * 0.3 * std::sin(a) - h * 0.07},
                                     {h * 0.3 * std::cos(a) + h * 0.07, h * 0.3 * std::sin(a)},
                                     {h * 0.3 * std::cos(a), h * 0.3 * std::sin(a) + h * 0.07}});
            }
            ball.emplace_back(StarPath(h * 0.12, h * 0.1, 5), TFill::Solid(0x111111));
            stage.Animate({{stage.Layers(ball),
                            [=](int f) {
                                // One run of the phase is one hop and one full turn. The hop is
                                // zero at both ends and highest at t = 0.5, 0.1h up (4.8 for h =
                                // 48), and a turn of 360 degrees looks like none, so the loop
                                // closes.
                                const double t = Phase(f * 2, frames);
                                TPose p;
                                p.X = x;
                                p.Y = y - h * 0.1 * std::abs(std::sin(std::numbers::pi * t));
                                p.Rotation = 360 * t;
                                return p;
                            }}},
                          depth);
            break;
        }
        case TBannerArt::Pen: {
            std::vector<TActor> ink;
            // One dot shape serves all 24 ink actors; only their poses differ. The pose functions
            // capture by copy, so a dot keeps the t of its own pass through the loop.
            const TFlashShape* dot = stage.Circle(0, 0, 1.8, TFill::Solid(look.Colour(0)));
            for (int k = 0; k < 24; ++k) {
                const double t = k / 24.0;
                ink.push_back({dot, [=](int f) {
                                   TPose p;
                                   p.X = x - h * 0.9 + h * 1.8 * t;
                                   p.Y = y + h * 0.18 * std::sin(kTau * t * 2);
                                   // The pen reaches position t at phase 0.7 * t, so a dot appears
                                   // just as the nib has passed it. Dot 12 has t = 0.5 and shows
                                   // once the phase is above 0.35. The 0.7 here must match the 0.7
                                   // in the pen's own pose.
                                   p.Alpha = Phase(f, frames) > t * 0.7 ? 1 : 0;
                                   return p;
                               }});
            }
            stage.Animate(ink, depth);
            // The pen is drawn with the tip of its nib at the origin and the barrel above it.
            // Position and the 30 degree tilt therefore both act on the tip, which stays on the
            // ink line whatever the angle.
            stage.Animate(
                {{stage.Layers(
                      {{TPath().Polygon({{0, 0}, {-3, -8}, {3, -8}}), TFill::Solid(0x222222)},
                       {TPath().RoundRect(-3.5, -h * 0.75, 7, h * 0.68, 3),
                        TFill::Linear({look.Colour(4), Darker(look.Colour(4), 0.3)}, 0)}}),
                  [=](int f) {
                      // The pen writes during the first 70% of the phase. After that min holds t
                      // at 1, and the pen rests at the right end while the finished line stays in
                      // view.
                      const double t = std::min(Phase(f, frames) / 0.7, 1.0);
                      TPose p;
                      p.X = x - h * 0.9 + h * 1.8 * t;
                      p.Y = y + h * 0.18 * std::sin(kTau * t * 2);
                      p.Rotation = 30;
                      return p;
                  }}},
                static_cast<uint16_t>(depth + 30));
            // The pen's depth lies 30 above that of the ink, a gap wider than the 24 dots.
            break;
        }
        case TBannerArt::Song: {
            std::vector<TActor> notes;
            for (int k = 0; k < 3; ++k) {
                const TFlashShape* note = stage.Layers(
                    {{TPath().Ellipse(0, 0, h * 0.12, h * 0.09), TFill::Solid(look.Colour(4))},
                     {TPath().Rect(h * 0.09, -h * 0.4, h * 0.04, h * 0.4),
                      TFill::Solid(look.Colour(4))},
                     {TPath().Polygon(
                          {{h * 0.09, -h * 0.4}, {h * 0.3, -h * 0.28}, {h * 0.13, -h * 0.3}}),
                      TFill::Solid(look.Colour(4))}});
                notes.push_back({note, [=](int f) {
                                     // Offsets of a third of the phase keep the three notes apart
                                     // in time, so they don't rise as one block.
                                     const double t = Phase(f, frames, k / 3.0);
                                     TPose p;
                                     p.X = x - h * 0.6 + h * 0.6 * k + h * 0.2 * std::sin(kTau * t);
                                     p.Y = y + h * 0.35 - h * 0.6 * t;
                                     // A note is invisible at t = 0 and t = 1, which hides its
                                     // jump from y - 0.25h at the top back to y + 0.35h at the
                                     // bottom.
                                     p.Alpha = std::sin(std::numbers::pi * t);
                                     return p;
                                 }});
            }
            stage.Animate(notes, depth);
            break;
        }
        case TBannerArt::Hearts: {
            std::vector<TActor> hearts;
            for (int k = 0; k < 3; ++k) {
                hearts.push_back({stage.Shape(HeartPath(h * (0.5 - 0.1 * k)),
                                              TFill::Radial({0xFFB3C1, 0xE5383B})),
                                  [=](int f) {
                                      // A narrow bell curve with its peak at phase 0.1: the beat
                                      // is 1 there and already about 0.24 at phase 0.2. The scale
                                      // thus rests near 0.9 and kicks briefly to 1.15. The offset
                                      // of 0.2 per heart makes them beat one after another.
                                      const double beat = std::exp(
                                          -std::pow((Phase(f, frames, k * 0.2) - 0.1) * 12, 2));
                                      TPose p;
                                      p.X = x - h * 0.6 + h * 0.6 * k;
                                      p.Y = y;
                                      p.ScaleX = p.ScaleY = 0.9 + 0.25 * beat;
                                      return p;
                                  }});
            }
            stage.Animate(hearts, depth);
            break;
        }
        case TBannerArt::Spray:
        case TBannerArt::Fire: {
            std::vector<TActor> flames;
            // The jet and the fire share one tongue shape and its colours, and differ in the
            // number of tongues and in the pose. The fill's last alpha is 0, so a tongue fades out
            // at one end instead of stopping at a hard edge.
            const int n = motif == TBannerArt::Spray ? 7 : 5;
            for (int k = 0; k < n; ++k) {
                TFill fill = TFill::Linear({0xFFF3B0, 0xFFBA08, 0xE85D04, 0x9D0208}, 270,
                                           {230, 230, 200, 0});
                const TFlashShape* tongue = stage.Shape(TeardropPath(h * 0.8, h * 0.16), fill);
                flames.push_back({tongue, [=](int f) {
                                      const double a = kTau * Phase(f * 3, frames, k * 0.17);
                                      TPose p;
                                      if (motif == TBannerArt::Spray) {
                                          // The tongue flies from x - h to x + 1.2h, growing from
                                          // 0.4 to 1.4 while it fades to nothing, so its return to
                                          // the start is not seen. The cast matters: k / n in
                                          // integers would be 0 for all seven tongues, and they
                                          // would fly as one.
                                          const double t =
                                              Phase(f * 2, frames, k / static_cast<double>(n));
                                          p.X = x - h + h * 2.2 * t;
                                          p.Y = y;
                                          p.Rotation = 90;
                                          p.ScaleX = p.ScaleY = 0.4 + t;
                                          p.Alpha = 1 - t;
                                      } else {
                                          // Five fixed places from x - 0.8h to x + 0.8h. The
                                          // height flickers between 0.4 and 1.0 while the tilt
                                          // sways 6 degrees either way at twice that pace, and the
                                          // phase offset per tongue keeps neighbours out of step.
                                          p.X = x - h * 0.8 + h * 0.4 * k;
                                          p.Y = y + h * 0.45;
                                          p.ScaleY = 0.7 + 0.3 * std::sin(a);
                                          p.Rotation = 6 * std::sin(a * 2);
                                      }
                                      return p;
                                  }});
            }
            stage.Animate(flames, depth);
            break;
        }
        case TBannerArt::Circles: {
            std::vector<TActor> rings;
            for (int k = 0; k < 3; ++k) {
                // The second ellipse lies inside the first, leaving a ring 0.05h wide. The colour
                // index runs 3, 4, 3 over the three rings.
                const TFlashShape* ring = stage.Shape(
                    TPath().Ellipse(0, 0, h * 0.45, h * 0.45).Ellipse(0, 0, h * 0.4, h * 0.4),
                    TFill::Solid(look.Colour(3 + k % 2)));
                rings.push_back({ring, [=](int f) {
                                     const double t = Phase(f, frames, k / 3.0);
                                     TPose p;
                                     p.X = x;
                                     p.Y = y;
                                     // The ring spreads from 0.2 to 1.2 of its size and is fully
                                     // transparent when largest, so it can start again small
                                     // without a visible snap. With offsets of a third, one ring
                                     // follows another.
                                     p.ScaleX = p.ScaleY = 0.2 + t;
                                     p.Alpha = 1 - t;
                                     return p;
                                 }});
            }
            stage.Animate(rings, depth);
            break;
        }
        case TBannerArt::Bird: {
            const TFlashShape* body = stage.Layers(
                {{TPath().Ellipse(0, 0, h * 0.3, h * 0.22), TFill::Radial({0xFFE066, 0xF59F00})},
                 {TPath().Ellipse(h * 0.22, -h * 0.15, h * 0.15, h * 0.15), TFill::Solid(0xF59F00)},
                 {TPath().Polygon(
                      {{h * 0.34, -h * 0.16}, {h * 0.46, -h * 0.12}, {h * 0.34, -h * 0.08}}),
                  TFill::Solid(0xE8590C)},
                 {TPath().Ellipse(h * 0.25, -h * 0.18, h * 0.03, h * 0.03),
                  TFill::Solid(0x111111)}});
            // The wing is a shape apart from the body because it alone is scaled. Its path starts
            // and ends at the origin, which makes that point the shoulder it beats about.
            const TFlashShape* wing =
                stage.Shape(TPath()
                                .MoveTo(0, 0)
                                .CurveTo(-h * 0.1, -h * 0.4, h * 0.15, -h * 0.45)
                                .CurveTo(h * 0.12, -h * 0.15, 0, 0),
                            TFill::Solid(0xFFD43B));
            stage.Animate({{body, at(0, 0)},
                           {wing,
                            [=](int f) {
                                TPose p;
                                p.X = x - h * 0.05;
                                p.Y = y - h * 0.05;
                                // The sine runs down to -1, and a negative scale mirrors the wing
                                // below the shoulder: that is the downstroke.
                                p.ScaleY = std::sin(kTau * Phase(f * 6, frames));
                                // Near the turn the wing would shrink to a line or to a scale of
                                // zero. Values closer to zero than 0.05 are replaced, so -0.03
                                // becomes 0.05.
                                if (std::abs(p.ScaleY) < 0.05)
                                    p.ScaleY = 0.05;
                                return p;
                            }}},
                          depth);
            break;
        }
        case TBannerArt::Cat:
        case TBannerArt::Face: {
            // Both heads share the outline, the mouth, the eyes and the nod. The cat gets ears,
            // whiskers and a nose on top, and its own skin colour.
            const bool cat = motif == TBannerArt::Cat;
            const uint32_t skin = cat ? 0xADB5BD : 0xFFD43B;
            std::vector<std::pair<TPath, TFill>> face = {
                {TPath().Ellipse(0, 0, h * 0.4, h * 0.36),
                 TFill::Radial({Lighter(skin, 0.4), skin})}};
            if (cat) {
                face.emplace_back(
                    TPath().Polygon(
                        {{-h * 0.38, -h * 0.1}, {-h * 0.3, -h * 0.48}, {-h * 0.1, -h * 0.3}}),
                    TFill::Solid(skin));
                face.emplace_back(
                    TPath().Polygon(
                        {{h * 0.38, -h * 0.1}, {h * 0.3, -h * 0.48}, {h * 0.1, -h * 0.3}}),
                    TFill::Solid(skin));
                for (int side = -1; side <= 1; side += 2) {
                    for (int k = 0; k < 2; ++k) {
                        // A rectangle is given by its left edge, so the left whiskers start at
                        // their outer tip, -0.5h, and end at -0.12h, mirroring the right ones from
                        // 0.12h to 0.5h. They stick out 0.1h beyond the head, whose half width is
                        // 0.4h.
                        face.emplace_back(TPath().Rect(side > 0 ? h * 0.12 : -h * 0.5,
                                                       h * (0.05 + 0.07 * k), h * 0.38, 1),
                                          TFill::Solid(0x343A40));
                    }
                }
                face.emplace_back(
                    TPath().Polygon({{-h * 0.05, h * 0.02}, {h * 0.05, h * 0.02}, {0, h * 0.08}}),
                    TFill::Solid(0xF783AC));
            }
            // Two curves between the same corners close into a crescent. The lower one sags to
            // 0.21h in the middle and the upper one to 0.17h, so the smile is 0.04h thick there.
            face.emplace_back(TPath()
                                  .MoveTo(-h * 0.18, h * 0.12)
                                  .CurveTo(0, h * 0.3, h * 0.18, h * 0.12)
                                  .CurveTo(0, h * 0.22, -h * 0.18, h * 0.12),
                              TFill::Solid(0x5C0011));
            const TFlashShape* eye =
                stage.Shape(TPath().Ellipse(0, 0, h * 0.05, h * 0.08), TFill::Solid(0x222222));
            // The head and both eyes start from this one pose, so they stay in time. The eyes are
            // actors of their own because a blink squashes their height, which must not touch the
            // face.
            auto nod = [=](int f) {
                TPose p;
                p.X = x;
                p.Y = y;
                p.Rotation = 8 * std::sin(kTau * Phase(f * 2, frames));
                return p;
            };
            stage.Animate(
                {{stage.Layers(face), nod},
                 {eye,
                  [=](int f) {
                      TPose p = nod(f);
                      p.X -= h * 0.14;
                      p.Y -= h * 0.08;
                      // The blink lasts while the phase is between 0.7 and 0.74. The other eye
                      // tests the same limits; change both together or the face will wink. A
                      // height of 0.1 leaves a closed lid, where 0 would make the eye vanish.
                      p.ScaleY = Phase(f, frames) > 0.7 && Phase(f, frames) < 0.74 ? 0.1 : 1;
                      return p;
                  }},
                 {eye,
                  [=](int f) {
                      TPose p = nod(f);
                      p.X += h * 0.14;
                      p.Y -= h * 0.08;
                      p.ScaleY = Phase(f, frames) > 0.7 && Phase(f, frames) < 0.74 ? 0.1 : 1;
                      return p;
                  }}},
                depth);
            break;
        }
        case TBannerArt::Sparkles: {
            std::vector<TActor> stars;
            for (int k = 0; k < 5; ++k) {
                stars.push_back(
                    {stage.Shape(StarPath(h * 0.2, h * 0.05, 4), TFill::Solid(0xFFFFFF)),
                     [=](int f) {
                         const double t = Phase(f * 2, frames, k / 5.0);
                         TPose p;
                         p.X = x - h + h * 0.5 * k;
                         // Spreads the stars over three rows without a random source: for k = 0 to
                         // 4 the factor is -1, 0, 1, -1, 0, so neighbours sit at different heights
                         // and a rebuild gives the same picture.
                         p.Y = y + h * 0.2 * ((k * 7) % 3 - 1);
                         // The small addition keeps the scale above zero at t = 0, where the sine
                         // is 0.
                         p.ScaleX = p.ScaleY = std::sin(std::numbers::pi * t) + 0.01;
                         p.Rotation = 90 * t;
                         return p;
                     }});
            }
            stage.Animate(stars, depth);
            break;
        }
    }
}

// The named banners' own grounds, each with its own spread of light.
bool ThemedBackground(TStage& stage, TBannerArt art) {
    const double w = stage.Width(), h = stage.Height();
    std::vector<std::pair<TPath, TFill>> parts;
    // The cases only collect parts; nothing reaches the stage until the end. None and Sparkles
    // therefore leave it untouched when they return false, and the caller can draw an ordinary
    // ground instead.
    switch (art) {
        case TBannerArt::Football:
            for (int i = 0; i < 12; ++i) {
                // The extra half unit makes neighbouring strips overlap, so no hairline shows
                // between them. With w = 468 a strip is 39 wide and is drawn 39.5.
                parts.emplace_back(TPath().Rect(w * i / 12, 0, w / 12 + 0.5, h),
                                   TFill::Solid(i % 2 ? 0x2B9348 : 0x55A630));
            }
            parts.emplace_back(TPath().Rect(w / 2 - 1, 0, 2, h), TFill::Solid(0xFFFFFF));
            break;
        case TBannerArt::Pen:
            parts.emplace_back(TPath().Rect(0, 0, w, h), TFill::Solid(0xFFFDF0));
            for (int i = 1; i < 5; ++i) {
                parts.emplace_back(TPath().Rect(0, h * i / 5, w, 1), TFill::Solid(0x74C0FC));
            }
            parts.emplace_back(TPath().Rect(w * 0.08, 0, 1.5, h), TFill::Solid(0xFF8787));
            break;
        case TBannerArt::Song:
            parts.emplace_back(TPath().Rect(0, 0, w, h), TFill::Linear({0x240046, 0x5A189A}, 0));
            for (int i = 0; i < 40; ++i) {
                // The sine of a step that doesn't fit the circle gives uneven bars that are still
                // the same in each build. Heights stay between 0.2h and 0.8h: at h = 60 bar 0 is
                // 12 high and bar 1 about 47.7.
                const double bh = h * (0.2 + 0.6 * std::abs(std::sin(i * 1.7)));
                parts.emplace_back(TPath().Rect(w * i / 40 + 1, h - bh, w / 40 - 2, bh),
                                   TFill::Solid(0xC77DFF, 90));
            }
            break;
        case TBannerArt::Hearts:
            parts.emplace_back(TPath().Rect(0, 0, w, h), TFill::Linear({0xFFCCD5, 0xFF758F}, 90));
            break;
        case TBannerArt::Spray:
        case TBannerArt::Fire:
            parts.emplace_back(TPath().Rect(0, 0, w, h),
                               TFill::Linear({0x1A0000, 0x6A040F, 0x1A0000},
                                             art == TBannerArt::Fire ? 90.0f : 0.0f));
            break;
        case TBannerArt::Bird:
            parts.emplace_back(TPath().Rect(0, 0, w, h), TFill::Linear({0x74C0FC, 0xD0EBFF}, 90));
            parts.emplace_back(TPath().Ellipse(w * 0.2, h * 0.75, w * 0.12, h * 0.25),
                               TFill::Solid(0xFFFFFF, 220));
            parts.emplace_back(TPath().Ellipse(w * 0.85, h * 0.8, w * 0.1, h * 0.22),
                               TFill::Solid(0xFFFFFF, 220));
            break;
        case TBannerArt::Cat:
            parts.emplace_back(TPath().Rect(0, 0, w, h), TFill::Solid(0xFFE8CC));
            for (int i = 0; i < 14; ++i) {
                // The half step centres a dot in its fourteenth of the width, and odd and even
                // dots take the upper and the lower row.
                parts.emplace_back(TPath().Ellipse(w * (i + 0.5) / 14, h * (i % 2 ? 0.25 : 0.75),
                                                   h * 0.08, h * 0.08),
                                   TFill::Solid(0xF4A261, 160));
            }
            break;
        case TBannerArt::Face:
            parts.emplace_back(TPath().Rect(0, 0, w, h), TFill::Radial({0xFFF3B0, 0xF9A602}));
            break;
        case TBannerArt::Circles:
            parts.emplace_back(TPath().Rect(0, 0, w, h), TFill::Solid(0x023E8A));
            // Nine circles over eight steps, so the first and the last are centred on the banner's
            // side edges and show as halves.
            for (int i = 0; i < 9; ++i) {
                parts.emplace_back(
                    TPath().Ellipse(w * i / 8, h * (i % 2 ? 0.2 : 0.8), h * 0.45, h * 0.45),
                    TFill::Solid(0x48CAE4, 90));
            }
            break;
        default:
            return false;
    }
    // Uses depth 1, as Background does. The two are alternatives, and a banner must get its ground
    // from one of them.
    stage.Still(stage.Layers(parts), 1);
    return true;
}

// Numbered banners take the five styles in turn and put the band on the right for odd numbers.
// A series of banners is made in five sizes taken in turn, so the banners of one size would all
// share one style and mostly one side: these take another style, side and turn of the ground,
// chosen so that no two of one size look alike and the call to action reads where the designs put
// it.
struct TBannerTurn {
    // The key, compared with the look's Sibling. It should occur once in the table, since the
    // search stops at the first hit.
    int Sibling;
    // A style number as Background's switch knows it, 0 to 4.
    int Style;
    bool BandRight;
    bool Flip;  // the ground turned round
};
// A row replaces style, side and turn together. Sibling 13 would by its number get style 3, band
// on the right, not flipped; its row gives style 4, right, flipped. Sibling 3 would get style 3 on
// the right and gets style 0 on the left.
constexpr TBannerTurn kRestyled[] = {
    {3, 0, false, false}, {5, 1, false, false}, {8, 1, false, false},  {11, 2, false, false},
    {13, 4, true, true},  {16, 1, true, true},  {21, 4, false, false}, {23, 4, false, false},
    {28, 0, true, true},  {31, 1, true, true},  {38, 2, true, true},   {41, 3, true, true},
    {43, 0, true, false}, {48, 4, true, false}, {51, 0, false, false},
};

// Returns a pointer into the constant table, which stays valid for the whole run, or nullptr for a
// banner that follows the ordinary rules. Callers must test it before reading a field.
const TBannerTurn* Restyled(const TLook& look) {
    for (const TBannerTurn& turn : kRestyled) {
        if (turn.Sibling == look.Sibling) {
            return &turn;
        }
    }
    return nullptr;
}

int BannerStyle(const TLook& look) {
    if (const TBannerTurn* turn = Restyled(look)) {
        return turn->Style;
    }
    // Without a row the number picks the style, so Sibling 7 gives 7 % 5 = 2. A banner without a
    // number has 0 there, which would put all such banners on style 0, so the seed decides
    // instead.
    return static_cast<int>((look.Sibling > 0 ? look.Sibling : look.Seed) % 5);
}

}  // namespace

// Visible outside this unit, unlike the helpers above, so that other code can ask for the side
// BuildBanner uses. The table comes first, then odd numbers go right; Sibling 0 counts as even and
// goes left.
bool BannerBandOnRight(const TLook& look) {
    if (const TBannerTurn* turn = Restyled(look)) {
        return turn->BandRight;
    }
    return look.Sibling % 2 == 1;
}

// Builds from the back to the front by depth: ground at 1 and 2, bokeh at 10, headline band at 20,
// pill and shine at 30, motif from 100. A new layer has to fit into these gaps.
void BuildBanner(TStage& stage, const TLook& look) {
    // Overlay banners have a builder of their own; the return comes before anything is put on the
    // stage.
    if (IsOverlayBanner(look.Row)) {
        BuildOverlayBanner(stage, look);
        return;
    }
    const double w = stage.Width(), h = stage.Height();
    const int frames = stage.Frames();
    const TBannerArt art = MotifOf(look);
    // The order of the test matters, because ThemedBackground draws as well as answers. Numbered
    // banners skip it: Sibling 5 has the Circles motif, yet must keep a ground from the five
    // styles instead of the themed blue one.
    if (look.Sibling > 0 || !ThemedBackground(stage, art)) {
        // The first half of the && guards against nullptr; a banner without a row is not flipped.
        Background(stage, look, BannerStyle(look), Restyled(look) && Restyled(look)->Flip);
    }
    stage.Animate(Bokeh(stage, look, w, h, 5), 10);
    // The headline's calm band: on the left, or on the right when the motif takes the left.
    const bool bandRight = BannerBandOnRight(look);
    // Both places leave a margin of 4% of the width. At w = 468 the band runs from about 18.7 to
    // 271.4 on the left, or from 196.6 to 449.3 on the right.
    const double bandX = bandRight ? w * 0.42 : w * 0.04;
    stage.Still(
        stage.RoundRect(bandX, h * 0.18, w * 0.54, h * 0.64, h * 0.12, TFill::Solid(0xFFFFFF, 40)),
        20);
    Motif(stage, look, art, bandRight ? w * 0.22 : w * 0.62, h * 0.5, h * 0.8, 100);
    // The pill takes a fifth of the width, 93.6 at w = 468, and stops growing at 110, a limit
    // reached at w = 550.
    const double pw = std::min(w * 0.2, 110.0), ph = h * 0.5;
    // Drawn round the origin, so the pulse swells it evenly from its middle. A corner radius of
    // half the height gives fully round ends.
    const TFlashShape* pill = stage.Layers(
        {{TPath().RoundRect(-pw / 2, -ph / 2, pw, ph, ph / 2),
          TFill::Linear({Lighter(look.Colour(4), 0.3), look.Colour(4)}, 90)},
         {TPath().Polygon({{pw * 0.22, -ph * 0.18}, {pw * 0.34, 0}, {pw * 0.22, ph * 0.18}}),
          TFill::Solid(look.Colour(0))}});
    // On the left the pill is placed by its edge, at 0.06w, on the right by its centre. While the
    // pill is 0.2w wide, that centre puts its right edge at 0.96w, the same margin as the band's.
    const double pillX = bandRight ? w * 0.06 + pw / 2 : w * 0.86;
    stage.Animate({{pill,
                    [=](int f) {
                        TPose p;
                        p.X = pillX;
                        p.Y = h / 2;
                        // Two whole swings per phase, between 0.95 and 1.05. The factor must stay
                        // a whole number, or the size would jump where the loop restarts.
                        p.ScaleX = p.ScaleY = 1 + 0.05 * std::sin(kTau * 2 * Phase(f, frames));
                        return p;
                    }},
                   Shine(stage, w, h)},
                  30);
}

}  // namespace brv::gen
