/*
 * Streams a placement whose leading flag byte tells which optional parts follow. Writing derives
 * the flags from the members that are present, and reading recreates or clears the members from
 * the flags. Both directions must keep the same part order, with clip actions last. Virtual hooks,
 * empty in this class, let derived layouts insert their own parts at fixed points. SWFVersion and
 * ParseActions are not in the tag, yet they steer how clip actions are read.
 */
#include "swf/tags/SWFPlaceObject2.h"

#include <algorithm>

#include "swf/BitsEngine.h"

namespace brv {

namespace {

// The flag byte, top bit first.
constexpr uint8_t kHasClipActions = 0x80;
constexpr uint8_t kHasClipDepth = 0x40;
constexpr uint8_t kHasName = 0x20;
constexpr uint8_t kHasRatio = 0x10;
constexpr uint8_t kHasColorTransform = 0x08;
constexpr uint8_t kHasMatrix = 0x04;
constexpr uint8_t kHasCharacter = 0x02;
constexpr uint8_t kMove = 0x01;

constexpr int kClipActionsVersion = 5;
constexpr int kWideClipEventsVersion = 6;

// Calls read only when the part is present, so an absent part consumes no bytes and ends up as
// nullopt.
template <class T, class Read>
std::optional<T> ReadIf(bool present, Read read) {
    return present ? std::optional<T>(read()) : std::nullopt;
}

// Makes a deep copy, so that source and target never share clip actions; null stays null.
template <class T>
std::unique_ptr<T> CopyOf(const std::unique_ptr<T>& source) {
    return source ? std::make_unique<T>(*source) : nullptr;
}

}  // namespace

void TSWFPlaceObject2::Assign(const TBasedSWFObject& source) {
    // The unique_ptr member rules out a defaulted copy, so the fields are copied one by one. A
    // field added to the class must be added here as well.
    TSWFBasedPlaceObject::Assign(source);
    const auto& s = AssignSource<TSWFPlaceObject2>(source);
    PlaceFlagMove = s.PlaceFlagMove;
    HasCharacter = s.HasCharacter;
    Ratio = s.Ratio;
    Name = s.Name;
    ClipDepth = s.ClipDepth;
    SWFVersion = s.SWFVersion;
    ParseActions = s.ParseActions;
    matrix_ = s.matrix_;
    colorTransform_ = s.colorTransform_;
    clipActions_ = CopyOf(s.clipActions_);
}

bool TSWFPlaceObject2::WritesClipActions() const {
    return clipActions_ && !clipActions_->Records.empty();
}

int TSWFPlaceObject2::MinVersion() const {
    if (!WritesClipActions()) {
        return 3;
    }
    // With clip actions, a SWFVersion of 3 gives 5, and 8 gives 8.
    return SWFVersion >= kWideClipEventsVersion ? SWFVersion : kClipActionsVersion;
}

// Call this before ReadFromStream, which hands both values to the clip actions.
void TSWFPlaceObject2::SetReadOptions(int swfVersion, bool parseActions) {
    SWFVersion = swfVersion;
    ParseActions = parseActions;
}

void TSWFPlaceObject2::SetCharacterID(uint16_t id) {
    CharacterID = id;
    HasCharacter = true;
}

// Even a call that only looks creates the matrix, and with it the flag and the matrix in the
// written tag. Use MatrixIfAny to inspect without that effect; the next two accessors work the
// same way.
TSWFMatrix& TSWFPlaceObject2::Matrix() {
    if (!matrix_) {
        matrix_.emplace();
    }
    return *matrix_;
}

TSWFColorTransform& TSWFPlaceObject2::ColorTransform() {
    if (!colorTransform_) {
        colorTransform_.emplace();
    }
    return *colorTransform_;
}

TSWFClipActions& TSWFPlaceObject2::ClipActions() {
    if (!clipActions_) {
        clipActions_ = std::make_unique<TSWFClipActions>();
    }
    return *clipActions_;
}

void TSWFPlaceObject2::SetName(std::string name) {
    Name = name.empty() ? std::nullopt : std::optional<std::string>(std::move(name));
}

// A placement with a character, a matrix and a name gives 0x02 | 0x04 | 0x20 = 0x26. Each
// condition here must match the test that guards the same part in WriteTagBody, or a reader would
// lose its place.
uint8_t TSWFPlaceObject2::FlagByte() const {
    const std::pair<bool, uint8_t> bits[] = {
        {WritesClipActions(), kHasClipActions},
        {ClipDepth.has_value(), kHasClipDepth},
        {Name.has_value(), kHasName},
        {Ratio.has_value(), kHasRatio},
        {colorTransform_.has_value(), kHasColorTransform},
        {matrix_.has_value(), kHasMatrix},
        {HasCharacter, kHasCharacter},
        {PlaceFlagMove, kMove},
    };
    uint8_t flags = 0;
    for (const auto& [on, bit] : bits) {
        flags |= on ? bit : 0;
    }
    return flags;
}

void TSWFPlaceObject2::WriteTagBody(TBitsEngine& be) {
    be.WriteByte(FlagByte());
    // The extra flags of a derived layout come directly after the first flag byte, before Depth.
    WriteAddonFlag(be);
    be.WriteWord(Depth);
    WriteBeforeCharacter(be);
    if (HasCharacter) {
        be.WriteWord(CharacterID);
    }
    if (matrix_) {
        be.WriteMatrix(*matrix_);
    }
    if (colorTransform_) {
        be.WriteColorTransform(*colorTransform_, true);
    }
    if (Ratio) {
        be.WriteWord(*Ratio);
    }
    if (Name) {
        be.WriteString(*Name);
    }
    if (ClipDepth) {
        be.WriteWord(*ClipDepth);
    }
    WriteFilterToStream(be);
    if (WritesClipActions()) {
        // Raised before writing, because the version decides the width of the event flags: 3
        // becomes 5, while 6 and above stay. The new value remains in the tag afterwards.
        SWFVersion = std::max(SWFVersion, MinVersion());
        clipActions_->WriteToStream(be, SWFVersion);
    }
}

void TSWFPlaceObject2::ReadFromStream(TBitsEngine& be) {
    const uint8_t flags = be.ReadByte();
    HasCharacter = (flags & kHasCharacter) != 0;
    PlaceFlagMove = (flags & kMove) != 0;
    // The clip actions come last; they exist from here so that later layouts can tell they follow.
    clipActions_ = (flags & kHasClipActions) != 0 ? std::make_unique<TSWFClipActions>() : nullptr;
    ReadAddonFlag(be);
    Depth = be.ReadWord();
    ReadBeforeCharacter(be);
    // Without the flag the ID is set to 0, so a reused object does not keep the previous
    // character.
    CharacterID = HasCharacter ? be.ReadWord() : 0;
    // After the reset, Matrix() creates a fresh default matrix for the reader to fill.
    matrix_.reset();
    if (flags & kHasMatrix) {
        be.ReadMatrix(Matrix());
    }
    colorTransform_.reset();
    if (flags & kHasColorTransform) {
        be.ReadColorTransform(ColorTransform(), true);
    }
    // These three reads must run in this order, which is that of the file and not of the flag
    // bits.
    Ratio = ReadIf<uint16_t>(flags & kHasRatio, [&] { return be.ReadWord(); });
    Name = ReadIf<std::string>(flags & kHasName, [&] { return be.ReadString(); });
    ClipDepth = ReadIf<uint16_t>(flags & kHasClipDepth, [&] { return be.ReadWord(); });
    ReadFilterFromStream(be);
    // Tests the object made from the flag near the start. A flagged tag without records keeps this
    // object, but is written back without flag or block.
    if (clipActions_) {
        clipActions_->ReadFromStream(be, SWFVersion, ParseActions);
    }
}

std::string TSWFPlaceObject2::Summary() const {
    std::string text =
        HasCharacter ? "id " + std::to_string(CharacterID) + " at depth " : std::string("depth ");
    text += std::to_string(Depth);
    if (PlaceFlagMove) {
        text += ", move";
    }
    if (Name) {
        text += ", name \"" + *Name + "\"";
    }
    if (ClipDepth) {
        text += ", clips to depth " + std::to_string(*ClipDepth);
    }
    if (WritesClipActions()) {
        text += ", " + std::to_string(clipActions_->Records.size()) + " clip action records";
    }
    return text;
}

// The pointers lead into the clip action records this tag owns, so they must not outlive the tag
// or those records. Without clip actions the result is empty.
std::vector<const TSWFActionList*> TSWFPlaceObject2::ActionLists() const {
    std::vector<const TSWFActionList*> lists;
    if (clipActions_) {
        for (const auto& record : clipActions_->Records) {
            lists.push_back(&record->Actions);
        }
    }
    return lists;
}

}  // namespace brv
