#pragma once
// The mouse effects of the "Mouse AS" list: each item's caption and the program resource that
// holds its movie. The item's icon is cell <index> of the image strip kMouseEffectIcons.
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace brv {

inline constexpr int32_t kMouseEffectCount = 33;
inline constexpr std::string_view kMouseEffectIcons = "Mouseasimages.gif";

// The captions of the 33 items, item 0 "None".
std::span<const std::string_view> MouseEffectCaptions();
// The program resource of item `index`; empty for item 0 ("None") and an index outside the list.
std::string MouseEffectName(int32_t index);

}  // namespace brv
