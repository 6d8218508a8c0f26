#pragma once
// ActionDefineFunction2 (0x8E): a function with registers, preload and suppress flags, parameters
// bound to registers, and the size of its body (explicit or from a marker at the body's end).
#include <cstdint>

#include "swf/SWFAction.h"
#include "swf/actions/SWFFunctionAction.h"
#include "swf/actions/SWFFunctionParam.h"

namespace brv {

class TSWFActionDefineFunction2 : public TSWFFunctionAction<TSWFAction7, TSWFFunctionParam> {
  public:
    TSWFActionDefineFunction2();

    void Assign(const TSWFAction& source) override;

    uint8_t RegisterCount = 0;
    bool PreloadParent = false;
    bool PreloadRoot = false;
    bool SuppressSuper = false;
    bool PreloadSuper = false;
    bool SuppressArguments = false;
    bool PreloadArguments = false;
    bool SuppressThis = false;
    bool PreloadThis = false;
    bool PreloadGlobal = false;

  private:
    // The register count, the flag byte and the byte of PreloadGlobal.
    void ReadSettings(TBitsEngine& be) override;
    void WriteSettings(TBitsEngine& be) const override;
    uint8_t FlagByte() const;
    void SetFlagByte(uint8_t flags);
};

}  // namespace brv
