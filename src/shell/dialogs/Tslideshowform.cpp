/*
 * Builds a tabbed dialog for a slideshow's photos, transition, border and thumbnails, with a movie
 * preview beside the tabs. The page builders create the controls under fixed names, and the other
 * methods look them up by those names with Find. Changes to the photo list go through
 * EditPhotoList, which carries the widget's entries to the working copy of the project and back.
 * Choosing a row refreshes the photo or the preview movie and then calls UpdateControls, which
 * works out afresh from the widgets what is enabled.
 */
#include "shell/dialogs/Tslideshowform.h"

#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QMessageBox>
#include <QMimeData>
#include <QTabWidget>
#include <array>

#include "compose/slideshow/PhotoList.h"
#include "project/UserFiles.h"
#include "shell/TUserFolders.h"
#include "shell/dialogs/DialogParts.h"
#include "shell/dialogs/FileField.h"
#include "shell/dialogs/PreviewMovies.h"
#include "shell/dialogs/PreviewPlayer.h"
#include "shell/dialogs/Tbuttonform.h"

namespace brv {
namespace {

constexpr QSize kPreviewSize{240, 180};
constexpr QSize kPhotoSize{200, 150};
// Rows of the border list: row 1 enables the colour control, rows from 3 up enable the shadow box,
// and rows 0 and 2 enable neither.
constexpr int kColorBorder = 1;
constexpr int kFirstBorderMovie = 3;
constexpr int kButtonSlideshowPage = 7;
// Index of the Border tab. It must follow the order of the addTab calls in the constructor, where
// Photo Files is 0.
constexpr int kBorderPage = 2;
constexpr QSize kTransitionListSize{310, 300};  // three columns of transition pictures
constexpr std::string_view kPhotoList = "photogallerygrid";

// Enabled exactly when there are photos (the other rules below refine some of them).
constexpr std::array kWithPhotos = {
    "bordernail",       "slideshoweffect", "photox",         "photoy",
    "photowidth",       "photoheight",     "photoautoplay",  "photoposition",
    "photogallerygrid", "Button23",        "photoup",        "photodown",
    "thumbenabled",     "thumbcorp",       "thumbroundrect", "photoborderindex"};
// Enabled only while there are photos and thumbenabled is ticked. The names must match those given
// in ThumbPage, because UpdateControls uses each widget it finds at once.
constexpr std::array kThumbControls = {"galleryx",    "galleryy",   "gallerythumbwidth",
                                       "galleryrow",  "gallerycol", "galleryspace",
                                       "thumbrandomr"};

TItemList Entries(const QListWidget* list) {
    TItemList items;
    for (int i = 0; i < list->count(); ++i) {
        items.push_back(list->item(i)->text().toStdString());
    }
    return items;
}

// Signals are blocked during the refill, so clear and setCurrentRow do not run ShowPhoto on a
// half-built list. The caller must therefore refresh the photo itself.
void ShowEntries(QListWidget* list, const TItemList& items, int current) {
    const QSignalBlocker quiet(list);
    list->clear();
    for (const std::string& item : items) {
        list->addItem(QString::fromStdString(item));
    }
    // The row is clamped to the new length: after the last of three photos is removed, row 2
    // becomes min(2, 1) = 1. An empty list gives -1, which means no selection.
    list->setCurrentRow(std::min(current, list->count() - 1));
}

// Web links and other addresses that are not local files are left out, so an empty result tells
// the drag handlers that there is nothing to take.
QStringList LocalFiles(const QMimeData* data) {
    QStringList files;
    for (const QUrl& url : data->urls()) {
        if (url.isLocalFile()) {
            files << url.toLocalFile();
        }
    }
    return files;
}

}  // namespace

Tslideshowform::Tslideshowform(TProject& project, const TProgramFolder& folder, QWidget* parent)
    : TPropertyDialog("Tslideshowform", project, folder, parent),
      preview_(new TPreviewPlayer(QStringLiteral("SlideShowPreview"), kPreviewSize, folder)) {
    setWindowTitle(tr("SlideShow&Thumb"));
    setAcceptDrops(true);  // pictures dropped anywhere on the dialog join the photo list
    auto* pages = new QTabWidget;
    pages->setObjectName(QStringLiteral("suiPageControl3"));
    // The order of the tabs matters: PreviewCurrentPage compares the current index with
    // kBorderPage.
    pages->addTab(PhotoPage(), tr("Photo Files"));
    pages->addTab(SlideshowPage(), tr("SlideShow"));
    pages->addTab(BorderPage(), tr("Border"));
    pages->addTab(ThumbPage(), tr("Thumbs"));
    Finish(Across({pages, GroupOf(tr("Preview"), {preview_})}), pages);
    // The enabled state of other controls depends on these three boxes, so a tick must run the
    // rules again.
    for (const char* name : {"thumbroundrect", "thumbenabled", "photoautoplay"}) {
        connect(Find<QCheckBox>(name), &QCheckBox::toggled, this, &Tslideshowform::UpdateControls);
    }
}

QWidget* Tslideshowform::PhotoPage() {
    QListWidget* photos = List("photogallerygrid", 12);
    photos->setMinimumWidth(300);
    connect(photos, &QListWidget::currentRowChanged, this, &Tslideshowform::ShowPhoto);
    QPushButton* add = Button("Button22", tr("Add New"));
    QPushButton* remove = Button("Button23", tr("Remove"));
    QPushButton* clear = Button("suiButton19", tr("Remove All"));
    QPushButton* up = Button("photoup", tr("Move Up"));
    QPushButton* down = Button("photodown", tr("Move Down"));
    connect(add, &QPushButton::clicked, this, &Tslideshowform::BrowsePhotos);
    // Returning the same row selects the photo that moves up into the gap; ShowEntries clamps it
    // when the last one was removed.
    connect(remove, &QPushButton::clicked, this, [this] {
        EditPhotoList([](TProject& project, int current) {
            brv::RemovePhoto(project, current);
            return current;
        });
    });
    // The list ends up empty, so -1 is returned for no current row.
    connect(clear, &QPushButton::clicked, this, [this] {
        EditPhotoList([](TProject& project, int) {
            RemoveAllPhotos(project);
            return -1;
        });
    });
    connect(up, &QPushButton::clicked, this, [this] { MoveCurrentPhoto(-1); });
    connect(down, &QPushButton::clicked, this, [this] { MoveCurrentPhoto(+1); });
    photo_ = Label("Image2", tr("No photo"));
    photo_->setFixedSize(kPhotoSize);
    photo_->setAlignment(Qt::AlignCenter);
    photo_->setFrameShape(QFrame::StyledPanel);
    QGroupBox* size = Group(tr("Photo Resize To:"), {{tr("Width:"), Spin("photowidth")},
                                                     {tr("Height:"), Spin("photoheight")},
                                                     {{}, Check("thumbcorp", tr("Crop&&Fit"))},
                                                     {tr("Layer:"), Combo("photoposition")}});
    return Across(
        {Down({photos, Across({add, remove, clear}), Across({up, down})}), Down({photo_, size})});
}

QWidget* Tslideshowform::SlideshowPage() {
    QListWidget* effects = List("slideshoweffect", 8);
    effects->setMinimumSize(kTransitionListSize);
    // Moving through the list is enough to play a transition; no separate preview button is
    // needed.
    connect(effects, &QListWidget::currentRowChanged, this, &Tslideshowform::PreviewTransition);
    QGroupBox* box =
        Group(tr("Full Size Display (SlideShow)"), {{tr("PosX:"), Spin("photox")},
                                                    {tr("PosY:"), Spin("photoy")},
                                                    {tr("Delay(s):"), Spin("photodelay")},
                                                    {{}, Check("photoautoplay", tr("Auto Play"))}});
    return Across({box, GroupOf(tr("Transition"), {effects})});
}

QWidget* Tslideshowform::BorderPage() {
    QListWidget* borders = List("photoborderindex", 10);
    connect(borders, &QListWidget::currentRowChanged, this, &Tslideshowform::PreviewBorder);
    QLabel* icon = Label("photoborderimageshow", {});
    // The text given here is only a start value, as UpdateControls passes this label and the
    // border list to ShowSelected.
    QGroupBox* border = Group(tr("Border"), {{{}, Label("slideshowlabel", tr("Selected: None"))},
                                             {{}, icon},
                                             {{}, borders},
                                             {tr("Color:"), Colour("photobordercolor")},
                                             {{}, Check("Bordershadow", tr("Shadow"))},
                                             {{}, Check("bordernail", tr("Thumbtack"))}});
    QGroupBox* shape = Group(
        tr("Shape"), {{{}, Check("thumbroundrect", tr("Shape"))}, {{}, List("thumbshape", 5)}});
    return Across({border, shape});
}

// The scale and font controls are hidden explicitly, and Qt keeps such widgets hidden when their
// parent is shown. They can thus still be found by name although the user does not see them.
QWidget* Tslideshowform::ThumbPage() {
    QSpinBox* scale = Spin("gallerythumbscale");
    scale->hide();
    TFontButton* font = FontButton("thumbfont");
    font->hide();
    QPushButton* buttons = Button("suiButton1", tr("Button Manager"));
    connect(buttons, &QPushButton::clicked, this, &Tslideshowform::OpenButtons);
    QGroupBox* thumbs = Group(tr("Thumbnail Display (Mouse Click)"),
                              {{{}, Check("thumbenabled", tr("Enabled"))},
                               {tr("PosX:"), Spin("galleryx")},
                               {tr("PosY:"), Spin("galleryy")},
                               {tr("Rows:"), Spin("galleryrow")},
                               {tr("Cols:"), Spin("gallerycol")},
                               {tr("Spacing:"), Spin("galleryspace")},
                               {tr("Width:"), Spin("gallerythumbwidth")},
                               {{}, Check("thumbrandomr", tr("Random Rotate"))},
                               {{}, scale},
                               {{}, font}});
    return Down({Across({thumbs}), buttons});
}

void Tslideshowform::BrowsePhotos() {
    const QStringList files =
        OpenUserFiles(this, TUserFileKind::Photos, tr("Add New"), tr("JPG (*.jpg *.jpeg)"));
    AddPhotos(files);
}

// Files are first sorted into readable and unreadable ones, so one bad file does not keep the
// others out. The readable ones are passed on with absolute paths.
void Tslideshowform::AddPhotos(const QStringList& files) {
    QStringList unreadable;
    std::vector<std::string> readable;
    for (const QString& file : files) {
        if (TFileField::ReadProblem(file, TFileKind::Picture).isEmpty()) {
            readable.push_back(QFileInfo(file).absoluteFilePath().toStdString());
        } else {
            unreadable << QDir::toNativeSeparators(file);
        }
    }
    EditPhotoList([this, &readable](TProject& project, int current) {
        // The brv:: prefix is needed because the method of the same name hides the free function
        // here.
        const int added = brv::AddPhotos(project, Folder(), readable);
        // After an addition the last entry becomes current: three photos plus two new ones make
        // five, so row 4 is chosen. If nothing was added, the selection stays.
        return added > 0 ? static_cast<int>(project.GetItems(kPhotoList).size()) - 1 : current;
    });
    // The warning comes after the list has been updated and names the rejected files together in
    // one message.
    if (!unreadable.isEmpty()) {
        QMessageBox::warning(this, tr("Brivanta"),
                             tr("These files cannot be read as JPEG pictures:\n%1")
                                 .arg(unreadable.join(QLatin1Char('\n'))));
    }
}

// The selection follows the photo: moving row 2 up by -1 makes row 1 current. When MovePhoto
// returns false, the row stays as it was.
void Tslideshowform::MoveCurrentPhoto(int step) {
    EditPhotoList([step](TProject& project, int current) {
        return MovePhoto(project, current, current + step) ? current + step : current;
    });
}

// While the dialog is open the photo list lives in its list widget; the list operations work on
// the working copy of the project: the widget's entries go there, the operation runs, the result
// comes back with the row the operation names as current.
void Tslideshowform::EditPhotoList(const std::function<int(TProject&, int current)>& edit) {
    auto* photos = Find<QListWidget>("photogallerygrid");
    // This must come before the operation, which would otherwise work on an older list and then
    // overwrite the widget's entries with it.
    Working().SetItems(kPhotoList, Entries(photos));
    // With nothing selected the operation receives -1 as its row.
    const int current = edit(Working(), photos->currentRow());
    ShowEntries(photos, Working().GetItems(kPhotoList), current);
    // ShowEntries kept the list's signals quiet, so the photo and the enabled controls are brought
    // up to date here.
    ShowPhoto();
}

// The label is reset to "No photo" first, so an empty selection, a file that is not found and an
// image that cannot be read all end with that text.
void Tslideshowform::ShowPhoto() {
    auto* photos = Find<QListWidget>("photogallerygrid");
    photo_->setPixmap({});
    photo_->setText(tr("No photo"));
    if (photos->currentItem() != nullptr) {
        const auto file = FindUserFile(Folder(), photos->currentItem()->text().toStdString(),
                                       TAssetFolder::Photos);
        const QImage image = file ? QImage(QString::fromStdString(file->string())) : QImage();
        if (!image.isNull()) {
            // The proportions are kept within 200 by 150: a picture of 1000 by 2000 is shown as 75
            // by 150.
            photo_->setPixmap(QPixmap::fromImage(
                image.scaled(kPhotoSize, Qt::KeepAspectRatio, Qt::SmoothTransformation)));
        }
    }
    // Needed even without a photo, since the list may just have become empty or gained its first
    // entry.
    UpdateControls();
}

// Runs on each change of row in the transition list, and also from PreviewCurrentPage for the tabs
// other than Border.
void Tslideshowform::PreviewTransition() {
    const int index = CurrentIndex(Find<QListWidget>("slideshoweffect"));
    preview_->LoadMovie(PickerMovie(Folder(), TPickerKind::Transition, index));
    UpdateControls();
}

void Tslideshowform::PreviewBorder() {
    const int index = CurrentIndex(Find<QListWidget>("photoborderindex"));
    preview_->LoadMovie(PickerMovie(Folder(), TPickerKind::Border, index));
    UpdateControls();
}

// The border page previews its border, every other page the transition.
void Tslideshowform::PreviewCurrentPage() {
    // Both branches load into the same player, so the movie shown belongs to the page in front.
    if (Pages()->currentIndex() == kBorderPage) {
        PreviewBorder();
    } else {
        PreviewTransition();
    }
}

// The button dialog is given the working copy, not the project itself, so its changes join the
// other edits pending in this dialog.
void Tslideshowform::OpenButtons() {
    Tbuttonform buttons(Working(), Folder(), this);
    buttons.Execute(kButtonSlideshowPage);
}

// Reads the state from the widgets each time and stores nothing, so it can be called after any
// change and in any order.
void Tslideshowform::UpdateControls() {
    auto* borders = Find<QListWidget>("photoborderindex");
    ShowSelected(Find<QLabel>("slideshowlabel"), borders);
    const bool photos = Find<QListWidget>("photogallerygrid")->count() > 0;
    for (const char* name : kWithPhotos) {
        Find<QWidget>(name)->setEnabled(photos);
    }
    if (!photos) {
        // Clearing a ticked box emits toggled, which calls this method again from within. The
        // nested call finds the box already clear, so it goes no deeper. The tick does not come
        // back by itself when photos are added later.
        Find<QCheckBox>("thumbenabled")->setChecked(false);
    }
    const int border = borders->currentRow();
    const bool thumbs = photos && Find<QCheckBox>("thumbenabled")->isChecked();
    Find<QWidget>("photodelay")
        ->setEnabled(photos && Find<QCheckBox>("photoautoplay")->isChecked());
    // With photos present, row 1 enables the colour and leaves the shadow off, and row 3 does the
    // reverse. With no row selected the value is -1 and both are off.
    Find<QWidget>("photobordercolor")->setEnabled(photos && border == kColorBorder);
    Find<QWidget>("Bordershadow")->setEnabled(photos && border >= kFirstBorderMovie);
    Find<QWidget>("thumbshape")
        ->setEnabled(photos && Find<QCheckBox>("thumbroundrect")->isChecked());
    for (const char* name : kThumbControls) {
        Find<QWidget>(name)->setEnabled(thumbs);
    }
}

// One local file is enough to accept the drag. Whether the files are readable pictures is tested
// only after the drop, in AddPhotos.
void Tslideshowform::dragEnterEvent(QDragEnterEvent* event) {
    if (!LocalFiles(event->mimeData()).isEmpty()) {
        event->acceptProposedAction();
    }
}

void Tslideshowform::dragMoveEvent(QDragMoveEvent* event) {
    if (!LocalFiles(event->mimeData()).isEmpty()) {
        event->acceptProposedAction();
    }
}

// In a mixed drop the entries that are not local files are passed over silently, while local files
// that fail the picture test are named in the warning from AddPhotos.
void Tslideshowform::dropEvent(QDropEvent* event) {
    const QStringList files = LocalFiles(event->mimeData());
    if (files.isEmpty()) {
        return;
    }
    event->acceptProposedAction();
    AddPhotos(files);
}

}  // namespace brv
