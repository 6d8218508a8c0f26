#include "shell/dialogs/Tslideshowform.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QMimeData>
#include <QTabWidget>
#include <array>

#include "project/UserFiles.h"
#include "shell/dialogs/DialogParts.h"
#include "shell/dialogs/FileField.h"
#include "shell/dialogs/PreviewMovies.h"
#include "shell/dialogs/PreviewPlayer.h"
#include "shell/dialogs/Tbuttonform.h"

namespace brv {
namespace {

constexpr QSize kPreviewSize{240, 180};
constexpr QSize kPhotoSize{200, 150};
constexpr int kColorBorder = 1;
constexpr int kFirstBorderMovie = 3;
constexpr int kButtonSlideshowPage = 7;
constexpr int kMaxEntry = 1000;

// Enabled exactly when there are photos (the other rules below refine some of them).
constexpr std::array kWithPhotos = {
    "bordernail",   "slideshoweffect", "photox",         "photoy",           "photowidth",
    "photoheight",  "photoautoplay",   "photoposition",  "photogallerygrid", "Button23",
    "thumbenabled", "thumbcorp",       "thumbroundrect", "photoborderindex"};
constexpr std::array kThumbControls = {"galleryx",    "galleryy",   "gallerythumbwidth",
                                       "galleryrow",  "gallerycol", "galleryspace",
                                       "thumbrandomr"};

}  // namespace

Tslideshowform::Tslideshowform(TProject& project, const TProgramFolder& folder, QWidget* parent)
    : TPropertyDialog("Tslideshowform", project, folder, parent),
      preview_(new TPreviewPlayer(QStringLiteral("SlideShowPreview"), kPreviewSize, folder)) {
    setWindowTitle(tr("SlideShow&Thumb"));
    auto* pages = new QTabWidget;
    pages->setObjectName(QStringLiteral("suiPageControl3"));
    pages->addTab(PhotoPage(), tr("Photo Files"));
    pages->addTab(SlideshowPage(), tr("SlideShow"));
    pages->addTab(BorderPage(), tr("Border"));
    pages->addTab(ThumbPage(), tr("Thumbs"));
    Finish(Across({pages, GroupOf(tr("Preview"), {preview_})}), pages);
    for (const char* name : {"thumbroundrect", "thumbenabled", "photoautoplay"}) {
        connect(Find<QCheckBox>(name), &QCheckBox::toggled, this, &Tslideshowform::UpdateControls);
    }
}

QWidget* Tslideshowform::PhotoPage() {
    QListWidget* photos = List("photogallerygrid", 12);
    photos->setMinimumWidth(300);
    photos->setAcceptDrops(true);
    photos->viewport()->installEventFilter(this);
    connect(photos, &QListWidget::currentRowChanged, this, &Tslideshowform::ShowPhoto);
    QPushButton* add = Button("Button22", tr("Add New"));
    QPushButton* remove = Button("Button23", tr("Remove"));
    QPushButton* clear = Button("suiButton19", tr("Remove All"));
    connect(add, &QPushButton::clicked, this, &Tslideshowform::BrowsePhotos);
    connect(remove, &QPushButton::clicked, this, &Tslideshowform::RemovePhoto);
    connect(clear, &QPushButton::clicked, photos, &QListWidget::clear);
    photo_ = Label("Image2", tr("No photo"));
    photo_->setFixedSize(kPhotoSize);
    photo_->setAlignment(Qt::AlignCenter);
    photo_->setFrameShape(QFrame::StyledPanel);
    QGroupBox* size = Group(tr("Photo Resize To:"), {{tr("Width:"), Spin("photowidth")},
                                                     {tr("Height:"), Spin("photoheight")},
                                                     {{}, Check("thumbcorp", tr("Crop&&Fit"))},
                                                     {tr("Layer:"), Combo("photoposition")}});
    return Across({Down({photos, Across({add, remove, clear})}), Down({photo_, size})});
}

QWidget* Tslideshowform::SlideshowPage() {
    QListWidget* effects = List("slideshoweffect", 8);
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
    const QStringList files = QFileDialog::getOpenFileNames(
        this, tr("Add New"), QString::fromStdString(Folder().Folder(TAssetFolder::Photos).string()),
        tr("JPG (*.jpg *.jpeg)"));
    AddPhotos(files);
}

void Tslideshowform::AddPhotos(const QStringList& files) {
    auto* photos = Find<QListWidget>("photogallerygrid");
    QStringList unreadable;
    for (const QString& file : files) {
        if (!TFileField::ReadProblem(file, TFileKind::Picture).isEmpty()) {
            unreadable << QDir::toNativeSeparators(file);
            continue;
        }
        const QString full = QFileInfo(file).absoluteFilePath();
        QString entry = QString::fromStdString(
            StoreUserFileName(Folder(), full.toStdString(), TAssetFolder::Photos));
        entry.truncate(kMaxEntry);
        bool listed = false;
        for (int i = 0; i < photos->count() && !listed; ++i) {
            listed = photos->item(i)->text() == entry;
        }
        if (!listed) {
            photos->addItem(entry);
        }
    }
    if (!unreadable.isEmpty()) {
        QMessageBox::warning(this, tr("Brivanta"),
                             tr("These files cannot be read as JPEG pictures:\n%1")
                                 .arg(unreadable.join(QLatin1Char('\n'))));
    }
    UpdateControls();
}

void Tslideshowform::RemovePhoto() {
    auto* photos = Find<QListWidget>("photogallerygrid");
    delete photos->takeItem(photos->currentRow());
    UpdateControls();
}

void Tslideshowform::ShowPhoto() {
    auto* photos = Find<QListWidget>("photogallerygrid");
    photo_->setPixmap({});
    photo_->setText(tr("No photo"));
    if (photos->currentItem() != nullptr) {
        const auto file = FindUserFile(Folder(), photos->currentItem()->text().toStdString(),
                                       TAssetFolder::Photos);
        const QImage image = file ? QImage(QString::fromStdString(file->string())) : QImage();
        if (!image.isNull()) {
            photo_->setPixmap(QPixmap::fromImage(
                image.scaled(kPhotoSize, Qt::KeepAspectRatio, Qt::SmoothTransformation)));
        }
    }
    UpdateControls();
}

void Tslideshowform::PreviewTransition() {
    const int index = CurrentIndex(Find<QListWidget>("slideshoweffect"));
    preview_->LoadMovie(DemoMovie(Folder()));
    if (index >= 0) {
        preview_->LoadMovie(
            AssetMovie(Folder(), TAssetFolder::PrevSwf, "album" + std::to_string(index) + ".swf"));
    }
    UpdateControls();
}

void Tslideshowform::PreviewBorder() {
    const int index = CurrentIndex(Find<QListWidget>("photoborderindex"));
    preview_->LoadMovie(index >= kFirstBorderMovie ? AssetMovie(Folder(), TAssetFolder::AlbumBorder,
                                                                std::to_string(index - 2) + ".swf")
                                                   : DemoMovie(Folder()));
    UpdateControls();
}

void Tslideshowform::OpenButtons() {
    Tbuttonform buttons(Working(), Folder(), this);
    buttons.Execute(kButtonSlideshowPage);
}

void Tslideshowform::UpdateControls() {
    auto* borders = Find<QListWidget>("photoborderindex");
    ShowSelected(Find<QLabel>("slideshowlabel"), borders);
    const bool photos = Find<QListWidget>("photogallerygrid")->count() > 0;
    for (const char* name : kWithPhotos) {
        Find<QWidget>(name)->setEnabled(photos);
    }
    if (!photos) {
        Find<QCheckBox>("thumbenabled")->setChecked(false);
    }
    const int border = borders->currentRow();
    const bool thumbs = photos && Find<QCheckBox>("thumbenabled")->isChecked();
    Find<QWidget>("photodelay")
        ->setEnabled(photos && Find<QCheckBox>("photoautoplay")->isChecked());
    Find<QWidget>("photobordercolor")->setEnabled(photos && border == kColorBorder);
    Find<QWidget>("Bordershadow")->setEnabled(photos && border >= kFirstBorderMovie);
    Find<QWidget>("thumbshape")
        ->setEnabled(photos && Find<QCheckBox>("thumbroundrect")->isChecked());
    for (const char* name : kThumbControls) {
        Find<QWidget>(name)->setEnabled(thumbs);
    }
}

bool Tslideshowform::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::DragEnter || event->type() == QEvent::DragMove) {
        auto* drag = static_cast<QDragMoveEvent*>(event);
        if (drag->mimeData()->hasUrls()) {
            drag->acceptProposedAction();
            return true;
        }
    }
    if (event->type() == QEvent::Drop) {
        auto* drop = static_cast<QDropEvent*>(event);
        QStringList files;
        for (const QUrl& url : drop->mimeData()->urls()) {
            files << url.toLocalFile();
        }
        drop->acceptProposedAction();
        AddPhotos(files);
        return true;
    }
    return TPropertyDialog::eventFilter(watched, event);
}

}  // namespace brv
