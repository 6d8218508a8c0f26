#pragma once
// The roots of the object model: TBasedSWFObject (tags and builder objects side by side in one
// list) and TSWFObject (one SWF tag: code, body, writing, reading, copying).
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <typeinfo>
#include <vector>

#include "swf/SwfError.h"

namespace brv {

class TBitsEngine;
class TSWFAction;
using TSWFActionList = std::vector<std::unique_ptr<TSWFAction>>;

class TBasedSWFObject {
  public:
    virtual ~TBasedSWFObject() = default;
    // Copies every field from an object of the same class.
    virtual void Assign(const TBasedSWFObject& source) = 0;
    // 0 for tag objects, 1 for builder objects.
    virtual int LibraryLevel() const = 0;
    // The lowest SWF version the object needs.
    virtual int MinVersion() const { return 1; }
    // Writes the complete object (for a tag: header and body).
    virtual void WriteToStream(TBitsEngine& be) = 0;
};

class TSWFObject : public TBasedSWFObject {
  public:
    explicit TSWFObject(uint16_t tagID) : TagID(tagID) {}

    void Assign(const TBasedSWFObject& source) override;
    int LibraryLevel() const override { return 0; }
    // Header and body; BodySize becomes the body's length.
    void WriteToStream(TBitsEngine& be) override;
    // Reads the body; `be` covers exactly the body (BodySize bytes) and throws at its end.
    virtual void ReadFromStream(TBitsEngine& be);
    virtual void WriteTagBody(TBitsEngine& be);
    // The code in the tag header: TagID, except for tags kept as raw bytes.
    virtual uint16_t HeaderCode() const { return TagID; }
    // Options the reader gives a tag before reading its body: the file's SWF version and whether
    // action byte code is parsed into action objects. Tags that use neither ignore them.
    virtual void SetReadOptions(int /*swfVersion*/, bool /*parseActions*/) {}
    // The tag's key fields (character IDs, depths, names) on one line, for listings.
    virtual std::string Summary() const { return {}; }
    // The tags nested in this one (a sprite's timeline); none for other tags.
    virtual std::vector<TSWFObject*> InnerTags() const { return {}; }
    // The action lists the tag carries (frame actions, clip actions, button actions).
    virtual std::vector<const TSWFActionList*> ActionLists() const { return {}; }

    // A deep copy made through the tag factory and Assign.
    std::unique_ptr<TSWFObject> Clone() const;

    // Tags of the same code are equal as tags; BodySize is the length last read or written, not
    // part of the content. Tag classes whose copy is member-wise default their == on this.
    bool operator==(const TSWFObject& other) const { return TagID == other.TagID; }

    int32_t BodySize = 0;
    uint16_t TagID;
};

using TSWFObjectList = std::vector<std::unique_ptr<TSWFObject>>;

// True when a tag of this code and body length takes the 6-byte header.
bool NeedsLongHeader(uint16_t code, size_t length);
// Writes the tag, header and body, at the end of the writer's output; the body is written in
// place. The 6-byte header is taken when the length needs it or when `forceLongHeader`.
void WriteFramedTag(TBitsEngine& be, TSWFObject& tag, bool forceLongHeader);
// Appends a tag header for `code` and `length` to `out`.
void WriteTagHeader(std::vector<uint8_t>& out, uint16_t code, size_t length);
// Appends a complete tag whose body was produced elsewhere.
void WriteTagFromBody(std::vector<uint8_t>& out, uint16_t code, std::span<const uint8_t> body);

// The source of an Assign, checked to be of the target's class.
template <class T>
const T& AssignSource(const TBasedSWFObject& source) {
    const T* typed = dynamic_cast<const T*>(&source);
    if (typed == nullptr) {
        throw SwfError(std::string("cannot copy a ") + typeid(source).name() + " into a " +
                       typeid(T).name());
    }
    return *typed;
}

// Assign for a tag class whose copy is member-wise: the compiler's copy of `source` (checked to be
// a T) into `target`, which keeps its own code.
template <class T>
void AssignMembers(T& target, const TBasedSWFObject& source) {
    const uint16_t code = target.TagID;
    target = AssignSource<T>(source);
    target.TagID = code;
}

// Deep copies of a list of polymorphic records that offer Clone().
template <class T>
std::vector<std::unique_ptr<T>> CloneList(const std::vector<std::unique_ptr<T>>& source) {
    std::vector<std::unique_ptr<T>> copy;
    copy.reserve(source.size());
    for (const auto& item : source) {
        copy.push_back(item ? item->Clone() : nullptr);
    }
    return copy;
}

}  // namespace brv
