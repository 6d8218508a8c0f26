#pragma once
// DefineButton (7): a button whose records carry no colour transform and whose one action block
// runs when the button is released.
#include <cstdint>
#include <string>
#include <vector>

#include "swf/chars/buttons/SWFBasedButton.h"
#include "swf/tags/TagCodes.h"

namespace brv {

class TSWFDefineButton : public TSWFBasedButton {
  public:
    static constexpr uint16_t kCode = TagCode::DefineButton;

    TSWFDefineButton() : TSWFBasedButton(kCode) {}

    // The highest of 3 and every action's MinVersion.
    int MinVersion() const override;
    // Records up to a 0 byte, then the actions up to their ActionEnd (see ReadButtonActions).
    void ReadFromStream(TBitsEngine& be) override;
    // ButtonID, records, a 0 byte, the actions, a 0 byte.
    void WriteTagBody(TBitsEngine& be) override;
    std::string Summary() const override;
    std::vector<const TSWFActionList*> ActionLists() const override { return {&Actions}; }
};

}  // namespace brv
