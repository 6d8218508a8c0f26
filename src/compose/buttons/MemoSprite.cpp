// The memo sprite of a button: the picture, the shaded box with an HTML text field or a designed
// panel movie that shows the memo's titled texts, and the entrance sprite that slides the memo in
// from below and out to the top.
#include <algorithm>
#include <cmath>

#include "base/Rounding.h"
#include "compose/MovieImport.h"
#include "compose/ScriptStatements.h"
#include "compose/buttons/MemoSteps.h"
#include "compose/statictext/TextFonts.h"
#include "flash/FlashActionScript.h"
#include "flash/FlashMovie.h"
#include "flash/FlashPlaceObject.h"
#include "flash/FlashShape.h"
#include "flash/FlashSprite.h"
#include "flash/FlashText.h"
#include "project/ButtonMemoText.h"
#include "project/EffectMovie.h"
#include "project/Project.h"
#include "project/TextFunctions.h"
#include "project/catalogue/MemoPanels.h"
#include "swf/Numeric.h"
#include "swf/SWFColor.h"
#include "swf/reader/SWFFrameRect.h"

namespace brv {

namespace {

// Depths inside the memo sprite.
constexpr uint16_t kPanelDepth = 996;
constexpr uint16_t kShadowBoxDepth = 1000;
constexpr uint16_t kTextDepth = 2000;
constexpr uint16_t kMemoDepth = 1;  // the memo sprite in its entrance sprite

// The shaded box: corner radius, its margin around the text, and its gradient's alphas.
constexpr int32_t kBoxRadius = 5;
constexpr int32_t kBoxMargin = 5;
constexpr uint8_t kBoxAlphas[] = {64, 128, 128, 64};
// A panel movie's memo box lies this far inside its frame on every side.
constexpr int32_t kPanelInset = 5;
// The panel movie reads the texts that the first four frames set.
constexpr int kTextFrames = 4;
constexpr int kMemoClosingFrames = 5;
// The system's button-shadow colour for a colour box that holds a system colour.
constexpr uint32_t kButtonShadowRGB = 0xA0A0A0;

// The entrance sprite's plan: frames 1 to 8 empty (resting in frame 2), the entrance in 21
// frames from frame 9, a rest of 3 frames from frame 30, the exit in 21 frames from frame 33,
// then one empty frame and 3 frames of rest.
constexpr int kSlideSteps = 20;
constexpr int32_t kAlphaStep = 12;
constexpr float kSquashSteps = 22.0f;
constexpr int kWaitFramesAfterRest = 6;
constexpr int kRestFrames = 3;

uint32_t OpaqueWord(int32_t color, uint8_t alpha) {
    const uint32_t rgb = color < 0 ? kButtonShadowRGB : static_cast<uint32_t>(color);
    return ColorToSWFRGBA(rgb, alpha);
}

TMemoPairs MemoTexts(const TProject& project, const std::string& text) {
    TMemoPairs pairs = MemoPairsForBuild(text);
    return project.GetBool("buttonmemohtml") ? pairs : MemoPairsAsHtml(std::move(pairs));
}

int32_t PanelIndexOf(const TProject& project, int number) {
    return project.GetIndex(number == 1 ? std::string("buttonmemoeffect")
                                        : WithNumber("buttonmemoeffect#", number));
}

// Step 5, item 0: the shaded box and an HTML text field with the first title and text.
void AddShadowBox(TBuildContext& context, TFlashSprite& memo, const TMemoPairs& texts,
                  int32_t width, int32_t height) {
    const TProject& project = context.Project;
    const int32_t x = project.GetNumber("buttonmemoposx");
    const int32_t y = project.GetNumber("buttonmemoposy");
    TFlashShape* box =
        context.Movie.AddRoundRect(0, 0, width + kBoxMargin, height + kBoxMargin, kBoxRadius);
    const int32_t panelColor = project.GetColor("buttonmemopanelcolor");
    std::vector<uint32_t> colors;
    for (uint8_t alpha : kBoxAlphas) {
        colors.push_back(OpaqueWord(panelColor, alpha));
    }
    box->SetLinearGradient(colors, 0);
    memo.PlaceObject(box, kShadowBoxDepth)->SetPosition(x, y);

    const TFontValue& font = project.GetFont("buttonmemofont");
    TFlashFont* device = context.Movie.AddFont(context.Fonts, FontDescriptionOf(font), true);
    TFlashText* field = context.Movie.AddDynamicText(
        "", texts.Topics[0] + "\r\n" + texts.Memos[0], {0, 0, width, height}, device,
        OpaqueWord(project.GetColor("buttonmemofontcolor"), 255));
    field->SetHTML(true);
    field->ReadOnly = true;
    field->Multiline = true;
    field->WordWrap = true;
    TFlashPlaceObject* place = memo.PlaceObject(field, kTextDepth);
    place->SetPosition(x, y);
    place->SetName("txtoutputstring");
}

// The scale that fits the panel's memo box to the memo box W x H: the larger of the two ratios.
float PanelScale(const TSWFFrameRect& frame, int32_t width, int32_t height) {
    const int32_t frameWidth = std::max(1, frame.Right - frame.Left - 2 * kPanelInset);
    const int32_t frameHeight = std::max(1, frame.Bottom - frame.Top - 2 * kPanelInset);
    const float byHeight = static_cast<float>(height) / static_cast<float>(frameHeight);
    const float byWidth = static_cast<float>(width) / static_cast<float>(frameWidth);
    return byHeight >= byWidth ? byHeight : byWidth;
}

// Step 5, items 1 and up: frames 1 to 4 set the texts that the panel movie shows, then the panel.
void AddPanel(TBuildContext& context, TFlashSprite& memo, const TMemoPairs& texts, int32_t panel,
              int32_t width, int32_t height) {
    const TProject& project = context.Project;
    const std::vector<uint8_t> bytes =
        LoadProgramResource(context.Folder, MemoPanelResource(panel));
    TSWFFrameRect frame = ReadSWFFrameRect(bytes);
    if (const std::optional<TPointI> origin = MemoPanelOrigin(panel)) {
        frame.Left = origin->X;
        frame.Top = origin->Y;
    }
    TFlashSprite& movie = ImportSpriteBytes(context.Movie, bytes);
    for (int k = 1; k <= kTextFrames; ++k) {
        TFlashActionScript& actions = memo.FrameActions();
        const TClipPath self = {{"this"}};
        AppendSetMemberText(actions, self, "topic" + std::to_string(k), texts.Topics[k - 1]);
        AppendSetMemberText(actions, self, "memo" + std::to_string(k), texts.Memos[k - 1]);
        memo.ShowFrame(1);
    }
    const float scale = PanelScale(frame, width, height);
    TFlashPlaceObject* place = memo.PlaceObject(&movie, kPanelDepth);
    place->SetScale(scale, scale);
    place->SetPosition(
        project.GetNumber("buttonmemoposx") -
            static_cast<int32_t>(RoundHalfEven(frame.Left * static_cast<double>(scale))) -
            kPanelInset,
        project.GetNumber("buttonmemoposy") -
            static_cast<int32_t>(RoundHalfEven(frame.Top * static_cast<double>(scale))) -
            kPanelInset);
    memo.FrameActions().Stop();
}

void PlaceMemoStep(TFlashSprite& entrance, TFlashSprite& memo, bool first, int32_t y, int step) {
    TFlashPlaceObject* place = entrance.PlaceObject(first ? &memo : nullptr, kMemoDepth);
    if (!first) {
        place->SetMove(true);
    }
    place->SetPosition(0, y);
    place->SetColorTransform(false, 0, 0, 0, 0, true, 255, 255, 255, 255 - kAlphaStep * step, true);
    place->SetScale(1.0f, 1.0f - static_cast<float>(step) / kSquashSteps);
    entrance.ShowFrame(1);
}

// Step 7: the entrance sprite.
TFlashSprite& BuildEntrance(TBuildContext& context, TFlashSprite& memo) {
    const int32_t movieHeight = context.Project.GetNumber("SWFHeight");
    TFlashSprite& entrance = *context.Movie.AddSprite();
    entrance.ShowFrame(1);
    entrance.FrameActions().Stop();
    entrance.ShowFrame(1);
    entrance.ShowFrame(kWaitFramesAfterRest);
    entrance.RemoveObject(kMemoDepth);
    for (int n = kSlideSteps; n >= 0; --n) {
        PlaceMemoStep(entrance, memo, n == kSlideSteps, n * (movieHeight / kSlideSteps), n);
    }
    entrance.FrameActions().Stop();
    entrance.ShowFrame(kRestFrames);
    for (int i = 0; i <= kSlideSteps; ++i) {
        PlaceMemoStep(entrance, memo, false, -(movieHeight / (2 * kSlideSteps)) * i, i);
    }
    entrance.RemoveObject(kMemoDepth);
    entrance.ShowFrame(1);
    entrance.FrameActions().Stop();
    entrance.ShowFrame(kRestFrames);
    return entrance;
}

}  // namespace

TFlashSprite& BuildMemoSprite(TBuildContext& context, int number, const std::string& text) {
    const TProject& project = context.Project;
    // 1, 2. The memo sprite and its picture.
    TFlashSprite& memo = *context.Movie.AddSprite();
    AddMemoPicture(context, number, memo);
    // 3. The memo box.
    const int32_t width = project.GetNumber("buttonmemopanelwidth");
    const int32_t height = project.GetNumber("buttonmemopanelheight");
    TEffectBox& bounds = context.State.Bounds[TEffectRow::ButtonMemo];
    bounds.Width = std::max(bounds.Width, width);
    bounds.Height = std::max(bounds.Height, height);
    // 4, 5. The texts on the shaded box or on the panel.
    const TMemoPairs texts = MemoTexts(project, text);
    const int32_t panel = PanelIndexOf(project, number);
    if (panel < 1) {
        AddShadowBox(context, memo, texts, width, height);
    } else {
        AddPanel(context, memo, texts, panel, width, height);
    }
    // 6. The memo stops after its frames.
    memo.ShowFrame(kMemoClosingFrames);
    memo.FrameActions().Stop();
    memo.ShowFrame(1);
    // 7. The entrance sprite.
    return BuildEntrance(context, memo);
}

}  // namespace brv
