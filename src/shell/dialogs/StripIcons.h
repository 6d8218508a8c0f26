#pragma once
// Pictures beside the items of a picker list, cut from the icon strip of the program folder that
// shows the list's movies in item order ("None" first).
#include "shell/TPickerImages.h"

class QListWidget;

namespace brv {

class TProgramFolder;

// Gives the list's items, now and as they are added, the strip's pictures as icons. Without the
// strip file (pictures not rendered yet) the list stays as it is.
void ShowStripIcons(QListWidget* list, const TProgramFolder& folder, const TIconStripFile& strip);

}  // namespace brv
