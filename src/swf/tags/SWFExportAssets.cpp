/*
 * Reads and writes lists of character IDs with names. The import tags put a URL in front and reuse
 * the same list code, so the pair layout is defined once in ReadAssets and WriteAssets.
 */
#include "swf/tags/SWFExportAssets.h"

#include "swf/BitsEngine.h"

namespace brv {

void TSWFExportAssets::Assign(const TBasedSWFObject& source) {
    AssignMembers(*this, source);
}

void TSWFExportAssets::ReadAssets(TBitsEngine& be) {
    Assets.clear();
    const uint16_t count = be.ReadWord();
    for (uint16_t i = 0; i < count; ++i) {
        // Read in a statement of its own because C++ does not fix the order in which call
        // arguments are evaluated, and the ID precedes the name in the stream.
        const uint16_t id = be.ReadWord();
        AddAsset(id, be.ReadString());
    }
}

void TSWFExportAssets::WriteAssets(TBitsEngine& be) const {
    be.WriteWord(static_cast<uint16_t>(Assets.size()));
    for (const TSWFAssetEntry& asset : Assets) {
        be.WriteWord(asset.ID);
        be.WriteString(asset.Name);
    }
}

std::string TSWFExportAssets::Summary() const {
    std::string text;
    for (const TSWFAssetEntry& asset : Assets) {
        text += (text.empty() ? "" : ", ") + std::to_string(asset.ID) + " \"" + asset.Name + "\"";
    }
    return text;
}

void TSWFImportAssets::Assign(const TBasedSWFObject& source) {
    AssignMembers(*this, source);
}

void TSWFImportAssets::ReadFromStream(TBitsEngine& be) {
    URL = be.ReadString();
    ReadAssets(be);
}

void TSWFImportAssets::WriteTagBody(TBitsEngine& be) {
    be.WriteString(URL);
    WriteAssets(be);
}

std::string TSWFImportAssets::Summary() const {
    return "from \"" + URL + "\": " + TSWFExportAssets::Summary();
}

void TSWFImportAssets2::ReadFromStream(TBitsEngine& be) {
    URL = be.ReadString();
    // The two reserved bytes are not kept, so writing puts out 1 and 0 whatever was read.
    be.Skip(2);
    ReadAssets(be);
}

void TSWFImportAssets2::WriteTagBody(TBitsEngine& be) {
    be.WriteString(URL);
    be.WriteByte(1);
    be.WriteByte(0);
    WriteAssets(be);
}

}  // namespace brv
