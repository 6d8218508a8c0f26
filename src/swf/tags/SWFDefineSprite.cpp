/*
 * Reads, writes and copies a sprite together with its own list of tags. Reading alternates between
 * a tag header and a body handed to ReadInnerTag, which creates the tag, passes on the read
 * options and lets it parse itself. SetReadOptions therefore has to be called before
 * ReadFromStream. Writing lets each inner object write itself and makes sure that the list is
 * closed by an End.
 */
#include "swf/tags/SWFDefineSprite.h"

#include "swf/BitsEngine.h"
#include "swf/TagFactory.h"
#include "swf/tags/SWFByteCodeTag.h"
#include "swf/tags/SWFFrameTags.h"
#include "swf/tags/SWFTagHeader.h"

namespace brv {

namespace {

// Builder objects that are not a TSWFObject fail the cast and so never count as an End.
bool IsEndTag(const TBasedSWFObject& object) {
    const auto* tag = dynamic_cast<const TSWFObject*>(&object);
    return tag != nullptr && tag->LibraryLevel() == 0 && tag->TagID == TagCode::End;
}

// Sprites do not nest; one found inside a sprite keeps its bytes without being read, so that
// damaged input cannot recurse without end.
std::unique_ptr<TSWFObject> CreateInnerTag(uint16_t code) {
    if (code == TagCode::DefineSprite) {
        return std::make_unique<TSWFByteCodeTag>(code);
    }
    return CreateTagByCode(code);
}

}  // namespace

void TSWFDefineSprite::Assign(const TBasedSWFObject& source) {
    TSWFObject::Assign(source);
    const auto& s = AssignSource<TSWFDefineSprite>(source);
    if (&s == this) {
        return;
    }
    SpriteID = s.SpriteID;
    FrameCount = s.FrameCount;
    SWFVersion = s.SWFVersion;
    ParseActions = s.ParseActions;
    // The copies are collected aside and moved in last, so a throw on a builder object leaves the
    // target's old tags in place.
    TSWFSpriteObjectList copies;
    copies.reserve(s.Tags.size());
    for (const auto& object : s.Tags) {
        const auto* tag = dynamic_cast<const TSWFObject*>(object.get());
        if (tag == nullptr) {
            throw SwfError("sprite " + std::to_string(s.SpriteID) +
                           " holds a builder object, which cannot be copied as a tag");
        }
        copies.push_back(tag->Clone());
    }
    Tags = std::move(copies);
}

void TSWFDefineSprite::SetReadOptions(int swfVersion, bool parseActions) {
    SWFVersion = swfVersion;
    ParseActions = parseActions;
}

void TSWFDefineSprite::ReadFromStream(TBitsEngine& be) {
    Tags.clear();
    SpriteID = be.ReadWord();
    FrameCount = be.ReadWord();
    while (!be.AtEnd()) {
        const TSWFTagHeader header = ReadTagHeader(be);
        if (header.Code == TagCode::End) {
            Tags.push_back(std::make_unique<TSWFEnd>());
            // Bytes of the body after the End are left unread.
            return;
        }
        Tags.push_back(ReadInnerTag(be, header));
    }
}

std::unique_ptr<TSWFObject> TSWFDefineSprite::ReadInnerTag(TBitsEngine& be,
                                                           const TSWFTagHeader& header) const {
    // The header has already been consumed, so its size is taken off to report where the tag
    // starts: a body at 106 after a 6-byte header gives 100.
    const size_t at = be.FileOffset() - header.HeaderSize();
    TBitsEngine body = be.SubReader(header.Length);
    auto tag = CreateInnerTag(header.Code);
    tag->BodySize = static_cast<int32_t>(header.Length);
    // Must come before the read, because the options decide how the body is parsed.
    tag->SetReadOptions(SWFVersion, ParseActions);
    try {
        tag->ReadFromStream(body);
    } catch (const SwfError& e) {
        // Rethrown with the sprite, tag and position in front, as the inner message alone would
        // not say which tag failed.
        throw SwfError("sprite " + std::to_string(SpriteID) + ": " + TagName(header.Code) +
                       " tag at byte " + std::to_string(at) + " is damaged: " + e.what());
    }
    return tag;
}

void TSWFDefineSprite::WriteTagBody(TBitsEngine& be) {
    be.WriteWord(SpriteID);
    be.WriteWord(FrameCount);
    for (const auto& object : Tags) {
        object->WriteToStream(be);
    }
    if (Tags.empty() || !IsEndTag(*Tags.back())) {
        // A zero word is a complete End header: code 0 and length 0 share the 16 bits.
        be.WriteWord(0);
    }
}

std::string TSWFDefineSprite::Summary() const {
    return "id " + std::to_string(SpriteID) + ", " + std::to_string(FrameCount) + " frames, " +
           std::to_string(Tags.size()) + " inner tags";
}

// The pointers still belong to Tags and last only as long as its entries. Builder objects that are
// not tags are skipped, so the result can be shorter than Tags.
std::vector<TSWFObject*> TSWFDefineSprite::InnerTags() const {
    std::vector<TSWFObject*> tags;
    for (const auto& object : Tags) {
        if (auto* tag = dynamic_cast<TSWFObject*>(object.get())) {
            tags.push_back(tag);
        }
    }
    return tags;
}

}  // namespace brv
