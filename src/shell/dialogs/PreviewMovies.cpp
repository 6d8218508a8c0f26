/*
 * Resolves the path of the movie a preview plays and captions the current selection. ResourceMovie
 * and PickerMovie both lead to AssetMovie, which searches an asset folder, and a name that finds
 * no file ends at DemoMovie, so callers need no branch for a missing movie. CurrentIndex and
 * ShowSelected take a plain QWidget and find out by casting which kind of list it is.
 */
#include "shell/dialogs/PreviewMovies.h"

#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <string>

namespace brv {

QString DemoMovie(const TProgramFolder& folder) {
    return QString::fromStdString(folder.WorkingFile("demo.swf").string());
}

QString AssetMovie(const TProgramFolder& folder, TAssetFolder assetFolder, std::string_view name) {
    if (name.empty()) {
        return DemoMovie(folder);
    }
    try {
        if (const auto file = folder.FindAsset(assetFolder, name)) {
            return QString::fromStdString(file->string());
        }
    } catch (const std::exception&) {
        // a name that would leave its folder previews as nothing
    }
    return DemoMovie(folder);
}

QString ResourceMovie(const TProgramFolder& folder, std::string_view name) {
    // Tested before the extension is added: an empty name would become ".swf", which AssetMovie no
    // longer sees as empty.
    if (name.empty()) {
        return DemoMovie(folder);
    }
    return AssetMovie(folder, TAssetFolder::Resources, std::string(name) + ".swf");
}

QString PickerMovie(const TProgramFolder& folder, TPickerKind kind, int index) {
    const auto movie = PickerItemMovie(kind, index);
    return movie ? AssetMovie(folder, movie->Folder, movie->File) : DemoMovie(folder);
}

int CurrentIndex(const QWidget* list) {
    if (const auto* combo = qobject_cast<const QComboBox*>(list)) {
        return combo->currentIndex();
    }
    if (const auto* view = qobject_cast<const QListWidget*>(list)) {
        return view->currentRow();
    }
    // A null pointer also ends here, because qobject_cast returns null for it.
    return -1;
}

void ShowSelected(QLabel* label, const QWidget* list) {
    const int index = CurrentIndex(list);
    if (index < 0) {
        label->setText(QStringLiteral("Selected: None"));
        return;
    }
    QString caption;
    if (const auto* combo = qobject_cast<const QComboBox*>(list); combo != nullptr) {
        caption = combo->itemText(index);
    }
    if (const auto* view = qobject_cast<const QListWidget*>(list); view != nullptr) {
        caption = view->item(index)->text();
    }
    label->setText(QStringLiteral("Selected:") + caption);
}

}  // namespace brv
