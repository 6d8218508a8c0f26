#pragma once
// TSWFBasedButton: what DefineButton and DefineButton2 share, the button's ID, its records and
// the action options.
#include <cstdint>
#include <string>
#include <vector>

#include "swf/SWFAction.h"
#include "swf/SWFObject.h"
#include "swf/chars/buttons/SWFButtonRecord.h"

namespace brv {

class TSWFBasedButton : public TSWFObject {
  public:
    // Copies the ID, the records, the actions (through CopyActionList) and ParseActions.
    void Assign(const TBasedSWFObject& source) override;
    // Whether actions are parsed into action objects or kept as raw byte code.
    void SetReadOptions(int swfVersion, bool parseActions) override;

    uint16_t ButtonID = 0;
    std::vector<TSWFButtonRecord> ButtonRecords;
    TSWFActionList Actions;  // DefineButton's actions
    bool ParseActions = false;

  protected:
    explicit TSWFBasedButton(uint16_t code) : TSWFObject(code) {}
    // The records and the 0 byte after them.
    void WriteRecords(TBitsEngine& be, bool button2) const;
    // Records up to a 0 flag byte.
    void ReadRecords(TBitsEngine& be, bool button2);
    std::string RecordSummary() const;
};

}  // namespace brv
