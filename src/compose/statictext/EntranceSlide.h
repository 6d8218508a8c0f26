#pragma once
// The entrance of the static-text and memo groups: an entrance sprite that waits its turn
// (entrance counter x 10 frames), slides the content sprite in from the right edge of the movie
// while fading it in, stops, and is placed in the movie.
#include <cstdint>

namespace brv {

class TFlashSprite;
struct TBuildContext;

enum class TEntranceKind {
    // Starts at x = n x width div 20.
    StaticTexts,
    // Starts at x = n x (width div 20) and unfolds vertically (scale 1 - n / 22).
    Memos,
};

// Fills `entrance` with the slide of `content` at `depth` and places it in the movie at `depth`.
void BuildEntranceSlide(TBuildContext& context, TFlashSprite& entrance, TFlashSprite& content,
                        uint16_t depth, TEntranceKind kind);

}  // namespace brv
