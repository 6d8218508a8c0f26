/*
 * Stores a play flag and an optional scene bias, whose presence is told by a bit in the flag byte.
 */
#include "swf/actions/SWFActionGotoFrame2.h"

#include "swf/BitsEngine.h"

namespace brv {

namespace {
constexpr uint8_t kSceneBiasBit = 0x02;
constexpr uint8_t kPlayBit = 0x01;
}  // namespace

void TSWFActionGotoFrame2::Assign(const TSWFAction& source) {
    TSWFAction4::Assign(source);
    const auto& action = ActionSource<TSWFActionGotoFrame2>(source);
    PlayFlag = action.PlayFlag;
    SceneBiasFlag = action.SceneBiasFlag;
    SceneBias = action.SceneBias;
}

void TSWFActionGotoFrame2::ReadFromStream(TBitsEngine& be) {
    const uint8_t flags = be.ReadByte();
    PlayFlag = (flags & kPlayBit) != 0;
    SceneBiasFlag = (flags & kSceneBiasBit) != 0;
    // Without the bit no word follows, and the bias is cleared so that no earlier value remains.
    SceneBias = SceneBiasFlag ? be.ReadWord() : 0;
}

void TSWFActionGotoFrame2::WriteActionBody(TBitsEngine& be) {
    uint8_t flags = PlayFlag ? kPlayBit : 0;
    flags |= SceneBiasFlag ? kSceneBiasBit : 0;
    be.WriteByte(flags);
    // The body is 1 or 3 bytes long: play with a bias of 5 writes 0x03 and then the word 5.
    if (SceneBiasFlag) {
        be.WriteWord(SceneBias);
    }
}

}  // namespace brv
