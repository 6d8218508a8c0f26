#pragma once
// DefineSprite (39): a movie clip with a timeline of its own, held as a list of inner tags.
#include <functional>
#include <memory>
#include <vector>

#include "swf/SWFObject.h"
#include "swf/tags/SWFTagHeader.h"
#include "swf/tags/TagCodes.h"

namespace brv {

// The inner objects of a sprite: tags, and builder objects that write themselves as tags.
using TSWFSpriteObjectList = std::vector<std::unique_ptr<TBasedSWFObject>>;

class TSWFDefineSprite : public TSWFObject {
  public:
    TSWFDefineSprite() : TSWFObject(TagCode::DefineSprite) {}

    // Recreates every inner tag through the factory and Assign. Builder objects cannot be copied
    // this way: a sprite holding one throws SwfError.
    void Assign(const TBasedSWFObject& source) override;
    int MinVersion() const override { return 3; }
    // Inner tags until an End header (kept as a TSWFEnd) or the end of the body. Each inner tag is
    // read through a reader bounded by its own length. A DefineSprite inside a sprite is not
    // valid and is kept as raw bytes.
    void ReadFromStream(TBitsEngine& be) override;
    // SpriteID, FrameCount, every inner object, and an End unless the list already ends with one.
    void WriteTagBody(TBitsEngine& be) override;
    void SetReadOptions(int swfVersion, bool parseActions) override;
    std::string Summary() const override;
    std::vector<TSWFObject*> InnerTags() const override;

    // Appends an inner object and returns it.
    template <class T>
    T& Add(std::unique_ptr<T> object) {
        T& added = *object;
        Tags.push_back(std::move(object));
        return added;
    }

    uint16_t SpriteID = 0;
    uint16_t FrameCount = 0;
    TSWFSpriteObjectList Tags;
    // Given to the inner tags read (clip event width of PlaceObject2).
    int SWFVersion = 3;
    bool ParseActions = false;

  private:
    std::unique_ptr<TSWFObject> ReadInnerTag(TBitsEngine& be, const TSWFTagHeader& header) const;
};

}  // namespace brv
