#pragma once
// The movies that the dialogs' previews play, found in the program folder: the placeholder
// `demo.swf`, program resources and asset movies. A movie that is missing plays as the
// placeholder.
#include <QString>
#include <string_view>

#include "project/ProgramFolder.h"
#include "project/catalogue/PickerMovies.h"

class QLabel;
class QWidget;

namespace brv {

class TPreviewPlayer;

QString DemoMovie(const TProgramFolder& folder);
// The movie file of program resource `name` ("spider"), or the placeholder.
QString ResourceMovie(const TProgramFolder& folder, std::string_view name);
// The file `name` of an asset folder ("now_loading3.swf" of albumboader), or the placeholder.
QString AssetMovie(const TProgramFolder& folder, TAssetFolder assetFolder, std::string_view name);

// Sets `label` to "Selected:" followed directly by the caption of the list's selected item, or
// "Selected: None" without a selection. `list` is a QListWidget or a QComboBox.
void ShowSelected(QLabel* label, const QWidget* list);
// The movie that item `index` of a picker previews, or the placeholder for an item without one.
QString PickerMovie(const TProgramFolder& folder, TPickerKind kind, int index);

// The item index of a QListWidget or QComboBox (-1: none).
int CurrentIndex(const QWidget* list);

}  // namespace brv
