/*
 * Builds the six option pages for the Flash movie, with one preview player beside them that the
 * pages share. The page methods create widgets under fixed object names, by which the base class
 * binds them in Finish and the methods here find them again. A row change in one of the three
 * picker lists runs its Preview method, which loads the matching movie and then calls
 * UpdateControls to refresh captions and enabled states. UpdateControls reads widgets of several
 * pages at once, so all pages have to be built before Finish runs.
 */
#include "shell/dialogs/TSWFOptionForm.h"

#include <QHBoxLayout>
#include <QTabWidget>

#include "project/catalogue/LoaderAndSoundLists.h"
#include "project/catalogue/MouseEffects.h"
#include "shell/dialogs/DialogParts.h"
#include "shell/dialogs/FileField.h"
#include "shell/dialogs/PreviewMovies.h"
#include "shell/dialogs/PreviewPlayer.h"
#include "shell/dialogs/StripIcons.h"

namespace brv {
namespace {

constexpr QSize kPreviewSize{240, 180};

QListWidget* Picker(const char* name) {
    QListWidget* list = List(name, 12);
    list->setMinimumWidth(220);
    return list;
}

// Tab positions in the order in which the constructor adds the pages. PreviewCurrentPage compares
// them with the current tab, so moving or inserting a tab means changing these as well.
constexpr int kMouseEffectPage = 2;
constexpr int kPreloaderPage = 3;
constexpr int kSoundPage = 4;

// The comparison with a space rules out both the empty text, which sorts before it, and a single
// space. "None" is the word the No Sound button writes. So "a.mp3" names a file, while "", " " and
// "None" do not.
bool NamesAFile(const QString& text) {
    return text > QStringLiteral(" ") && text != QStringLiteral("None");
}

}  // namespace

// The player is made in the initialiser list, ahead of the pages, because the row-change
// connections set up by the page methods lead to slots that use it.
TSWFOptionForm::TSWFOptionForm(TProject& project, const TProgramFolder& folder, QWidget* parent)
    : TPropertyDialog("TSWFOptionForm", project, folder, parent),
      preview_(new TPreviewPlayer(QStringLiteral("preview"), kPreviewSize, folder)) {
    setWindowTitle(tr("SWF Advance Options"));
    auto* pages = new QTabWidget;
    pages->setObjectName(QStringLiteral("suiPageControl1"));
    pages->addTab(MoviePage(), tr("SWF Option"));
    pages->addTab(BackgroundPage(), tr("Back Ground"));
    pages->addTab(MouseEffectPage(), tr("Mouse AS"));
    pages->addTab(PreloaderPage(), tr("Percent Loader"));
    pages->addTab(SoundPage(), tr("Sound"));
    pages->addTab(StaticImagePage(), tr("Static Image"));
    auto* body = new QWidget;
    auto* layout = new QHBoxLayout(body);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(pages, 1);
    layout->addWidget(GroupOf(tr("Preview"), {preview_}), 0, Qt::AlignTop);
    // Comes after all pages are in the body: it loads the project into their widgets and calls
    // UpdateControls, which uses sound_ and staticImage_ as well as widgets found by name.
    Finish(body, pages);
    // Resets the player after loading, when a row change may already have given it a movie.
    // Execute later previews the page that is actually shown.
    preview_->LoadMovie(DemoMovie(folder));
}

QWidget* TSWFOptionForm::MoviePage() {
    QGroupBox* version =
        GroupOf(tr("Flash Public Version"),
                {Radio("FlashVersion6", tr("Version 6")), Radio("FlashVersion7", tr("Version 7")),
                 Radio("FlashVersion8", tr("Version 8")),
                 Note(tr("Recommend Version 6\nSome MovieClip can not run\nunder "
                         "Version 7/8.\nVersion 7/8 supported <img> HTML\ntag"))});
    QGroupBox* movie = Group(tr("Movie"), {{tr("Width:"), Spin("SWFWidth")},
                                           {tr("Height:"), Spin("SWFHeight")},
                                           {tr("Frame Rate (fps):"), Spin("SpeedFPS")},
                                           {tr("JPEG Quality:"), Spin("photoquality")},
                                           {{}, Check("CBCompr", tr("Compressed"))},
                                           {{}, Check("cbProtect", tr("Protect"))}});
    return Down({Across({movie, version})});
}

QWidget* TSWFOptionForm::BackgroundPage() {
    backgroundImage_ =
        new TFileField(QStringLiteral("PageBackGroundImageEdit"), TFileKind::Picture, Folder());
    auto* bitmap = Picture("PageBackGroundImageBitmap");
    // The picture box is a control of its own beside the path field; this connection makes it show
    // the file just chosen.
    connect(backgroundImage_, &TFileField::FileChosen, bitmap, &TPictureBox::LoadFile);
    QGroupBox* transparent = Group(
        tr("Transparent"), {{{}, Radio("PageBackGroundTranspartentEnabled", tr("Selected"))}});
    QGroupBox* solid =
        Group(tr("SolidColor"), {{{}, Radio("PageBackGroundSolidEnabled", tr("Selected"))},
                                 {tr("Color:"), Colour("PageBackGroundSolidColor")}});
    QGroupBox* gradient = Group(tr("Gradient Color"),
                                {{{}, Radio("PageBackGroundGradientEnabled", tr("Selected"))},
                                 {tr("Start Color:"), Colour("PageBackGroundGradientStartColor")},
                                 {tr("End Color:"), Colour("PageBackGroundGradientEndColor")},
                                 {tr("Type:"), Combo("PageBackGroundGradientType")},
                                 {tr("Rotation:"), Spin("PageBackGroundGradientRotation")}});
    QGroupBox* image =
        Group(tr("Image"), {{{}, Radio("PageBackGroundImageEnabled", tr("Selected"))},
                            {tr("Jpeg/Bmp:"), backgroundImage_},
                            {tr("PosX:"), Spin("PageBackGroundImagePosX")},
                            {tr("PosY:"), Spin("PageBackGroundImagePosY")},
                            {{}, bitmap}});
    return Down({Across({Down({transparent, solid}), gradient}), image});
}

QWidget* TSWFOptionForm::MouseEffectPage() {
    QListWidget* list = Picker("MouseASindex");
    ShowStripIcons(list, Folder(), kMouseEffectStrip);
    // The slot ignores the row that the signal carries and asks the list itself, which lets
    // PreviewCurrentPage call it without an argument.
    connect(list, &QListWidget::currentRowChanged, this, &TSWFOptionForm::PreviewMouseEffect);
    return Down({Label("MouseASLabel", tr("Selected: None")), list});
}

QWidget* TSWFOptionForm::PreloaderPage() {
    QListWidget* list = Picker("preloadindex");
    ShowStripIcons(list, Folder(), kPreloaderStrip);
    connect(list, &QListWidget::currentRowChanged, this, &TSWFOptionForm::PreviewPreloader);
    return Down({Label("PercentLoaderLabel", tr("Selected: None")), list});
}

QWidget* TSWFOptionForm::SoundPage() {
    sound_ = new TFileField(QStringLiteral("bgsound"), TFileKind::Sound, Folder());
    sound_->Edit()->setToolTip(tr("(Recommend 22050hz 32kb/s MP3)"));
    sound_->BrowseButton()->setObjectName(QStringLiteral("suiButton24"));
    QPushButton* noSound = Button("suiButton26", tr("No Sound"));
    // Goes through the edit's text, so textChanged fires and UpdateControls disables the sound
    // controls without further code here.
    connect(noSound, &QPushButton::clicked, this,
            [this] { sound_->Edit()->setText(QStringLiteral("None")); });
    // UpdateControls looks up widgets of other pages and reads staticImage_, so the text must not
    // change before all pages are built and belong to the dialog. Loading in Finish meets this, as
    // it follows the layout.
    connect(sound_->Edit(), &QLineEdit::textChanged, this, &TSWFOptionForm::UpdateControls);
    QListWidget* control = Picker("bgsoundcontrol");
    ShowStripIcons(control, Folder(), kSoundControlStrip);
    connect(control, &QListWidget::currentRowChanged, this, &TSWFOptionForm::PreviewSoundControl);
    QGroupBox* file = Group(tr("Sound File"), {{tr("MP3/WAV:"), Across({sound_, noSound})},
                                               {tr("Play:"), Combo("bgsoundoption")}});
    QGroupBox* clip =
        Group(tr("Sound Control MovieClip"), {{{}, Label("BSSoundlabel", tr("Selected: None"))},
                                              {{}, control},
                                              {tr("PosX:"), Spin("bgsoundcontrolx")},
                                              {tr("PosY:"), Spin("bgsoundcontroly")}});
    return Down({file, clip});
}

QWidget* TSWFOptionForm::StaticImagePage() {
    staticImage_ = new TFileField(QStringLiteral("StaticImageText"), TFileKind::Picture, Folder());
    staticImage_->BrowseButton()->setObjectName(QStringLiteral("suiButton51"));
    auto* preview = Picture("staticimageprev");
    connect(staticImage_, &TFileField::FileChosen, preview, &TPictureBox::LoadFile);
    // Each change of the text, typed or set by code, decides anew whether the position fields and
    // the transparency box can be used.
    connect(staticImage_->Edit(), &QLineEdit::textChanged, this, &TSWFOptionForm::UpdateControls);
    QGroupBox* image =
        Group(tr("Static Image"), {{tr("Jpeg/Bmp:"), staticImage_},
                                   {tr("PosX:"), Spin("staticimagex")},
                                   {tr("PosY:"), Spin("staticimagey")},
                                   {{}, Check("staticimageTransparent", tr("Transparent"))},
                                   {{}, Note(tr("BMP only\nTransparent Color=Pixel[0,0]"))},
                                   {{}, preview}});
    return Down({image});
}

void TSWFOptionForm::PreviewMouseEffect() {
    const int index = CurrentIndex(Find<QListWidget>("MouseASindex"));
    // The placeholder is loaded first and stops the effect that was playing. Row 0 ("None") and -1
    // (no selection) leave it at that.
    preview_->LoadMovie(DemoMovie(Folder()));
    if (index > 0) {
        // MouseEffectName has to give the bare name, since ResourceMovie appends ".swf".
        preview_->LoadMovie(ResourceMovie(Folder(), MouseEffectName(index)));
    }
    UpdateControls();
}

void TSWFOptionForm::PreviewPreloader() {
    const int index = CurrentIndex(Find<QListWidget>("preloadindex"));
    // PreloaderFileName goes to AssetMovie as it is, with no extension added, so it has to be the
    // complete file name. Rows 0 and -1 show the placeholder.
    preview_->LoadMovie(
        index > 0 ? AssetMovie(Folder(), TAssetFolder::AlbumBorder, PreloaderFileName(index))
                  : DemoMovie(Folder()));
    UpdateControls();
}

void TSWFOptionForm::PreviewSoundControl() {
    const int index = CurrentIndex(Find<QListWidget>("bgsoundcontrol"));
    preview_->LoadMovie(
        index > 0 ? AssetMovie(Folder(), TAssetFolder::AlbumBorder, SoundControlFileName(index))
                  : DemoMovie(Folder()));
    // Needed after each row change because the clip's position fields depend on the selected row
    // as well as on the sound file.
    UpdateControls();
}

// The mouse effect, preloader and sound pages preview their selection; the others nothing.
void TSWFOptionForm::PreviewCurrentPage() {
    switch (Pages()->currentIndex()) {
        case kMouseEffectPage:
            PreviewMouseEffect();
            break;
        case kPreloaderPage:
            PreviewPreloader();
            break;
        case kSoundPage:
            PreviewSoundControl();
            break;
        default:
            // Turning to a page without a picker stops the movie that a picker page left playing.
            preview_->LoadMovie(DemoMovie(Folder()));
    }
}

// Works out each state afresh from the widgets, so it can be called at any time after the pages
// are built and in any order with the Preview methods. The names passed to Find must match those
// given in the page methods, because the results are used directly.
void TSWFOptionForm::UpdateControls() {
    ShowSelected(Find<QLabel>("MouseASLabel"), Find<QListWidget>("MouseASindex"));
    ShowSelected(Find<QLabel>("PercentLoaderLabel"), Find<QListWidget>("preloadindex"));
    ShowSelected(Find<QLabel>("BSSoundlabel"), Find<QListWidget>("bgsoundcontrol"));
    // With "a.mp3" and row 0 the play option and the clip list are enabled but the clip's position
    // is not; row 3 enables the position too. With "None" all four are disabled.
    const bool sound = NamesAFile(sound_->Edit()->text());
    const bool soundClip = sound && CurrentIndex(Find<QListWidget>("bgsoundcontrol")) != 0;
    Find<QWidget>("bgsoundoption")->setEnabled(sound);
    Find<QWidget>("bgsoundcontrol")->setEnabled(sound);
    Find<QWidget>("bgsoundcontrolx")->setEnabled(soundClip);
    Find<QWidget>("bgsoundcontroly")->setEnabled(soundClip);
    const QString image = staticImage_->Edit()->text();
    // "None" counts as no image here, just as it counts as no sound above.
    const bool hasImage = !image.isEmpty() && image != QStringLiteral("None");
    Find<QWidget>("staticimagex")->setEnabled(hasImage);
    Find<QWidget>("staticimagey")->setEnabled(hasImage);
    // Upper-casing the text makes "logo.bmp" and "LOGO.BMP" match alike, while "photo.jpg" leaves
    // the box disabled, in line with the page's note that transparency is for BMP only.
    Find<QWidget>("staticimageTransparent")
        ->setEnabled(hasImage && image.toUpper().contains(QStringLiteral(".BMP")));
}

}  // namespace brv
