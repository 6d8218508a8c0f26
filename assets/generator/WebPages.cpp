// Website backgrounds (550 x 400) with calm areas for text: whole page layouts ("website": a
// header, a hero picture, and under it a row of cards, a wide photograph, a photograph beside text,
// a gallery or a footer), content panels ("panel": a framed card beside an accent column), and the
// named panels (an art panel with paint, a football pitch, a green leafy panel).
#include <cmath>
#include <numbers>

#include "Families.h"

namespace brv::gen {
namespace {

// Each layout paints one background on a TStage: Still places fixed shapes at a depth, Animate
// places shapes whose pose is worked out from the frame number, and higher depths lie over lower
// ones. BuildWebsite picks a single layout by the look's name. Most sizes are fractions of the
// stage, while the look's variant, sibling number and colours set the arrangement. PageLayout
// passes a box to the section helpers, which share the depths from 20 up, so a page holds one
// section; only the footer, at 30 and 31, joins a row of cards.
constexpr double kTau = 2 * std::numbers::pi;

// Stands in for a paragraph: bars 5 high, 12 apart, with every third one cut to 60% so the text
// looks ragged. Six rows starting at y end at y + 65. All bars go into one layered shape, so a
// paragraph takes a single depth however many rows it has.
void Lines(TStage& stage, double x, double y, double w, int count, uint32_t c, uint16_t depth) {
    std::vector<std::pair<TPath, TFill>> lines;
    for (int i = 0; i < count; ++i) {
        lines.emplace_back(TPath().RoundRect(x, y + i * 12, w * (i % 3 == 2 ? 0.6 : 0.95), 5, 2.5),
                           TFill::Solid(c, 150));
    }
    stage.Still(stage.Layers(lines), depth);
}

// Left, top, width and height in stage pixels. Callers fill it by position, so the order of the
// members matters.
struct TBox {
    double X, Y, W, H;
};

// What a light page shows under its hero, taken in turn by the sibling number (seven long).
enum class TSection { Cards, Feature, PictureLeft, PictureRight, Gallery, Footer };
// The remainder keeps the index inside the table: sibling 9 gives 9 % 7 = 2, which is PictureLeft.
// Cards stands in the table twice, so a position in the turn is not the enum's value.
TSection LightSection(int sibling) {
    constexpr TSection kTurn[] = {TSection::Feature, TSection::Gallery,      TSection::PictureLeft,
                                  TSection::Cards,   TSection::PictureRight, TSection::Cards,
                                  TSection::Footer};
    return kTurn[static_cast<size_t>(sibling) % std::size(kTurn)];
}

// A row of cards, each with a coloured picture block at its top.
void Cards(TStage& stage, const TLook& look, const TBox& box, int cards, uint32_t card) {
    for (int i = 0; i < cards; ++i) {
        // The gaps come off the width before it is shared out, so the row ends exactly at the
        // box's right edge. Four cards in 495 pixels are (495 - 36) / 4 = 114.75 wide and start
        // 126.75 apart.
        const double cw = (box.W - (cards - 1) * 12) / cards, cx = box.X + i * (cw + 12);
        // Each card takes two depths, an even one for its face and the next for its picture block.
        // Four cards fill 20 to 27; a sixth would reach 30 and 31, which the footer uses.
        stage.Still(stage.RoundRect(cx, box.Y, cw, box.H, 6, TFill::Solid(card)),
                    static_cast<uint16_t>(20 + i * 2));
        stage.Still(stage.RoundRect(cx + 8, box.Y + 8, cw - 16, box.H * 0.35, 4,
                                    TFill::Solid(look.Colour(1 + i % 4), 200)),
                    static_cast<uint16_t>(21 + i * 2));
    }
}

// A photograph in the page: a dusk sky over a hill, with a low sun.
std::vector<std::pair<TPath, TFill>> Photo(const TLook& look, const TBox& b, double sun) {
    // The parts are listed from back to front, sky, sun, hill, and must stay in that order when
    // layered. `sun` is the sun's place across the width from 0 to 1. Its radius comes from the
    // height alone, so it stays round in a wide box.
    return {{TPath().RoundRect(b.X, b.Y, b.W, b.H, 6),
             TFill::Linear({look.Colour(0), look.Colour(1)}, 90)},
            {TPath().Ellipse(b.X + b.W * sun, b.Y + b.H * 0.45, b.H * 0.12, b.H * 0.12),
             TFill::Radial({0xFFFFFF, look.Colour(4)})},
            {TPath()
                 .MoveTo(b.X, b.Y + b.H)
                 .LineTo(b.X, b.Y + b.H * 0.72)
                 .CurveTo(b.X + b.W * 0.35, b.Y + b.H * 0.5, b.X + b.W * 0.6, b.Y + b.H * 0.78)
                 .CurveTo(b.X + b.W * 0.8, b.Y + b.H * 0.62, b.X + b.W, b.Y + b.H * 0.7)
                 .LineTo(b.X + b.W, b.Y + b.H)
                 .Close(),
             TFill::Solid(Darker(look.Colour(0), 0.3))}};
}

// A wide photograph across the page with a light caption card on it.
void Feature(TStage& stage, const TLook& look, const TBox& box) {
    // The sun at 80% of the width stays clear of the caption card, which covers 5% to 41%.
    stage.Still(stage.Layers(Photo(look, box, 0.8)), 20);
    const TBox caption{box.X + box.W * 0.05, box.Y + box.H * 0.2, box.W * 0.36, box.H * 0.6};
    stage.Still(
        stage.RoundRect(caption.X, caption.Y, caption.W, caption.H, 6, TFill::Solid(0xFFFFFF, 230)),
        21);
    stage.Still(stage.RoundRect(caption.X + 10, caption.Y + 10, caption.W * 0.6, 9, 3,
                                TFill::Solid(look.Colour(0))),
                22);
    // Three rows need 59 pixels from the card's top. The page's section box is 128 high on a 400
    // pixel stage, which makes the card 76.8 high, so they fit; a further row or two would come
    // close to its edge.
    Lines(stage, caption.X + 10, caption.Y + 30, caption.W - 20, 3, look.Colour(1), 23);
}

// A photograph on one side, a title, lines and a button on the other.
void PictureAndText(TStage& stage, const TLook& look, const TBox& box, bool pictureLeft,
                    uint32_t ink) {
    // The picture takes 48% of the box, the gap 5% and the text the remaining 47%, whichever side
    // the picture is on.
    const double pw = box.W * 0.48;
    const double px = pictureLeft ? box.X : box.X + box.W - pw;
    const double tx = pictureLeft ? box.X + pw + box.W * 0.05 : box.X;
    const double tw = box.W - pw - box.W * 0.05;
    // The sun is put on the side nearer the text: at 70% across a left picture and 30% across a
    // right one.
    stage.Still(stage.Layers(Photo(look, {px, box.Y, pw, box.H}, pictureLeft ? 0.7 : 0.3)), 20);
    stage.Still(stage.RoundRect(tx, box.Y + 4, tw * 0.7, 12, 4, TFill::Solid(ink)), 21);
    Lines(stage, tx, box.Y + 28, tw, 4, ink, 22);
    // The corner radius is half the height, which gives the button round ends. It is placed from
    // the bottom of the box, so it stays at the foot when the box height changes.
    stage.Still(stage.RoundRect(tx, box.Y + box.H - 26, tw * 0.38, 24, 12,
                                TFill::Linear({Lighter(look.Colour(4), 0.3), look.Colour(4)}, 90)),
                23);
}

// A row of photographs of different moments, each with its caption line.
void Gallery(TStage& stage, const TLook& look, const TBox& box) {
    constexpr int kPhotos = 5;
    // The 18 pixels taken off the height hold the caption: 8 of space, a 5 pixel bar and 5 left
    // over. A 495 pixel box gives five photographs of (495 - 40) / 5 = 91.
    const double gap = 10, pw = (box.W - (kPhotos - 1) * gap) / kPhotos, ph = box.H - 18;
    std::vector<std::pair<TPath, TFill>> photos, captions;
    for (int i = 0; i < kPhotos; ++i) {
        const double x = box.X + i * (pw + gap);
        // The sun moves from 20% to 80% across in steps of 15%, so no two photographs are alike.
        // The parts of all five are gathered in one list, each sky, sun and hill still in order,
        // and share one depth.
        for (auto& part : Photo(look, {x, box.Y, pw, ph}, 0.2 + 0.15 * i)) {
            photos.push_back(std::move(part));
        }
        captions.emplace_back(TPath().RoundRect(x + pw * 0.15, box.Y + ph + 8, pw * 0.7, 5, 2.5),
                              TFill::Solid(look.Colour(0), 150));
    }
    stage.Still(stage.Layers(photos), 20);
    stage.Still(stage.Layers(captions), 21);
}

// A dark footer across the foot of the page with its links.
void Footer(TStage& stage, const TLook& look, double w, double h) {
    // On a 400 pixel page the footer starts at 336, and its last row of links ends at 387.
    const double y = h * 0.84;
    stage.Still(stage.Rect(0, y, w, h - y,
                           TFill::Linear({look.Colour(0), Darker(look.Colour(0), 0.4)}, 90)),
                30);
    std::vector<std::pair<TPath, TFill>> links;
    for (int col = 0; col < 3; ++col) {
        for (int i = 0; i < 3; ++i) {
            // The first bar of each column is shorter and more opaque, so it reads as a heading
            // over the two below it.
            links.emplace_back(TPath().RoundRect(w * (0.08 + 0.3 * col), y + 18 + i * 14,
                                                 w * (i == 0 ? 0.14 : 0.2), 5, 2.5),
                               TFill::Solid(0xFFFFFF, i == 0 ? 200 : 110));
        }
    }
    stage.Still(stage.Layers(links), 31);
}

void PageLayout(TStage& stage, const TLook& look) {
    const double w = stage.Width(), h = stage.Height();
    const int frames = stage.Frames();
    // The six styles combine two choices: odd ones are dark, and 1 and 4 put the hero on the
    // right. So 0 and 2 are light with the hero left, 3 and 5 dark with it left, 1 dark and 4
    // light with it right.
    const int style = look.Variant % 6;
    const bool dark = style % 2 == 1, heroLeft = style % 3 != 1;
    const uint32_t page = dark ? Darker(look.Colour(0), 0.2) : Lighter(look.Colour(3), 0.7);
    const uint32_t ink = dark ? Lighter(look.Colour(3), 0.3) : look.Colour(0);
    stage.Still(stage.Rect(0, 0, w, h, TFill::Solid(page)), 1);
    // Header with logo and menu items; a highlight glides along the menu.
    const double head = h * 0.13;
    stage.Still(stage.Rect(0, 0, w, head, TFill::Linear({look.Colour(0), look.Colour(1)}, 0)), 2);
    stage.Still(stage.Circle(head * 0.6, head / 2, head * 0.28,
                             TFill::Radial({Lighter(look.Colour(4), 0.4), look.Colour(4)})),
                3);
    // Dark pages get five menu items and light ones four. The items share 58% of the width from
    // 40% on, and each bar is 10 pixels narrower than its slot to leave a gap.
    const int items = 4 + style % 2;
    std::vector<std::pair<TPath, TFill>> menu;
    for (int i = 0; i < items; ++i) {
        menu.emplace_back(TPath().RoundRect(w * 0.4 + i * w * 0.58 / items, head * 0.38,
                                            w * 0.58 / items - 10, head * 0.24, 3),
                          TFill::Solid(0xFFFFFF, 110));
    }
    stage.Still(stage.Layers(menu), 4);
    stage.Animate({{stage.Rect(0, 0, w * 0.58 / items - 10, 3, TFill::Solid(look.Colour(4))),
                    [=](int f) {
                        // The cast drops the fraction, so the underline stands under one item at a
                        // time and then steps to the next. With four items a phase of 0.6 gives
                        // 2.4, hence the third item.
                        const int at = static_cast<int>(Phase(f, frames) * items);
                        TPose p;
                        p.X = w * 0.4 + at * w * 0.58 / items;
                        p.Y = head * 0.72;
                        return p;
                    }}},
                  5);
    // The hero: a picture panel (a sun over hills) on one side, headline lines on the other.
    const double heroY = head + h * 0.05, heroH = h * 0.4, heroW = w * 0.5;
    // The hero covers 5% to 55% of the width or 45% to 95%; the headline then starts at 60% or at
    // 5%, so the two never overlap.
    const double heroX = heroLeft ? w * 0.05 : w * 0.45;
    stage.Still(stage.RoundRect(heroX, heroY, heroW, heroH, 8,
                                TFill::Linear({look.Colour(2), Lighter(look.Colour(3), 0.4)}, 90)),
                10);
    // The sun swings between 30% and 70% of the panel's width. One whole sine period per loop
    // brings it back to where it began, so the movie repeats without a jump. Its depth of 11 lies
    // between the panel at 10 and the hill at 12.
    stage.Animate(
        {{stage.Circle(0, 0, heroH * 0.16, TFill::Radial({0xFFFFFF, look.Colour(4)})),
          [=](int f) {
              TPose p;
              p.X =
                  heroX + heroW * (0.3 + 0.4 * Ease(0.5 + 0.5 * std::sin(kTau * Phase(f, frames))));
              p.Y = heroY + heroH * 0.35;
              return p;
          }}},
        11);
    stage.Still(stage.Shape(TPath()
                                .MoveTo(heroX, heroY + heroH)
                                .LineTo(heroX, heroY + heroH * 0.7)
                                .CurveTo(heroX + heroW * 0.3, heroY + heroH * 0.45,
                                         heroX + heroW * 0.6, heroY + heroH * 0.72)
                                .CurveTo(heroX + heroW * 0.8, heroY + heroH * 0.6, heroX + heroW,
                                         heroY + heroH * 0.68)
                                .LineTo(heroX + heroW, heroY + heroH)
                                .Close(),
                            TFill::Linear({look.Colour(1), Darker(look.Colour(1), 0.3)}, 90)),
                12);
    const double textX = heroLeft ? w * 0.6 : w * 0.05;
    stage.Still(stage.RoundRect(textX, heroY + 6, w * 0.34, 16, 4, TFill::Solid(ink)), 13);
    Lines(stage, textX, heroY + 36, w * 0.34, 6, ink, 14);
    // Under the hero: night pages show a row of four cards; light pages one of their sections.
    const double cardY = heroY + heroH + h * 0.05;
    const TBox below{w * 0.05, cardY, w * 0.9, h - cardY - h * 0.05};
    // Dark pages ignore the sibling number; only light ones take their turn through the sections.
    const TSection section = dark ? TSection::Cards : LightSection(look.Sibling);
    const uint32_t card = dark ? Lighter(page, 0.12) : 0xFFFFFF;
    switch (section) {
        case TSection::Cards:
            // An odd style is a dark page here, so dark pages get four cards and light ones three.
            Cards(stage, look, below, 3 + style % 2, card);
            break;
        case TSection::Feature:
            Feature(stage, look, below);
            break;
        case TSection::PictureLeft:
        case TSection::PictureRight:
            PictureAndText(stage, look, below, section == TSection::PictureLeft, ink);
            break;
        case TSection::Gallery:
            Gallery(stage, look, below);
            break;
        case TSection::Footer:
            // The cards keep half the box, so they end at 316 on a 400 pixel page, above the
            // footer's top at 336.
            Cards(stage, look, {below.X, below.Y, below.W, below.H * 0.5}, 3, card);
            Footer(stage, look, w, h);
            break;
    }
    stage.Animate({Shine(stage, w, head)}, 40);
}

void ContentPanel(TStage& stage, const TLook& look) {
    const double w = stage.Width(), h = stage.Height();
    const int frames = stage.Frames();
    const int style = look.Variant % 6;
    const bool cardLeft = style % 2 == 0;
    stage.Still(
        stage.Rect(0, 0, w, h,
                   TFill::Linear({look.Colour(0), look.Colour(1)}, style % 3 == 2 ? 0.0f : 45.0f)),
        1);
    stage.Animate(Bokeh(stage, look, w, h, 6), 2);
    // The accent column: tabs stacked, one lit, the light moving down them.
    const double colW = w * 0.26, colX = cardLeft ? w - colW - w * 0.04 : w * 0.04;
    const int tabs = 4 + style % 3;
    std::vector<std::pair<TPath, TFill>> tabShapes;
    for (int i = 0; i < tabs; ++i) {
        tabShapes.emplace_back(
            TPath().RoundRect(colX, h * 0.1 + i * h * 0.8 / tabs, colW, h * 0.8 / tabs - 8, 6),
            TFill::Solid(0xFFFFFF, 45));
    }
    stage.Still(stage.Layers(tabShapes), 20);
    // Both ends of the gradient have the same colour, so only the opacity changes, from 200 to 60.
    // The shape has a tab's exact size and is drawn at the origin, as the pose supplies its place.
    stage.Animate({{stage.RoundRect(0, 0, colW, h * 0.8 / tabs - 8, 6,
                                    TFill::Linear({look.Colour(4), look.Colour(4)}, 0, {200, 60})),
                    [=](int f) {
                        const double t = Phase(f, frames) * tabs;
                        const int at = static_cast<int>(t);
                        TPose p;
                        p.X = colX;
                        // The whole part of t is the tab and the fraction drives the move: the
                        // light slides to the next tab in the first 30% of a step, then rests.
                        // With four tabs on a 400 pixel stage, t = 1.5 has finished its slide from
                        // 120 to 200.
                        p.Y = h * 0.1 + (at + Ease(std::min((t - at) / 0.3, 1.0))) * h * 0.8 / tabs;
                        // In the last step the light slides on past the bottom tab, whose top is
                        // at most at about 77% of the height. Beyond 85% it is put back on the
                        // first tab, which is also where the next loop starts.
                        if (p.Y > h * 0.85) {
                            p.Y = h * 0.1;
                        }
                        return p;
                    }}},
                  21);
    // The card: a light glass panel with a title bar and text lines.
    const double cardW = w * 0.62, cardX = cardLeft ? w * 0.04 : w - cardW - w * 0.04;
    // The top edge moves between 6%, 10% and 14% with the style, and the height makes up for it,
    // so the bottom edge stays at 92%.
    const double cardY = h * (0.06 + 0.04 * (style % 3)), cardH = h * 0.86 - cardY + h * 0.06;
    stage.Still(
        stage.RoundRect(cardX, cardY, cardW, cardH, 12,
                        TFill::Linear({0xFFFFFF, Lighter(look.Colour(3), 0.6)}, 90, {235, 215})),
        30);
    stage.Still(stage.RoundRect(cardX, cardY, cardW, h * 0.1, 12,
                                TFill::Linear({look.Colour(2), look.Colour(3)}, 0)),
                31);
    Lines(stage, cardX + 18, cardY + h * 0.16, cardW - 36, 10, look.Colour(0), 32);
}

void ArtPanel(TStage& stage, const TLook& look) {
    const double w = stage.Width(), h = stage.Height();
    const int frames = stage.Frames();
    // The blots draw their sizes and places from this one sequence, so an added, removed or
    // reordered draw changes every value after it.
    TRandom rnd = look.Random(901);
    stage.Still(stage.Rect(0, 0, w, h, TFill::Linear({0xFFF8E7, 0xF1E3C6}, 90)), 1);
    // Paint splashes blooming in turn, and a palette with its brush.
    const uint32_t paints[] = {0xE63946, 0xF4A261, 0x2A9D8F, 0x457B9D, 0x9B5DE5, 0xFFD166};
    std::vector<TActor> splashes;
    for (int i = 0; i < 6; ++i) {
        std::vector<std::pair<TPath, TFill>> blot;
        const double r = h * rnd.Range(0.08, 0.16);
        // The blot and its drops are built around the origin, so that scaling makes the whole
        // splash grow from its own middle while the pose places it.
        blot.emplace_back(TPath().Ellipse(0, 0, r, r * 0.85), TFill::Solid(paints[i], 220));
        for (int k = 0; k < 5; ++k) {
            const double a = rnd.Range(0, kTau), d = r * rnd.Range(1.1, 1.6);
            blot.emplace_back(TPath().Ellipse(d * std::cos(a), d * std::sin(a), r * 0.18, r * 0.18),
                              TFill::Solid(paints[i], 220));
        }
        const double x = w * rnd.Range(0.1, 0.9), y = h * rnd.Range(0.1, 0.6), at = i / 6.0;
        splashes.push_back({stage.Layers(blot), [=](int f) {
                                const double t = Phase(f, frames, -at);
                                // The offset differs by a sixth of the loop from one blot to the
                                // next, so they bloom one after another.
                                TPose p;
                                p.X = x;
                                p.Y = y;
                                // The blot grows from 2% to full size in the first tenth of its
                                // turn and fades in the last: t = 0.95 gives an alpha of 0.5. It
                                // has vanished by the time it starts small again, so the restart
                                // does not show.
                                p.ScaleX = p.ScaleY = Ease(std::min(t / 0.1, 1.0)) * 0.98 + 0.02;
                                p.Alpha = t > 0.9 ? (1 - t) * 10 : 1;
                                return p;
                            }});
    }
    stage.Animate(splashes, 10);
    std::vector<std::pair<TPath, TFill>> palette;
    const double px = w * 0.72, py = h * 0.8;
    // The small ellipse belongs to the same path as the large one and so forms the palette's thumb
    // hole. As a separate layer it would be painted on top instead.
    palette.emplace_back(TPath()
                             .Ellipse(px, py, w * 0.2, h * 0.13)
                             .Ellipse(px - w * 0.12, py + h * 0.04, w * 0.03, h * 0.03),
                         TFill::Linear({0xD4A373, 0xA47148}, 90));
    for (int i = 0; i < 5; ++i) {
        // Five of the six paints are set in two staggered rows: dabs 0, 2 and 4 sit higher than 1
        // and 3. The first starts just right of the thumb hole.
        palette.emplace_back(
            TPath().Ellipse(px - w * 0.06 + i * w * 0.05, py - h * 0.05 + (i % 2) * h * 0.05,
                            w * 0.02, w * 0.02),
            TFill::Solid(paints[i]));
    }
    stage.Still(stage.Layers(palette), 40);
}

void FootballPanel(TStage& stage, const TLook&) {
    const double w = stage.Width(), h = stage.Height();
    const int frames = stage.Frames();
    std::vector<std::pair<TPath, TFill>> pitch;
    for (int i = 0; i < 8; ++i) {
        // Each stripe is half a pixel wider than its share, so it runs under the next one and no
        // seam shows between them.
        pitch.emplace_back(TPath().Rect(w * i / 8, 0, w / 8 + 0.5, h),
                           TFill::Solid(i % 2 ? 0x2B9348 : 0x55A630));
    }
    const TFill line = TFill::Solid(0xFFFFFF, 220);
    // Outlines are made of two nested shapes in one path, the inner one 3 pixels smaller on each
    // side and left open. Splitting them into two layers would fill the field with white. The
    // centre circle and both penalty areas are made the same way.
    pitch.emplace_back(TPath()
                           .Rect(w * 0.04, h * 0.06, w * 0.92, h * 0.88)
                           .Rect(w * 0.04 + 3, h * 0.06 + 3, w * 0.92 - 6, h * 0.88 - 6),
                       line);
    pitch.emplace_back(TPath().Rect(w / 2 - 1.5, h * 0.06, 3, h * 0.88), line);
    pitch.emplace_back(TPath()
                           .Ellipse(w / 2, h / 2, h * 0.16, h * 0.16)
                           .Ellipse(w / 2, h / 2, h * 0.16 - 3, h * 0.16 - 3),
                       line);
    pitch.emplace_back(TPath()
                           .Rect(w * 0.04, h * 0.3, w * 0.12, h * 0.4)
                           .Rect(w * 0.04 + 3, h * 0.3 + 3, w * 0.12 - 6, h * 0.4 - 6),
                       line);
    pitch.emplace_back(TPath()
                           .Rect(w * 0.84, h * 0.3, w * 0.12, h * 0.4)
                           .Rect(w * 0.84 + 3, h * 0.3 + 3, w * 0.12 - 6, h * 0.4 - 6),
                       line);
    stage.Still(stage.Layers(pitch), 1);
    std::vector<std::pair<TPath, TFill>> ball = {
        {TPath().Ellipse(0, 0, 12, 12), TFill::Radial({0xFFFFFF, 0xDDDDDD})},
        {StarPath(5, 4, 5), TFill::Solid(0x111111)}};
    stage.Animate({{stage.Layers(ball),
                    [=](int f) {
                        const double t = Phase(f, frames);
                        TPose p;
                        // The ball makes one closed round per loop, between 20% and 80% of the
                        // width and 25% and 75% of the height. A quarter of the way through, the
                        // sine is 1 and the ball is at its lowest point.
                        p.X = w * 0.2 + w * 0.6 * Ease(0.5 - 0.5 * std::cos(kTau * t));
                        p.Y = h * 0.5 + h * 0.25 * std::sin(kTau * t);
                        // Two whole turns per loop; a part turn would make the star jump when the
                        // movie repeats.
                        p.Rotation = 720 * t;
                        return p;
                    }}},
                  10);
}

void GreenPanel(TStage& stage, const TLook& look) {
    const double w = stage.Width(), h = stage.Height();
    const int frames = stage.Frames();
    stage.Still(stage.Rect(0, 0, w, h, TFill::Linear({0xD8F3DC, 0x95D5B2}, 90)), 1);
    std::vector<TActor> leaves;
    TRandom rnd = look.Random(902);
    for (int i = 0; i < 9; ++i) {
        const double s = h * rnd.Range(0.12, 0.22);
        // The leaf grows from its stem at the origin along the x axis, so that rotation swings it
        // about the stem. The thin bar is its midrib and stops at 90% of its length.
        const TFlashShape* leaf = stage.Layers(
            {{TPath().MoveTo(0, 0).CurveTo(s * 0.5, -s * 0.4, s, 0).CurveTo(s * 0.5, s * 0.4, 0, 0),
              TFill::Linear({0x2D6A4F, 0x52B788}, 0)},
             {TPath().Rect(0, -0.7, s * 0.9, 1.4), TFill::Solid(0x1B4332)}});
        const bool top = i < 5;
        // Leaves 0 to 4 hang along the top edge at every quarter of the width. Of the rest, 5 and
        // 7 grow from the left edge and 6 and 8 from the right, each 15% of the height lower than
        // the one before.
        const double x = top ? w * i / 4.0 : (i % 2 ? 0 : w),
                     y = top ? 0 : h * (0.3 + 0.15 * (i - 5));
        // The base angle turns each leaf inwards: about 90 degrees points down from the top, 0
        // points right and 180 left. Either branch draws one random number, so every leaf uses up
        // two, its size included.
        const double base = top ? 90 + rnd.Range(-30, 30) : (i % 2 ? 0 : 180) + rnd.Range(-20, 20);
        leaves.push_back({leaf, [=](int f) {
                              TPose p;
                              p.X = x;
                              p.Y = y;
                              // Each leaf sways 6 degrees either way. Steps of 0.11 spread the
                              // nine leaves over almost a whole loop, so they do not move
                              // together.
                              p.Rotation = base + 6 * std::sin(kTau * Phase(f, frames, i * 0.11));
                              return p;
                          }});
    }
    stage.Animate(leaves, 10);
    stage.Still(
        stage.RoundRect(w * 0.15, h * 0.22, w * 0.7, h * 0.6, 14, TFill::Solid(0xFFFFFF, 200)), 30);
}

}  // namespace

void BuildWebsite(TStage& stage, const TLook& look) {
    // The first match wins, so a name that fits several tests gets the earliest layout, and the
    // general "website" test comes after the named panels. A name that fits none gets the content
    // panel.
    if (NameHas(look, "art")) {
        ArtPanel(stage, look);
    } else if (NameHas(look, "football")) {
        FootballPanel(stage, look);
    } else if (NameHas(look, "green")) {
        GreenPanel(stage, look);
    } else if (NameHas(look, "website")) {
        PageLayout(stage, look);
    } else {
        ContentPanel(stage, look);
    }
}

}  // namespace brv::gen
