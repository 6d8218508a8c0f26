// The memo picture: the picture file of the button's tab, fitted into the picture box of the
// "Image Box" tab, cut to its outline and framed by a colour outline or a border movie.
#include <algorithm>

#include "base/BrvError.h"
#include "base/FileBytes.h"
#include "compose/MovieImport.h"
#include "compose/buttons/MemoSteps.h"
#include "compose/slideshow/PhotoCache.h"
#include "compose/slideshow/PhotoFrames.h"
#include "compose/slideshow/PhotoPixels.h"
#include "flash/FlashImage.h"
#include "flash/FlashMovie.h"
#include "flash/FlashPlaceObject.h"
#include "flash/FlashShape.h"
#include "flash/FlashSprite.h"
#include "media/common/ByteSource.h"
#include "media/common/MediaError.h"
#include "project/Project.h"
#include "project/TextFunctions.h"
#include "project/UserFiles.h"
#include "swf/SWFColor.h"

namespace brv {

namespace {

constexpr int32_t kSmallestPictureSide = 20;
// Depths in the memo sprite and in the border sprite.
constexpr uint16_t kMaskDepth = 1;
// This is also the clip depth of the mask, so the mask cuts everything in the memo sprite above
// depth 1 up to and including this depth.
constexpr uint16_t kPictureDepth = 100;
// Above the mask's clip depth, so the border is not cut to the picture's outline.
constexpr uint16_t kBorderDepth = 200;
constexpr uint16_t kShadowMovieDepth = 2;
// Holds either the border movie or the shadow of a drawn outline. MakeBorder builds one or the
// other, so the two never meet in one sprite.
constexpr uint16_t kFrameDepth = 3;
constexpr uint16_t kOutlineDepth = 5;
// A clipping layer is not drawn; only its filled area counts, so the colour itself does not show.
constexpr uint32_t kMaskFill = 0xFF0000FF;
constexpr uint32_t kShadowLine = 0x80808080;
// The shadow movie is scaled by the picture's side divided by this: a picture 210 wide gives 0.5.
constexpr float kShadowMovieSide = 420.0f;
constexpr int kStarPoints = 13;

enum TPictureShape { kRoundRect = 0, kCircle = 1, kEllipse = 2, kStar = 3, kDiamond = 4 };

// Writes the raised value back into the project, so every later read sees it, not just this
// picture's.
void RaiseToSmallest(TProject& project, std::string_view name) {
    if (project.GetNumber(name) < kSmallestPictureSide) {
        project.SetNumber(name, kSmallestPictureSide);
    }
}

// The fitted picture as JPEG, or nothing when the file is not a picture that can be read.
std::shared_ptr<const TPreparedPhoto> Prepare(TBuildContext& context,
                                              const std::filesystem::path& file) {
    const TProject& project = context.Project;
    // The same recipe goes to the cache and to the preparation, so a photo is requested and made
    // with the same size, crop and quality.
    const TPhotoRecipe recipe{
        project.GetNumber("buttonimagewidth"), project.GetNumber("buttonimageheight"),
        project.GetBool("buttonimagecrop"), project.GetNumber("photoquality")};
    try {
        if (PhotoFormatOf(file) == TPhotoFormat::Other) {
            throw MediaError(file.string(), "only JPEG and BMP pictures can be memo pictures");
        }
        return context.Photos.GetFile(file, recipe, [&](std::span<const uint8_t> bytes) {
            return PrepareFittedPhoto(bytes, file.string(), recipe);
        });
    } catch (const BrvError& error) {  // the picture cannot be read or decoded
        // Only BrvError ends in a report and a null result, which leaves the memo without a
        // picture. Other exceptions go on to the caller.
        context.Reporter.Report(error.what());
        return nullptr;
    }
}

// The outline of the picture, `grow` pixels larger to the right and below (the shadow).
TFlashShape* Outline(TBuildContext& context, int32_t width, int32_t height, int32_t grow) {
    TFlashMovie& movie = context.Movie;
    const TProject& project = context.Project;
    // With this switch off the shape index is ignored and the outline is a plain rectangle.
    if (!project.GetBool("buttonimageroundrect")) {
        return movie.AddRectangle(0, 0, width + grow, height + grow);
    }
    // Circle and star are sized by the shorter side and centred: a picture of 200 by 100 gives a
    // radius of 50 around (100, 50).
    const int32_t half = std::min(width, height) / 2;
    switch (project.GetIndex("buttonimageshape")) {
        case kCircle:
            return movie.AddCircle(width / 2, height / 2, half + grow);
        case kEllipse:
            return movie.AddEllipse(0, 0, width + grow, height + grow);
        case kStar:
            return movie.AddStar(width / 2, height / 2, half, half * 8 / 10, kStarPoints, false);
        case kDiamond:
            return movie.AddDiamond(0, 0, width + grow, height + grow);
        // Covers kRoundRect and any unknown index. The corner size follows the width: 300 gives
        // 20.
        default:
            return movie.AddRoundRect(0, 0, width + grow, height + grow, width / 15);
    }
}

uint32_t BorderColor(TBuildContext& context) {
    if (context.Project.GetIndex("buttonimagebordereffect") == kBorderRandomColor) {
        // The channels are drawn in the order red, blue, green but passed as red, green, blue.
        // Reordering these lines changes which random number each channel gets.
        const auto red = static_cast<uint8_t>(context.Random.Random(255));
        const auto blue = static_cast<uint8_t>(context.Random.Random(255));
        const auto green = static_cast<uint8_t>(context.Random.Random(255));
        return SWFRGBA(red, green, blue, 255);
    }
    return ColorToSWFRGBA(static_cast<uint32_t>(context.Project.GetColor("buttonimagebordercolor")),
                          255);
}

// The border movie of the item, fitted so that its opening covers the picture, with its shadow.
void AddBorderMovie(TBuildContext& context, TFlashSprite& border, int32_t item, int32_t width,
                    int32_t height) {
    const std::optional<TBorderMovie> design = BorderMovieOf(item);
    // Without a design the border sprite stays empty, but MakeBorder still returns it and it is
    // still placed.
    if (!design) {
        return;
    }
    TFlashSprite& movie = ImportSpriteFile(
        context.Movie,
        context.Folder.AssetPath(TAssetFolder::AlbumBorder, BorderMovieFileName(item)));
    // The opening is what the insets leave free. A design 400 wide with insets of 20 has an
    // opening of 360, so a picture 180 wide scales it by 0.5. The lower limit of 1 keeps the
    // divisions below from dividing by zero.
    const int32_t openWidth = std::max(1, design->Width - 2 * design->InsetX);
    const int32_t openHeight = std::max(1, design->Height - 2 * design->InsetY);
    TFlashPlaceObject* place = border.PlaceObject(&movie, kFrameDepth);
    place->SetScale(static_cast<float>(width) / static_cast<float>(openWidth),
                    static_cast<float>(height) / static_cast<float>(openHeight));
    // Moves the movie left and up by the scaled inset, so that the opening's corner falls on the
    // picture's. In the example above, 180 * 20 / 360 gives -10.
    place->SetPosition(-(width * design->InsetX) / openWidth,
                       -(height * design->InsetY) / openHeight);
    if (context.Project.GetBool("buttonimageBordershadow")) {
        TFlashSprite& shadow = ImportSpriteFile(
            context.Movie, context.Folder.AssetPath(TAssetFolder::AlbumBorder, "s.swf"));
        border.PlaceObject(&shadow, kShadowMovieDepth)
            ->SetScale(static_cast<float>(width) / kShadowMovieSide,
                       static_cast<float>(height) / kShadowMovieSide);
    }
}

// Step 2.4: the border sprite, or nullptr for the border item "None".
TFlashSprite* MakeBorder(TBuildContext& context, int32_t width, int32_t height) {
    const int32_t item = context.Project.GetIndex("buttonimagebordereffect");
    // The caller has to accept nullptr, which means that no border is placed at all.
    if (item <= kBorderNone) {
        return nullptr;
    }
    TFlashSprite* border = context.Movie.AddSprite();
    // The line grows with the picture: 300 wide gives 6 pixels, and anything under 150 gives the
    // minimum of 2.
    const int32_t line = std::max(2, width / 50);
    if (item >= kFirstBorderMovieItem) {
        AddBorderMovie(context, *border, item, width, height);
    } else {
        // The shadow outline is made a little larger, by 3 pixels for a width of 300 and by at
        // least 1, and lies below the coloured outline.
        TFlashShape* shadow = Outline(context, width, height, std::max(1, width / 100));
        shadow->SetLineStyle(static_cast<uint16_t>(line), kShadowLine);
        TFlashShape* outline = Outline(context, width, height, 0);
        // Zero also means zero alpha. The border lies above the picture, so a visible fill would
        // hide it.
        outline->SetSolidFill(0);
        outline->SetLineStyle(static_cast<uint16_t>(line), BorderColor(context));
        border->PlaceObject(shadow, kFrameDepth);
        border->PlaceObject(outline, kOutlineDepth);
    }
    border->ShowFrame(1);
    return border;
}

}  // namespace

// Prepares the picture first and touches the memo only once that has worked. A missing file
// returns silently and an unreadable one after a report; both leave the memo and the bounds table
// as they were.
void AddMemoPicture(TBuildContext& context, int number, TFlashSprite& memo) {
    TProject& project = context.Project;
    // Must come before Prepare and the centring below, since both read these two numbers as the
    // picture box.
    RaiseToSmallest(project, "buttonimagewidth");
    RaiseToSmallest(project, "buttonimageheight");
    // 2. The picture folder first, then the name as a path.
    const std::optional<std::filesystem::path> file =
        FindPreviewPicture(context.Folder, project.GetText(WithNumber("buttonimage#", number)));
    if (!file) {
        return;
    }
    const std::shared_ptr<const TPreparedPhoto> photo = Prepare(context, *file);
    if (!photo) {
        return;
    }
    // 2.1. The working copy (a failing save only leaves it out of date) and the image.
    try {
        WriteWorkingFile(context.Folder.Folder(TAssetFolder::Temp) /
                             ("buttonimage" + std::to_string(number) + ".jpg"),
                         photo->Jpeg);
    } catch (const std::exception&) {
    }
    TFlashImage* image = context.Movie.AddImage();
    image->SetJpegData(photo->Jpeg, photo->Width, photo->Height, file->string());
    // The size of the fitted picture, which can differ from the box. The mask, border and fill all
    // use it, so they line up.
    const int32_t width = photo->Width;
    const int32_t height = photo->Height;
    // 2.2 to 2.4. The mask and the border.
    TFlashShape* mask = Outline(context, width, height, 0);
    mask->SetSolidFill(kMaskFill);
    TFlashSprite* border = MakeBorder(context, width, height);
    // 2.5. Everything centred in the picture box.
    const int32_t boxWidth = project.GetNumber("buttonimagewidth");
    const int32_t boxHeight = project.GetNumber("buttonimageheight");
    // The spare room is split evenly and the user's offset added: a box of 200 and a picture of
    // 150 give 25 plus buttonimagex.
    const int32_t x = (boxWidth - width) / 2 + project.GetNumber("buttonimagex");
    const int32_t y = (boxHeight - height) / 2 + project.GetNumber("buttonimagey");
    if (border != nullptr) {
        // Depths decide the stacking, not the order of these calls, so the border may be placed
        // before the picture it covers.
        memo.PlaceObject(border, kBorderDepth)->SetPosition(x, y);
    }
    TFlashShape* picture = context.Movie.AddRectangle(0, 0, width, height);
    // At scale 1 the rectangle has exactly the image's size, so one tile fills it.
    picture->SetImageFill(*image, TFlashShape::kImageTiled, 1, 1);
    memo.PlaceObject(picture, kPictureDepth)->SetPosition(x, y);
    TFlashPlaceObject* clip = memo.PlaceObject(mask, kMaskDepth);
    clip->SetPosition(x, y);
    // Turns the placed outline into a mask; without this it would be drawn as a filled shape
    // beneath the picture.
    clip->SetClipDepth(kPictureDepth);
    // Records the whole picture box, not the fitted picture and without its offset.
    context.State.Bounds[TEffectRow::ButtonImage] = {boxWidth, boxHeight};
}

// Builds nothing: it hands out the holder kept in the build state. This may be null, in which case
// BuildMemoActions places no memo for the slideshow button.
TFlashSprite* SlideshowHolderOf(TBuildContext& context) {
    return context.State.Slideshow.Holder;
}

}  // namespace brv
