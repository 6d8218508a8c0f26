#pragma once
// DefineButton2 (34): a button whose records carry colour transforms (and filters and blend
// modes) and whose action blocks each run on their own state transitions.
#include <cstdint>
#include <string>
#include <vector>

#include "swf/chars/buttons/SWFBasedButton.h"
#include "swf/chars/buttons/SWFButtonCondAction.h"
#include "swf/tags/TagCodes.h"

namespace brv {

class TSWFDefineButton2 : public TSWFBasedButton {
  public:
    static constexpr uint16_t kCode = TagCode::DefineButton2;

    TSWFDefineButton2() : TSWFBasedButton(kCode) {}

    void Assign(const TBasedSWFObject& source) override;
    int MinVersion() const override { return 3; }
    // The conditional actions are read only when ActionOffset is not 0 and bytes remain; reading
    // stops after the record whose CondActionSize is 0 (or at the end of the body).
    void ReadFromStream(TBitsEngine& be) override;
    // TrackAsMenu as a whole byte; ActionOffset back-patched with the distance from its own field
    // to the first conditional action (0 when there is none, and stored back).
    void WriteTagBody(TBitsEngine& be) override;
    std::string Summary() const override;
    std::vector<const TSWFActionList*> ActionLists() const override;

    bool TrackAsMenu = false;
    uint16_t ActionOffset = 0;
    std::vector<TSWFButtonCondAction> CondActions;
};

}  // namespace brv
