// Pictures of the gallery and of every picker for people to look at (not a test): the window as
// it opens (the first design playing), the gallery's pages, a search, and each property dialog
// page that holds a picker, with its preview playing.
//   brivanta-gallery-shots SCREENSHOT_FOLDER [--home DIR]
#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTimer>
#include <cstdio>
#include <filesystem>

#include "SmokeSupport.h"
#include "editor/TShockwaveFlashEx.h"
#include "project/ProgramFolder.h"
#include "shell/TForm1.h"
#include "shell/dialogs/DialogFactory.h"
#include "shell/dialogs/PropertyDialog.h"
#include "shell/gallery/TGalleryPictureLoader.h"
#include "shell/gallery/TGalleryView.h"

namespace {

using brv::smoke::ScreenShot;
using brv::smoke::Settle;

// The results of these waits are not checked: after a timeout the run goes on and pictures
// whatever is on the screen.
constexpr int kWaitMs = 60000;
QString shots;

void Shot(const QString& name) {
    std::printf("screenshot %s\n", qPrintable(ScreenShot(shots, name)));
}

// Every message box is printed, pictured and answered.
void AnswerMessageBoxes() {
    brv::smoke::AnswerMessageBoxes([](QMessageBox& box) {
        // Numbers the boxes over the whole run, so a second box becomes message-2 and does not
        // overwrite the first picture. The box is still open here, since it is answered after this
        // callback returns.
        static int seen = 0;
        std::printf("message box: %s %s\n", qPrintable(box.text()),
                    qPrintable(box.informativeText()));
        Shot(QStringLiteral("message-%1").arg(++seen));
    });
}

// A dialog page with a picker, and the settings that put the picker in use.
struct TPickerShot {
    // Dialog is the name given to MakePropertyDialog, Page the page index given to Execute, and
    // Name the end of the picture's file name. Prepare changes a copy of the project before the
    // dialog is made.
    const char* Dialog;
    int Page;
    const char* Name;
    void (*Prepare)(brv::TProject&);
};

void WithStyleAndMemo(brv::TProject& project) {
    project.SetIndex("buttonindex1", 5);
    project.SetBool("buttonmemocheckbox1", true);
    project.SetIndex("buttonmemoeffect", 4);
}
void WithPhotos(brv::TProject& project) {
    project.SetItems("photogallerygrid", {"photo1.jpg", "photo2.jpg"});
    project.SetIndex("slideshoweffect", 3);
    project.SetIndex("photoborderindex", 5);
}
void WithBorder(brv::TProject& project) {
    project.SetIndex("buttonimagebordereffect", 4);
}
void WithText(brv::TProject& project) {
    project.SetMemo("InputText", "Hello");
    project.SetIndex("TextEffectID", 4);
}
// Stands in the table for pages that need no settings, because ShootPickers calls Prepare without
// testing for null.
void AsItIs(brv::TProject&) {}

// A dialog may appear in several rows, one for each page to picture: every row gets a new dialog
// and a new copy of the project, so the order of rows does not matter.
const TPickerShot kPickerShots[] = {
    {"Tbuttonform", 0, "button-styles-and-memo-panels", WithStyleAndMemo},
    {"Tbuttonform", 8, "button-image-borders", WithBorder},
    {"Tslideshowform", 1, "transitions", WithPhotos},
    {"Tslideshowform", 2, "slideshow-borders", WithPhotos},
    {"Tdynamictextform", 1, "text-effects", WithText},
    {"TSWFOptionForm", 2, "mouse-effects", AsItIs},
    {"TSWFOptionForm", 3, "preloaders", AsItIs},
    {"TSWFOptionForm", 4, "sound-controls", AsItIs},
};

void ShootPickers(brv::TForm1& window, const brv::TProgramFolder& folder) {
    for (const TPickerShot& shot : kPickerShots) {
        // A copy, so one row's settings reach neither the window nor the next row. It is declared
        // before the dialog and therefore outlives it.
        brv::TProject project = window.Project();
        shot.Prepare(project);
        auto dialog = brv::MakePropertyDialog(shot.Dialog, project, folder, &window);
        // Armed before Execute, so that it fires while the dialog is open; the delay gives the
        // preview time to play. The lambda refers to locals of this pass, so it must run before
        // Execute returns. Closing with reject leaves the dialog's settings unaccepted.
        QTimer::singleShot(3500, [&] {
            Shot(QStringLiteral("picker-%1").arg(QString::fromLatin1(shot.Name)));
            dialog->reject();
        });
        dialog->Execute(shot.Page);
    }
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("BrivantaShots"));
    QStandardPaths::setTestModeEnabled(true);
    if (argc < 2) {
        std::fputs("usage: brivanta-gallery-shots SCREENSHOT_FOLDER [--home DIR]\n", stderr);
        return 2;
    }
    shots = QString::fromLocal8Bit(argv[1]);
    QDir().mkpath(shots);
    std::filesystem::path home = BRV_APP_DIR;
    if (argc == 4 && std::string(argv[2]) == "--home") {
        home = argv[3];
    }
    AnswerMessageBoxes();
    const brv::TProgramFolder folder(home);
    brv::TForm1 window{folder};
    window.setGeometry(QGuiApplication::primaryScreen()->availableGeometry());
    window.show();
    QSignalSpy ready(&window, &brv::TForm1::Ready);
    // Queued, not called directly: start-up then runs inside the wait below, which is already
    // listening for Ready. A signal sent before the wait began would not end it.
    QTimer::singleShot(0, &window, &brv::TForm1::RunStartup);
    ready.wait(kWaitMs);
    QSignalSpy loaded(&window.FlashPlayer(), &brv::TShockwaveFlashEx::MovieLoaded);
    window.ShowFirstDesign();
    loaded.wait(kWaitMs);
    auto* gallery = window.findChild<brv::TGalleryView*>();
    // The loader is waited for first; the settling after it leaves time for the thumbnails to be
    // painted and the first design to play.
    gallery->Loader().Wait();
    Settle(2500);
    Shot(QStringLiteral("window-first-design"));
    for (int page : {4, 5}) {
        gallery->setCurrentIndex(page);
        Settle(300);
        Shot(QStringLiteral("gallery-page-%1").arg(page));
    }
    // The last page is found by count, so this still reaches it if pages are added before it.
    gallery->setCurrentIndex(gallery->count() - 1);
    Settle(300);
    Shot(QStringLiteral("gallery-help"));
    gallery->SearchBox()->setText(QStringLiteral("fire"));
    Settle(300);
    Shot(QStringLiteral("gallery-search-fire"));
    // Ends the search, so that the gallery is no longer filtered in the pictures that follow.
    gallery->SearchBox()->clear();
    window.ShowEditorPage(1);  // the page template list
    Settle(2500);
    Shot(QStringLiteral("picker-page-templates"));
    window.ShowEditorPage(0);
    // An album, so that the slideshow pickers are in use.
    window.LoadTemplate(QStringLiteral("photoalbum"));
    Settle(1500);
    // Must follow the album's loading, since each picker starts from a copy of the window's
    // project at that moment.
    ShootPickers(window, folder);
    // The pictures are left for people to judge, so neither timeouts nor message boxes change the
    // exit code.
    return 0;
}
