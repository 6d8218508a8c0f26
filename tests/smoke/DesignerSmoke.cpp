// The designer as a new user meets it, step by step, with a screenshot of the screen after each
// step for people to look at: start-up, gallery picks, a rebuild, a zoom, a dialog, a saved
// project loaded back. It runs unattended: every message box is recorded, pictured and answered.
//   brivanta-smoke SCREENSHOT_FOLDER [--home DIR]
// Prints one line per step; the exit code is the number of steps that went wrong.
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QUndoStack>
#include <cstdio>
#include <filesystem>

#include "SmokeSupport.h"
#include "editor/TShockwaveFlashEx.h"
#include "project/ProgramFolder.h"
#include "shell/TForm1.h"

namespace {

using brv::smoke::ScreenShot;
using brv::smoke::Settle;

constexpr int kMovieWaitMs = 60000;
constexpr int kSettleMs = 1500;

QString shots;
int failures = 0;

void Shot(const QString& name) {
    std::printf("  screenshot %s\n", qPrintable(ScreenShot(shots, name)));
}

void Fail(const QString& what) {
    ++failures;
    std::printf("  WRONG: %s\n", qPrintable(what));
}

// Every message box is pictured, printed and answered; each counts as something that went wrong.
void AnswerMessageBoxes() {
    brv::smoke::AnswerMessageBoxes([](QMessageBox& box) {
        static int seen = 0;
        Fail(QStringLiteral("message box: %1 %2").arg(box.text(), box.informativeText()));
        Shot(QStringLiteral("message-%1").arg(++seen));
    });
}

// Waits for the player to report the movie, checks it has the project's size and lets it play a
// while before the picture is taken.
void WaitMovie(brv::TForm1& window, QSignalSpy& loaded) {
    if (loaded.isEmpty() && !loaded.wait(kMovieWaitMs)) {
        Fail(QStringLiteral("the movie did not load in time"));
        return;
    }
    const bool ok = loaded.takeFirst().at(0).toBool();
    const QSize expected(window.Project().GetNumber("SWFWidth"),
                         window.Project().GetNumber("SWFHeight"));
    const QSize reported = window.FlashPlayer().LoadedMovieSize();
    std::printf("  player: %s, movie %dx%d, %d frames\n", ok ? "playing" : "failed",
                reported.width(), reported.height(), window.FlashPlayer().LoadedFrames());
    if (!ok || reported != expected) {
        Fail(QStringLiteral("the player does not play the %1x%2 movie")
                 .arg(expected.width())
                 .arg(expected.height()));
    }
    Settle(kSettleMs);
}

void PickGalleryItem(brv::TForm1& window, const QString& caption, const QString& shot) {
    std::printf("step: pick \"%s\" in the gallery\n", qPrintable(caption));
    auto* gallery = window.findChild<QTabWidget*>(QStringLiteral("suiPageControl2"));
    for (QToolButton* panel : window.findChildren<QToolButton*>()) {
        if (panel->text() != caption) {
            continue;
        }
        for (int page = 0; page < gallery->count(); ++page) {
            if (gallery->widget(page)->isAncestorOf(panel)) {
                gallery->setCurrentIndex(page);
            }
        }
        QSignalSpy loaded(&window.FlashPlayer(), &brv::TShockwaveFlashEx::MovieLoaded);
        Settle(300);
        QTest::mouseClick(panel, Qt::LeftButton);
        WaitMovie(window, loaded);
        if (!window.windowTitle().contains(panel->property("templateName").toString())) {
            Fail(QStringLiteral("the caption does not name the template: ") + window.windowTitle());
        }
        Shot(shot);
        return;
    }
    Fail(QStringLiteral("no gallery panel ") + caption);
}

// Opens a dialog by its command button, pictures it and presses OK, which rebuilds.
void OpenDialog(brv::TForm1& window, const char* button, const QString& shot) {
    std::printf("step: open the dialog of %s and press OK\n", button);
    QSignalSpy loaded(&window.FlashPlayer(), &brv::TShockwaveFlashEx::MovieLoaded);
    bool seen = false;
    QTimer::singleShot(2000, [&] {
        QWidget* dialog = QApplication::activeModalWidget();
        if (dialog == nullptr || qobject_cast<QMessageBox*>(dialog) != nullptr) {
            return;
        }
        seen = true;
        std::printf("  dialog \"%s\"\n", qPrintable(dialog->windowTitle()));
        Shot(shot);
        QTest::keyClick(dialog, Qt::Key_Return);
    });
    window.findChild<QPushButton*>(QString::fromLatin1(button))->click();
    if (!seen) {
        Fail(QStringLiteral("no dialog opened"));
        return;
    }
    WaitMovie(window, loaded);
    Shot(shot + QStringLiteral("-ok"));
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("BrivantaSmoke"));
    QStandardPaths::setTestModeEnabled(true);  // a new user: no recent projects of anyone's
    if (argc < 2) {
        std::fputs("usage: brivanta-smoke SCREENSHOT_FOLDER [--home DIR]\n", stderr);
        return 2;
    }
    shots = QString::fromLocal8Bit(argv[1]);
    QDir().mkpath(shots);
    std::filesystem::path home = BRV_APP_DIR;
    if (argc == 4 && std::string(argv[2]) == "--home") {
        home = argv[3];
    }
    AnswerMessageBoxes();

