// One navigation button: its look from the button style (and the rolled-over look), its caption,
// its place in the row or column of buttons, and its action (a web link, a site page or a memo).
#include "base/TextEncoding.h"
#include "compose/CompositionSteps.h"
#include "compose/MovieImport.h"
#include "compose/ScriptStatements.h"
#include "compose/buttons/ButtonLayout.h"
#include "compose/buttons/ButtonSteps.h"
#include "compose/buttons/LinkAddress.h"
#include "compose/statictext/TextFonts.h"
#include "flash/FlashActionScript.h"
#include "flash/FlashButton.h"
#include "flash/FlashMovie.h"
#include "flash/FlashPlaceObject.h"
#include "flash/FlashShape.h"
#include "flash/FlashSprite.h"
#include "flash/FlashText.h"
#include "media/font/FontEngine.h"
#include "project/EffectMovie.h"
#include "project/Project.h"
#include "project/TextFunctions.h"
#include "project/catalogue/ButtonDialogLists.h"
#include "swf/SWFColor.h"
#include "swf/chars/buttons/SWFButtonRecord.h"
#include "swf/chars/buttons/SWFDefineButtonSound.h"

namespace brv {

namespace {

constexpr uint16_t kLookDepth = 1;
constexpr uint16_t kHitAreaDepth = 2;
constexpr uint16_t kRecordDepth = 1;
constexpr uint8_t kOpaque = 255;
constexpr uint32_t kTransparent = 0;

// The site pages that the page action of buttons 1 to 7 opens, in the same window.
constexpr std::string_view kSitePages[] = {"index.html", "page2.html", "page3.html", "page4.html",
                                           "page5.html", "page6.html", "page7.html"};
constexpr std::string_view kSitePageTarget = "_self";

std::string Control(std::string_view pattern, int number) {
    return WithNumber(pattern, number);
}

// Step 1: button 1's style sets the caption position that every button uses.
TCaptionPosition CaptionPositionOf(TProject& project, int number, const TButtonStyle& style) {
    if (number == 1) {
        project.SetIndex("buttontextposition", static_cast<int32_t>(style.Position));
    }
    const int32_t position = project.GetIndex("buttontextposition");
    if (position < 0 || position > static_cast<int32_t>(TCaptionPosition::Top)) {
        return TCaptionPosition::Center;
    }
    return static_cast<TCaptionPosition>(position);
}

// The caption's width and height as a canvas measures it in the caption font.
TTextExtent MeasureCaption(TFontEngine& engine, const TFontValue& font, const std::string& text) {
    return engine.Face(font.Name, font.Bold, font.Italic)
        .TextExtent(Utf8ToUtf16(text), FontDescriptionOf(font).Height);
}

// Step 4: the caption in its own sprite; returns the box grown by the caption.
TButtonBox AddCaption(TBuildContext& context, int number, const TButtonBox& box,
                      TCaptionPosition position) {
    const TProject& project = context.Project;
    const std::string caption = project.GetText(Control("buttontext#", number));
    const TFontValue& font = project.GetFont("buttonfont");
    const TCaptionBox layout =
        LayOutCaption(box, MeasureCaption(context.Fonts, font, caption), position);
    TFlashFont* flashFont = context.Movie.AddFont(context.Fonts, FontDescriptionOf(font), false);
    flashFont->SetLayout(true);
    const uint32_t color =
        ColorToSWFRGBA(static_cast<uint32_t>(project.GetColor("buttonfontcolor")), kOpaque);
    TFlashText* text = context.Movie.AddText(caption, color, layout.Text, flashFont);
    const TRectI& r = layout.Text;
    context.State.ButtonCaptions.push_back(
        {number, {r.Left, r.Top, r.Right - kCaptionMargin, r.Bottom - kCaptionMargin}});
    TFlashSprite* sprite = context.Movie.AddSprite();
    sprite->PlaceObject(text, CaptionDepth(number));
    context.State.ButtonContent->PlaceObject(sprite, CaptionDepth(number))
        ->SetName(CaptionName(number));
    return layout.Box;
}

// A style's look (a program resource) in a sprite of its own, at the button's corner and zoom.
TFlashSprite& ImportLook(TBuildContext& context, const std::string& resource,
                         const TButtonBox& box) {
    const std::vector<uint8_t> bytes = LoadProgramResource(context.Folder, resource);
    TFlashSprite& look = ImportSpriteBytes(context.Movie, bytes);
    TFlashSprite* holder = context.Movie.AddSprite();
    const float zoom = static_cast<float>(context.Project.GetNumber("buttonzoom1")) / 100.0f;
    TFlashPlaceObject* place = holder->PlaceObject(&look, kLookDepth);
    place->SetPosition(box.X, box.Y);
    place->SetScale(zoom, zoom);
    return *holder;
}

// Step 6: the button, with the transparent box as its hit area and the mouse-over sound.
TFlashButton& MakeButton(TBuildContext& context, const TFlashShape& hitArea) {
    TFlashButton* button = context.Movie.AddButton();
    button->AddShapeRecord(hitArea, ButtonState::HitTest, kRecordDepth);
    if (context.State.ButtonMouseOverSoundID > 0) {
        button->RollOverSound().SoundID =
            static_cast<uint16_t>(context.State.ButtonMouseOverSoundID);
    }
    return *button;
}

// Step 7: the rolled-over look, shown by the button while the normal look hides.
void AddOverLook(TBuildContext& context, TFlashButton& button, const TButtonStyle& style,
                 const TButtonBox& box, int number) {
    TFlashSprite& over = ImportLook(context, style.OverName(), box);
    button.AddSpriteRecord(over, ButtonState::Over | ButtonState::Down, kRecordDepth);
    AppendSetProperty(button.OnRollOver(), ThisChild(NormalLookName(number)), "_visible", false);
    AppendSetProperty(button.OnRollOut(), ThisChild(NormalLookName(number)), "_visible", true);
}

void AddLinkAction(TBuildContext& context, int number, TFlashButton& button) {
    const TProject& project = context.Project;
    const std::string& address = project.GetText(Control("buttonurl#", number));
    if (address.find_first_not_of(' ') == std::string::npos) {
        return;
    }
    if (!IsAllowedLink(address)) {
        context.Reporter.Report(RefusedLinkMessage(number, address));
        return;
    }
    std::string url = address;
    std::erase(url, '\0');
    button.OnRelease().GetUrl(
        url, std::string(LinkTarget(project.GetIndex(Control("buttontarget#", number)))));
}

// Step 9: the action that the radio buttons of the button's tab choose; button 8 shows the
// slideshow.
void AddAction(TBuildContext& context, int number, TFlashButton& button, bool hasOver) {
    const TProject& project = context.Project;
    if (number == kSlideshowButton) {
        BuildMemoActions(context, number, {}, button, hasOver);
    } else if (project.GetBool(Control("buttonlinkcheckbox#", number))) {
        AddLinkAction(context, number, button);
    } else if (project.GetBool(Control("buttoncreatewebpagecheckbox#", number))) {
        button.OnRelease().GetUrl(std::string(kSitePages[number - 1]),
                                  std::string(kSitePageTarget));
    } else if (project.GetBool(Control("buttonmemocheckbox#", number))) {
        const std::string& memo = project.GetMemo(Control("buttonmemo#", number));
        if (!memo.empty()) {
            BuildMemoActions(context, number, memo, button, hasOver);
        }
    }
}

}  // namespace

void BuildNavigationButton(TBuildContext& context, int number) {
    TFlashSprite& content = *context.State.ButtonContent;
    // 1. The style, and the caption position that button 1's style sets.
    const int32_t index = context.Project.GetIndex(Control("buttonindex#", number));
    const TButtonStyle* style = FindButtonStyle(index);
    if (style == nullptr) {
        context.Reporter.Report("Button " + std::to_string(number) + ": there is no button style " +
                                std::to_string(index) + "; the button is left out");
        return;
    }
    const TCaptionPosition position = CaptionPositionOf(context.Project, number, *style);
    // 2, 3. The box in the row or column.
    TButtonBox box = PlaceNextButton(context.State, context.Project, *style);
    // 4. The caption, which may grow the box.
    box = AddCaption(context, number, box, position);
    // 5. The normal look and the transparent box over look and caption.
    TFlashSprite& look = ImportLook(context, style->Name, box);
    TFlashShape* hitArea =
        context.Movie.AddRectangle(box.X, box.Y, box.X + box.Width, box.Y + box.Height);
    hitArea->SetSolidFill(kTransparent);
    look.PlaceObject(hitArea, kHitAreaDepth);
    // 6, 7. The button, and the rolled-over look of a style that has one.
    TFlashButton& button = MakeButton(context, *hitArea);
    if (style->HasOver) {
        AddOverLook(context, button, *style, box, number);
    }
    // 8. The normal look in the content sprite.
    content.PlaceObject(&look, NormalLookDepth(number))->SetName(NormalLookName(number));
    // 9, 10. The action, and the button in the content sprite.
    AddAction(context, number, button, style->HasOver);
    content.PlaceObject(&button, ButtonDepth(number))->SetName(ButtonName(number));
    // 11. The first memo is the one on show.
    AppendSetVariable(content.FrameActions(), "currentbutmemo", MemoName(1));
}

}  // namespace brv
