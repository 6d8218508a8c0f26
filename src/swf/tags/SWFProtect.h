#pragma once
// Protect (24), EnableDebugger (58) and EnableDebugger2 (64): a password kept as its "$1$" crypt.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "swf/SWFObject.h"
#include "swf/tags/TagCodes.h"

namespace brv {

// A source of random numbers, passed in by whoever needs fresh salts.
using TSaltRandom = std::function<uint32_t()>;

// The "$1$" crypt as the tags store it: of the given salt (with or without "$1$") at most the
// first 2 characters are kept; a salt of fewer than 2 characters is replaced by 2 random
// characters of the crypt alphabet drawn from `random`.
std::string CryptPassword(std::string_view password, std::string_view salt,
                          const TSaltRandom& random);

class TSWFProtect : public TSWFObject {
  public:
    TSWFProtect() : TSWFObject(TagCode::Protect) {}

    void Assign(const TBasedSWFObject& source) override;
    // The password and the stored crypt; the salt source is a tool, not content.
    bool operator==(const TSWFProtect& other) const {
        return TSWFObject::operator==(other) && Password == other.Password && Hash == other.Hash;
    }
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
