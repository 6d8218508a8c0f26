#pragma once
// The pictures of the program's pickers, read once at start-up and kept for the whole run: the
// effect thumbnails of the three movie-clip slots, the icon strips of the option lists cut into
// their images, and the HTML template icons. The dialogs show them beside their list items.
#include <QHash>
#include <QList>
#include <QPixmap>
#include <QSize>
#include <QString>
#include <QStringList>
#include <functional>

namespace brv {

class TProgramFolder;

struct TPickerImages {
    QList<QPixmap> PageEffectIDimage;   // slot 1, one per list item (100 x 40)
    QList<QPixmap> PageEffectID2image;  // slots 2 and 3, one per list item
    QList<QPixmap> PageEffectID3image;
    QList<QPixmap> bssoundimage;        // sound controls, 100 x 55
    QList<QPixmap> Percentloaderimage;  // preloaders, 100 x 55
    QList<QPixmap> slideshowimage;      // picture borders, 60 x 50
    QList<QPixmap> Mouseasimages;       // mouse effects, 100 x 55
    QStringList HtmlTemplateNames;      // the template list, one name per item
    QList<QPixmap> htmlpageimage;       // their icons (null where a template has none)
    QStringList Missing;                // picture files that were not found
};

// Reads every picker picture, reporting the start-up percentage (0..100) as it goes. A missing
// effect thumbnail shows the "no effect" picture; a missing icon strip or HTML template icon
// leaves its images empty and is listed in Missing: the program stays usable without them.
TPickerImages ReadPickerImages(const TProgramFolder& folder, const QStringList& htmlTemplates,
                               const std::function<void(int percent)>& progress);

// Cuts a strip into consecutive images of `size` (a strip narrower than one image gives none).
QList<QPixmap> CutStrip(const QPixmap& strip, QSize size);

}  // namespace brv
