/*
 * Keeps a movie as one ordered list of raw tags and builder objects and turns it into the SWF
 * body. While the movie is built, objects are appended, character IDs are handed out, and
 * ShowFrame closes a frame by moving its pending label and actions into the list. MakeData then
 * writes the head tags, the listed objects and the closing tags, gathering on the way the frame
 * count and the highest version needed for the header. A frame is just the stretch of list between
 * two ShowFrame tags, so moving an object past one changes its frame.
 */
#include "flash/FlashMovie.h"

#include <algorithm>

#include "base/Rounding.h"
#include "flash/DefinitionOrder.h"
#include "swf/BitsEngine.h"
#include "swf/SwfError.h"
#include "swf/tags/SWFFrameLabel.h"
#include "swf/tags/SWFFrameTags.h"
#include "swf/tags/SWFMetadata.h"
#include "swf/tags/SWFPlayerSettings.h"
#include "swf/tags/SWFProtect.h"
#include "swf/tags/SWFRemoveObject.h"
#include "swf/tags/SWFSetBackgroundColor.h"
#include "swf/tags/TagCodes.h"

namespace brv {

namespace {

bool IsTag(const TBasedSWFObject& object, uint16_t code) {
    // The level test must come first: level 0 marks a raw tag, and the cast to TSWFObject is valid
    // for those alone. Builder objects never match, whatever they write.
    return object.LibraryLevel() == 0 && static_cast<const TSWFObject&>(object).TagID == code;
}

bool IsPlacementTag(const TBasedSWFObject& object) {
    return IsTag(object, TagCode::PlaceObject) || IsTag(object, TagCode::PlaceObject2) ||
           IsTag(object, TagCode::PlaceObject3);
}

// Bitmap, JPEG-table, font and sound definitions: what MoveResource moves.
bool IsResourceDefinition(const TBasedSWFObject& object) {
    // Builders answer for themselves; raw tags are looked up by their code.
    if (object.LibraryLevel() != 0) {
        return static_cast<const TFlashObject&>(object).IsResourceDefinition();
    }
    static constexpr uint16_t kCodes[] = {TagCode::DefineBits,         TagCode::JPEGTables,
                                          TagCode::DefineBitsJPEG2,    TagCode::DefineBitsJPEG3,
                                          TagCode::DefineBitsLossless, TagCode::DefineBitsLossless2,
                                          TagCode::DefineFont,         TagCode::DefineFont2,
                                          TagCode::DefineFont3,        TagCode::DefineSound};
    const uint16_t code = static_cast<const TSWFObject&>(object).TagID;
    return std::find(std::begin(kCodes), std::end(kCodes), code) != std::end(kCodes);
}

}  // namespace

TFlashMovie::TFlashMovie(int32_t xMin, int32_t yMin, int32_t xMax, int32_t yMax, double fps,
                         bool pixelUnits)
    : TBasedSWFStream(xMin, yMin, xMax, yMax, fps, pixelUnits) {}

// Defined here because the header just forward-declares TSWFFileAttributes, and destroying a
// unique_ptr needs the complete type.
TFlashMovie::~TFlashMovie() = default;

void TFlashMovie::SettingsChanged() {
    if (Version() >= 8) {
        imageFillCorrection_ = false;
    }
}

// `to` is the object's final index in both directions: moving 0 to 2 in A B C D gives B C A D.
// Equal or out-of-range indexes do nothing.
void TFlashMovie::MoveObject(size_t from, size_t to) {
    if (from == to || from >= objects_.size() || to >= objects_.size()) {
        return;
    }
    // Ownership is taken out first, otherwise erase would destroy the object.
    auto object = std::move(objects_[from]);
    objects_.erase(objects_.begin() + static_cast<std::ptrdiff_t>(from));
    objects_.insert(objects_.begin() + static_cast<std::ptrdiff_t>(to), std::move(object));
}

std::ptrdiff_t TFlashMovie::IndexOf(const TBasedSWFObject* object) const {
    // From the end: the objects that builders ask about were usually added last.
    for (size_t i = objects_.size(); i-- > 0;) {
        if (objects_[i].get() == object) {
            return static_cast<std::ptrdiff_t>(i);
        }
    }
    return -1;
}

uint16_t TFlashMovie::TakeCharacterIDs(size_t count) {
    constexpr size_t kIDs = 0x10000;  // IDs 1 to 65,535
    const size_t first = CurrentID;
    // The last ID given is first + count - 1, so a sum of exactly 0x10000 is still allowed. Taking
    // one ID at 65,535 succeeds and wraps CurrentID to 0, the mark for "all taken" that makes the
    // next call throw.
    if (first == 0 || first + count > kIDs) {
        throw SwfError("the movie needs more than the 65,535 characters it can hold (" +
                       std::to_string(first == 0 ? kIDs - 1 : first - 1) + " are taken, " +
                       std::to_string(count) + " more asked for)");
    }
    CurrentID = static_cast<uint16_t>((first + count) % kIDs);
    return static_cast<uint16_t>(first);
}

// The pending label and actions reach the object list here and nowhere else in this code, so those
// set after the last call are not written by MakeData. With a count above 1 they belong to the
// first of the new frames.
void TFlashMovie::ShowFrame(int count) {
    if (!frameLabel_.empty()) {
        AddObject(std::make_unique<TSWFFrameLabel>(frameLabel_));
        frameLabel_.clear();
    }
    if (frameActions_) {
        // The move leaves frameActions_ null, so the next frame starts without actions.
        objects_.push_back(std::move(frameActions_));
    }
    for (int i = 0; i < std::max(count, 1); ++i) {
        // Keeps CurrentFrame() in step during building; MakeData later replaces the count with the
        // one it finds while writing.
        ++MutableHeader().FrameCount;
        AddObject(std::make_unique<TSWFShowFrame>());
    }
}

void TFlashMovie::RemoveObject(uint16_t depth, const TFlashIDObject* object) {
    if (object != nullptr) {
        auto tag = std::make_unique<TSWFRemoveObject>();
        // The ID is copied now, so a later change of the object's ID does not reach this tag.
        tag->CharacterID = object->CharacterID();
        tag->Depth = depth;
        AddObject(std::move(tag));
    } else {
        auto tag = std::make_unique<TSWFRemoveObject2>();
        tag->Depth = depth;
        AddObject(std::move(tag));
    }
}

void TFlashMovie::SetFrameActions(std::unique_ptr<TFlashObject> actions) {
    frameActions_ = std::move(actions);
}

TSWFRGB& TFlashMovie::BackgroundColor() {
    if (!backgroundColor_) {
        backgroundColor_ = std::make_unique<TSWFRGB>();
    }
    return *backgroundColor_;
}

// Creating the settings does not get them written: WriteMovieHead also needs UseFileAttributes.
TSWFFileAttributes& TFlashMovie::FileAttributes() {
    if (!fileAttributes_) {
        fileAttributes_ = std::make_unique<TSWFFileAttributes>();
    }
    return *fileAttributes_;
}

void TFlashMovie::SetStreamSound(std::unique_ptr<TFlashStreamSound> sound) {
    streamSound_ = std::move(sound);
}

// Index of the ShowFrame that ends the given frame, counted from 1. Frame 0 or less gives 0 and a
// frame past the end gives the last index, so the result need not be a ShowFrame and callers have
// to test it.
size_t TFlashMovie::FindFrame(int frame) const {
    if (frame <= 0 || objects_.empty()) {
        return 0;
    }
    int count = 0;
    for (size_t i = 0; i < objects_.size(); ++i) {
        if (IsTag(*objects_[i], TagCode::ShowFrame) && ++count == frame) {
            return i;
        }
    }
    return objects_.size() - 1;
}

// Collects definitions from the objects after the ShowFrame number startFrame up to the ShowFrame
// number endFrame + 1, and moves them behind the ShowFrame number toFrame, or to the front for 0.
// With 0, 1, 1 the list "shape, show, text, font, show" has insertAt 0, from 2 and to 3, and
// becomes "font, shape, show, text, show".
void TFlashMovie::MoveResource(int toFrame, int startFrame, int endFrame) {
    // The target may not lie behind the source range, because the loop below moves objects towards
    // the front.
    toFrame = std::min(toFrame, startFrame);
    if (endFrame == -1) {
        endFrame = Header().FrameCount;
    }
    if (endFrame <= 0 || endFrame < startFrame) {
        endFrame = startFrame;
    }
    auto isShowFrame = [&](size_t i) {
        return i < objects_.size() && IsTag(*objects_[i], TagCode::ShowFrame);
    };
    size_t insertAt = FindFrame(toFrame);
    if (isShowFrame(insertAt)) {
        ++insertAt;
    }
    const size_t from = startFrame == toFrame ? insertAt + 1 : FindFrame(startFrame) + 1;
    size_t to = FindFrame(endFrame + 1);
    if (isShowFrame(to) && to > 0) {
        --to;
    }
    if (to <= from || to >= objects_.size()) {
        return;
    }
    size_t moved = 0;
    for (size_t k = from; k <= to; ++k) {
        if (IsResourceDefinition(*objects_[k])) {
            // Moving k forward shifts the objects before it up by one, so k + 1 is still the next
            // one not yet looked at. Adding `moved` keeps the definitions in their relative order.
            MoveObject(k, insertAt + moved);
            ++moved;
        }
    }
}

// These tags go ahead of all listed objects, with the file attributes first, as players expect.
// maxVersion is raised for the stream sound and the protection, which are not in the object list.
void TFlashMovie::WriteMovieHead(TBitsEngine& be, int& maxVersion) {
    if (UseFileAttributes) {
        FileAttributes().WriteToStream(be);
        if (FileAttributes().HasMetadata) {
            TSWFMetadata metadata;
            metadata.Metadata = Metadata;
            metadata.WriteToStream(be);
        }
    }
    if (backgroundColor_) {
        TSWFSetBackgroundColor(backgroundColor_->RGB()).WriteToStream(be);
    }
    if (streamSound_) {
        maxVersion = std::max(maxVersion, streamSound_->StreamMinVersion());
        streamSound_->WriteStreamHead(be, FrameRate());
    }
    if (Protect) {
        TSWFProtect protect;
        protect.Password = ProtectPassword;
        protect.Random = Random;
        protect.WriteToStream(be);
        maxVersion = std::max(maxVersion, protect.MinVersion());
    }
}

namespace {

// A character that cannot be written names itself in the error.
void WriteObject(TBasedSWFObject& object, TBitsEngine& be) {
    try {
        object.WriteToStream(be);
    } catch (const SwfError& error) {
        const auto* character = dynamic_cast<const TFlashIDObject*>(&object);
        if (character == nullptr) {
            // A bare throw passes the original exception on unchanged.
            throw;
        }
        throw SwfError("character " + std::to_string(character->CharacterID()) + ": " +
                       error.what());
    }
}

}  // namespace

// Writes every object; returns whether any placement was written.
bool TFlashMovie::WriteObjects(TBitsEngine& be, int& maxVersion, int& frameCounter,
                               std::vector<size_t>& objectEnds) {
    bool hasPlacement = false;
    for (size_t i = 0; i < objects_.size(); ++i) {
        TBasedSWFObject& object = *objects_[i];
        if (OnMakeProgress) {
            // The percentage counts the object about to be written: three objects report 33, 67
            // and 100.
            OnMakeProgress(static_cast<int>(RoundHalfEven(100.0 * (i + 1) / objects_.size())), 1);
        }
        maxVersion = std::max(maxVersion, object.MinVersion());
        if (IsTag(object, TagCode::ShowFrame)) {
            // Before the increment, frameCounter is the zero-based number of the frame being
            // closed. The sound block has to precede the ShowFrame tag to belong to that frame.
            if (streamSound_ && frameCounter >= streamSound_->StreamStartFrame()) {
                streamSound_->WriteStreamBlock(be);
            }
            ++frameCounter;
        }
        hasPlacement = hasPlacement || IsPlacementTag(object);
        if (object.LibraryLevel() == 1) {
            auto& builder = static_cast<TFlashObject&>(object);
            if (builder.IsPlacement()) {
                // Must happen before the object is written. The version passed covers the head,
                // this placement and the objects before it, not those that follow.
                builder.SetWriteVersion(maxVersion);
                hasPlacement = true;
            }
            // Builders can bring frames of their own, which count towards the header and the start
            // of the stream sound.
            frameCounter += builder.FramesAdded();
        }
        WriteObject(object, be);
        // Works because the writer appends to this same body.
        objectEnds.push_back(Body().size());
    }
    return hasPlacement;
}

void TFlashMovie::MakeData() {
    std::vector<uint8_t>& body = Body();
    // The body is rebuilt from nothing, so the method can be called again after more objects are
    // added.
    body.clear();
    TBitsEngine be = TBitsEngine::Writer(body);
    int maxVersion = Version();
    int frameCounter = 0;
    WriteMovieHead(be, maxVersion);
    // The first entry is the end of the head, so object i occupies the bytes from objectEnds[i] to
    // objectEnds[i + 1].
    std::vector<size_t> objectEnds{body.size()};
    objectEnds.reserve(objects_.size() + 1);
    const bool hasPlacement = WriteObjects(be, maxVersion, frameCounter, objectEnds);
    // Runs before the closing tags are added, while the last recorded end is still the end of the
    // body.
    OrderDefinitionsBeforeUse(body, objectEnds, std::max(Version(), maxVersion));
    // A movie that places something but never shows a frame gets one, so that the placement is
    // displayed.
    if (frameCounter == 0 && hasPlacement) {
        TSWFShowFrame().WriteToStream(be);
        frameCounter = 1;
    }
    if (objects_.empty() || !IsTag(*objects_.back(), TagCode::End)) {
        TSWFEnd().WriteToStream(be);
    }
    be.FlushBits(true);
    MutableHeader().FrameCount = static_cast<uint16_t>(frameCounter);
    // The version is raised to what the contents need and never lowered.
    if (Version() < maxVersion) {
        SetVersion(maxVersion);
    }
}

}  // namespace brv
