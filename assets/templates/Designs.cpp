#include "Designs.h"

#include <algorithm>
#include <cmath>
#include <sstream>
#include <stdexcept>

#include "DesignSounds.h"
#include "EffectFacts.h"
#include "Look.h"
#include "Overrides.h"
#include "Photos.h"
#include "TextPanel.h"
#include "compose/design/TextContrast.h"

namespace brv::templates {
namespace {

constexpr int32_t kFramesPerSecond = 24;
constexpr int32_t kJpegQuality = 85;
constexpr int32_t kEntranceMs = 1500;
constexpr int32_t kHoldMs = 20000;
constexpr uint32_t kWhite = 0xFFFFFF, kPaper = 0xF6F3EC, kInk = 0x15181E;

enum class THAlign { Left = 0, Right = 1, Centre = 2 };  // the item indexes of TextHorz
enum class TVPos { Upper, Middle, Lower };

struct TComposition {
    THAlign Align;
    TVPos Position;
};

// Siblings step through these, so neighbours in the gallery never share a layout.
constexpr TComposition kCompositions[] = {
    {THAlign::Centre, TVPos::Middle}, {THAlign::Left, TVPos::Lower},
    {THAlign::Centre, TVPos::Upper},  {THAlign::Right, TVPos::Lower},
    {THAlign::Left, TVPos::Upper},    {THAlign::Centre, TVPos::Lower},
    {THAlign::Left, TVPos::Middle},   {THAlign::Right, TVPos::Upper},
};

// Entrances of the headline (items of TextEffectID) by preset, taken in turn.
constexpr int32_t kIntroEntrances[] = {8, 3, 5, 9, 2, 8, 4};
constexpr int32_t kBannerEntrances[] = {4, 5, 8, 6, 9};
constexpr int32_t kSiteEntrances[] = {8, 9, 5};
constexpr int32_t kSoftEntrance = 8;  // "Transparence", a soft fade

// Button styles whose caption sits on their face ("Center"), with their base sizes and the
// caption colour that reads on their face (measured on the player's pictures: white on the deep
// faces, ink on the light ones; faces in between read with neither and are left out).
struct TButtonStyle {
    int32_t Index, Width, Height;
    uint32_t Caption;
};
constexpr TButtonStyle kSiteButtons[] = {{29, 101, 30, 0x15181E},
                                         {54, 130, 42, 0xFFFFFF},
                                         {41, 112, 33, 0x15181E},
                                         {65, 97, 36, 0x15181E}};

// Words of themes that want a script face and a soft entrance.
constexpr const char* kSoftWords[] = {"Wedding",  "Valentine", "Love",  "Flower", "Rose",
                                      "Birthday", "Christmas", "Tea",   "Garden", "Anniversary",
                                      "Spa",      "Blossom",   "Bloom", "Petal",  "Honey",
                                      "Bakery",   "Florist",   "Baby",  "Mother", "Smile"};

struct TStage {
    int32_t Width, Height, Pad;
};

struct TColours {
    uint32_t Ground, Headline, Body, Action;
};

template <typename T, size_t N>
const T& Cycle(const T (&items)[N], int n) {
    return items[static_cast<size_t>(n) % N];
}

double Contrast(uint32_t a, uint32_t b) {
    return ContrastRatio(RelativeLuminance(a), RelativeLuminance(b));
}

// The first candidate that reads on the ground at `need`, else white or ink, whichever reads
// better.
uint32_t Readable(uint32_t ground, std::initializer_list<uint32_t> candidates, double need) {
    for (const uint32_t c : candidates) {
        if (Contrast(c, ground) >= need) {
            return c;
        }
    }
    return Contrast(kWhite, ground) >= Contrast(kInk, ground) ? kWhite : kInk;
}

bool IsSoftTheme(const TRecipe& recipe) {
    return std::any_of(std::begin(kSoftWords), std::end(kSoftWords), [&](const char* word) {
        return recipe.Headline.find(word) != std::string::npos;
    });
}

// The lighter end of a light effect's night ground.
uint32_t LitGround(const TEffectFacts& effect) {
    return gen::Lighter(gen::HueShift(effect.Ground, 25), 0.16);
}

// The ground texts are chosen against: of an overlay banner's gradient, the end that reads worse
// with either black or white text (the one nearer the middle grey, luminance 0.18).
uint32_t TextGround(const TEffectFacts& effect) {
    if (effect.DarkStage) {
        return LitGround(effect);
    }
    if (!effect.OverlayBanner) {
        return effect.Ground;
    }
    const auto distance = [](uint32_t rgb) { return std::abs(RelativeLuminance(rgb) - 0.18); };
    return distance(effect.GroundStart) < distance(effect.Ground) ? effect.GroundStart
                                                                  : effect.Ground;
}

// Text colours against the ground: a light accent on dark grounds, a deep one on light grounds.
// `need` is the contrast asked of the headline and the body.
TColours ChooseColours(const TEffectFacts& effect, int sibling, double need = 7.0) {
    const auto& p = effect.Palette;
    const uint32_t light = p.back(), mid = p[p.size() / 2], deep = p.front();
    const uint32_t ground = TextGround(effect);
    const bool dark = RelativeLuminance(ground) < 0.2;
    TColours colours{ground, 0, 0, 0};
    if (dark) {
        const uint32_t accent = sibling % 2 ? gen::Lighter(mid, 0.55) : gen::Lighter(light, 0.3);
        colours.Headline = Readable(ground, {accent, gen::Lighter(accent, 0.4), kPaper}, need);
        colours.Body = Readable(ground, {kPaper, kWhite}, need);
        colours.Action =
            Readable(ground, {gen::Lighter(gen::HueShift(accent, 30), 0.45), kWhite}, need - 1);
    } else {
        colours.Headline = Readable(ground, {gen::Darker(deep, 0.35), kInk}, 7.0);
        colours.Body = Readable(ground, {kInk}, 7.0);
        colours.Action = Readable(ground, {gen::Darker(mid, 0.55), kInk}, 6.0);
    }
    return colours;
}

int32_t PixelsToPoints(int32_t pixels) {
    return std::max(1, pixels * 3 / 4);
}

int32_t Margin(int32_t height) {
    return height <= 60 ? 8 : 16;
}

// The page background's gradient from `start` to `end` (item `type` of its list, at `rotation`).
void SetGroundGradient(TProject& p, uint32_t start, uint32_t end, int32_t type, int32_t rotation) {
    p.SetBool("PageBackGroundGradientEnabled", true);
    p.SetColor("PageBackGroundGradientStartColor", WindowsColour(start));
    p.SetColor("PageBackGroundGradientEndColor", WindowsColour(end));
    p.SetIndex("PageBackGroundGradientType", type);
    p.SetNumber("PageBackGroundGradientRotation", rotation);
}

void SetStage(TProject& p, const TStage& stage, const TEffectFacts& effect, int sibling) {
    p.SetNumber("SWFWidth", stage.Width);
    p.SetNumber("SWFHeight", stage.Height);
    p.SetNumber("SpeedFPS", kFramesPerSecond);
    p.SetNumber("photoquality", kJpegQuality);
    p.SetBool("PageBackGroundSolidEnabled", true);
    p.SetColor("PageBackGroundSolidColor", WindowsColour(effect.Ground));
    if (effect.DarkStage) {
        // The night behind a light effect, in depth rather than one flat colour.
        SetGroundGradient(p, LitGround(effect), effect.Ground, sibling % 2 ? 5 : 0, 90);
    }
    if (effect.OverlayBanner) {
        // The banner draws only its motif over the texts: the ground is the design's own, from
        // left to right (a linear gradient spans the box's width whatever its angle, so on a wide
        // banner only a level one shows its whole range).
        SetGroundGradient(p, effect.GroundStart, effect.Ground, 0, 0);
    }
    p.SetIndex("PageEffectID", effect.Index);
    // The effect covers the stage: scaled to its larger ratio and centred.
    const double scale = std::max(static_cast<double>(stage.Width) / effect.Width,
                                  static_cast<double>(stage.Height) / effect.Height);
    const auto percent = static_cast<int32_t>(std::ceil(scale * 100));
    p.SetNumber("PageBackGroundScalewidth", percent);
    p.SetNumber("PageBackGroundPosX", (stage.Width - effect.Width * percent / 100) / 2);
    p.SetNumber("PageBackGroundPosY", (stage.Height - effect.Height * percent / 100) / 2);
}

void SetMotion(TProject& p, int32_t entrance, int32_t lines) {
    p.SetIndex("TextEffectID", entrance);
    p.SetIndex("TextDisplayType", lines > 1 ? 1 : 0);
    p.SetNumber("suiSpinEdit9", kEntranceMs);
    p.SetNumber("PageDelayTime", kHoldMs);
    p.SetBool("letternone", true);
    p.SetBool("letterlinerotation", false);
    p.SetIndex("PageQuality", 0);
}

std::string JoinLines(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) {
        text += (text.empty() ? "" : "\r\n") + line;
    }
    return text;
}

// The headline, the subline and the call to action, set and measured.
struct TBlock {
    TFontValue Display, Text;
    std::vector<std::string> Headline;
    std::string Subline, Action;
    int32_t HeadWidth = 0, HeadHeight = 0, LineHeight = 0;
    int32_t SubWidth = 0, ActionWidth = 0, TextHeight = 0;
};

void MeasureBlock(TBlock& b, TTypeSetter& type) {
    b.HeadWidth = type.WidestLine(b.Display, b.Headline);
    b.LineHeight = type.Measure(b.Display, b.Headline.front()).second;
    b.HeadHeight = b.LineHeight * static_cast<int32_t>(b.Headline.size());
    b.SubWidth = type.Measure(b.Text, b.Subline).first;
    b.ActionWidth = b.Action.empty() ? 0 : type.Measure(b.Text, b.Action).first;
    b.TextHeight = type.Measure(b.Text, b.Subline + b.Action).second;
}

// The height of the stacked block: headline, half a line, subline, a line, call to action.
int32_t StackHeight(const TBlock& b) {
    return b.HeadHeight + b.TextHeight / 2 + b.TextHeight +
           (b.Action.empty() ? 0 : 2 * b.TextHeight);
}

// Sets the type of the block: the headline as large as `headPixels` allows within `width`
// (broken into two lines below `minHeadPoints`), the texts about a third of it, all smaller
// until the stack fits `height`.
TBlock SetType(const TRecipe& recipe, const TTypePair& pair, TTypeSetter& type, int32_t width,
               int32_t headPixels, int32_t minHeadPoints, int32_t maxTextPoints,
               int32_t height = 100000) {
    TBlock b;
    b.Display = {pair.Display, PixelsToPoints(headPixels), pair.DisplayBold, false};
    b.Headline = {recipe.Headline};
    b.Display.Size = type.FitSize(b.Display, b.Headline, width, 8);
    if (b.Display.Size < minHeadPoints) {
        b.Headline = BreakInTwo(recipe.Headline);
        b.Display.Size = std::min(
            PixelsToPoints(headPixels),
            type.FitSize({pair.Display, PixelsToPoints(headPixels), pair.DisplayBold, false},
                         b.Headline, width, 8));
    }
    b.Subline = recipe.Subline;
    b.Action = recipe.Action;
    for (;;) {
        const int32_t textPoints =
            std::clamp(b.Display.Size * 10 / 26, 8, std::max(8, maxTextPoints));
        b.Text = {pair.Text, textPoints, false, false};
        b.Text.Size = type.FitSize(b.Text, {b.Subline, b.Action}, width, 7);
        MeasureBlock(b, type);
        if (StackHeight(b) <= height || b.Display.Size <= 8) {
            return b;
        }
        --b.Display.Size;
    }
}

int32_t AlignedX(THAlign align, const TStage& stage, int32_t width) {
    switch (align) {
        case THAlign::Left:
            return stage.Pad;
        case THAlign::Right:
            return stage.Width - stage.Pad - width;
        case THAlign::Centre:
            break;
    }
    return (stage.Width - width) / 2;
}

void PlaceHeadline(TProject& p, const TBlock& b, THAlign align, int32_t x, int32_t y,
                   uint32_t colour) {
    p.SetMemo("InputText", JoinLines(b.Headline));
    p.SetFont("BFont", b.Display);
    p.SetBool("FontFrontSolidColorEnabled", true);
    p.SetColor("FontFrontSolidColor", WindowsColour(colour));
    p.SetIndex("TextHorz", static_cast<int32_t>(align));
    p.SetNumber("TextPosX", x);
    p.SetNumber("TextPosY", y);
}

void PlaceStaticText(TProject& p, int n, const std::string& text, int32_t x, int32_t y,
                     uint32_t colour) {
    const std::string line = "Description" + std::to_string(n);
    p.SetText(line + "edit", text);
    p.SetNumber(line + "PosX", x);
    p.SetNumber(line + "PosY", y);
    p.SetColor(line + "color", WindowsColour(colour));
}

// Headline, subline and call to action stacked in one of the compositions.
void PlaceStack(TProject& p, const TBlock& b, const TStage& stage, const TComposition& c,
                const TColours& colours) {
    const int32_t gap = b.TextHeight / 2, actionGap = b.TextHeight;
    const int32_t height = StackHeight(b);
    int32_t y = stage.Pad;
    if (c.Position == TVPos::Middle) {
        y = (stage.Height - height) / 2;
    } else if (c.Position == TVPos::Lower) {
        y = stage.Height - stage.Pad - height;
    }
    PlaceHeadline(p, b, c.Align, AlignedX(c.Align, stage, b.HeadWidth), y, colours.Headline);
    y += b.HeadHeight + gap;
    p.SetFont("Description1Font", b.Text);
    PlaceStaticText(p, 1, b.Subline, AlignedX(c.Align, stage, b.SubWidth), y, colours.Body);
    if (!b.Action.empty()) {
        y += b.TextHeight + actionGap;
        PlaceStaticText(p, 2, b.Action, AlignedX(c.Align, stage, b.ActionWidth), y, colours.Action);
    }
}

const TTypePair& ChoosePair(const TRecipe& recipe, int sibling) {
    const auto pairs = TypePairs();
    std::vector<const TTypePair*> fitting;
    const bool soft = IsSoftTheme(recipe);
    for (const TTypePair& pair : pairs) {
        if (pair.Script == soft) {
            fitting.push_back(&pair);
        }
    }
    return *fitting[static_cast<size_t>(sibling) % fitting.size()];
}

TStage StageOf(const TRecipe& recipe, const TEffectFacts& effect) {
    const int32_t w = recipe.Width ? recipe.Width : effect.Width,
                  h = recipe.Height ? recipe.Height : effect.Height;
    return {w, h, std::max(Margin(h) + 2, std::min(w, h) / 14)};
}

// ---- presets

void DesignWideBanner(TProject& p, const TDesignInput& in, TTypeSetter& type, const TStage& stage,
                      const TColours& colours);
void DesignTallBanner(TProject& p, const TDesignInput& in, TTypeSetter& type, const TStage& stage,
                      const TColours& colours);

void DesignScene(TProject& p, const TDesignInput& in, TTypeSetter& type, const TStage& stage,
                 const TColours& colours) {
    // A scene on a banner's stage is laid out as a banner: in one row on a strip, word by word
    // down a narrow one.
    if (stage.Width >= stage.Height * 4) {
        DesignWideBanner(p, in, type, stage, colours);
        return;
    }
    if (stage.Height > 2 * stage.Width ||
        (stage.Width < 200 && 2 * stage.Height >= 3 * stage.Width)) {
        DesignTallBanner(p, in, type, stage, colours);
        return;
    }
    const TRecipe& r = in.Recipe;
    const TBlock b = SetType(r, ChoosePair(r, in.Sibling), type, stage.Width - 2 * stage.Pad,
                             stage.Height * 13 / 100, 24, 16, stage.Height - 2 * stage.Pad);
    PlaceStack(p, b, stage, Cycle(kCompositions, in.Sibling), colours);
    SetMotion(p, IsSoftTheme(r) ? kSoftEntrance : Cycle(kIntroEntrances, in.Sibling),
              static_cast<int32_t>(b.Headline.size()));
}

// The effect at one side of the stage, as large as the stage's height and 55% of its width allow,
// on the ground's gradient; its width in pixels. Siblings take turns at the side.
int32_t PlaceEffectAtSide(TProject& p, const TStage& stage, const TEffectFacts& effect, bool left) {
    const double scale = std::min(static_cast<double>(stage.Height) / effect.Height,
                                  stage.Width * 0.55 / effect.Width);
    const auto percent = static_cast<int32_t>(std::floor(scale * 100));
    const int32_t width = effect.Width * percent / 100, height = effect.Height * percent / 100;
    p.SetNumber("PageBackGroundScalewidth", percent);
    p.SetNumber("PageBackGroundPosX", left ? 0 : stage.Width - width);
    p.SetNumber("PageBackGroundPosY", (stage.Height - height) / 2);
    SetGroundGradient(p, LitGround(effect), effect.Ground, 0, 90);
    return width;
}

// The texts beside an effect placed at one side, aligned away from it.
void DesignSplit(TProject& p, const TDesignInput& in, TTypeSetter& type, const TStage& stage,
                 const TColours& colours, int32_t effectWidth, bool effectLeft) {
    const TRecipe& r = in.Recipe;
    const int32_t room = stage.Width - effectWidth - 2 * stage.Pad;
    const TBlock b = SetType(r, ChoosePair(r, in.Sibling), type, room, stage.Height * 12 / 100, 20,
                             16, stage.Height - 2 * stage.Pad);
    PlaceStack(p, b, stage, {effectLeft ? THAlign::Right : THAlign::Left, TVPos::Middle}, colours);
    SetMotion(p, IsSoftTheme(r) ? kSoftEntrance : Cycle(kIntroEntrances, in.Sibling),
              static_cast<int32_t>(b.Headline.size()));
}

// Where a wide banner's offer and call to action go: on the band and the pill of a banner that
// draws them (as the effect is scaled and placed on the stage), else the offer on the left two
// thirds and the call to action at four fifths.
struct TBannerPlaces {
    int32_t TextX, TextRoom, ActionCentre, ActionRoom;
    bool OnPill = false;  // the call to action stands on the banner's own pill
};

TBannerPlaces BannerPlaces(const TProject& p, const TDesignInput& in, const TStage& stage) {
    if (in.Effect == nullptr || !in.Effect->BannerParts) {
        return {stage.Pad, stage.Width * 66 / 100 - stage.Pad, stage.Width * 79 / 100,
                stage.Width * 15 / 100};
    }
    const gen::TBannerLayout& parts = *in.Effect->BannerParts;
    const double scale = p.GetNumber("PageBackGroundScalewidth") / 100.0;
    const auto at = [&](double x) {
        return p.GetNumber("PageBackGroundPosX") + static_cast<int32_t>(std::lround(x * scale));
    };
    const int32_t inset = std::max(stage.Pad, stage.Height / 4);
    const int32_t left = std::max(stage.Pad, at(parts.BandX) + inset);
    const int32_t right =
        std::min(stage.Width - stage.Pad, at(parts.BandX + parts.BandWidth) - inset);
    // The pill's caption room: left of the arrow, which takes its right third.
    return {left, right - left, at(parts.PillX - parts.PillWidth * 0.14),
            static_cast<int32_t>(parts.PillWidth * 0.6 * scale), true};
}

// Wide banners: the offer (headline over subline) and the call to action in one row.
void DesignWideBanner(TProject& p, const TDesignInput& in, TTypeSetter& type, const TStage& stage,
                      const TColours& colours) {
    const TRecipe& r = in.Recipe;
    const TTypePair& pair = ChoosePair(r, in.Sibling);
    const int32_t inner = stage.Height - 2 * stage.Pad;
    TBlock b;
    b.Headline = {r.Headline};
    b.Subline = r.Subline;
    b.Display = {pair.Display, PixelsToPoints(inner * 62 / 100), pair.DisplayBold, false};
    b.Text = {pair.Text, std::max(7, PixelsToPoints(inner * 30 / 100)), false, false};
    const TBannerPlaces places = BannerPlaces(p, in, stage);
    b.Text.Size = type.FitSize(b.Text, {r.Action}, places.ActionRoom, 7);
    const int32_t room = places.TextRoom;
    b.Display.Size = type.FitSize(b.Display, b.Headline, room, 7);
    b.Text.Size = type.FitSize(b.Text, {r.Subline}, room, 7);
    MeasureBlock(b, type);
    while (b.HeadHeight + b.TextHeight > inner && b.Display.Size > 7) {
        --b.Display.Size;
        MeasureBlock(b, type);
    }
    const int32_t y = (stage.Height - b.HeadHeight - b.TextHeight) / 2;
    PlaceHeadline(p, b, THAlign::Left, places.TextX, y, colours.Headline);
    p.SetFont("Description1Font", b.Text);
    PlaceStaticText(p, 1, r.Subline, places.TextX, y + b.HeadHeight, colours.Body);
    const auto [w, h] = type.Measure(b.Text, r.Action);
    // White on the banner's own pill, whose deep face the art draws for a light caption.
    const uint32_t action = places.OnPill ? kWhite : colours.Action;
    PlaceStaticText(p, 2, r.Action,
                    std::clamp(places.ActionCentre - w / 2, stage.Pad, stage.Width - stage.Pad - w),
                    (stage.Height - h) / 2, action);
    SetMotion(p, Cycle(kBannerEntrances, in.Sibling), 1);
}

// Tall banners: the headline word by word in lines at the top, the call to action at the foot.
void DesignTallBanner(TProject& p, const TDesignInput& in, TTypeSetter& type, const TStage& stage,
                      const TColours& colours) {
    const TRecipe& r = in.Recipe;
    const TTypePair& pair = ChoosePair(r, in.Sibling);
    const int32_t room = stage.Width - 2 * stage.Pad;
    TBlock b;
    b.Display = {pair.Display, PixelsToPoints(stage.Width * 22 / 100), pair.DisplayBold, false};
    b.Headline = WrapLines(type, b.Display, r.Headline, room);
    b.Display.Size = type.FitSize(b.Display, b.Headline, room, 8);
    b.Subline = r.Subline;
    b.Action = r.Action;
    // The subline in two lines where it can, each within the room (four static texts at most).
    b.Text = {pair.Text, 10, false, false};
    std::vector<std::string> sub = WrapLines(type, b.Text, r.Subline, room);
    while ((sub.size() > 2 || type.WidestLine(b.Text, sub) > room) && b.Text.Size > 7) {
        --b.Text.Size;
        sub = WrapLines(type, b.Text, r.Subline, room);
    }
    MeasureBlock(b, type);
    // The headline smaller until the headline and the subline stand clear above the action.
    const int32_t actionY = stage.Height - stage.Pad - stage.Height / 10 - b.TextHeight;
    const auto subBottom = [&] {
        return stage.Pad + stage.Height / 12 + b.HeadHeight + b.TextHeight +
               static_cast<int32_t>(sub.size()) * b.TextHeight * 13 / 10;
    };
    while (subBottom() > actionY - b.TextHeight / 2 && b.Display.Size > 8) {
        --b.Display.Size;
        b.Headline = WrapLines(type, b.Display, r.Headline, room);
        MeasureBlock(b, type);
    }
    const int32_t top = stage.Pad + stage.Height / 12;
    PlaceHeadline(p, b, THAlign::Centre, AlignedX(THAlign::Centre, stage, b.HeadWidth), top,
                  colours.Headline);
    p.SetFont("Description1Font", b.Text);
    int32_t y = top + b.HeadHeight + b.TextHeight;
    sub.resize(std::min<size_t>(sub.size(), 4));
    for (size_t i = 0; i < sub.size(); ++i) {
        PlaceStaticText(p, static_cast<int>(i) + 1, sub[i],
                        AlignedX(THAlign::Centre, stage, type.Measure(b.Text, sub[i]).first), y,
                        colours.Body);
        y += b.TextHeight * 13 / 10;
    }
    PlaceStaticText(p, static_cast<int>(sub.size()) + 1, r.Action,
                    AlignedX(THAlign::Centre, stage, b.ActionWidth), actionY, colours.Action);
    SetMotion(p, Cycle(kBannerEntrances, in.Sibling), static_cast<int32_t>(b.Headline.size()));
}

void DesignBanner(TProject& p, const TDesignInput& in, TTypeSetter& type, const TStage& stage,
                  const TColours& colours) {
    if (stage.Width >= stage.Height * 4) {
        DesignWideBanner(p, in, type, stage, colours);
        return;
    }
    if (stage.Height > 2 * stage.Width) {
        DesignTallBanner(p, in, type, stage, colours);
        return;
    }
    const TRecipe& r = in.Recipe;
    const TBlock b = SetType(r, ChoosePair(r, in.Sibling), type, stage.Width - 2 * stage.Pad,
                             std::min(stage.Width, stage.Height) * 18 / 100, 20, 14,
                             stage.Height - 2 * stage.Pad);
    constexpr TComposition kBoxes[] = {{THAlign::Centre, TVPos::Middle},
                                       {THAlign::Left, TVPos::Upper},
                                       {THAlign::Centre, TVPos::Upper}};
    PlaceStack(p, b, stage, Cycle(kBoxes, in.Sibling), colours);
    SetMotion(p, Cycle(kBannerEntrances, in.Sibling), static_cast<int32_t>(b.Headline.size()));
}

std::vector<std::string> Split(const std::string& text, char separator) {
    std::vector<std::string> parts;
    std::stringstream stream(text);
    std::string part;
    while (std::getline(stream, part, separator)) {
        parts.push_back(part);
    }
    return parts;
}

// The site's pages: Home and the recipe's page names, each with a topic of its own; the home page
// says the welcome.
void SetPages(TProject& p, const TRecipe& r, const std::vector<std::string>& pages,
              const std::string& welcome) {
    for (size_t i = 0; i < pages.size(); ++i) {
        const std::string n = std::to_string(i + 1);
        p.SetText("ButtonLocalwebpagetitle" + n, pages[i] + " - " + r.Headline);
        p.SetBool("buttoncreatewebpagecheckbox" + n, true);
        const std::string topic = i == 0 ? r.Headline : pages[i];
        const std::string text =
            i == 0 ? welcome : pages[i] + " at " + r.Headline + ": " + r.Subline + ".";
        p.SetMemo("HTMLMemoXML" + n, "<HtmlTopic" + n + "_1>" + topic + "</HtmlTopic" + n +
                                         "_1>\r\n<HtmlMemo" + n + "_1>" + text + "</HtmlMemo" + n +
                                         "_1>");
    }
}

struct TButtonRow {
    int32_t Width = 0, Height = 0;  // of one button
    int32_t Length = 0;             // of the whole row or column
};

// The navigation: one button per page in a row (or a column), zoomed to fit `room` and `height`,
// its captions as large as the buttons' faces allow.
TButtonRow PlaceButtons(TProject& p, const std::vector<std::string>& pages, int32_t x, int32_t y,
                        int32_t room, int32_t height, bool column, const TTypePair& pair,
                        TTypeSetter& type, int sibling) {
    const TButtonStyle& style = Cycle(kSiteButtons, sibling);
    const auto n = static_cast<int32_t>(pages.size());
    constexpr int32_t kStep = 8;
    int32_t zoom = std::min(100, height * 100 / style.Height);
    if (!column) {
        zoom = std::min(zoom, (room - (n - 1) * kStep) * 100 / (n * style.Width));
    } else {
        // The whole column within `room`, which for a column is the height left below its top.
        zoom = std::min(zoom, (room - (n - 1) * kStep) * 100 / (n * style.Height));
    }
    const int32_t w = style.Width * zoom / 100, h = style.Height * zoom / 100;
    TFontValue caption{pair.Text, 10, true, false};
    caption.Size = std::min(type.FitSize(caption, pages, w - 12, 6), PixelsToPoints(h * 55 / 100));
    for (int32_t i = 0; i < n; ++i) {
        const std::string k = std::to_string(i + 1);
        p.SetIndex("buttonindex" + k, style.Index);
        p.SetText("buttontext" + k, pages[static_cast<size_t>(i)]);
    }
    p.SetFont("buttonfont", caption);
    p.SetColor("buttonfontcolor", WindowsColour(style.Caption));
    p.SetIndex("buttontextHV", column ? 1 : 0);
    p.SetNumber("buttontextstep", kStep);
    p.SetNumber("buttonzoom1", zoom);
    p.SetNumber("buttonx1", x);
    p.SetNumber("buttony1", y);
    return {w, h, column ? n * h + (n - 1) * kStep : n * w + (n - 1) * kStep};
}

// A header strip: the name with its subline in the first row, the navigation in the second.
void DesignHeaderSite(TProject& p, const TDesignInput& in, TTypeSetter& type, const TStage& stage,
                      const TColours& colours, const std::vector<std::string>& pages) {
    const TRecipe& r = in.Recipe;
    const TTypePair& pair = ChoosePair(r, in.Sibling);
    const int32_t inner = stage.Height - 2 * stage.Pad;
    const int32_t rowHeight = inner * 45 / 100, gap = inner / 10;
    TBlock b;
    b.Headline = {r.Headline};
    b.Subline = r.Subline;
    b.Display = {pair.Display, PixelsToPoints(rowHeight), pair.DisplayBold, false};
    b.Text = {pair.Text, std::max(7, PixelsToPoints(rowHeight * 55 / 100)), false, false};
    const int32_t room = stage.Width - 2 * stage.Pad;
    b.Display.Size = type.FitSize(b.Display, b.Headline, room * 55 / 100, 7);
    b.Text.Size = type.FitSize(b.Text, {r.Subline}, room * 40 / 100, 7);
    MeasureBlock(b, type);
    const THAlign align = in.Sibling % 2 ? THAlign::Left : THAlign::Centre;
    const int32_t rowWidth = b.HeadWidth + 14 + b.SubWidth;
    const int32_t x = AlignedX(align, stage, rowWidth);
    PlaceHeadline(p, b, THAlign::Left, x, stage.Pad, colours.Headline);
    p.SetFont("Description1Font", b.Text);
    PlaceStaticText(p, 1, r.Subline, x + b.HeadWidth + 14, stage.Pad + b.HeadHeight - b.TextHeight,
                    colours.Body);
    const int32_t top = stage.Pad + std::max(b.HeadHeight, rowHeight) + gap;
    const TButtonRow row = PlaceButtons(p, pages, 0, top, room, stage.Height - stage.Pad - top,
                                        false, pair, type, in.Sibling);
    p.SetNumber("buttonx1",
                AlignedX(in.Sibling % 3 == 1 ? THAlign::Right : align, stage, row.Length));
    SetMotion(p, Cycle(kSiteEntrances, in.Sibling), 1);
}

// A page-sized site: header, navigation in a row below it or a column beside the welcome memo.
void DesignPageSite(TProject& p, const TDesignInput& in, TTypeSetter& type, const TStage& stage,
                    const TColours& colours, const std::vector<std::string>& pages,
                    const std::string& welcome) {
    const TRecipe& r = in.Recipe;
    const TTypePair& pair = ChoosePair(r, in.Sibling);
    const bool column = in.Sibling % 3 == 2;
    TRecipe header = r;
    header.Action.clear();
    const TBlock b =
        SetType(header, pair, type, stage.Width - 2 * stage.Pad, stage.Height * 10 / 100, 18, 13);
    const THAlign align = in.Sibling % 2 ? THAlign::Left : THAlign::Centre;
    PlaceStack(p, b, stage, {align, TVPos::Upper}, colours);
    const int32_t top = stage.Pad + StackHeight(b) + 14;
    const int32_t room = stage.Width - 2 * stage.Pad;
    const TButtonRow row =
        PlaceButtons(p, pages, stage.Pad, top, column ? stage.Height - stage.Pad - top : room, 36,
                     column, pair, type, in.Sibling);
    if (!column) {
        p.SetNumber("buttonx1", AlignedX(align, stage, row.Length));
    }
    // The welcome memo in the calm area below the navigation, or beside the column.
    const int32_t memoX = column ? stage.Pad + row.Width + 24 : stage.Pad;
    const int32_t memoY = column ? top : top + row.Height + 20;
    p.SetMemo("staticmemoedit1", welcome);
    p.SetNumber("staticmemoposx1", memoX);
    p.SetNumber("staticmemoposy1", memoY);
    const int32_t memoWidth = std::min(stage.Width - stage.Pad - memoX, 420);
    const TFontValue memoFont{pair.Text, 11, false, false};
    p.SetNumber("staticmemowidth1", memoWidth);
    // As high as its lines wrapped at its width (the player's margins take a little), within the
    // height left.
    const auto lines =
        static_cast<int32_t>(WrapLines(type, memoFont, welcome, memoWidth - 8).size());
    const int32_t lineHeight = type.Measure(memoFont, welcome).second;
    p.SetNumber("staticmemoheight1",
                std::min(stage.Height - stage.Pad - memoY, (lines + 1) * lineHeight + 4));
    p.SetColor("staticmemofontcolor1", WindowsColour(colours.Body));
    p.SetFont("staticmemofont", memoFont);
    SetMotion(p, Cycle(kSiteEntrances, in.Sibling), static_cast<int32_t>(b.Headline.size()));
}

void DesignSite(TProject& p, const TDesignInput& in, TTypeSetter& type, const TStage& stage,
                const TColours& colours) {
    const TRecipe& r = in.Recipe;
    const size_t split = r.Action.find("||");
    const std::string welcome = split == std::string::npos ? "" : r.Action.substr(split + 2);
    std::vector<std::string> pages = {"Home"};
    for (const std::string& page : Split(r.Action.substr(0, split), '|')) {
        pages.push_back(page);
    }
    SetPages(p, r, pages, welcome);
    if (stage.Height <= 120) {
        DesignHeaderSite(p, in, type, stage, colours, pages);
    } else {
        DesignPageSite(p, in, type, stage, colours, pages, welcome);
    }
}

// How far a photo border reaches beyond the photo's top, as a share of the photo's height: the
// mats of borders 9 and 13 reach well above it and are drawn over the texts (the photos stand in
// front of the scene).
double BorderReach(int32_t border) {
    return border == 9 || border == 13 ? 0.30 : 0.0;
}

void DesignAlbum(TProject& p, const TDesignInput& in, TTypeSetter& type, const TStage& stage,
                 const TColours& colours) {
    const TRecipe& r = in.Recipe;
    TRecipe header = r;
    header.Action.clear();
    const TBlock b = SetType(header, ChoosePair(r, in.Sibling), type, stage.Width - 2 * stage.Pad,
                             stage.Height * 9 / 100, 16, 12);
    PlaceStack(p, b, stage, {in.Sibling % 2 ? THAlign::Left : THAlign::Centre, TVPos::Upper},
               colours);
    SetMotion(p, kSoftEntrance, static_cast<int32_t>(b.Headline.size()));
    // Six photos from the sample set, each album its own selection.
    const std::vector<std::string> names = media::SamplePhotoNames();
    TItemList photos;
    for (size_t i = 0; i < 6; ++i) {
        photos.push_back(names[(static_cast<size_t>(in.Sibling) * 5 + i * 2) % names.size()]);
    }
    p.SetItems("photogallerygrid", photos);
    const bool thumbs = in.Sibling % 2 == 0;
    const int32_t top = stage.Pad + b.HeadHeight + b.TextHeight * 2 + 12;
    // Every photo's thumbnail on one page of the grid, so the album needs no page bar.
    const int32_t roomForThumbs = stage.Height - top - stage.Pad;
    const int32_t rows = std::clamp((roomForThumbs + 6) / (50 * 3 / 4 + 6 + 10), 1, 3);
    const int32_t cols = (static_cast<int32_t>(photos.size()) + rows - 1) / rows;
    const int32_t thumbColumn = thumbs ? cols * 56 + 10 : 0;
    const int32_t roomW = stage.Width - 2 * stage.Pad - thumbColumn,
                  roomH = stage.Height - top - stage.Pad;
    const int32_t border = 3 + in.Sibling % 11;
    const double reach = BorderReach(border);
    // The photo and the reach of its border within the room below the header.
    const int32_t w = std::min(roomW, static_cast<int32_t>(roomH / (1 + reach)) * 4 / 3),
                  h = w * 3 / 4;
    const int32_t photoTop = top + static_cast<int32_t>(std::lround(h * reach));
    p.SetNumber("photowidth", w);
    p.SetNumber("photoheight", h);
    p.SetNumber("photox", stage.Pad + (roomW - w) / 2);
    p.SetNumber("photoy", photoTop);
    p.SetIndex("photoborderindex", border);
    p.SetIndex("slideshoweffect", 1 + in.Sibling % 7);
    p.SetNumber("photodelay", 3);
    p.SetIndex("photoposition", 0);  // in front of the scene
    p.SetBool("thumbcorp", true);
    p.SetBool("thumbroundrect", false);
    p.SetBool("bordernail", in.Sibling % 3 == 1);
    p.SetBool("thumbenabled", thumbs);
    if (thumbs) {
        p.SetNumber("galleryx", stage.Width - stage.Pad - thumbColumn + 10);
        p.SetNumber("galleryy", top);
        p.SetNumber("galleryrow", rows);
        p.SetNumber("gallerycol", cols);
        p.SetNumber("gallerythumbwidth", 50);
        p.SetNumber("galleryspace", 6);
    }
}

using TPreset = void (*)(TProject&, const TDesignInput&, TTypeSetter&, const TStage&,
                         const TColours&);
struct TPresetRow {
    const char* Name;
    TPreset Design;
};
constexpr TPresetRow kPresets[] = {{"intro", DesignScene},
                                   {"showcase", DesignScene},
                                   {"banner", DesignBanner},
                                   {"site", DesignSite},
                                   {"album", DesignAlbum}};

TPreset PresetOf(const TRecipe& recipe) {
    for (const TPresetRow& row : kPresets) {
        if (recipe.Preset == row.Name) {
            return row.Design;
        }
    }
    throw std::runtime_error("no preset is named \"" + recipe.Preset + "\"");
}

}  // namespace

