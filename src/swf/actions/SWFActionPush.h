#pragma once
// ActionPush (0x96): values pushed on the stack, each written with its push type.
#include <cstdint>
#include <string>
#include <vector>

#include "swf/SWFAction.h"
#include "swf/actions/SWFPushValue.h"

namespace brv {

class TSWFActionPush : public TSWFAction4 {
  public:
    TSWFActionPush() : TSWFAction4(0x96) {}

    void Assign(const TSWFAction& source) override;
    // 5 when a value's type is above 1 (neither string nor float), else 4.
    int MinVersion() const override;
    void ReadFromStream(TBitsEngine& be) override;
    void WriteActionBody(TBitsEngine& be) override;

    // Adds a value typed by its kind, then by `forcedType` unless that is kPushKeepType (e.g.
    // kPushRegister, kPushConstant8).
    TPushValueInfo& AddValue(TPushValue value, uint8_t forcedType = kPushKeepType);
    TPushValueInfo& AddValue(const char* text, uint8_t forcedType = kPushKeepType) {
        return AddValue(std::string(text), forcedType);
    }
    TPushValueInfo& AddValue(std::nullptr_t, uint8_t forcedType = kPushKeepType) {
        return AddValue(TPushValue(nullptr), forcedType);
    }

    std::vector<TPushValueInfo> Values;

  private:
    void ReadValue(TBitsEngine& be, size_t bodyEnd);
    static void WriteValue(TBitsEngine& be, const TPushValueInfo& info);
};

}  // namespace brv
