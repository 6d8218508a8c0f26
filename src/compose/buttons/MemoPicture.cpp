// The memo picture: the picture file of the button's tab, fitted into the picture box of the
// "Image Box" tab, cut to its outline and framed like a slideshow photo.
#include "compose/buttons/MemoSteps.h"
#include "project/Project.h"
#include "project/TextFunctions.h"
#include "project/UserFiles.h"

namespace brv {

namespace {

constexpr int32_t kSmallestPictureSide = 20;

void RaiseToSmallest(TProject& project, std::string_view name) {
    if (project.GetNumber(name) < kSmallestPictureSide) {
        project.SetNumber(name, kSmallestPictureSide);
    }
}

}  // namespace

void AddMemoPicture(TBuildContext& context, int number, TFlashSprite& /*memo*/) {
    TProject& project = context.Project;
    RaiseToSmallest(project, "buttonimagewidth");
    RaiseToSmallest(project, "buttonimageheight");
    // The picture folder first, then the name as a path.
    const std::optional<std::filesystem::path> file =
        FindPreviewPicture(context.Folder, project.GetText(WithNumber("buttonimage#", number)));
    if (!file) {
        return;
    }
}

TFlashSprite* SlideshowHolderOf(TBuildContext& context) { return context.State.Slideshow.Holder; }

}  // namespace brv
