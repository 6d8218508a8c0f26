// The designer as a new user meets it, step by step, with a screenshot of the screen after each
// step for people to look at: start-up, a gallery pick, a rebuild, a saved project.
//   brivanta-smoke SCREENSHOT_FOLDER [--home DIR]
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QPixmap>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <cstdio>
#include <filesystem>

#include "editor/TShockwaveFlashEx.h"
#include "project/ProgramFolder.h"
#include "shell/TForm1.h"

namespace {

void Settle(int ms) {
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < ms) {
        QApplication::processEvents(QEventLoop::AllEvents, 50);
    }
}

void Shot(const QString& folder, const char* name) {
    const QString file = QDir(folder).filePath(QString::fromLatin1(name) + QStringLiteral(".png"));
    QGuiApplication::primaryScreen()->grabWindow(0).save(file);
    std::printf("screenshot %s\n", qPrintable(file));
}

bool WaitMovie(brv::TForm1& window) {
    QSignalSpy loaded(&window.FlashPlayer(), &brv::TShockwaveFlashEx::MovieLoaded);
    if (!loaded.wait(30000)) {
        std::puts("the movie did not load in time");
        return false;
    }
    std::printf("movie loaded: %s %s\n", loaded.at(0).at(0).toBool() ? "ok" : "failed",
                qPrintable(loaded.at(0).at(1).toString()));
    Settle(1500);
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("BrivantaSmoke"));
    if (argc < 2) {
        std::fputs("usage: brivanta-smoke SCREENSHOT_FOLDER [--home DIR]\n", stderr);
        return 2;
    }
    const QString shots = QString::fromLocal8Bit(argv[1]);
    QDir().mkpath(shots);
    std::filesystem::path home = BRV_APP_DIR;
    if (argc == 4 && std::string(argv[2]) == "--home") {
        home = argv[3];
    }
    brv::TForm1 window{brv::TProgramFolder(home)};
    window.showMaximized();
    QTimer::singleShot(0, &window, &brv::TForm1::RunStartup);
    QSignalSpy ready(&window, &brv::TForm1::Ready);
    ready.wait(30000);
    Settle(1500);
    Shot(shots, "1-startup");

    // A gallery pick: the first panel of the "Banner" page.
    auto* panel = window.findChild<QToolButton*>(QStringLiteral("suiImagePanel161"));
    std::printf("picking %s\n", panel ? qPrintable(panel->text()) : "(no panel)");
    if (panel != nullptr) {
        panel->parentWidget()->parentWidget()->parentWidget()->show();
        panel->click();
        WaitMovie(window);
    }
    Shot(shots, "2-gallery-pick");

    window.MakeButtonClick();
    WaitMovie(window);
    Shot(shots, "3-rebuild");

    const QString saved = QDir(shots).filePath(QStringLiteral("smoke-project.fls"));
    window.SaveProjectFile(saved);
    Settle(500);
    std::printf("saved %s, caption \"%s\"\n", qPrintable(saved), qPrintable(window.windowTitle()));
    Shot(shots, "4-saved");
    return 0;
}
