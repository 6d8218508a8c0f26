/*
 * Reads and writes the simpler button tag as an ID, records in the short layout and a single
 * action block. ParseActions has to be set before reading, since it decides the form the actions
 * take.
 */
#include "swf/chars/buttons/SWFDefineButton.h"

#include <algorithm>

#include "swf/BitsEngine.h"
#include "swf/chars/buttons/SWFButtonActions.h"

namespace brv {

int TSWFDefineButton::MinVersion() const {
    return std::max(3, ActionListMinVersion(Actions));
}

void TSWFDefineButton::WriteTagBody(TBitsEngine& be) {
    be.WriteWord(ButtonID);
    WriteRecords(be, false);
    WriteButtonActions(be, Actions);
}

void TSWFDefineButton::ReadFromStream(TBitsEngine& be) {
    ButtonID = be.ReadWord();
    ReadRecords(be, false);
    // ReadButtonActions appends raw code to the list, so old actions must go first.
    Actions.clear();
    ReadButtonActions(be, Actions, ParseActions);
}

std::string TSWFDefineButton::Summary() const {
    return RecordSummary() + ", " + std::to_string(Actions.size()) + " actions";
}

}  // namespace brv
