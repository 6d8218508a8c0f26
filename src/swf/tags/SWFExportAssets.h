#pragma once
// ExportAssets (56), ImportAssets (57) and ImportAssets2 (71): (name, character ID) pairs, for
// imports together with the URL of the movie they come from.
#include <string>
#include <vector>

#include "swf/SWFObject.h"
#include "swf/tags/TagCodes.h"

namespace brv {

struct TSWFAssetEntry {
    uint16_t ID = 0;
    std::string Name;
    bool operator==(const TSWFAssetEntry&) const = default;
};

class TSWFExportAssets : public TSWFObject {
  public:
    TSWFExportAssets() : TSWFObject(TagCode::ExportAssets) {}

    void Assign(const TBasedSWFObject& source) override;
    bool operator==(const TSWFExportAssets&) const = default;
    int MinVersion() const override { return 5; }
    void ReadFromStream(TBitsEngine& be) override { ReadAssets(be); }
    void WriteTagBody(TBitsEngine& be) override { WriteAssets(be); }
    std::string Summary() const override;

    void AddAsset(uint16_t id, std::string name) { Assets.push_back({id, std::move(name)}); }

    std::vector<TSWFAssetEntry> Assets;

  protected:
    explicit TSWFExportAssets(uint16_t tagID) : TSWFObject(tagID) {}
    // Count (16 bits), then per pair the ID and the 0-terminated name.
    void ReadAssets(TBitsEngine& be);
    void WriteAssets(TBitsEngine& be) const;
};

class TSWFImportAssets : public TSWFExportAssets {
  public:
    TSWFImportAssets() : TSWFExportAssets(TagCode::ImportAssets) {}

    void Assign(const TBasedSWFObject& source) override;
    bool operator==(const TSWFImportAssets&) const = default;
    void ReadFromStream(TBitsEngine& be) override;
    void WriteTagBody(TBitsEngine& be) override;
    std::string Summary() const override;

    std::string URL;

  protected:
    explicit TSWFImportAssets(uint16_t tagID) : TSWFExportAssets(tagID) {}
};

// The URL is followed by two reserved bytes (written as 1 and 0).
class TSWFImportAssets2 : public TSWFImportAssets {
  public:
    TSWFImportAssets2() : TSWFImportAssets(TagCode::ImportAssets2) {}

    int MinVersion() const override { return 8; }
    void ReadFromStream(TBitsEngine& be) override;
    void WriteTagBody(TBitsEngine& be) override;
};

}  // namespace brv
