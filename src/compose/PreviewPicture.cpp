/*
 * Loads the picture into a temporary image just to learn its size; only the path, width and height
 * stay in the project.
 */
#include "compose/PreviewPicture.h"

#include "flash/FlashImage.h"
#include "project/Project.h"

namespace brv {

void LoadPreviewPictureSize(TProject& project, const std::string& pictureControl,
                            const std::filesystem::path& file) {
    TFlashImage image;
    image.LoadFile(file);
    TPreviewPicture picture;
    picture.File = file;
    picture.Width = image.Width();
    picture.Height = image.Height();
    project.SetPicture(pictureControl, picture);
}

}  // namespace brv
