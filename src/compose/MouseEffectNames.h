#pragma once
// The program resource of each mouse effect by its item index in the "Mouse AS" list.
#include <cstdint>
#include <string>

namespace brv {

inline constexpr int32_t kMouseEffectCount = 33;

// Empty for item 0 ("None") and for an index outside the list.
std::string MouseEffectName(int32_t index);

}  // namespace brv
