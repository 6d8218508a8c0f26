#pragma once
// The photos of the slideshow as movie content: each listed photo found, fitted to the photo box
// and encoded (through the caller's photo cache), saved as temp/<n>.jpg and added to the movie as
// an image and the rectangle it fills.
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "compose/slideshow/PhotoPixels.h"

namespace brv {

class TFlashImage;
class TFlashShape;
struct TBuildContext;
struct TPreparedPhoto;

// The images added so far in this build, by prepared photo: a photo listed twice (the same
// content fitted the same way) goes into the movie once.
using TPhotoImages = std::map<std::shared_ptr<const TPreparedPhoto>, TFlashImage*>;

struct TMoviePhoto {
    TFlashShape* Shape = nullptr;
    TPictureSize Size;
};

// Photo number `number` (1, 2, ...) from the list line `line`. A photo that is found nowhere is
// reported with the " file not found !" message, one that cannot be read (another format, damaged,
// empty or too large) with an error naming it; either way it is left out (nothing).
std::optional<TMoviePhoto> AddSlideshowPhoto(TBuildContext& context, const std::string& line,
                                             int number, TPhotoImages& images);

}  // namespace brv
