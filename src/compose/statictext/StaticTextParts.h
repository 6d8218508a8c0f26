#pragma once
// Pieces shared by the static-text, memo and static-image builders.
#include <array>
#include <cstdint>
#include <span>
#include <string>

#include "compose/EffectBounds.h"

namespace brv {

class TFlashShape;
struct TBuildContext;

// A dialog's colour (a Windows colour value, red in the lowest byte) as an opaque colour word.
uint32_t OpaqueColor(int32_t color);
// A left-to-right gradient over evenly spaced stops, each the colour with its own alpha.
void FillWithShadowGradient(TFlashShape& shape, int32_t color, std::span<const uint8_t> alphas);

TEffectRow StaticTextRow(int n);
TEffectRow StaticMemoRow(int n);

// A memo's text as the field's HTML: as typed when `asHtml`, else with "<" and ">" escaped and
// every line break (CR LF) as "<br>" (an ampersand stays, so typed entities still decode).
std::string StaticMemoHtml(const std::string& text, bool asHtml);

// The two groups of BuildStaticTextsAndMemos.
void BuildStaticTexts(TBuildContext& context);
void BuildStaticMemos(TBuildContext& context);

}  // namespace brv
