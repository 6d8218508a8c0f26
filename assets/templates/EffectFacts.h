#pragma once
// What a design needs to know of its slot-1 effect: its list index, how the build places it, the
// size it was designed for and the ground it shows (light effects are drawn on the dark ground
// their thumbnails show; the others bring their own scene).
#include <cstdint>
#include <string>
#include <vector>

#include "project/catalogue/EffectCatalogue.h"

namespace brv::templates {

struct TEffectFacts {
    int32_t Index = 0;
    EEffectPlacement Placement = EEffectPlacement::Single;
    int32_t Width = 0, Height = 0;
    bool DarkStage = false;         // a light effect on a transparent stage
    uint32_t Ground = 0;            // 0xRRGGBB: the ground behind it (its thumbnails' ground)
    std::vector<uint32_t> Palette;  // 0xRRGGBB, darkest first
    // A banner the build places over the texts, transparent but for its motif at the right end:
    // the stage's ground is the design's, a gradient from GroundStart on the left (behind the
    // texts) to Ground on the right (behind the motif).
    bool OverlayBanner = false;
    uint32_t GroundStart = 0;
};

// Throws naming the caption when slot 1 has no such effect or the set has no such movie.
TEffectFacts EffectFactsOf(const std::string& caption);

}  // namespace brv::templates
