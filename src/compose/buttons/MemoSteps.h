#pragma once
// The memo of a button: the memo sprite with its panel, texts and picture, in the entrance
// sprite that slides it in and out.
#include <string>

#include "compose/BuildContext.h"

namespace brv {

class TFlashSprite;

// The entrance sprite holding the memo sprite of button `number` (1 to 7) with `text`.
TFlashSprite& BuildMemoSprite(TBuildContext& context, int number, const std::string& text);
// The memo picture of button `number` in the memo sprite, when the button has one.
void AddMemoPicture(TBuildContext& context, int number, TFlashSprite& memo);
// The slideshow holder sprite of this build, or nullptr when the slideshow made none.
TFlashSprite* SlideshowHolderOf(TBuildContext& context);

}  // namespace brv
