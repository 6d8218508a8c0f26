// Families still drawn by a neighbour's builder.
#include "Families.h"

namespace brv::gen {

// Draws nine families by passing the stage and look unchanged to another family's builder, so a
// change to BuildRounds, BuildBoxes, BuildBubbles, BuildStars or BuildDigital also shows in the
// families forwarded to it here.
void BuildChain(TStage& s, const TLook& l) {
    BuildRounds(s, l);
}
void BuildCube(TStage& s, const TLook& l) {
    BuildBoxes(s, l);
}
void BuildSolids(TStage& s, const TLook& l) {
    BuildBoxes(s, l);
}
void BuildDiamond(TStage& s, const TLook& l) {
    BuildBoxes(s, l);
}
void BuildTools(TStage& s, const TLook& l) {
    BuildBoxes(s, l);
}
void BuildBall(TStage& s, const TLook& l) {
    BuildBubbles(s, l);
}
void BuildDots(TStage& s, const TLook& l) {
    BuildStars(s, l);
}
void BuildEcho(TStage& s, const TLook& l) {
    BuildStars(s, l);
}
void BuildGame(TStage& s, const TLook& l) {
    BuildDigital(s, l);
}

}  // namespace brv::gen
