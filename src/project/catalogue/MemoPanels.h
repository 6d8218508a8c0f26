#pragma once
// The memo panels of the button memos: item 0 "Shadow Only" is the program's own shaded box;
// item p (1 and up) is the panel movie, the program resource "panel<p>_p". The first button's
// panel list holds all 70 items, the lists of buttons 2 to 7 the first 47. Some full-page panels
// are placed from a fixed origin instead of the left and top of their movie's frame rectangle.
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "flash/FlashTypes.h"

namespace brv {

inline constexpr int32_t kMemoPanelCount = 70;
// The panel lists of buttons 2 to 7 end before this item.
inline constexpr int32_t kShortMemoPanelCount = 47;

// The captions of the 70 items, item 0 "Shadow Only".
std::span<const std::string_view> MemoPanelCaptions();
// The number of items in the panel list of button `number` (1 to 7).
int32_t MemoPanelCountOfButton(int number);
// The program resource of panel `index` (1 to 69): "panel<index>_p".
std::string MemoPanelResource(int32_t index);
// The fixed origin of a full-page panel, or nothing when the movie's own frame origin is used.
std::optional<TPointI> MemoPanelOrigin(int32_t index);

}  // namespace brv
