// The page background: exactly one kind by the radio buttons (image, solid colour, gradient or
// transparent), as a shape at the page-background depth. The movie itself has no background colour.
#include <algorithm>

#include "compose/CompositionSteps.h"
#include "compose/UserFileMessage.h"
#include "flash/FlashImage.h"
#include "flash/FlashMovie.h"
#include "flash/FlashPlaceObject.h"
#include "flash/FlashShape.h"
#include "project/Project.h"
#include "project/UserFiles.h"
#include "swf/SWFColor.h"

namespace brv {

namespace {

constexpr uint8_t kOpaque = 255;

// A gradient kind: linear, or radial with its centre in per cent of the rectangle.
struct TGradientKind {
    bool Linear;
    uint8_t CentreX;
    uint8_t CentreY;
};

// By the item index of PageBackGroundGradientType: "Linear", "RadialTopLeft", "RadialTopRigth",
// "RadialButtomLeft", "RadialButtomRight", "RadialCenter".
constexpr TGradientKind kGradientKinds[] = {
    {true, 0, 0},    {false, 25, 25}, {false, 75, 25},
    {false, 25, 75}, {false, 75, 75}, {false, 50, 50},
};

// Movie-clip effects that need the dark backdrop on a transparent page.
constexpr int32_t kBackdropEffectSlot1 = 7;
constexpr int32_t kBackdropEffectSlot2 = 4;
constexpr uint32_t kBackdropStart = 0xFFFFFF00;  // opaque cyan
constexpr uint32_t kBackdropEnd = 0xFF000002;    // near-black

// The project's colours are Windows colours (red in the lowest byte); system colours carry a high
// bit, which is dropped.
uint32_t OpaqueWord(int32_t color) {
    return ColorToSWFRGBA(static_cast<uint32_t>(color) & 0xFFFFFF, kOpaque);
}

TFlashShape* PageRectangle(TBuildContext& context, int32_t width, int32_t height) {
    return context.Movie.AddRectangle(0, 0, width, height);
}

TFlashShape* MoviePageRectangle(TBuildContext& context) {
    return PageRectangle(context, context.Project.GetNumber("SWFWidth"),
                         context.Project.GetNumber("SWFHeight"));
}

TFlashPlaceObject* PlaceBackground(TBuildContext& context, TFlashShape* shape) {
    context.State.BackgroundShape = shape;
    return context.Movie.PlaceObject(shape, context.State.Depths.PageBackground);
}

// The size of the picture as its preview box holds it; the picture's own size when the box was
// never filled.
std::pair<int32_t, int32_t> PictureSize(const TProject& project, const TFlashImage& image) {
    const TPreviewPicture& preview = project.GetPicture("PageBackGroundImageBitmap");
    if (preview.Width > 0 || preview.Height > 0) {
        return {preview.Width, preview.Height};
    }
    return {image.Width(), image.Height()};
}

void BuildImageBackground(TBuildContext& context) {
    const TProject& project = context.Project;
    const std::string& name = project.GetText("PageBackGroundImageEdit");
    const std::optional<std::filesystem::path> file =
        FindUserFile(context.Folder, name, TAssetFolder::Photos);
    if (!file) {
        if (name != "None") {
            context.Reporter.Report(
                UnusableUserFileMessage(context.Folder, name, TAssetFolder::Photos));
        }
        return;
    }
    TFlashImage* image = context.Movie.AddImage(file->string());
    const auto [pictureWidth, pictureHeight] = PictureSize(project, *image);
    TFlashShape* shape =
        PageRectangle(context, std::max(project.GetNumber("SWFWidth"), pictureWidth),
                      std::max(project.GetNumber("SWFHeight"), pictureHeight));
    shape->SetImageFill(*image, TFlashShape::kImageTiled, 1, 1);
    PlaceBackground(context, shape)
        ->SetPosition(-project.GetNumber("PageBackGroundImagePosX"),
                      -project.GetNumber("PageBackGroundImagePosY"));
}

void BuildSolidBackground(TBuildContext& context) {
    TFlashShape* shape = MoviePageRectangle(context);
    shape->SetSolidFill(OpaqueWord(context.Project.GetColor("PageBackGroundSolidColor")));
    PlaceBackground(context, shape);
}

void BuildGradientBackground(TBuildContext& context) {
    const TProject& project = context.Project;
    const uint32_t start = OpaqueWord(project.GetColor("PageBackGroundGradientStartColor"));
    const uint32_t end = OpaqueWord(project.GetColor("PageBackGroundGradientEndColor"));
    const int32_t type = project.GetIndex("PageBackGroundGradientType");
    const TGradientKind kind = type >= 0 && type < static_cast<int32_t>(std::size(kGradientKinds))
                                   ? kGradientKinds[type]
                                   : kGradientKinds[0];
    TFlashShape* shape = MoviePageRectangle(context);
    if (kind.Linear) {
        shape->SetLinearGradient(
            start, end, static_cast<float>(project.GetNumber("PageBackGroundGradientRotation")));
    } else {
        shape->SetRadialGradient(start, end, kind.CentreX, kind.CentreY);
    }
    PlaceBackground(context, shape);
}

void BuildTransparentBackground(TBuildContext& context) {
    const TProject& project = context.Project;
    if (project.GetIndex("PageEffectID") != kBackdropEffectSlot1 &&
        project.GetIndex("PageEffectID2") != kBackdropEffectSlot2) {
        return;
    }
    TFlashShape* shape = MoviePageRectangle(context);
    shape->SetLinearGradient(
        kBackdropStart, kBackdropEnd,
        static_cast<float>(project.GetNumber("FontFrontGradientColorRotation")));
    PlaceBackground(context, shape);
}

}  // namespace

void BuildPageBackground(TBuildContext& context) {
    const TProject& project = context.Project;
    if (project.GetBool("PageBackGroundImageEnabled")) {
        BuildImageBackground(context);
    } else if (project.GetBool("PageBackGroundSolidEnabled")) {
        BuildSolidBackground(context);
    } else if (project.GetBool("PageBackGroundGradientEnabled")) {
        BuildGradientBackground(context);
    } else {
        BuildTransparentBackground(context);
    }
}

}  // namespace brv
