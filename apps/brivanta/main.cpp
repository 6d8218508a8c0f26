// brivanta: the designer.
//   brivanta [PROJECT.fls] [--home DIR] [--ready-signal]
// --ready-signal prints "brivanta: ready <ms>" on standard output once the gallery and the
// pickers are usable, then "player ready", "design playing" (the first movie's first frame is on
// the screen) and "gallery pictures" (every card has its picture) as each happens (start-up
// measurements).
#include <unistd.h>
#include <QApplication>
#include <QCommandLineParser>
#include <QElapsedTimer>
#include <QTimer>
#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "editor/TShockwaveFlashEx.h"
#include "project/ProgramFolder.h"
#include "shell/TForm1.h"
#include "shell/gallery/TGalleryPictureLoader.h"
#include "shell/gallery/TGalleryView.h"

namespace {

// Sets up the Qt application, picks the program folder from --home or from the location of the
// executable, and creates the main window on it. The signal handlers are connected before the
// window is shown and before RunStartup is queued, so they miss nothing sent from then on. They
// capture main's locals by reference, which holds because those locals live until the event loop
// returns.
std::filesystem::path ProgramDirectory() {
    return std::filesystem::read_symlink("/proc/self/exe").parent_path();
}

}  // namespace

int main(int argc, char** argv) {
    QElapsedTimer clock;
    clock.start();
    // The web view's sandbox cannot run as root; elsewhere it stays on.
    if (geteuid() == 0 && std::getenv("QTWEBENGINE_DISABLE_SANDBOX") == nullptr) {
        setenv("QTWEBENGINE_DISABLE_SANDBOX", "1", 0);
    }
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Brivanta"));
    QApplication::setOrganizationName(QStringLiteral("Brivanta"));

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Brivanta Pro designer"));
    parser.addHelpOption();
    parser.addPositionalArgument(QStringLiteral("project"),
                                 QStringLiteral("a .fls project to open"));
    const QCommandLineOption home(QStringLiteral("home"),
                                  QStringLiteral("use DIR as the program folder"),
                                  QStringLiteral("DIR"));
    const QCommandLineOption ready(QStringLiteral("ready-signal"),
                                   QStringLiteral("print a line once the window is usable"));
    parser.addOption(home);
    parser.addOption(ready);
    parser.process(app);

    const brv::TProgramFolder folder(parser.isSet(home)
                                         ? std::filesystem::path(parser.value(home).toStdString())
                                         : ProgramDirectory());
    brv::TForm1 window(folder);
    const QStringList projects = parser.positionalArguments();
    QObject::connect(&window, &brv::TForm1::Ready, &window, [&] {
        if (parser.isSet(ready)) {
            std::printf("brivanta: ready %lld\n", static_cast<long long>(clock.elapsed()));
            std::fflush(stdout);
        }
        // Work left unsaved by a session that ended without a clean exit comes first; a project
        // named on the command line then asks before it replaces a restored one.
        const bool restored = window.OfferRecovery();
        if (!projects.isEmpty()) {
            window.OpenProject(projects.first());
        } else if (!restored) {
            window.ShowFirstDesign();  // a design playing rather than an empty player
        }
    });
    if (parser.isSet(ready)) {
        QObject::connect(&window.FlashPlayer(), &brv::TShockwaveFlashEx::PageLoaded, &window, [&] {
            std::printf("brivanta: player ready %lld\n", static_cast<long long>(clock.elapsed()));
            std::fflush(stdout);
        });
        QObject::connect(
            &window.FlashPlayer(), &brv::TShockwaveFlashEx::FirstFrameDrawn, &window,
            [&] {
                std::printf("brivanta: design playing %lld\n",
                            static_cast<long long>(clock.elapsed()));
                std::fflush(stdout);
            },
            Qt::SingleShotConnection);
        QObject::connect(&window.findChild<brv::TGalleryView*>()->Loader(),
                         &brv::TGalleryPictureLoader::Finished, &window, [&] {
                             std::printf("brivanta: gallery pictures %lld\n",
                                         static_cast<long long>(clock.elapsed()));
                             std::fflush(stdout);
                         });
    }
    window.showMaximized();
    QTimer::singleShot(0, &window, &brv::TForm1::RunStartup);
    return QApplication::exec();
}
