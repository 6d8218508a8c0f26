#pragma once
// The banner effects of slot 1 that the animated text places again at the start of each line.
#include <cstdint>

namespace brv {

// The movie depth a slot-1 banner entry is placed at with each line; 0 for other entries.
int32_t BannerRestartDepth(int32_t slotOneIndex);

}  // namespace brv
