/*
 * Answers from the project's settings whether an effect is in the movie. ConditionHolds turns the
 * conditions of the effect table into calls of the single tests, and IsChosen covers the kinds
 * that an item list switches on. Nothing is cached, so an answer follows the settings as they
 * stand at the call.
 */
#include "compose/EffectPresence.h"

#include "compose/TextOrder.h"
#include "project/Project.h"
#include "project/TextFunctions.h"

namespace brv {

namespace {

constexpr int kNavigationButtonCount = 8;

}  // namespace

bool HasBackgroundSound(const TProject& project) {
    const std::string& sound = project.GetText("bgsound");
    return SortsAfterBlank(sound) && sound != "None";
}

bool HasSoundControl(const TProject& project) {
    return project.GetIndex("bgsoundcontrol") > 0;
}

bool HasAnimatedText(const TProject& project) {
    return !project.GetMemo("InputText").empty();
}

bool HasPhotos(const TProject& project) {
    return !project.GetItems("photogallerygrid").empty();
}

bool HasButton(const TProject& project, int number) {
    return project.GetIndex(WithNumber("buttonindex#", number)) > 0;
}

bool HasButtons(const TProject& project) {
    for (int n = 1; n <= kNavigationButtonCount; ++n) {
        if (HasButton(project, n)) {
            return true;
        }
    }
    return false;
}

bool HasStaticText(const TProject& project, int number) {
    return SortsAfterBlank(project.GetText(WithNumber("Description#edit", number)));
}

bool IsChosen(const TProject& project, const TEffectKindRow& kind) {
    // The test for an empty ChosenBy comes first, so that a kind without a choosing list counts as
    // not chosen and no control with an empty name is looked up.
    return !kind.ChosenBy.empty() && project.GetIndex(kind.ChosenBy) > 0;
}

bool ConditionHolds(TSelectCondition condition, const TProject& project) {
    switch (condition) {
        case TSelectCondition::Always:
            return true;
        case TSelectCondition::Never:
            return false;
        case TSelectCondition::SoundControlAndFile:
            return HasSoundControl(project) && HasBackgroundSound(project);
        case TSelectCondition::SoundControl:
            return HasSoundControl(project);
        case TSelectCondition::AnimatedTextNotEmpty:
            return HasAnimatedText(project);
        case TSelectCondition::StaticText1NotBlank:
            return HasStaticText(project, 1);
    }
    // Reached only by a value that is not an enumerator, which counts as not holding.
    return false;
}

}  // namespace brv
