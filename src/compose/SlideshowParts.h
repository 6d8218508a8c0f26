#pragma once
// What the slideshow leaves in the build state for the album thumbnails and the button memos: the
// album sprite, the highlight movie, the holder sprite and, per photo, its fitted size, its place
// in the photo box, its tilt and the three pieces it is drawn with. Valid only during a build.
#include <cstdint>
#include <vector>

namespace brv {

class TFlashShape;
class TFlashSprite;

// Photo index i of the slideshow (photo number i + 1) as it was built.
struct TSlideshowPhoto {
    // The size W x H after fitting to the photo box.
    int32_t Width = 0;
    int32_t Height = 0;
    // The centred position P: the photo box corner plus half the space the photo leaves.
    int32_t X = 0;
    int32_t Y = 0;
    // The thumbnail tilt r in degrees (-10 to 10 with random rotation, else 0).
    int Tilt = 0;
    // The rectangle (0, 0)-(W, H) filled with the photo.
    TFlashShape* Photo = nullptr;
    // The shape that cuts the photo (the chosen shape, or a rectangle without one).
    TFlashShape* Mask = nullptr;
    // The one-frame border sprite; null when the border item is 0 "None".
    TFlashSprite* Border = nullptr;
};

struct TSlideshowParts {
    // The album sprite A: the photo sequence at depth 10 ("sideshow") and everything of the
    // album thumbnails.
    TFlashSprite* Album = nullptr;
    // The imported highlight movie ("mouseover" resource, designed for 67 x 69 pixels).
    TFlashSprite* Highlight = nullptr;
    // The holder sprite V that shows the album (placed as "slideshownow", or left to the eighth
    // button when it has an effect).
    TFlashSprite* Holder = nullptr;
    // The photos built so far, by index. A missing photo ends the list, so it may be shorter than
    // the photo list; actions that name every line still use the list's length.
    std::vector<TSlideshowPhoto> Photos;
};

}  // namespace brv
