#pragma once
// The seven transitions of the slideshow. Each appends its frames to the sequence sprite, working
// on depths 4 to 7 while the previous photo still sits at depth 2 under the new photo's mask.
#include <cstdint>

#include "flash/FlashTypes.h"

namespace brv {

class TFlashShape;
class TFlashSprite;
struct TBuildContext;

// Items of the transition list; 0 "None" (and no selection) appends nothing.
enum TTransitionItem : int32_t {
    kTransitionNone = 0,
    kTransparence = 1,
    kRandomLine = 2,
    kRandomBox = 3,
    kMoveFly = 4,
    kMoveFly2 = 5,
    kTransparencyLine = 6,
    kTransparencyLine2 = 7,
};

struct TTransitionInto {
    // The incoming photo shape X and its centred position P.
    TFlashShape* Photo = nullptr;
    TPointI At;
    // The index of the photo it leads into (the last photo's for the closing transition); its
    // remainder by 8 picks the direction of "Move Fly".
    int Index = 0;
    // The closing transition brings the first photo back after the last.
    bool Closing = false;
};

// The number of frames a transition appends (0 for none).
int TransitionFrameCount(int32_t item);

void AppendTransition(TBuildContext& context, TFlashSprite& sequence, int32_t item,
                      const TTransitionInto& into);

}  // namespace brv
