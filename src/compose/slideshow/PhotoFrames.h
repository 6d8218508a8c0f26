#pragma once
// What frames a photo of the slideshow: the mask, outline and shadow outline shapes (by the chosen
// shape), and the border sprite with a colour outline or a border movie, its shadow and thumbtack.
#include <cstdint>
#include <optional>
#include <string>

namespace brv {

class TFlashShape;
class TFlashSprite;
struct TBuildContext;

// Border items of the border list.
constexpr int32_t kBorderNone = 0;
constexpr int32_t kBorderColor = 1;
constexpr int32_t kBorderRandomColor = 2;
constexpr int32_t kFirstBorderMovieItem = 3;  // "Border 1" (albumboader/1.swf) to "Border 11"

// A border movie's design size and the insets of its opening (I_x, I_y) to (D_w - I_x, D_h - I_y).
struct TBorderMovie {
    int32_t Width;
    int32_t Height;
    int32_t InsetX;
    int32_t InsetY;
};
// The border movie of a border item, or nothing for items without one.
std::optional<TBorderMovie> BorderMovieOf(int32_t item);
// "1.swf" to "11.swf" for items 3 to 13.
std::string BorderMovieFileName(int32_t item);

struct TPhotoOutlines {
    TFlashShape* Mask = nullptr;
    TFlashShape* Outline = nullptr;
    TFlashShape* ShadowOutline = nullptr;
};

// The three shapes of a photo of W x H pixels, by "thumbroundrect", "thumbshape", the border item
// and its colour (a random colour is drawn for "Random Color Border").
TPhotoOutlines MakePhotoOutlines(TBuildContext& context, int32_t width, int32_t height);

// The one-frame border sprite of a photo of W x H pixels; `borderMovie` is the imported movie of
// the chosen border item (null for items 1 and 2).
TFlashSprite* MakeBorderSprite(TBuildContext& context, const TPhotoOutlines& outlines,
                               TFlashSprite* borderMovie, int32_t width, int32_t height);

}  // namespace brv
