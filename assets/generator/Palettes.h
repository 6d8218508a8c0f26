#pragma once
// The colour schemes of the families: each family has a few palettes of 3 to 5 colours; numbered
// siblings take them in turn and turn their hue a little further each round.
#include <cstdint>

#include "AssetTable.h"
#include "Look.h"

namespace brv::gen {

TPalette FamilyPalette(TFamily family, int sibling, uint64_t seed);

}  // namespace brv::gen
