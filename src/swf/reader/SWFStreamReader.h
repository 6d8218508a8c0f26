#pragma once
// TSWFStreamReader turns an SWF file (plain or compressed) into a list of tag records with tag
// objects, and can write the tags back out as a new body.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <span>
#include <vector>

#include "swf/BasedSWFStream.h"
#include "swf/reader/SWFTagInfo.h"

namespace brv {

// What ReadBody makes of the tags.
struct TReadOptions {
    bool CreateObjects = true;  // a tag object for each tag; without, the records alone
    bool ParseActions = false;  // actions as action objects; without, raw blocks
};

class TSWFStreamReader : public TBasedSWFStream {
  public:
    TSWFStreamReader() = default;
    // Reads the file's header and body; an empty name gives an empty reader.
    explicit TSWFStreamReader(const std::filesystem::path& fileName);
    explicit TSWFStreamReader(std::span<const uint8_t> data);

    // True when the data begins with "FWS" or "CWS"; also stored in IsValid.
    bool CheckHeader(std::span<const uint8_t> data);
    // Header and body; tags are walked by ReadBody. Not an SWF: the reader stays empty.
    void LoadFromStream(std::span<const uint8_t> data);
    // Fills TagList from the body. Throws SwfError for a tag that runs past the end of the body
    // or whose object cannot be read from its body.
    void ReadBody(TReadOptions options = {});
    // Rebuilds the body from TagList: objects write themselves, records without one are copied.
    void MakeStream();

    const TSWFTagInfo& TagInfo(size_t index) const { return TagList.at(index); }
    size_t FindFrame(int frame) const override;
    void MakeData() override { MakeStream(); }
    void MoveResource(int toFrame, int startFrame, int endFrame) override;
    // Moves every character the movie defines to the IDs from startID on, in the order of the
    // definitions, and every reference to them; returns the first ID after the new range
    // (SWFRenumber.cpp).
    uint16_t RenumberCharacters(uint16_t startID);

    bool IsValid = false;
    std::vector<TSWFTagInfo> TagList;
    // Called before each tag's object is created; clearing the flag leaves the tag without one.
    std::function<void(TSWFTagInfo& info, bool& createObject)> OnReadTag;
    // Progress: percent and stage (0 reading tags, 1 rebuilding the body).
    std::function<void(int percent, int stage)> OnTagProgress;
    // Called by RenumberCharacters for each tag before its definitions are collected; clearing
    // the flag leaves the tag's definitions alone.
    std::function<void(TSWFObject& tag, bool& renumber)> OnRenumberTag;

  private:
    void ReadHeaderFields(TBitsEngine& be);
    void InflateBody(std::span<const uint8_t> packed, size_t declaredLength);
    TSWFTagInfo ReadTagRecord(TBitsEngine& be, int frame, TReadOptions options);
};

}  // namespace brv
