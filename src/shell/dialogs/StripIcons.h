#pragma once
// Pictures beside the items of a picker list, cut from the icon strip of the program folder that
// shows the list's movies in item order ("None" first).
#include <QSize>

class QListWidget;

namespace brv {

class TProgramFolder;

struct TIconStripFile {
    const char* File;  // in the program folder's mc_thumb folder
    QSize Cell;        // the size of one picture
};

inline constexpr TIconStripFile kMouseEffectStrip{"Mouseasimages.gif", {100, 55}};
inline constexpr TIconStripFile kPreloaderStrip{"Percentloaderimage.gif", {100, 55}};
inline constexpr TIconStripFile kSoundControlStrip{"bssoundimage.gif", {100, 55}};
inline constexpr TIconStripFile kBorderStrip{"slideshowimage.gif", {60, 50}};

// Gives the list's items, now and as they are added, the strip's pictures as icons. Without the
// strip file (pictures not rendered yet) the list stays as it is.
void ShowStripIcons(QListWidget* list, const TProgramFolder& folder, const TIconStripFile& strip);

}  // namespace brv
