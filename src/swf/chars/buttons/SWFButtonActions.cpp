/*
 * Finds the extent of an action block before anything interprets it. ReadButtonActions scans to
 * the ActionEnd, then gives exactly that range to the action parser or stores it as raw byte code.
 */
#include "swf/chars/buttons/SWFButtonActions.h"

#include <memory>
#include <string>

#include "swf/BitsEngine.h"
#include "swf/SwfError.h"

namespace brv {

namespace {
constexpr uint8_t kActionEnd = 0;
constexpr uint8_t kFirstCodeWithBody = 0x80;

// Moves past the block's ActionEnd; returns the length of the byte code before it.
size_t ScanToActionEnd(TBitsEngine& be) {
    const size_t start = be.Position();
    for (;;) {
        if (be.AtEnd()) {
            throw SwfError("button actions at byte " + std::to_string(be.FileOffset()) +
                           " end without an ActionEnd");
        }
        const size_t codeAt = be.Position();
        const uint8_t code = be.ReadByte();
        if (code == kActionEnd) {
            return codeAt - start;
        }
        // The payload is skipped whole, so a zero inside it does not end the block: for 81 02 00
        // 05 00 00 the length word is 2, the ActionEnd is found at offset 5 and 5 is returned.
        if (code >= kFirstCodeWithBody) {
            be.Skip(be.ReadWord());
        }
    }
}
}  // namespace

void ReadButtonActions(TBitsEngine& be, TSWFActionList& actions, bool parseActions) {
    const size_t start = be.Position();
    // Taken before the scan moves the position, so that the parser gets the file offset of the
    // block's first byte.
    const size_t fileStart = be.FileOffset();
    const size_t length = ScanToActionEnd(be);
    const auto block = be.Input().subspan(start, length + 1);  // with its ActionEnd
    if (parseActions) {
        TBitsEngine parser(block, fileStart, be.SharedContext());
        ReadActionList(parser, actions, block.size());
    } else if (length > 0) {
        actions.push_back(std::make_unique<TSWFActionByteCode>(block.first(length)));
    }
}

void WriteButtonActions(TBitsEngine& be, TSWFActionList& actions) {
    WriteActionList(be, actions);
    be.WriteByte(kActionEnd);
}

}  // namespace brv
