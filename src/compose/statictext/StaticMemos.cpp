// The five static memos: read-only HTML edit-text fields in a device font, each with an optional
// shadow panel, in one content sprite that unfolds while it slides in. Not built at all when every
// memo is empty.
#include <array>
#include <bitset>

#include "compose/CompositionSteps.h"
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

namespace brv {

namespace {

constexpr int kMemoCount = 5;
constexpr uint16_t kMemoDepthStep = 100;  // memo N at 2000 + 100 N
constexpr uint16_t kMemoDepthBase = 2000;
constexpr uint16_t kPanelDepthBase = 1000;  // its panel at 1000 + N
constexpr int32_t kPanelRadius = 2;
// Fading out towards the right.
constexpr std::array<uint8_t, 4> kPanelAlphas = {128, 128, 64, 0};
constexpr int kFirstFontCode = 32;

const std::string& MemoText(const TProject& project, int n) {
    return project.GetMemo(WithNumber("staticmemoedit#", n));
}

// A memo that holds just blanks counts as filled, here and in the loop of BuildStaticMemos.
bool AllEmpty(const TProject& project) {
    for (int n = 1; n <= kMemoCount; ++n) {
        if (!MemoText(project, n).empty()) {
            return false;
        }
    }
    return true;
}

// A device font: the player draws the characters with a font of its own.
TFlashFont* AddMemoFont(TBuildContext& context) {
    TFlashFont* font = context.Movie.AddFont(
        context.Fonts, FontDescriptionOf(context.Project.GetFont("staticmemofont")), true);
    std::bitset<256> codes;
    // Codes 32 to 255 go into the font whatever the memos hold; the control codes below the blank
    // are left out.
    for (int code = kFirstFontCode; code < 256; ++code) {
        codes.set(static_cast<size_t>(code));
    }
    font->AddCharSet(codes);
    return font;
}

void AddShadowPanel(TBuildContext& context, TFlashSprite& content, int n, TPointI at,
                    TEffectBox box) {
    TFlashShape* panel = context.Movie.AddRoundRect(0, 0, box.Width, box.Height, kPanelRadius);
    FillWithShadowGradient(*panel, context.Project.GetColor("staticmemoshadowcolor"), kPanelAlphas);
    // The panels take depths 1001 to 1005 and the fields 2100 to 2500, so a panel is drawn behind
    // the memo texts although it is added after its own field.
    content.PlaceObject(panel, static_cast<uint16_t>(kPanelDepthBase + n))->SetPosition(at.X, at.Y);
}

// Depth and bounds row follow from n and not from how many memos were built: memo 3 gets depth
// 2300 even when memos 1 and 2 are empty.
void BuildMemo(TBuildContext& context, TFlashSprite& content, TFlashFont& font, int n) {
    const TProject& project = context.Project;
    const TEffectBox box{project.GetNumber(WithNumber("staticmemowidth#", n)),
                         project.GetNumber(WithNumber("staticmemoheight#", n))};
    // The bounds are the size set in the project, not a measure of the text, which wraps inside
    // that box.
    context.State.Bounds[StaticMemoRow(n)] = box;
    const std::string html =
        StaticMemoHtml(MemoText(project, n), project.GetBool("StaticMemohtml"));
    // Field and panel are both made at the origin and then moved to the same point, which keeps
    // them aligned.
    TFlashText* field = context.Movie.AddDynamicText(
        "", html, {0, 0, box.Width, box.Height}, &font,
        OpaqueColor(project.GetColor(WithNumber("staticmemofontcolor#", n))));
    field->SetHTML(true);
    field->ReadOnly = true;
    field->Multiline = true;
    field->WordWrap = true;
    const TPointI at{project.GetNumber(WithNumber("staticmemoposx#", n)),
                     project.GetNumber(WithNumber("staticmemoposy#", n))};
    content.PlaceObject(field, static_cast<uint16_t>(kMemoDepthBase + kMemoDepthStep * n))
        ->SetPosition(at.X, at.Y);
    if (project.GetBool(WithNumber("staticmemoshadow#", n))) {
        AddShadowPanel(context, content, n, at, box);
    }
}

}  // namespace

std::string StaticMemoHtml(const std::string& text, bool asHtml) {
    if (asHtml) {
        return text;
    }
    // The line breaks are replaced last, since the angle brackets of their tag would otherwise be
    // escaped as well and show up as text. A typed "a<b" comes out as "a&lt;b".
    std::string escaped = ReplaceAll(text, "<", "&lt;");
    escaped = ReplaceAll(escaped, ">", "&gt;");
    return ReplaceAll(escaped, "\r\n", "<br>");
}

void BuildStaticMemos(TBuildContext& context) {
    // Leaving here also leaves the entrance counter alone, so memos that are not built take no
    // waiting turn from a group that enters later.
    if (AllEmpty(context.Project)) {
        return;
    }
    TFlashSprite* content = context.Movie.AddSprite();
    TFlashSprite* entrance = context.Movie.AddSprite();
    TFlashFont* font = AddMemoFont(context);
    for (int n = 1; n <= kMemoCount; ++n) {
        if (!MemoText(context.Project, n).empty()) {
            BuildMemo(context, *content, *font, n);
        }
    }
    BuildEntranceSlide(context, *entrance, *content, context.State.Depths.MemoGroupEntrance,
                       TEntranceKind::Memos);
}

}  // namespace brv
