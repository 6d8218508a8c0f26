/*
 * Builds the vector shapes and the sprite that frame a slideshow photo. MakePhotoOutlines comes
 * first and makes the mask, outline and shadow outline from the project's shape settings;
 * MakeBorderSprite then takes those outlines and an already imported border movie. The border item
 * decides which of the two is placed, so a sprite holds either colour outlines or a border movie,
 * with an optional thumbtack on top.
 */
#include "compose/slideshow/PhotoFrames.h"

#include <algorithm>
#include <array>

#include "compose/BuildContext.h"
#include "compose/MovieImport.h"
#include "flash/FlashMovie.h"
#include "flash/FlashPlaceObject.h"
#include "flash/FlashShape.h"
#include "flash/FlashSprite.h"
#include "project/Project.h"
#include "swf/SWFColor.h"

namespace brv {

namespace {

// By border item - 3 ("Border 1" to "Border 11").
constexpr std::array<TBorderMovie, 11> kBorderMovies = {{
    {620, 463, 0, 0},
    {425, 304, 10, 12},
    {642, 443, 5, 3},
    {830, 539, 25, 25},
    {640, 480, 0, 0},
    {400, 300, 10, 2},
    {640, 536, 63, 63},
    {635, 490, 72, 75},
    {640, 485, 82, 82},
    {640, 507, 92, 92},
    {640, 558, 100, 100},
}};

// The values are compared with the project's "thumbshape" index, so they must keep these numbers.
enum TPhotoShape { kRoundRect = 0, kCircle = 1, kEllipse = 2, kStar = 3, kDiamond = 4 };

constexpr int32_t kShadowOffset = 2;
// The corner radius follows the width alone: a photo 300 pixels wide gets corners of 20.
constexpr int32_t kRoundRectRadiusDivisor = 15;
constexpr int kStarPoints = 13;
constexpr uint32_t kMaskFill = 0xFF0000FF;    // opaque red: it only masks
constexpr uint32_t kOutlineFill = 0;          // fully transparent
constexpr uint32_t kShadowLine = 0x80808080;  // grey, half transparent
constexpr uint16_t kLineWidth = 2;

// Inside the border sprite.
constexpr uint16_t kShadowMovieDepth = 2;
constexpr uint16_t kBorderMovieDepth = 3;
// The same depth as the border movie. The two never meet in one sprite, because outlines are
// placed for items 1 and 2 and border movies for items 3 to 13.
constexpr uint16_t kShadowOutlineDepth = 3;
constexpr uint16_t kOutlineDepth = 5;
constexpr uint16_t kThumbtackDepth = 1000;
// The design sizes of the shadow and thumbtack movies.
constexpr float kShadowMovieSide = 420;
constexpr float kThumbtackWidth = 800;
constexpr float kThumbtackHeight = 600;

// One shape of the outline, offset by `d` pixels (0 or the shadow's 2).
TFlashShape* OutlineShape(TFlashMovie& movie, int shape, bool shaped, int32_t w, int32_t h,
                          int32_t d) {
    // With shaping switched off the chosen shape is ignored and a plain rectangle is made.
    if (!shaped) {
        return movie.AddRectangle(d, d, w + d, h + d);
    }
    // Half the shorter side, so circle and star stay inside the photo: 300 x 200 gives 100,
    // centred on (150, 100).
    const int32_t m = std::min(w, h) / 2;
    switch (shape) {
        case kCircle:
            return movie.AddCircle(w / 2 + d, h / 2 + d, m);
        case kEllipse:
            return movie.AddEllipse(d, d, w + d, h + d);
        case kStar:
            // The second radius is 8/10 of the first in whole numbers, so 100 gives 80.
            return movie.AddStar(w / 2 + d, h / 2 + d, m, m * 8 / 10, kStarPoints, false);
        case kDiamond:
            return movie.AddDiamond(d, d, w + d, h + d);
        // Takes kRoundRect and also any index that matches no shape, so a shape is made in every
        // case.
        default:
            return movie.AddRoundRect(d, d, w + d, h + d, w / kRoundRectRadiusDivisor);
    }
}

// A random colour is drawn anew on each call, so two calls for one photo would give two different
// colours.
uint32_t BorderColor(TBuildContext& context) {
    if (context.Project.GetIndex("photoborderindex") == kBorderRandomColor) {
        // Separate statements fix the order of the draws as red, blue, green. As arguments of one
        // call their order would be unspecified, and the same random sequence could give other
        // colours.
        const auto red = static_cast<uint8_t>(context.Random.Random(255));
        const auto blue = static_cast<uint8_t>(context.Random.Random(255));
        const auto green = static_cast<uint8_t>(context.Random.Random(255));
        return SWFRGBA(red, green, blue, 255);
    }
    return ColorToSWFRGBA(static_cast<uint32_t>(context.Project.GetColor("photobordercolor")), 255);
}

void PlaceBorderMovie(TBuildContext& context, TFlashSprite& sprite, TFlashSprite& borderMovie,
                      const TBorderMovie& design, int32_t w, int32_t h) {
    // The opening is what remains between the insets: the 425 x 304 design with insets 10 and 12
    // leaves 405 x 280.
    const int32_t openingWidth = design.Width - 2 * design.InsetX;
    const int32_t openingHeight = design.Height - 2 * design.InsetY;
    TFlashPlaceObject* place = sprite.PlaceObject(&borderMovie, kBorderMovieDepth);
    // Scales so that the opening, not the whole movie, matches the photo. A photo 810 wide over an
    // opening of 405 gives a scale of 2.
    place->SetScale(static_cast<float>(w) / static_cast<float>(openingWidth),
                    static_cast<float>(h) / static_cast<float>(openingHeight));
    // Moves the scaled inset off to the left and top so that the opening starts at the photo's
    // corner: 810 * 10 / 405 shifts the movie by -20.
    place->SetPosition(-(w * design.InsetX) / openingWidth, -(h * design.InsetY) / openingHeight);
    if (context.Project.GetBool("Bordershadow")) {
        TFlashSprite& shadow = ImportSpriteFile(
            context.Movie, context.Folder.AssetPath(TAssetFolder::AlbumBorder, "s.swf"));
        // One depth below the border movie, so the shadow shows behind it.
        sprite.PlaceObject(&shadow, kShadowMovieDepth)
            ->SetScale(static_cast<float>(w) / kShadowMovieSide,
                       static_cast<float>(h) / kShadowMovieSide);
    }
}

}  // namespace

std::optional<TBorderMovie> BorderMovieOf(int32_t item) {
    const int32_t index = item - kFirstBorderMovieItem;
    // Item 3 is index 0. No selection, items 0 to 2 and anything above 13 give nothing.
    if (index < 0 || index >= static_cast<int32_t>(kBorderMovies.size())) {
        return std::nullopt;
    }
    return kBorderMovies[static_cast<size_t>(index)];
}

// Does not check the item; BorderMovieOf tells whether it has a movie.
std::string BorderMovieFileName(int32_t item) {
    return std::to_string(item - kFirstBorderMovieItem + 1) + ".swf";
}

TPhotoOutlines MakePhotoOutlines(TBuildContext& context, int32_t width, int32_t height) {
    const TProject& project = context.Project;
    const bool shaped = project.GetBool("thumbroundrect");
    const int shape = project.GetIndex("thumbshape");
    TFlashMovie& movie = context.Movie;
    TPhotoOutlines outlines;
    outlines.Mask = OutlineShape(movie, shape, shaped, width, height, 0);
    outlines.Mask->SetSolidFill(kMaskFill);
    outlines.Outline = OutlineShape(movie, shape, shaped, width, height, 0);
    outlines.Outline->SetSolidFill(kOutlineFill);
    // The only place where the border colour is fetched, whatever the border item is.
    outlines.Outline->SetLineStyle(kLineWidth, BorderColor(context));
    outlines.ShadowOutline = OutlineShape(movie, shape, shaped, width, height, kShadowOffset);
    outlines.ShadowOutline->SetLineStyle(kLineWidth, kShadowLine);
    return outlines;
}

TFlashSprite* MakeBorderSprite(TBuildContext& context, const TPhotoOutlines& outlines,
                               TFlashSprite* borderMovie, int32_t width, int32_t height) {
    const int32_t item = context.Project.GetIndex("photoborderindex");
    TFlashSprite* sprite = context.Movie.AddSprite();
    const std::optional<TBorderMovie> design = BorderMovieOf(item);
    // Both must be present: an item with a design but a null movie gets no border movie and raises
    // no error.
    if (design && borderMovie) {
        PlaceBorderMovie(context, *sprite, *borderMovie, *design, width, height);
    }
    if (context.Project.GetBool("bordernail")) {
        TFlashSprite& thumbtack = ImportSpriteFile(
            context.Movie, context.Folder.AssetPath(TAssetFolder::AlbumBorder, "nail.swf"));
        sprite->PlaceObject(&thumbtack, kThumbtackDepth)
            ->SetScale(static_cast<float>(width) / kThumbtackWidth,
                       static_cast<float>(height) / kThumbtackHeight);
    }
    // The shadow outline lies at the lower depth, so the coloured outline covers it where they
    // overlap.
    if (item == kBorderColor || item == kBorderRandomColor) {
        sprite->PlaceObject(outlines.ShadowOutline, kShadowOutlineDepth);
        sprite->PlaceObject(outlines.Outline, kOutlineDepth);
    }
    // Ends the sprite's single frame, so everything that belongs in it has to be placed before
    // this call.
    sprite->ShowFrame(1);
    return sprite;
}

}  // namespace brv
