#pragma once
// TFlashFilterSettings: the movie's defaults for the filters of new placements (one per movie,
// TFlashMovie::FilterSettings). A placement's drop shadow starts from these values.
#include <cstdint>

namespace brv {

class TSWFDropShadowFilter;

class TFlashFilterSettings {
  public:
    // Fills a drop-shadow filter from the settings: degrees to radians, per cent to a factor,
    // quality to passes, and HideObject to the inverse of CompositeSource.
    void FillDropShadow(TSWFDropShadowFilter& filter) const;

    float Angle = 45;                   // degrees
    int32_t BlurX = 5;                  // pixels
    int32_t BlurY = 5;                  // pixels
    uint32_t ShadowColor = 0xFF000000;  // colour word: opaque black
    int32_t Distance = 5;               // pixels
    bool Knockout = false;
    uint8_t Quality = 0;                   // passes minus 1
    uint32_t HighlightColor = 0xFFFFFFFF;  // colour word: opaque white
    bool HideObject = false;
    bool InnerShadow = false;
    int16_t Strength = 100;  // per cent
};

}  // namespace brv
