/*
 * Builds one cell-sized pixmap for each picker item and installs the pixmaps as list icons.
 * ShowPickerPicturesOf walks a dialog's lists, reads each kind through ReadPickerPictures and
 * passes the result to ShowPickerPictures, which turns the list into a grid of captioned pictures.
 * An item with a movie gets its picture file fitted into the cell, an item without one gets a
 * drawing, and both are painted by Cell so that they share size and pixel ratio. A null pixmap
 * stands for a picture that could not be had and leaves the icon alone. Pictures and items are
 * matched by row number alone, so a list has to keep its kind's item order.
 */
#include "shell/dialogs/PickerPictures.h"

#include <QAbstractItemModel>
#include <QFontMetrics>
#include <QImageReader>
#include <QListWidget>
#include <QMap>
#include <QPainter>
#include <cmath>
#include <functional>
#include <vector>

#include "project/ProgramFolder.h"
#include "shell/gallery/TGalleryCard.h"

namespace brv {
namespace {

// Logical pixels added once to the width and once to the height of a grid cell.
constexpr int kGridPadding = 12;
constexpr int kMaximumGridWidth = 150;
// A caption wrapped over two lines needs a little more than half its width.
constexpr double kWrappedShare = 0.65;
constexpr size_t kCoveredShare = 9;  // tenths of the captions that fit whole

QSize CellSize(TPickerKind kind) {
    const TPickerInfo& info = PickerInfo(kind);
    return {info.CellWidth, info.CellHeight};
}

// A transparent cell of the list's size at the pixel ratio, painted by `paint` in logical pixels.
QPixmap Cell(QSize cell, qreal pixelRatio, const std::function<void(QPainter&, QRectF)>& paint) {
    // The pixmap is allocated in device pixels: a cell 100 wide at a ratio of 1.5 gets 150.
    // Setting the ratio before the painter is opened lets the drawing code keep to logical pixels.
    QPixmap pixmap(QSize(static_cast<int>(std::lround(cell.width() * pixelRatio)),
                         static_cast<int>(std::lround(cell.height() * pixelRatio))));
    pixmap.setDevicePixelRatio(pixelRatio);
    // A new QPixmap has undefined contents, so without this fill the parts that `paint` leaves out
    // would show garbage.
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    // The inset of one pixel leaves room for strokes centred on the area's edge, half of whose
    // width falls outside it.
    paint(painter, QRectF(QPointF(0, 0), QSizeF(cell)).adjusted(1, 1, -1, -1));
    return pixmap;
}

// "None": an empty frame crossed out.
void DrawNone(QPainter& painter, QRectF area) {
    // The box is centred and takes half the width and two thirds of the height: an area of 120 by
    // 90 gives a box of 60 by 60.
    const QRectF box =
        area.adjusted(area.width() / 4, area.height() / 6, -area.width() / 4, -area.height() / 6);
    painter.setPen(QPen(QColor(150, 150, 150), 1.5, Qt::DashLine));
    painter.drawRoundedRect(box, 3, 3);
    painter.setPen(QPen(QColor(200, 60, 60), 2));
    painter.drawLine(box.bottomLeft(), box.topRight());
}

// "Shadow Only": a plain panel with a soft shadow.
void DrawShadowPanel(QPainter& painter, QRectF area) {
    // The right and bottom margins are 6 pixels larger than the left and top ones because the
    // shadow reaches that far; panel and shadow together sit centred in the area.
    const QRectF panel = area.adjusted(6, 5, -12, -11);
    // Six faint copies, shifted by 6 down to 1 pixels, overlap most beside the panel, so the
    // shadow fades outwards. The panel is painted last to cover their inner parts.
    for (int step = 6; step > 0; --step) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(0, 0, 0, 14));
        painter.drawRoundedRect(panel.translated(step, step), 3, 3);
    }
    painter.setBrush(QColor(250, 250, 246));
    painter.setPen(QPen(QColor(170, 170, 170), 1));
    painter.drawRoundedRect(panel, 3, 3);
}

