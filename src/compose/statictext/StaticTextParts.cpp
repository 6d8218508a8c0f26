/*
 * Turns dialog colours into colour words with alpha and maps numbered texts and memos to their
 * bounds rows.
 */
#include "compose/statictext/StaticTextParts.h"

#include <vector>

#include "flash/FlashShape.h"
#include "swf/SWFColor.h"

namespace brv {

namespace {

constexpr uint8_t kOpaque = 255;
constexpr float kLeftToRight = 0;

}  // namespace

uint32_t OpaqueColor(int32_t color) {
    return ColorToSWFRGBA(static_cast<uint32_t>(color), kOpaque);
}

void FillWithShadowGradient(TFlashShape& shape, int32_t color, std::span<const uint8_t> alphas) {
    std::vector<uint32_t> stops;
    for (uint8_t alpha : alphas) {
        stops.push_back(ColorToSWFRGBA(static_cast<uint32_t>(color), alpha));
    }
    shape.SetLinearGradient(stops, kLeftToRight);
}

// n counts from 1, so text 1 gives StaticText1 itself; the enum must keep these rows consecutive.
TEffectRow StaticTextRow(int n) {
    return static_cast<TEffectRow>(static_cast<int>(TEffectRow::StaticText1) + n - 1);
}

// The same rule holds here: memo 3 is two rows after StaticMemo1.
TEffectRow StaticMemoRow(int n) {
    return static_cast<TEffectRow>(static_cast<int>(TEffectRow::StaticMemo1) + n - 1);
}

}  // namespace brv