    std::puts("step: start-up");
    brv::TForm1 window{brv::TProgramFolder(home)};
    // No window manager under the virtual display: take the screen as a maximized window would.
    window.setGeometry(QGuiApplication::primaryScreen()->availableGeometry());
    window.show();
    window.activateWindow();
    QSignalSpy ready(&window, &brv::TForm1::Ready);
    QSignalSpy playerReady(&window.FlashPlayer(), &brv::TShockwaveFlashEx::PageLoaded);
    QTimer::singleShot(0, &window, &brv::TForm1::RunStartup);
    if (!ready.wait(kMovieWaitMs)) {
        Fail(QStringLiteral("no ready signal"));
    }
    Settle(kSettleMs);
    Shot(QStringLiteral("1-startup"));
    if (playerReady.isEmpty() && !playerReady.wait(kMovieWaitMs)) {
        Fail(QStringLiteral("the player page did not open"));
    }

    PickGalleryItem(window, QStringLiteral("Banner1"), QStringLiteral("2-gallery-banner1"));
    PickGalleryItem(window, QStringLiteral("Photo Album1"),
                    QStringLiteral("3-gallery-photo-album1"));

    std::puts("step: rebuild with F5");
    {
        QSignalSpy loaded(&window.FlashPlayer(), &brv::TShockwaveFlashEx::MovieLoaded);
        // A message box that came before may have left no window active: keys reach the
        // window's commands only once it is.
        window.activateWindow();
        if (!QTest::qWaitForWindowActive(&window)) {
            Fail(QStringLiteral("the window does not become active for F5"));
        }
        QTest::keyClick(&window, Qt::Key_F5);
        WaitMovie(window, loaded);
        Shot(QStringLiteral("4-rebuild"));
    }

    std::puts("step: zoom 50% (a setting of the project: the saved project keeps it)");
    {
        QSignalSpy loaded(&window.FlashPlayer(), &brv::TShockwaveFlashEx::MovieLoaded);
        window.findChild<QComboBox*>(QStringLiteral("displayzoom"))->setCurrentIndex(3);
        WaitMovie(window, loaded);
        Shot(QStringLiteral("5-zoom-50"));
    }

    OpenDialog(window, "suiButton3", QStringLiteral("6-dialog-animated-text"));

    std::puts("step: save the project");
    const QString saved = QDir(shots).filePath(QStringLiteral("smoke-project.fls"));
    QFile::remove(saved);
    if (!window.SaveProjectFile(saved) || window.isWindowModified()) {
        Fail(QStringLiteral("the project was not saved"));
    }
    std::printf("  saved %s, caption \"%s\"\n", qPrintable(saved),
                qPrintable(window.windowTitle()));
    Settle(500);
    Shot(QStringLiteral("7-saved"));

    std::puts("step: pick another template, then load the saved project back");
    PickGalleryItem(window, QStringLiteral("Navigation1"), QStringLiteral("8-gallery-navigation1"));
    {
        QSignalSpy loaded(&window.FlashPlayer(), &brv::TShockwaveFlashEx::MovieLoaded);
        if (!window.LoadProjectFile(saved)) {
            Fail(QStringLiteral("the saved project did not load"));
        }
        WaitMovie(window, loaded);
        std::printf("  caption \"%s\"\n", qPrintable(window.windowTitle()));
        Shot(QStringLiteral("9-loaded-back"));
    }
    window.UndoStack().setClean();
    std::printf("%d step(s) went wrong\n", failures);
    return failures;
}