// The colour borders: a picture in a frame of one colour, or of changing colours.
void DrawColourBorder(QPainter& painter, QRectF area, bool random) {
    const QRectF frame = area.adjusted(area.width() / 6, 3, -area.width() / 6, -3);
    QLinearGradient sky(frame.topLeft(), frame.bottomLeft());
    sky.setColorAt(0, QColor(120, 170, 230));
    sky.setColorAt(1, QColor(90, 150, 90));
    painter.setPen(Qt::NoPen);
    if (random) {
        QConicalGradient colours(frame.center(), 0);
        // The seven stops are 60 degrees of hue apart. The modulo turns the last hue, 360, back
        // into 0, so the sweep ends on its starting colour and shows no seam.
        for (int i = 0; i <= 6; ++i) {
            colours.setColorAt(i / 6.0, QColor::fromHsv((i * 60) % 360, 200, 230));
        }
        painter.setBrush(colours);
    } else {
        painter.setBrush(QColor(200, 40, 40));
    }
    painter.drawRect(frame);
    painter.setBrush(sky);
    // Painted over the filled frame, the picture leaves a band of the border colour 4 pixels wide
    // on each side.
    painter.drawRect(frame.adjusted(4, 4, -4, -4));
}

// The program's own drawing of an item without a movie.
QPixmap DrawnPicture(TPickerKind kind, int index, qreal pixelRatio) {
    // The indexes are item positions within the kind: memo panel 0 is the shadow, borders 1 and 2
    // are the single colour and the changing colours. Whatever matches neither case is drawn as
    // "None".
    return Cell(CellSize(kind), pixelRatio, [kind, index](QPainter& painter, QRectF area) {
        if (kind == TPickerKind::MemoPanel && index == 0) {
            DrawShadowPanel(painter, area);
        } else if (kind == TPickerKind::Border && (index == 1 || index == 2)) {
            DrawColourBorder(painter, area, index == 2);
        } else {
            DrawNone(painter, area);
        }
    });
}

// Reads the item's picture file below the program folder and centres it in a cell. When FitPicture
// returns a null image the result is a null pixmap, which SetIcons later skips.
QPixmap RenderedPicture(const TProgramFolder& folder, TPickerKind kind, int index,
                        qreal pixelRatio) {
    const QString file =
        QString::fromStdString((folder.Root() / PickerPictureFile(kind, index)).string());
    QImageReader reader(file);
    const QImage picture = FitPicture(reader.read(), CellSize(kind), pixelRatio);
    if (picture.isNull()) {
        return {};
    }
    return Cell(CellSize(kind), pixelRatio, [&picture](QPainter& painter, QRectF area) {
        // The size is taken in logical pixels, the unit of the area: an image 200 pixels wide with
        // a ratio of 2 is drawn 100 wide.
        const QSizeF shown = picture.deviceIndependentSize();
        const QRectF target(area.center().x() - shown.width() / 2,
                            area.center().y() - shown.height() / 2, shown.width(), shown.height());
        painter.drawImage(target, picture);
        painter.setPen(QPen(QColor(0, 0, 0, 60), 1));
        painter.setBrush(Qt::NoBrush);
        // Half a pixel inwards, the outline of width 1 lies wholly on the picture instead of
        // straddling its edge.
        painter.drawRect(target.adjusted(0.5, 0.5, -0.5, -0.5));
    });
}

// Wide enough for the picture and for nine captions in ten on the lines they may take; the few
// longer ones are cut short and name themselves in full in their tooltips.
int GridWidth(QListWidget* list, QSize cell, int lines) {
    const QFontMetrics metrics = list->fontMetrics();
    std::vector<int> widths;
    for (int row = 0; row < list->count(); ++row) {
        QListWidgetItem* item = list->item(row);
        const int text = metrics.horizontalAdvance(item->text());
        widths.push_back(lines > 1 ? static_cast<int>(text * kWrappedShare) : text);
        item->setToolTip(item->text());
    }
    int width = cell.width();
    if (!widths.empty()) {
        std::sort(widths.begin(), widths.end());
        // With 20 captions the index is 19 * 9 / 10 = 17, so the 18th narrowest sets the width and
        // at most two are cut short. The picture's width is the lower bound.
        width = std::max(width, widths[(widths.size() - 1) * kCoveredShare / 10]);
    }
    // The limit is applied after the padding, so it holds for the whole grid cell.
    return std::min(width + kGridPadding, kMaximumGridWidth);
}

