/*
 * Cuts a strip picture into cells and sets them as list icons by row, again after each insertion.
 */
#include "shell/dialogs/StripIcons.h"

#include <QAbstractItemModel>
#include <QImageReader>
#include <QListWidget>
#include <QPixmap>

#include "project/ProgramFolder.h"
#include "shell/TPickerImages.h"

namespace brv {
namespace {

QList<QPixmap> ReadStrip(const TProgramFolder& folder, const TIconStripFile& strip) {
    QList<QPixmap> pictures;
    const auto file = folder.FindAsset(TAssetFolder::McThumb, strip.File);
    if (!file) {
        return pictures;
    }
    QImageReader reader(QString::fromStdString(file->string()));
    for (const QImage& cell : CutStrip(reader.read(), strip.Cell)) {
        pictures.append(QPixmap::fromImage(cell));
    }
    return pictures;
}

void SetIcons(QListWidget* list, const QList<QPixmap>& pictures) {
    // Stops at the shorter of the two: five rows and three pictures leave rows 3 and 4 as they
    // were.
    for (int row = 0; row < list->count() && row < pictures.size(); ++row) {
        list->item(row)->setIcon(pictures[row]);
    }
}

}  // namespace

void ShowStripIcons(QListWidget* list, const TProgramFolder& folder, const TIconStripFile& strip) {
    const QList<QPixmap> pictures = ReadStrip(folder, strip);
    if (pictures.isEmpty()) {
        return;
    }
    list->setIconSize(strip.Cell);
    list->setSpacing(1);
    SetIcons(list, pictures);
    // Rows are set again from the top, not just the new ones, because an insertion higher up
    // shifts the rows below. The lambda holds its own copy of the pictures, as the local list is
    // gone by then.
    QObject::connect(list->model(), &QAbstractItemModel::rowsInserted, list,
                     [list, pictures] { SetIcons(list, pictures); });
}

}  // namespace brv
