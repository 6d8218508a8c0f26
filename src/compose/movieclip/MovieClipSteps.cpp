// The movie-clip slots MC1 to MC3, built in that order, each by the placement routine its
// catalogue entry names. A slot whose effect movie is missing or damaged stops the build with an
// error that names the slot, the effect and the file.
#include <array>
#include <stdexcept>
#include <string>

#include "compose/CompositionSteps.h"
#include "compose/EffectKinds.h"
#include "compose/movieclip/MovieClipPlacement.h"
#include "project/Project.h"
#include "project/ProjectError.h"
#include "project/catalogue/EffectCatalogue.h"

namespace brv {

namespace {

// MC1 to MC3 sit in bands 100 depths apart, so an effect that uses several depths near its base
// cannot reach into the band of the next slot.
constexpr int32_t kSlotDepthStep = 100;

// The scale control of each slot; its effect list, position and bounds row are the slot's row of
// the effect kinds. The effect list's item index is the catalogue item.
constexpr std::array<std::string_view, kMovieClipSlotCount> kSlotScales = {
    "PageBackGroundScalewidth", "PageBackGroundScalewidth2", "PageBackGroundScalewidth3"};

const TEffectKindRow& SlotKind(int number) {
    return EffectKind(MovieClipKind(number + 1));
}

TMovieClipSlot ReadSlot(const TProject& project, int number) {
    const TEffectPositionControls& position = SlotKind(number).Position;
    return {number, project.GetNumber(kSlotScales[number]), project.GetNumber(position.X),
            project.GetNumber(position.Y)};
}

// Hands each routine only the catalogue values it uses. Follower and Banner do not get the slot,
// so its scale and position have no effect there; Spider and WaterWave get no resource name
// because their movies are fixed.
void RunPlacement(TBuildContext& context, const TMovieClipSlot& slot, const TEffectEntry& entry) {
    const TEffectPlacement& p = entry.Placement;
    switch (p.Kind) {
        case EEffectPlacement::Single:
            PlaceSingle(context, slot, entry.Resource, p.DepthBase, p.Factor);
            break;
        case EEffectPlacement::Trail:
            PlaceTrail(context, slot, entry.Resource, p.DepthBase, p.Factor);
            break;
        case EEffectPlacement::Ring:
            PlaceRing(context, slot, entry.Resource, p.Factor, p.Range, p.Width, p.Height);
            break;
        case EEffectPlacement::Follower:
            PrepareFollower(context, entry.Resource, p.Width, p.Height);
            break;
        case EEffectPlacement::Banner:
            PrepareBanner(context, entry.Resource);
            break;
        case EEffectPlacement::Spider:
            PlaceSpider(context, slot);
            break;
        case EEffectPlacement::WaterWave:
            PlaceWaterWave(context, slot);
            break;
    }
}

std::string SlotEffectName(int number, const TEffectEntry& entry) {
    return "MovieClip" + std::to_string(number + 1) + " effect \"" + std::string(entry.Caption) +
           "\"";
}

void BuildSlot(TBuildContext& context, int number) {
    const int32_t index = context.Project.GetIndex(SlotKind(number).ChosenBy);
    const TEffectEntry* entry = FindEffect(number + 1, index);
    if (!entry) {
        return;
    }
    try {
        RunPlacement(context, ReadSlot(context.Project, number), *entry);
    } catch (const std::runtime_error& e) {
        throw AssetError(SlotEffectName(number, *entry), e.what());
    }
}

}  // namespace

TEffectRow TMovieClipSlot::Row() const {
    return *SlotKind(Number).BoundsRow;
}

// Base 500 gives 500, 400 and 300 for slots 0, 1 and 2. The base must be at least 100 times the
// slot number, or the cast wraps to a high depth.
uint16_t TMovieClipSlot::SlotDepth(int32_t base) const {
    return static_cast<uint16_t>(base - kSlotDepthStep * Number);
}

void BuildMovieClips(TBuildContext& context) {
    for (int number = 0; number < kMovieClipSlotCount; ++number) {
        BuildSlot(context, number);
    }
}

}  // namespace brv
