// The window's first impression: at start it opens the first template of the gallery's first
// page and plays it, as a starting point rather than a change: nothing to undo, nothing unsaved.
#include <QUndoStack>
#include <exception>
#include <filesystem>

#include "compose/PreviewPicture.h"
#include "project/GalleryTemplates.h"
#include "project/ProjectReader.h"
#include "shell/TForm1.h"

namespace brv {

QString FirstDesignName() {
    return QString::fromStdString(GalleryTemplateName(GalleryPages().front().Items.front()));
}

bool TForm1::ShowFirstDesign() {
    // Only into an untouched window: never over a project the user opened or changed.
    if (undo_->count() > 0 || !currentFile_.isEmpty() || !projectName_.isEmpty()) {
        return false;
    }
    const QString name = FirstDesignName();
    const auto file = folder_.Folder(TAssetFolder::DefaultTemplate) / (name.toStdString() + ".fls");
    if (!std::filesystem::is_regular_file(file)) {
        return false;  // no templates installed: the empty player it is
    }
    const TProject before = project_;
    try {
        TLoadOptions options;
        options.LoadPreviewPicture = LoadPreviewPictureSize;
        LoadProject(project_, file, folder_, options);
    } catch (const std::exception&) {
        project_ = before;  // a damaged template is the gallery's to report when it is picked
        return false;
    }
    Bind({QString(), name + QStringLiteral(".fls")});  // saving asks for a file of the user's own
    // The user asked for nothing yet: a warning (a font replaced) does not greet them in a box.
    quietWarnings_ = true;
    const bool built = MakeButtonClick();
    quietWarnings_ = false;
    return built;
}

}  // namespace brv
