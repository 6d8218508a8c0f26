// The static image: a JPEG or BMP picture at its place for the whole movie, at its natural pixel
// size (the size of its preview box), with the colour of its top-left pixel see-through on request
// (BMP only).
#include <algorithm>
#include <cctype>

#include "compose/CompositionSteps.h"
#include "compose/UserFileMessage.h"
#include "compose/slideshow/PhotoPixels.h"
#include "flash/FlashImage.h"
#include "flash/FlashMovie.h"
#include "flash/FlashPlaceObject.h"
#include "flash/FlashShape.h"
#include "project/Project.h"
#include "project/UserFiles.h"

namespace brv {

namespace {

constexpr std::string_view kNoImage = "None";

bool NamesBmp(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return text.find(".BMP") != std::string::npos;
}

// The preview box's picture; the file's own when the box was never filled.
TPreviewPicture PreviewOf(const TProject& project, const TFlashImage& image,
                          const std::filesystem::path& file) {
    TPreviewPicture preview = project.GetPicture("staticimageprev");
    if (preview.File.empty() && preview.Width == 0 && preview.Height == 0) {
        preview.File = file;
        preview.Width = image.Width();
        preview.Height = image.Height();
        preview.TopLeftColor = image.IsJpeg() ? 0 : TopLeftColorOfBmp(file);
    }
    return preview;
}

}  // namespace

void BuildStaticImage(TBuildContext& context) {
    const TProject& project = context.Project;
    const std::string& name = project.GetText("StaticImageText");
    if (name.empty() || name == kNoImage) {
        return;
    }
    const std::optional<std::filesystem::path> file =
        FindUserFile(context.Folder, name, TAssetFolder::Photos);
    if (!file) {
        context.Reporter.Report(
            UnusableUserFileMessage(context.Folder, name, TAssetFolder::Photos));
        return;
    }
    TFlashImage* image = context.Movie.AddImage(file->string());
    const TPreviewPicture preview = PreviewOf(project, *image, *file);
    if (NamesBmp(name) && project.GetBool("staticimageTransparent")) {
        image->SetTransparentColor(preview.TopLeftColor & 0xFFFFFF);
    }
    context.State.Bounds[TEffectRow::StaticImage] = {preview.Width, preview.Height};
    TFlashShape* shape = context.Movie.AddRectangle(0, 0, preview.Width, preview.Height);
    shape->SetImageFill(*image, TFlashShape::kImageTiled, 1, 1);
    context.Movie.PlaceObject(shape, context.State.Depths.StaticImage)
        ->SetPosition(project.GetNumber("staticimagex"), project.GetNumber("staticimagey"));
}

}  // namespace brv
