#pragma once
// Protect (24), EnableDebugger (58) and EnableDebugger2 (64): a password kept as its "$1$" crypt.
#include <string>

#include "swf/SWFObject.h"
#include "swf/tags/Md5Crypt.h"
#include "swf/tags/TagCodes.h"

namespace brv {

class TSWFProtect : public TSWFObject {
  public:
    TSWFProtect() : TSWFObject(TagCode::Protect) {}

    void Assign(const TBasedSWFObject& source) override;
    int MinVersion() const override;
    // Reading skips the reserved 16 bits and keeps the stored crypt in Hash; Password stays empty.
    void ReadFromStream(TBitsEngine& be) override;
    // Empty without password and hash. Otherwise 16-bit 0, then the crypt: a set Password is
    // crypted afresh with a new random salt on every write (its result replaces Hash).
    void WriteTagBody(TBitsEngine& be) override;
    std::string Summary() const override;

    std::string Password;  // plain text, set by the builder
    std::string Hash;      // the stored "$1$" form
    // Draws the salt characters; needed only to write a Password.
    TSaltRandom Random;

  protected:
    explicit TSWFProtect(uint16_t tagID) : TSWFObject(tagID) {}
};

class TSWFEnableDebugger : public TSWFProtect {
  public:
    TSWFEnableDebugger() : TSWFProtect(TagCode::EnableDebugger) {}
    int MinVersion() const override { return 5; }

  protected:
    explicit TSWFEnableDebugger(uint16_t tagID) : TSWFProtect(tagID) {}
};

class TSWFEnableDebugger2 : public TSWFEnableDebugger {
  public:
    TSWFEnableDebugger2() : TSWFEnableDebugger(TagCode::EnableDebugger2) {}
    int MinVersion() const override { return 6; }
};

}  // namespace brv
