// The movie-clip slots MC1 to MC3, built in that order, each by the placement routine its
// catalogue entry names. A slot whose effect movie is missing or damaged stops the build with an
// error that names the slot, the effect and the file.
#include <array>
#include <stdexcept>
#include <string>

#include "compose/CompositionSteps.h"
#include "compose/movieclip/MovieClipPlacement.h"
#include "project/Project.h"
#include "project/ProjectError.h"
#include "project/catalogue/EffectCatalogue.h"

namespace brv {

namespace {

// MC1 to MC3 sit in bands 100 depths apart, so an effect that uses several depths near its base
// cannot reach into the band of the next slot.
constexpr int32_t kSlotDepthStep = 100;

// The controls of each slot; the effect list's item index is the catalogue item.
struct TSlotControls {
    std::string_view Effect;
    std::string_view Scale;
    std::string_view X;
    std::string_view Y;
    TEffectRow Row;
};
// Indexed by the slot number counted from 0, so a row's place in the table decides which project
// values and which bounds row a slot gets.
constexpr std::array<TSlotControls, kMovieClipSlotCount> kSlotControls = {{
    {"PageEffectID", "PageBackGroundScalewidth", "PageBackGroundPosX", "PageBackGroundPosY",
     TEffectRow::MovieClip1},
    {"PageEffectID2", "PageBackGroundScalewidth2", "PageBackGroundPosX2", "PageBackGroundPosY2",
     TEffectRow::MovieClip2},
    {"PageEffectID3", "PageBackGroundScalewidth3", "PageBackGroundPosX3", "PageBackGroundPosY3",
     TEffectRow::MovieClip3},
}};

// The number is used as an index unchecked and must lie between 0 and kMovieClipSlotCount - 1.
TMovieClipSlot ReadSlot(const TProject& project, int number) {
    const TSlotControls& controls = kSlotControls[number];
    return {number, project.GetNumber(controls.Scale), project.GetNumber(controls.X),
            project.GetNumber(controls.Y)};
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
    const int32_t index = context.Project.GetIndex(kSlotControls[number].Effect);
    // The catalogue counts slots from 1, the loop from 0.
    const TEffectEntry* entry = FindEffect(number + 1, index);
    // An index without a catalogue entry leaves the slot empty and is not an error.
    if (!entry) {
        return;
    }
    try {
        RunPlacement(context, ReadSlot(context.Project, number), *entry);
    } catch (const std::runtime_error& e) {
        // Only runtime errors are renamed here; other exceptions pass through unchanged.
        throw AssetError(SlotEffectName(number, *entry), e.what());
    }
}

}  // namespace

TEffectRow TMovieClipSlot::Row() const {
    return kSlotControls[Number].Row;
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
