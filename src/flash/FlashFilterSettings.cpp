/*
 * Fills a drop-shadow filter from the movie's user-level settings and creates those settings on
 * first request, so a movie that never asks for them holds none.
 */
#include "flash/FlashFilterSettings.h"

#include <memory>
#include <numbers>

#include "flash/FlashMovie.h"
#include "swf/tags/SWFFilters.h"

namespace brv {

void TFlashFilterSettings::FillDropShadow(TSWFDropShadowFilter& filter) const {
    filter.DropShadowColor = ShadowColor;
    filter.BlurX = BlurX;
    filter.BlurY = BlurY;
    filter.Distance = Distance;
    filter.Angle = static_cast<double>(Angle) * std::numbers::pi / 180.0;
    filter.Strength = Strength / 100.0;
    filter.InnerShadow = InnerShadow;
    filter.Knockout = Knockout;
    // The default Quality 0 gives one pass; Quality 255 would wrap to 0 here.
    filter.Passes = static_cast<uint8_t>(Quality + 1);
    filter.CompositeSource = !HideObject;
}

TFlashFilterSettings& TFlashMovie::FilterSettings() {
    if (!filterSettings_) {
        filterSettings_ = std::make_shared<TFlashFilterSettings>();
    }
    return *filterSettings_;
}

}  // namespace brv
