/*
 * Keeps a sprite's timeline as a list of control objects inside its DefineSprite tag, to which
 * placements, removals and frames are appended. A label and frame actions wait in the sprite until
 * ShowFrame moves them into the list, just ahead of the frame's own tag. Writing hands the SWF
 * version to the placements and then lets the tag write the whole list. Copying rebuilds each
 * control object for the new sprite's owner.
 */
#include "flash/FlashSprite.h"

#include <algorithm>

#include "flash/FlashActionScript.h"
#include "flash/FlashMovie.h"
#include "flash/FlashPlaceObject.h"
#include "swf/SwfError.h"
#include "swf/tags/SWFFrameLabel.h"
#include "swf/tags/SWFFrameTags.h"
#include "swf/tags/SWFRemoveObject.h"

namespace brv {

namespace {
constexpr int kSpriteVersion = 3;
}  // namespace

TFlashSprite::TFlashSprite(TFlashMovie* owner) {
    SetOwner(owner);
}

TFlashSprite::~TFlashSprite() = default;

// The tag holds its own copy of the ID, so both are set together; the definition would otherwise
// go out under a stale ID.
void TFlashSprite::SetCharacterID(uint16_t id) {
    TFlashVisualObject::SetCharacterID(id);
    tag_.SpriteID = id;
}

void TFlashSprite::Assign(const TBasedSWFObject& source) {
    const auto& typed = AssignSource<TFlashSprite>(source);
    // Assigning a sprite to itself would reset frameActions_ below before its content could be
    // copied.
    if (&typed == this) {
        return;
    }
    TFlashVisualObject::Assign(source);
    // The copies gather in a local list, so a throw from CopyControlObject leaves the present
    // control tags in place.
    TSWFSpriteObjectList copies;
    for (const auto& object : typed.tag_.Tags) {
        copies.push_back(CopyControlObject(*object));
    }
    tag_.Tags = std::move(copies);
    tag_.FrameCount = typed.tag_.FrameCount;
    tag_.SWFVersion = typed.tag_.SWFVersion;
    frameLabel_ = typed.frameLabel_;
    frameActions_.reset();
    if (typed.frameActions_) {
        FrameActions().Assign(*typed.frameActions_);
    }
}

// Plain tags clone themselves. Placements and action lists are built anew with this sprite's
// owner, since their source may belong to another movie.
std::unique_ptr<TBasedSWFObject> TFlashSprite::CopyControlObject(
    const TBasedSWFObject& source) const {
    if (const auto* tag = dynamic_cast<const TSWFObject*>(&source)) {
        return tag->Clone();
    }
    if (const auto* placement = dynamic_cast<const TFlashPlaceObject*>(&source)) {
        auto copy = std::make_unique<TFlashPlaceObject>(Owner(), placement->Depth(), nullptr);
        copy->Assign(*placement);
        return copy;
    }
    if (const auto* actions = dynamic_cast<const TFlashActionScript*>(&source)) {
        auto copy = std::make_unique<TFlashActionScript>(Owner());
        copy->Assign(*actions);
        return copy;
    }
    throw SwfError("sprite " + std::to_string(CharacterID()) +
                   ": a control object of this kind cannot be copied");
}

int TFlashSprite::MinVersion() const {
    int version = kSpriteVersion;
    for (const auto& object : tag_.Tags) {
        version = std::max(version, object->MinVersion());
    }
    return version;
}

void TFlashSprite::WriteToStream(TBitsEngine& be) {
    // This also flushes a pending label and actions. FrameCount is then 1, so writing again adds
    // no further frame.
    if (tag_.FrameCount == 0) {
        ShowFrame(1);
    }
    const int version = Owner() ? Owner()->Version() : tag_.SWFVersion;
    for (const auto& object : tag_.Tags) {
        // The level check must precede the unchecked static_cast to TFlashObject.
        if (object->LibraryLevel() == 1) {
            auto& builder = static_cast<TFlashObject&>(*object);
            if (builder.IsPlacement()) {
                builder.SetWriteVersion(version);
            }
        }
    }
    tag_.WriteToStream(be);
}

// The control list owns the placement; the returned pointer ends when Assign replaces that list.
TFlashPlaceObject* TFlashSprite::PlaceObject(const TFlashIDObject* object, uint16_t depth) {
    return &tag_.Add(std::make_unique<TFlashPlaceObject>(Owner(), depth, object));
}

void TFlashSprite::RemoveObject(uint16_t depth, const TFlashIDObject* object) {
    if (object != nullptr) {
        auto tag = std::make_unique<TSWFRemoveObject>();
        // The ID is read now, so the object needs its final one before this call.
        tag->CharacterID = object->CharacterID();
        tag->Depth = depth;
        tag_.Add(std::move(tag));
    } else {
        auto tag = std::make_unique<TSWFRemoveObject2>();
        tag->Depth = depth;
        tag_.Add(std::move(tag));
    }
}

// With 2 frames closed, a count of 3 gives FrameCount 5 and three ShowFrame tags; the label and
// actions go in once, ahead of the first.
void TFlashSprite::ShowFrame(uint16_t count) {
    const uint16_t frames = std::max<uint16_t>(count, 1);
    tag_.FrameCount = static_cast<uint16_t>(tag_.FrameCount + frames);
    if (!frameLabel_.empty()) {
        tag_.Add(std::make_unique<TSWFFrameLabel>(frameLabel_));
        frameLabel_.clear();
    }
    if (frameActions_) {
        // The move leaves frameActions_ null, so the next frame starts with no actions.
        tag_.Tags.push_back(std::move(frameActions_));
    }
    for (uint16_t i = 0; i < frames; ++i) {
        tag_.Add(std::make_unique<TSWFShowFrame>());
    }
}

TFlashActionScript& TFlashSprite::FrameActions() {
    if (!frameActions_) {
        frameActions_ = std::make_unique<TFlashActionScript>(Owner());
    }
    return *frameActions_;
}

// ---- the movie's sprites

TFlashSprite* TFlashMovie::AddSprite(TFlashVisualObject* object) {
    auto* sprite = AddCharacter<TFlashSprite>();
    Sprites.push_back(sprite);
    if (object != nullptr) {
        sprite->PlaceObject(object, 1);
    }
    return sprite;
}

}  // namespace brv
