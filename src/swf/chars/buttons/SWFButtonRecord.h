#pragma once
// The button record: a character shown in some of a button's states, at a depth, with a matrix
// and, in DefineButton2, a colour transform, filters and a blend mode.
#include <cstdint>
#include <optional>

#include "swf/SWFColorTransform.h"
#include "swf/SWFMatrix.h"
#include "swf/tags/SWFFilterList.h"

namespace brv {

class TBitsEngine;

// The button states as a set (not the order of the file's bits).
namespace ButtonState {
inline constexpr uint8_t Up = 1;
inline constexpr uint8_t Down = 2;
inline constexpr uint8_t Over = 4;
inline constexpr uint8_t HitTest = 8;
}  // namespace ButtonState

class TSWFButtonRecord {
  public:
    // The colour transform (with alpha), created on first use, which marks it present.
    TSWFColorTransform& ColorTransform();
    bool HasColorTransform() const { return colorTransform_.has_value(); }
    // The transform, or nullptr when it is not present.
    const TSWFColorTransform* FindColorTransform() const;

    // The record without its terminating 0 byte. In DefineButton (`button2` false) only the
    // states, the character, the depth and the matrix are written; in DefineButton2 the colour
    // transform always follows (an identity one when none is present), then the filters and blend
    // mode, each flagged and written when present (an empty filter list is written as such).
    void WriteToStream(TBitsEngine& be, bool button2) const;
    // Reads a record whose flag byte (not 0) the caller has read; the reading mirrors writing.
    void ReadFromStream(TBitsEngine& be, uint8_t flags, bool button2);
    bool operator==(const TSWFButtonRecord&) const = default;

    uint8_t States = 0;  // ButtonState bits
    uint16_t CharacterID = 0;
    uint16_t PlaceDepth = 0;
    TSWFMatrix Matrix;
    std::optional<uint8_t> BlendMode;       // DefineButton2 only
    std::optional<TSWFFilterList> Filters;  // DefineButton2 only

  private:
    std::optional<TSWFColorTransform> colorTransform_;
};

}  // namespace brv
