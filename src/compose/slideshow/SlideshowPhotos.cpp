/*
 * Turns one line of the photo list into a rectangle shape filled with its photo. The line is
 * resolved to a file, the fitted JPEG comes from the photo cache, a numbered working copy is
 * saved, and the image is added to the movie unless `images` already has it. A line without a
 * usable picture is reported and yields nothing.
 */
#include "compose/slideshow/SlideshowPhotos.h"
#include "compose/UserFileMessage.h"

#include "base/BrvError.h"
#include "base/FileBytes.h"
#include "compose/BuildContext.h"
#include "compose/slideshow/PhotoCache.h"
#include "flash/FlashImage.h"
#include "flash/FlashMovie.h"
#include "flash/FlashShape.h"
#include "media/common/ByteSource.h"
#include "media/common/MediaError.h"
#include "project/Project.h"
#include "project/UserFiles.h"

namespace brv {

namespace {

TPhotoRecipe RecipeOf(const TProject& project) {
    // The values are matched to the fields of TPhotoRecipe by position, so their order must follow
    // its declaration. Changing one of these settings gives a new cache key.
    return {project.GetNumber("photowidth"), project.GetNumber("photoheight"),
            project.GetBool("thumbcorp"), project.GetNumber("photoquality")};
}

std::shared_ptr<const TPreparedPhoto> PreparedPhoto(TBuildContext& context,
                                                    const std::filesystem::path& file,
                                                    const TPhotoRecipe& recipe) {
    // Capturing by reference works because GetFile runs the callback, if at all, before it
    // returns.
    return context.Photos.GetFile(file, recipe, [&](std::span<const uint8_t> bytes) {
        return PrepareFittedPhoto(bytes, file.string(), recipe);
    });
}

// The working copy temp/<n>.jpg; the movie takes the photo from memory, so a failing save only
// leaves the copy out of date.
void SaveWorkingCopy(const TBuildContext& context, const TPreparedPhoto& photo, int number) {
    try {
        WriteWorkingFile(
            context.Folder.Folder(TAssetFolder::Temp) / (std::to_string(number) + ".jpg"),
            photo.Jpeg);
    } catch (const std::exception&) {
    }
}

}  // namespace

std::optional<TMoviePhoto> AddSlideshowPhoto(TBuildContext& context, const std::string& line,
                                             int number, TPhotoImages& images) {
    const std::optional<std::filesystem::path> file = FindPreviewPicture(context.Folder, line);
    if (!file) {
        context.Reporter.Report(
            UnusableUserFileMessage(context.Folder, line, TAssetFolder::Photos));
        return std::nullopt;
    }
    std::shared_ptr<const TPreparedPhoto> photo;
    try {
        // The extension is checked ahead of the cache, so a file of another format is not read
        // here.
        if (PhotoFormatOf(*file) == TPhotoFormat::Other) {
            throw MediaError(file->string(), "only JPEG and BMP pictures can be photos");
        }
        photo = PreparedPhoto(context, *file, RecipeOf(context.Project));
    } catch (const BrvError& error) {  // the picture cannot be read or decoded
        context.Reporter.Report(error.what());
        return std::nullopt;
    }
    SaveWorkingCopy(context, *photo, number);
    // A reference to the map's own slot, null for a new photo, so the assignment below is
    // remembered. Two lines with equal content and recipe get the same pointer from the cache and
    // thus share one image, each with its own shape.
    TFlashImage*& image = images[photo];
    if (!image) {
        image = context.Movie.AddImage();
        image->SetJpegData(photo->Jpeg, photo->Width, photo->Height, file->string());
    }
    TFlashShape* shape = context.Movie.AddRectangle(0, 0, photo->Width, photo->Height);
    shape->SetImageFill(*image, TFlashShape::kImageTiled, 1, 1);
    return TMoviePhoto{shape, {photo->Width, photo->Height}};
}

}  // namespace brv
