#pragma once
// The golden-byte tables of the character tags, one per family, shared between the family tests
// (both directions, see TagTestTable.h) and the damaged-input sweep.
#include <vector>

#include "TagTestTable.h"

namespace brv {

std::vector<TTagCase> CharBitmapCases();
std::vector<TTagCase> CharFontCases();
std::vector<TTagCase> CharTextCases();
std::vector<TTagCase> CharSoundCases();
std::vector<TTagCase> CharButtonCases();
std::vector<TTagCase> CharVideoMorphCases();

}  // namespace brv
