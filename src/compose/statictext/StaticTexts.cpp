// The five static texts: one content sprite with every text line and its shadow band, wrapped in
// an entrance sprite that slides it in (also when every line is empty).
#include <array>

#include "compose/CompositionSteps.h"
#include "compose/TextOrder.h"
#include "compose/statictext/EntranceSlide.h"
#include "compose/statictext/StaticTextParts.h"
#include "compose/statictext/TextFonts.h"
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

TFlashFont* AddStaticTextFont(TBuildContext& context) {
    TFlashFont* font = context.Movie.AddFont(
        context.Fonts, FontDescriptionOf(context.Project.GetFont("Description1Font")), false);
    font->SetLayout(true);
    return font;
}

void AddShadowBand(TBuildContext& context, TFlashSprite& content, int n, TTextExtent size,
                   TPointI at) {
    const uint32_t color = context.Project.GetColor("DescriptionShadowColor");
    TFlashShape* band = context.Movie.AddRectangle(0, 0, size.Width + size.Width / 2, size.Height);
    FillWithShadowGradient(*band, color, kBandAlphas);
    content.PlaceObject(band, BandDepth(n))->SetPosition(at.X - size.Width / 4, at.Y);
}

void BuildLine(TBuildContext& context, TFlashSprite& content, TFlashFont& font, int n) {
    const TProject& project = context.Project;
    const std::string text = LineText(project, n);
    const TTextExtent size =
        MeasureStaticText(context.Fonts, project.GetFont("Description1Font"), text);
    context.State.Bounds[StaticTextRow(n)] = {size.Width, size.Height};
    const TPointI at{project.GetNumber(WithNumber("Description#PosX", n)),
                     project.GetNumber(WithNumber("Description#PosY", n))};
    const TRectI box{at.X, at.Y, at.X + size.Width + kTextMargin, at.Y + size.Height + kTextMargin};
    TFlashText* flashText = context.Movie.AddText(
        text, OpaqueColor(project.GetColor(WithNumber("Description#color", n))), box, &font);
    content.PlaceObject(flashText, static_cast<uint16_t>(kTextDepthBase + n));
    if (project.GetBool(WithNumber("Description#shadow", n))) {
        AddShadowBand(context, content, n, size, at);
    }
}

}  // namespace

void BuildStaticTexts(TBuildContext& context) {
    TFlashSprite* content = context.Movie.AddSprite();
    TFlashSprite* entrance = context.Movie.AddSprite();
    if (!AllEmpty(context.Project)) {
        TFlashFont* font = AddStaticTextFont(context);
        for (int n = 1; n <= kLineCount; ++n) {
            if (IsBuilt(n, LineText(context.Project, n))) {
                BuildLine(context, *content, *font, n);
            }
        }
    }
    BuildEntranceSlide(context, *entrance, *content, context.State.Depths.StaticTextGroupEntrance,
                       TEntranceKind::StaticTexts);
}

}  // namespace brv
