#pragma once
// Turns a glyph outline into the whole-unit pen operations that draw it (see GlyphOutline.h
// for the rules and for how the movie builder replays them on its pen).
#include <cstdint>
#include <vector>

#include "media/font/GlyphOutline.h"

namespace brv {

enum class TGlyphPenStepKind { MoveTo, LineTo, CurveTo, ClosePath };

// MoveTo and LineTo use (X, Y); CurveTo uses the control (X, Y) and the anchor
// (AnchorX, AnchorY); ClosePath uses nothing. Font units of the 1024 em, y up.
struct TGlyphPenStep {
    TGlyphPenStepKind Kind = TGlyphPenStepKind::MoveTo;
    int32_t X = 0;
    int32_t Y = 0;
    int32_t AnchorX = 0;
    int32_t AnchorY = 0;
    bool operator==(const TGlyphPenStep&) const = default;
};

std::vector<TGlyphPenStep> GlyphPenSteps(const TGlyphOutline& outline);

}  // namespace brv
