#pragma once
// The memo font as the builder library takes it.
#include "flash/FlashTypes.h"
#include "project/ControlValue.h"

namespace brv {

// A font button's font (size in points) as a description with its pixel height (96 pixels per
// inch, rounded as the dialogs' fonts round it).
TFontDescription FontDescriptionOf(const TFontValue& font);

}  // namespace brv
