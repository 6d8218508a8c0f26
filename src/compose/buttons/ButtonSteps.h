#pragma once
// The parts of a navigation button that its builder calls: the memo that a button shows and the
// names and depths of a button's objects in the button content sprite.
#include <cstdint>
#include <string>

#include "compose/BuildContext.h"

namespace brv {

class TFlashButton;

// Depths and instance names in the button content sprite; `number` is the button number.
inline uint16_t MemoDepth(int number) {
    return static_cast<uint16_t>(930 + number);
}
inline uint16_t NormalLookDepth(int number) {
    return static_cast<uint16_t>(950 + number);
}
inline uint16_t ButtonDepth(int number) {
    return static_cast<uint16_t>(970 + number);
}
inline uint16_t CaptionDepth(int number) {
    return static_cast<uint16_t>(1100 + number);
}
inline std::string MemoName(int number) {
    return "butmemo" + std::to_string(number);
}
inline std::string NormalLookName(int number) {
    return "buthittest" + std::to_string(number);
}
inline std::string ButtonName(int number) {
    return "butbox" + std::to_string(number);
}
inline std::string CaptionName(int number) {
    return "button" + std::to_string(number);
}

// The button that shows the slideshow as its memo.
inline constexpr int kSlideshowButton = 8;

// The memo actions of button `number` on `button`, then its memo: the memo sprite built from
// `text` (buttons 1 to 7) or the slideshow holder sprite (button 8), in its entrance sprite.
// `restoreNormalLook` is set for a style with a rolled-over look.
void BuildMemoActions(TBuildContext& context, int number, const std::string& text,
                      TFlashButton& button, bool restoreNormalLook);

}  // namespace brv