// Stops at the shorter of the two sequences, so it can run while the list is still being filled. A
// null picture leaves the item's present icon in place.
void SetIcons(QListWidget* list, const QList<QPixmap>& pictures) {
    for (int row = 0; row < list->count() && row < pictures.size(); ++row) {
        if (!pictures[row].isNull()) {
            list->item(row)->setIcon(pictures[row]);
        }
    }
}

}  // namespace

QPixmap NonePicture(QSize cell, qreal pixelRatio) {
    return Cell(cell, pixelRatio, DrawNone);
}

QList<QPixmap> ReadPickerPictures(const TProgramFolder& folder, TPickerKind kind,
                                  qreal pixelRatio) {
    QList<QPixmap> pictures;
    const int count = PickerInfo(kind).Count;
    for (int index = 0; index < count; ++index) {
        // An entry is appended even when it is null, because the pictures are addressed by item
        // index; leaving one out would shift the later pictures onto the wrong captions.
        pictures.append(PickerItemMovie(kind, index)
                            ? RenderedPicture(folder, kind, index, pixelRatio)
                            : DrawnPicture(kind, index, pixelRatio));
    }
    return pictures;
}

void ShowPickerPictures(QListWidget* list, TPickerKind kind, const QList<QPixmap>& pictures) {
    // Without any rendered picture (the player never ran) the names stand alone.
    bool rendered = false;
    for (int index = 0; index < pictures.size() && !rendered; ++index) {
        // Only items with a movie count, since the drawn pictures are there whether or not the
        // picture files are.
        rendered = PickerItemMovie(kind, index) && !pictures[index].isNull();
    }
    if (!rendered) {
        return;
    }
    // A grid of pictures, each with its caption below, that wraps at the list's width.
    const QSize cell = CellSize(kind);
    const int lineHeight = list->fontMetrics().height();
    list->setViewMode(QListView::IconMode);
    list->setFlow(QListView::LeftToRight);
    list->setWrapping(true);
    list->setResizeMode(QListView::Adjust);
    // Icon mode lets the user drag items about unless the movement is static.
    list->setMovement(QListView::Static);
    list->setWordWrap(true);
    list->setIconSize(cell);
    const int lines = PickerInfo(kind).CaptionLines;
    // A cell 90 high with two caption lines of 16 pixels gives a grid height of 90 + 32 + 12 =
    // 134.
    list->setGridSize(
        QSize(GridWidth(list, cell, lines), cell.height() + lines * lineHeight + kGridPadding));
    SetIcons(list, pictures);
    // The lambda keeps its own copy of the pictures, so the caller's list may go away. All rows
    // are gone over again because an insertion can shift the rows behind it. With `list` as
    // context the connection ends when the list is destroyed.
    QObject::connect(list->model(), &QAbstractItemModel::rowsInserted, list,
                     [list, pictures] { SetIcons(list, pictures); });
}

void ShowPickerPicturesOf(QWidget* dialog, const TProgramFolder& folder) {
    QMap<TPickerKind, QList<QPixmap>> read;
    // The search takes in nested children, so lists inside tab pages are found too, provided they
    // already have the dialog as an ancestor.
    for (QListWidget* list : dialog->findChildren<QListWidget*>()) {
        const auto kind = PickerKindOfList(list->objectName().toStdString());
        if (!kind) {
            continue;
        }
        if (!read.contains(*kind)) {
            read.insert(*kind, ReadPickerPictures(folder, *kind, dialog->devicePixelRatioF()));
        }
        ShowPickerPictures(list, *kind, read.value(*kind));
    }
}

}  // namespace brv
