#pragma once
// The pictures of the program's pickers, read once at start-up and kept for the whole run: the
// effect thumbnails of the three movie-clip slots, the icon strips of the option lists cut into
// their images, and the HTML template icons. The dialogs show them beside their list items.
//
// Reading is split so that it can run beside the window's own start: ReadPickerPictures decodes
// the files into images on any thread; ToPickerImages turns them into the pixmaps the widgets
// show, on the GUI thread.
#include <QImage>
#include <QList>
#include <QPixmap>
#include <QSize>
#include <QString>
#include <QStringList>
#include <functional>

namespace brv {

class TProgramFolder;

template <class Picture>
struct TPickerSet {
    QList<Picture> PageEffectIDimage;   // slot 1, one per list item (100 x 40)
    QList<Picture> PageEffectID2image;  // slots 2 and 3, one per list item
    QList<Picture> PageEffectID3image;
    QList<Picture> bssoundimage;        // sound controls, 100 x 55
    QList<Picture> Percentloaderimage;  // preloaders, 100 x 55
    QList<Picture> slideshowimage;      // picture borders, 60 x 50
    QList<Picture> Mouseasimages;       // mouse effects, 100 x 55
    QStringList HtmlTemplateNames;      // the template list, one name per item
    QList<Picture> htmlpageimage;       // their icons (null where a template has none)
    QStringList Missing;                // picture files that were not found
};
using TPickerImages = TPickerSet<QPixmap>;
using TPickerPictures = TPickerSet<QImage>;

// Reads every picker picture, reporting the start-up percentage (0..100) as it goes (from the
// calling thread). A missing effect thumbnail shows the "no effect" picture; a missing icon strip
// or HTML template icon leaves its images empty and is listed in Missing: the program stays
// usable without them. Safe on any thread.
TPickerPictures ReadPickerPictures(const TProgramFolder& folder, const QStringList& htmlTemplates,
                                   const std::function<void(int percent)>& progress);
// The pixmaps of read pictures; a picture shared by many items becomes one shared pixmap.
// GUI thread only.
TPickerImages ToPickerImages(const TPickerPictures& pictures);
// Both steps on the calling (GUI) thread.
TPickerImages ReadPickerImages(const TProgramFolder& folder, const QStringList& htmlTemplates,
                               const std::function<void(int percent)>& progress);

// An icon strip of the program folder: the pictures of a list's movies side by side, in item order
// ("None" first).
struct TIconStripFile {
    const char* File;  // in the program folder's mc_thumb folder
    QSize Cell;        // the size of one picture
};

inline constexpr TIconStripFile kMouseEffectStrip{"Mouseasimages.gif", {100, 55}};
inline constexpr TIconStripFile kPreloaderStrip{"Percentloaderimage.gif", {100, 55}};
inline constexpr TIconStripFile kSoundControlStrip{"bssoundimage.gif", {100, 55}};
inline constexpr TIconStripFile kBorderStrip{"slideshowimage.gif", {60, 50}};

// Cuts a strip into consecutive images of `size` (a strip narrower than one image gives none).
QList<QImage> CutStrip(const QImage& strip, QSize size);

}  // namespace brv
