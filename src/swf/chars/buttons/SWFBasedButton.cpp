/*
 * Holds the copying, record list and option handling that the button tags build on. The record
 * list has no count in the file: a zero byte where the next record's flags would stand ends it.
 * WriteRecords and ReadRecords hand button2 on to each record, so a tag must pass the same value
 * to both.
 */
#include "swf/chars/buttons/SWFBasedButton.h"

#include "swf/BitsEngine.h"

namespace brv {

namespace {
constexpr uint8_t kEndOfRecords = 0;
}  // namespace

void TSWFBasedButton::Assign(const TBasedSWFObject& source) {
    const auto& s = AssignSource<TSWFBasedButton>(source);
    TSWFObject::Assign(s);
    ButtonID = s.ButtonID;
    ButtonRecords = s.ButtonRecords;
    Actions.clear();
    CopyActionList(s.Actions, Actions);
    ParseActions = s.ParseActions;
}

void TSWFBasedButton::SetReadOptions(int /*swfVersion*/, bool parseActions) {
    ParseActions = parseActions;
}

void TSWFBasedButton::WriteRecords(TBitsEngine& be, bool button2) const {
    for (const TSWFButtonRecord& record : ButtonRecords) {
        record.WriteToStream(be, button2);
    }
    be.WriteByte(kEndOfRecords);
}

void TSWFBasedButton::ReadRecords(TBitsEngine& be, bool button2) {
    ButtonRecords.clear();
    // The flag byte doubles as the end mark, so it is read here and handed to the record, which
    // does not read it again.
    for (uint8_t flags = be.ReadByte(); flags != kEndOfRecords; flags = be.ReadByte()) {
        ButtonRecords.emplace_back().ReadFromStream(be, flags, button2);
    }
}

std::string TSWFBasedButton::RecordSummary() const {
    return "button " + std::to_string(ButtonID) + ", " + std::to_string(ButtonRecords.size()) +
           " records";
}

}  // namespace brv
