#pragma once
// PlaceObject3 (70): PlaceObject2 with a second flag byte, filters, blend mode and cache-as-bitmap.
//
// Besides the fields the library sets, a tag read from a file keeps the parts of later layouts
// (class name, image flag, cache byte, visibility, opaque background), so that it is read in step
// and written back unchanged.
#include <optional>
#include <string>

#include "swf/tags/SWFFilterList.h"
#include "swf/tags/SWFPlaceObject2.h"

namespace brv {

class TSWFPlaceObject3 : public TSWFPlaceObject2 {
  public:
    TSWFPlaceObject3();

    void Assign(const TBasedSWFObject& source) override;
    // 8; a tag written as PlaceObject2 needs what a PlaceObject2 needs.
    int MinVersion() const override;
    // Keeps its own version and action parsing, whatever the file says.
    void SetReadOptions(int, bool) override {}
    std::string Summary() const override;

    // The filter list, created on first use; marks the filters present.
    TSWFFilterList& Filters();
    const TSWFFilterList* FiltersIfAny() const { return filters_.get(); }
    void SetBlendMode(uint8_t mode) { BlendMode = mode; }

    bool CacheAsBitmap = false;
    std::optional<uint8_t> BlendMode;
    // Writes a PlaceObject2 body: no second flag byte, filters or blend mode. The placement builder
    // sets this together with TagID 26.
    bool PlaceAsPlaceObject2 = false;

    // Parts of later layouts, kept as read.
    std::optional<std::string> ClassName;
    bool HasImage = false;               // a flag alone: no part follows it
    std::optional<uint8_t> BitmapCache;  // the byte after the blend mode
    std::optional<uint8_t> Visible;
    std::optional<uint32_t> BackgroundColor;  // colour word with alpha

  protected:
    void ReadAddonFlag(TBitsEngine& be) override;
    void WriteAddonFlag(TBitsEngine& be) override;
    void ReadBeforeCharacter(TBitsEngine& be) override;
    void WriteBeforeCharacter(TBitsEngine& be) override;
    void ReadFilterFromStream(TBitsEngine& be) override;
    void WriteFilterToStream(TBitsEngine& be) override;

  private:
    bool WritesFilters() const;
    // Whether a cache byte follows the blend mode in data being read.
    bool CacheByteFollows(const TBitsEngine& be) const;

    std::unique_ptr<TSWFFilterList> filters_;
};

}  // namespace brv
