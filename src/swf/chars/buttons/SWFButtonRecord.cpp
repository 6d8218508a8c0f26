/*
 * Reads and writes one button record in either of its two layouts, chosen by button2. The flag
 * byte announces the states and the optional parts, so the writer works it out from the same
 * conditions that later decide which parts are written. The colour transform has no flag: the
 * longer layout always contains it.
 */
#include "swf/chars/buttons/SWFButtonRecord.h"

#include <array>

#include "swf/BitsEngine.h"

namespace brv {

namespace {
// The flag byte: two reserved bits, the blend-mode and filter flags, then the states from
// HitTest down to Up.
constexpr uint8_t kHasBlendMode = 0x20;
constexpr uint8_t kHasFilterList = 0x10;

struct TStateBit {
    uint8_t State;
    uint8_t WireBit;
};
// Down and Over trade places between the set and the file, so the bits cannot be copied directly:
// Down with HitTest is 2 | 8 = 0x0A in the set and 0x04 | 0x08 = 0x0C in the file.
constexpr std::array<TStateBit, 4> kStateBits = {{
    {ButtonState::HitTest, 0x08},
    {ButtonState::Down, 0x04},
    {ButtonState::Over, 0x02},
    {ButtonState::Up, 0x01},
}};

uint8_t StatesToWire(uint8_t states) {
    uint8_t wire = 0;
    for (const TStateBit& bit : kStateBits) {
        wire |= (states & bit.State) ? bit.WireBit : 0;
    }
    return wire;
}

uint8_t WireToStates(uint8_t wire) {
    uint8_t states = 0;
    for (const TStateBit& bit : kStateBits) {
        states |= (wire & bit.WireBit) ? bit.State : 0;
    }
    return states;
}
}  // namespace

TSWFColorTransform& TSWFButtonRecord::ColorTransform() {
    if (!colorTransform_) {
        colorTransform_.emplace();
        colorTransform_->SetHasAlpha(true);
    }
    return *colorTransform_;
}

const TSWFColorTransform* TSWFButtonRecord::FindColorTransform() const {
    return colorTransform_ ? &*colorTransform_ : nullptr;
}

void TSWFButtonRecord::WriteToStream(TBitsEngine& be, bool button2) const {
    // Blend mode and filters count only with button2; otherwise they would be flagged in a layout
    // that ends after the matrix.
    const bool blendMode = button2 && BlendMode.has_value();
    const bool filters = button2 && Filters.has_value();
    be.WriteByte((blendMode ? kHasBlendMode : 0) | (filters ? kHasFilterList : 0) |
                 StatesToWire(States));
    be.WriteWord(CharacterID);
    be.WriteWord(PlaceDepth);
    be.WriteMatrix(Matrix);
    if (!button2) {
        return;
    }
    // The substitute is a temporary, so writing does not mark a transform as present.
    be.WriteColorTransform(colorTransform_.value_or(TSWFColorTransform()), true);
    if (filters) {
        Filters->WriteToStream(be);
    }
    if (blendMode) {
        be.WriteByte(*BlendMode);
    }
}

void TSWFButtonRecord::ReadFromStream(TBitsEngine& be, uint8_t flags, bool button2) {
    States = WireToStates(flags);
    CharacterID = be.ReadWord();
    PlaceDepth = be.ReadWord();
    be.ReadMatrix(Matrix);
    // The optional parts are cleared so that a reused record keeps none from an earlier read.
    colorTransform_.reset();
    Filters.reset();
    BlendMode.reset();
    if (!button2) {
        return;
    }
    // The accessor creates the transform, so after this read HasColorTransform is true even for an
    // identity one.
    be.ReadColorTransform(ColorTransform(), true);
    // Filters precede the blend mode in the body, although the blend mode has the higher flag bit.
    if (flags & kHasFilterList) {
        Filters.emplace().ReadFromStream(be);
    }
    if (flags & kHasBlendMode) {
        BlendMode = be.ReadByte();
    }
}

}  // namespace brv
