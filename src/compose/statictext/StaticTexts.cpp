// The five static texts: one content sprite with every text line and its shadow band, wrapped in
// an entrance sprite that slides it in (also when every line is empty). A line is one static text
// in the chosen font; a line with characters that font lacks is a sprite of runs, each in the
// first face that has its characters, laid end to end.
#include <array>

#include "base/TextEncoding.h"
#include "compose/CompositionSteps.h"
#include "compose/TextOrder.h"
#include "compose/animtext/LetterFonts.h"
#include "compose/statictext/EntranceSlide.h"
#include "compose/statictext/StaticTextParts.h"
#include "flash/FlashFont.h"
#include "flash/FlashMovie.h"
#include "flash/FlashPlaceObject.h"
#include "flash/FlashShape.h"
#include "flash/FlashSprite.h"
#include "flash/FlashText.h"
#include "project/Project.h"
#include "project/TextFunctions.h"
#include "swf/SWFColor.h"

namespace brv {

namespace {

constexpr int kLineCount = 5;
constexpr uint16_t kTextDepthBase = 2599;   // text N at 2599 + N
constexpr uint16_t kFirstBandDepth = 1000;  // the band of text 1; texts 2 to 5 at 1000 + N
constexpr int32_t kTextMargin = 10;
// Transparent at both ends of the band.
constexpr std::array<uint8_t, 4> kBandAlphas = {0, 128, 128, 0};

uint16_t BandDepth(int n) {
    return n == 1 ? kFirstBandDepth : static_cast<uint16_t>(kFirstBandDepth + n);
}

// Lines 1 and 2 are built when they hold anything, lines 3 to 5 only when they sort after a
// single blank.
bool IsBuilt(int n, const std::string& text) {
    return n <= 2 ? !text.empty() : SortsAfterBlank(text);
}

std::string LineText(const TProject& project, int n) {
    return project.GetText(WithNumber("Description#edit", n));
}

bool AllEmpty(const TProject& project) {
    for (int n = 1; n <= kLineCount; ++n) {
        if (!LineText(project, n).empty()) {
            return false;
        }
    }
    return true;
}

// A piece of a line drawn in one font.
struct TTextRun {
    std::u16string Text;
    TFlashFont* Font = nullptr;
};

std::vector<TTextRun> SplitIntoRuns(TBuildContext& context, TLetterFonts& fonts,
                                    const std::u16string& text) {
    std::vector<TTextRun> runs;
    for (size_t at = 0; at < text.size();) {
        const size_t unit = text[at] >= 0xD800 && text[at] <= 0xDBFF ? 2 : 1;
        const std::u16string letter = text.substr(at, unit);
        TFlashFont* font = fonts.FontFor(context.Movie, letter);
        if (runs.empty() || runs.back().Font != font) {
            runs.push_back({{}, font});
        }
        runs.back().Text += letter;
        at += unit;
    }
    return runs;
}

// The line's text at depth 2599 + N: one text, or a sprite of runs when it needs more fonts.
void AddLineText(TBuildContext& context, TFlashSprite& content, TLetterFonts& fonts, int n,
                 const std::string& text, TPointI at, TTextSize size) {
    const uint32_t color =
        OpaqueColor(context.Project.GetColor(WithNumber("Description#color", n)));
    const auto depth = static_cast<uint16_t>(kTextDepthBase + n);
    const std::vector<TTextRun> runs = SplitIntoRuns(context, fonts, Utf8ToUtf16(text));
    if (runs.size() <= 1) {
        TFlashFont* font = runs.empty() ? fonts.FontFor(context.Movie, u" ") : runs[0].Font;
        const TRectI box{at.X, at.Y, at.X + size.Width + kTextMargin,
                         at.Y + size.Height + kTextMargin};
        content.PlaceObject(context.Movie.AddText(text, color, box, font), depth);
        return;
    }
    TFlashSprite* line = context.Movie.AddSprite();
    int32_t x = at.X;
    uint16_t runDepth = 1;
    for (const TTextRun& run : runs) {
        const int32_t width = fonts.Measure(run.Text).Width;
        const TRectI box{x, at.Y, x + width + kTextMargin, at.Y + size.Height + kTextMargin};
        line->PlaceObject(context.Movie.AddText(Utf16ToUtf8(run.Text), color, box, run.Font),
                          runDepth++);
        x += width;
    }
    line->ShowFrame(1);
    content.PlaceObject(line, depth);
}

void AddShadowBand(TBuildContext& context, TFlashSprite& content, int n, TTextSize size,
                   TPointI at) {
    const uint32_t color = context.Project.GetColor("DescriptionShadowColor");
    TFlashShape* band = context.Movie.AddRectangle(0, 0, size.Width + size.Width / 2, size.Height);
    FillWithShadowGradient(*band, color, kBandAlphas);
    content.PlaceObject(band, BandDepth(n))->SetPosition(at.X - size.Width / 4, at.Y);
}

void BuildLine(TBuildContext& context, TFlashSprite& content, TLetterFonts& fonts, int n) {
    const TProject& project = context.Project;
    const std::string text = LineText(project, n);
    const TTextSize size = fonts.Measure(Utf8ToUtf16(text));
    context.State.Bounds[StaticTextRow(n)] = {size.Width, size.Height};
    const TPointI at{project.GetNumber(WithNumber("Description#PosX", n)),
                     project.GetNumber(WithNumber("Description#PosY", n))};
    AddLineText(context, content, fonts, n, text, at, size);
    if (project.GetBool(WithNumber("Description#shadow", n))) {
        AddShadowBand(context, content, n, size, at);
    }
}

}  // namespace

void BuildStaticTexts(TBuildContext& context) {
    TFlashSprite* content = context.Movie.AddSprite();
    TFlashSprite* entrance = context.Movie.AddSprite();
    if (!AllEmpty(context.Project)) {
        TLetterFonts fonts(context.Fonts, context.Project.GetFont("Description1Font"));
        for (int n = 1; n <= kLineCount; ++n) {
            if (IsBuilt(n, LineText(context.Project, n))) {
                BuildLine(context, *content, fonts, n);
            }
        }
    }
    BuildEntranceSlide(context, *entrance, *content, context.State.Depths.StaticTextGroupEntrance,
                       TEntranceKind::StaticTexts);
}

}  // namespace brv
