// The memo actions of a button: on roll-over or on release the memo on show leaves by its exit
// and the button's own memo enters; the active button's caption is dimmed. Then the memo itself:
// the memo sprite in its entrance sprite, or for button 8 the slideshow holder sprite.
#include "compose/ScriptStatements.h"
#include "compose/buttons/ButtonSteps.h"
#include "compose/buttons/MemoSteps.h"
#include "flash/FlashButton.h"
#include "flash/FlashPlaceObject.h"
#include "flash/FlashSprite.h"
#include "project/Project.h"
#include "project/TextFunctions.h"
#include "project/catalogue/ButtonDialogLists.h"

namespace brv {

namespace {

// The memo on show leaves from its exit frame; a memo enters from its entrance frame.
constexpr int32_t kExitFrame = 35;
constexpr int32_t kEntranceFrame = 4;
// The caption alpha loop covers the names "button0" to "button12".
constexpr int kLastCaptionNumber = 12;
constexpr int32_t kActiveCaptionAlpha = 50;
constexpr int32_t kCaptionAlpha = 255;

TMemoTrigger TriggerOf(const TProject& project, int number) {
    // Button 8 takes the first button's trigger.
    const int tab = number == kSlideshowButton ? 1 : number;
    return project.GetIndex(WithNumber("buttonmemoon#", tab)) ==
                   static_cast<int32_t>(TMemoTrigger::Click)
               ? TMemoTrigger::Click
               : TMemoTrigger::MouseOver;
}

void SwapMemos(TFlashActionScript& script, int number) {
    AppendCallMethod(script, ThisChildNamedBy("currentbutmemo"), "gotoAndStop", {kExitFrame});
    AppendCallMethod(script, ThisChildNamedBy("currentbutmemo"), "play", {});
    AppendCallMethod(script, ThisChild(MemoName(number)), "gotoAndStop", {kEntranceFrame});
    AppendCallMethod(script, ThisChild(MemoName(number)), "play", {});
    AppendSetVariable(script, "currentbutmemo", MemoName(number));
}

void DimActiveCaption(TFlashActionScript& script, int number) {
    for (int k = 0; k <= kLastCaptionNumber; ++k) {
        AppendSetProperty(script, ThisChild(CaptionName(k)), "_alpha",
                          k == number ? kActiveCaptionAlpha : kCaptionAlpha);
    }
}

// A clicked button hides itself and shows the button clicked before it again. A style with a
// rolled-over look hid its normal look on roll-over; it is shown again, since the hidden button
// gets no roll-out, so that the button is not left without a look when it comes back.
void OnClick(TFlashActionScript& script, int number, bool restoreNormalLook) {
    AppendSetProperty(script, ThisChildNamedBy("currentbutbox"), "_visible", true);
    AppendSetProperty(script, ThisChild(ButtonName(number)), "_visible", false);
    if (restoreNormalLook) {
        AppendSetProperty(script, ThisChild(NormalLookName(number)), "_visible", true);
    }
    SwapMemos(script, number);
    AppendSetVariable(script, "currentbutbox", ButtonName(number));
    DimActiveCaption(script, number);
}

void OnMouseOver(TFlashActionScript& script, int number) {
    SwapMemos(script, number);
    DimActiveCaption(script, number);
}

}  // namespace

void BuildMemoActions(TBuildContext& context, int number, const std::string& text,
                      TFlashButton& button, bool restoreNormalLook) {
    if (TriggerOf(context.Project, number) == TMemoTrigger::Click) {
        OnClick(button.OnRelease(), number, restoreNormalLook);
    } else {
        OnMouseOver(button.OnRollOver(), number);
    }
    TFlashSprite& content = *context.State.ButtonContent;
    if (number == kSlideshowButton) {
        if (TFlashSprite* holder = SlideshowHolderOf(context)) {
            content.PlaceObject(holder, MemoDepth(number))->SetName(MemoName(number));
        }
        return;
    }
    TFlashSprite& entrance = BuildMemoSprite(context, number, text);
    content.PlaceObject(&entrance, MemoDepth(number))->SetName(MemoName(number));
}

}  // namespace brv
