// ReadActionList: parsing one block of action byte code into action objects.
#include <algorithm>

#include "swf/BitsEngine.h"
#include "swf/actions/ActionMarkerPlacement.h"

namespace brv {

namespace {

constexpr uint8_t kActionEnd = 0x00;
// Codes from here up are followed by a 16-bit length and a body; lower codes are a single byte.
constexpr uint8_t kFirstCodeWithBody = 0x80;

// The codes of the library's pseudo-actions never stand for themselves in a file.
bool IsPseudoActionCode(uint8_t code) {
    return code == 0xFE || code == 0xFF;
}

// Expects block to stand just past the code byte; actionStart is the position of that byte.
std::unique_ptr<TSWFAction> ReadAction(TBitsEngine& block, uint8_t code, size_t actionStart) {
    uint16_t length = 0;
    if (code >= kFirstCodeWithBody) {
        length = block.ReadWord();
        if (length > block.Remaining()) {
            throw SwfError("declares a body of " + std::to_string(length) + " bytes, but the " +
                           "action block has only " + std::to_string(block.Remaining()) +
                           " bytes left");
        }
    }
    auto action = IsPseudoActionCode(code) ? nullptr : CreateActionByCode(code);
    if (!action) {
        // A code without a class: the whole action kept as it stands.
        block.Seek(actionStart);
        // The 3 extra bytes are the code and its length word, so a body of 4 bytes is kept as 7.
        return std::make_unique<TSWFActionByteCode>(
            block.ReadBytes(code >= kFirstCodeWithBody ? size_t{length} + 3 : 1));
    }
    // Must be set before ReadFromStream, because a push finds the end of its values from Length.
    action->Length = length;
    TBitsEngine body = block.SubReader(length);
    action->ReadFromStream(body);
    return action;
}

}  // namespace

// Parses up to an end code or the end of the block, and appends to what list already holds. The
// end code is consumed but not stored as an action.
void ReadActionList(TBitsEngine& be, TSWFActionList& list, size_t size) {
    TBitsEngine block(be.Input().subspan(be.Position(), std::min(size, be.Remaining())),
                      be.FileOffset(), be.SharedContext());
    const size_t first = list.size();
    while (!block.AtEnd()) {
        const size_t actionStart = block.Position();
        const uint8_t code = block.ReadByte();
        if (code == kActionEnd) {
            break;
        }
        try {
            list.push_back(ReadAction(block, code, actionStart));
        } catch (const SwfError& error) {
            // be does not move while block is parsed, so its file offset plus actionStart locates
            // the failing action.
            throw SwfError(ActionName(code) + " at byte " +
                           std::to_string(be.FileOffset() + actionStart) + ": " + error.what());
        }
    }
    // Moves past the parsed bytes only: with size 10 and an end code at byte 6, be advances by 7.
    be.Skip(block.Position());
    PlaceParsedMarkers(list, first);
}

}  // namespace brv
