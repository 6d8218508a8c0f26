/*
 * Reads and writes the button tag whose actions are a chain of conditional records. Each record
 * carries its own size, and a size of 0 ends the chain, so the writer must tell the last record
 * that it is the last.
 */
#include "swf/chars/buttons/SWFDefineButton2.h"

#include "swf/BitsEngine.h"

namespace brv {

void TSWFDefineButton2::Assign(const TBasedSWFObject& source) {
    const auto& s = AssignSource<TSWFDefineButton2>(source);
    TSWFBasedButton::Assign(s);
    TrackAsMenu = s.TrackAsMenu;
    ActionOffset = s.ActionOffset;
    CondActions = s.CondActions;
}

void TSWFDefineButton2::WriteTagBody(TBitsEngine& be) {
    be.WriteWord(ButtonID);
    be.WriteByte(TrackAsMenu ? 1 : 0);
    const size_t offsetField = be.WritePosition();
    be.WriteWord(0);
    WriteRecords(be, true);
    ActionOffset = 0;
    if (CondActions.empty()) {
        return;
    }
    // The distance includes the offset field itself: with no button records it is 2 bytes for the
    // field plus 1 for the end mark, which makes 3.
    ActionOffset = static_cast<uint16_t>(be.WritePosition() - offsetField);
    be.PatchWord(offsetField, ActionOffset);
    for (size_t i = 0; i < CondActions.size(); ++i) {
        CondActions[i].WriteToStream(be, i + 1 == CondActions.size());
    }
}

void TSWFDefineButton2::ReadFromStream(TBitsEngine& be) {
    ButtonID = be.ReadWord();
    TrackAsMenu = be.ReadByte() & 1;
    ActionOffset = be.ReadWord();
    ReadRecords(be, true);
    CondActions.clear();
    // The offset serves only to tell whether actions follow; they are read from where the records
    // ended.
    if (ActionOffset == 0) {
        return;
    }
    while (!be.AtEnd()) {
        if (CondActions.emplace_back().ReadFromStream(be, ParseActions) == 0) {
            break;
        }
    }
}

std::string TSWFDefineButton2::Summary() const {
    std::string text =
        RecordSummary() + ", " + std::to_string(CondActions.size()) + " condition records";
    if (TrackAsMenu) {
        text += ", track as menu";
    }
    return text;
}

std::vector<const TSWFActionList*> TSWFDefineButton2::ActionLists() const {
    std::vector<const TSWFActionList*> lists;
    for (const TSWFButtonCondAction& condAction : CondActions) {
        // The pointers refer into CondActions, so they hold only until that vector is changed or
        // destroyed.
        lists.push_back(&condAction.Actions);
    }
    return lists;
}

}  // namespace brv
