#pragma once
// The calm panel behind a design's texts, for effects too busy to read a text on: the shadow
// panels of blank static memos, stacked, in a deep colour of the effect's palette. A memo's panel
// is strong over its first third and fades out over the rest, so the texts stand in its first
// two fifths and the fade runs out to the right.
#include <cstdint>

#include "TypeSet.h"
#include "project/Project.h"

namespace brv::templates {

struct TPanelStage {
    int32_t Width, Height;
};

// The panel's colour for an effect whose darkest palette colour is `deepest` (0xRRGGBB).
uint32_t PanelColour(uint32_t deepest);

// Sets the blank memos and their panels behind every text `project` places (the animated text,
// the static texts and memo 1), measured in their fonts.
void AddTextPanel(TProject& project, TTypeSetter& type, const TPanelStage& stage, uint32_t colour);

}  // namespace brv::templates
