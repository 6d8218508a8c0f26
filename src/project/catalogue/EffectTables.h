/*
 * Declares the three effect tables and gives their rows short constexpr builders for placements.
 * Each builder sets its kind and the values that kind uses, and fills the other fields with
 * neutral defaults, so a row spells out only what matters to it.
 */
#pragma once
// The catalogue's tables and the short forms their rows use. Only the catalogue includes this.
#include <array>

#include "project/catalogue/EffectCatalogue.h"

namespace brv {

// The extern is needed because a const at namespace scope is otherwise private to its source file.
// The counts in the types tie each table's size to the index arithmetic in FindEffect.
extern const std::array<TEffectEntry, kSlotOneEffectCount> kSlotOneEffects;
extern const std::array<TEffectEntry, kSlotTwoThreeEffectCount> kSlotTwoThreeEffects;
extern const std::array<TEffectEntry, kExtendedEffectCount> kExtendedEffects;

namespace effect_rows {

// Single() gives depth base 500 at full scale; Single(1500, 0.5) gives the higher base at half
// scale.
constexpr TEffectPlacement Single(int32_t depthBase = 500, double factor = 1.0) {
    return {EEffectPlacement::Single, depthBase, factor, 0, 0, 0};
}
constexpr TEffectPlacement Trail() {
    return {EEffectPlacement::Trail, 500, 1.0, 0, 0, 0};
}
// The range is an exclusive bound: 360 allows rotations of 0 to 359 degrees.
constexpr TEffectPlacement Ring(int32_t range, int32_t width, int32_t height) {
    return {EEffectPlacement::Ring, 500, 1.0, range, width, height};
}
constexpr TEffectPlacement Follower(int32_t width, int32_t height) {
    return {EEffectPlacement::Follower, 500, 1.0, 0, width, height};
}
constexpr TEffectPlacement Banner() {
    return {EEffectPlacement::Banner, 500, 1.0, 0, 0, 0};
}
constexpr TEffectPlacement Spider() {
    return {EEffectPlacement::Spider, 500, 1.0, 0, 0, 0};
}
constexpr TEffectPlacement WaterWave() {
    return {EEffectPlacement::WaterWave, 500, 1.0, 0, 0, 0};
}

}  // namespace effect_rows

}  // namespace brv