TProject MakeDesign(const TDesignInput& input, TTypeSetter& type) {
    const TRecipe& r = input.Recipe;
    try {
        const TPreset design = PresetOf(r);
        const TEffectFacts effect = EffectFactsOf(r.Effect);
        if (r.Split && effect.Placement != EEffectPlacement::Single) {
            throw std::runtime_error("split needs an effect that stands in a box of its own");
        }
        const TStage stage = StageOf(r, effect);
        TDesignInput in = input;
        in.Effect = &effect;
        TProject project;
        SetStage(project, stage, effect, in.Sibling);
        if (r.Split) {
            const bool left = in.Sibling % 2 == 1;
            const int32_t width = PlaceEffectAtSide(project, stage, effect, left);
            DesignSplit(project, in, type, stage, ChooseColours(effect, in.Sibling), width, left);
        } else if (r.Panel) {
            // Light texts on a deep panel of the effect's palette, reading on it with room to
            // spare for the effect that shows through.
            TEffectFacts onPanel = effect;
            onPanel.Ground = PanelColour(effect.Palette.front());
            onPanel.DarkStage = false;
            design(project, in, type, stage, ChooseColours(onPanel, in.Sibling, 9.0));
            AddTextPanel(project, type, {stage.Width, stage.Height}, onPanel.Ground);
        } else {
            design(project, in, type, stage, ChooseColours(effect, in.Sibling));
        }
        AddDesignSound(project, in);
        for (const auto& [name, value] : r.Overrides) {
            ApplyOverride(project, name, value);
        }
        return project;
    } catch (const std::exception& e) {
        throw std::runtime_error("recipe " + r.Name + " (line " + std::to_string(r.Line) +
                                 "): " + e.what());
    }
}

}  // namespace brv::templates
