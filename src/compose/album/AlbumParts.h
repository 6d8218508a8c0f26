#pragma once
// What the album's steps share: the names of a photo's objects in the album sprite, the length of
// the photo list that the roll-over and page actions name, and the buttons' mouse-over sound.
#include <cstdint>
#include <string>

#include "compose/BuildContext.h"

namespace brv {

class TFlashButton;

inline std::string HighlightName(int number) {
    return "mouseover" + std::to_string(number);
}
inline std::string ThumbnailName(int number) {
    return "mouseoverii" + std::to_string(number);
}
inline std::string FlightName(int number) {
    return "thumb" + std::to_string(number);
}
inline std::string ThumbnailButtonName(int number) {
    return "but" + std::to_string(number);
}

// The lines of the photo list: actions name every photo of the list, built or not.
int32_t AlbumPhotoCount(const TBuildContext& context);
// The buttons' mouse-over sound, when the build has one.
void AddMouseOverSound(const TBuildContext& context, TFlashButton& button);

}  // namespace brv
