#pragma once
// Pictures beside the items of the movie pickers (button styles, memo panels, picture borders,
// slideshow transitions, text effects): the player's picture of each item's movie
// (mc_thumb/pickers/...), and for the items the program draws itself ("None", "Shadow Only", the
// colour borders) a small drawing of what they do. Every picture of a list has the list's cell
// size, so the captions line up. Without the rendered pictures a list shows its names alone.
#include <QList>
#include <QPixmap>

#include "project/catalogue/PickerMovies.h"

class QListWidget;
class QWidget;

namespace brv {

class TProgramFolder;

// One picture per item of the kind (null where a rendered picture is missing), at `pixelRatio`.
QList<QPixmap> ReadPickerPictures(const TProgramFolder& folder, TPickerKind kind, qreal pixelRatio);
// Gives the list's items, now and as they are added, their pictures as icons.
void ShowPickerPictures(QListWidget* list, TPickerKind kind, const QList<QPixmap>& pictures);
// The picture of a "None" item (an empty frame crossed out) in a cell of `cell` logical pixels.
QPixmap NonePicture(QSize cell, qreal pixelRatio);
// Every picker list of `dialog`, found by control name, gets its pictures; each kind is read once.
void ShowPickerPicturesOf(QWidget* dialog, const TProgramFolder& folder);

}  // namespace brv
