// The selection frame on a template, for people to look at: the designer opens a template, the
// pointer rests on its effects at 100% and at 50%, a drag is caught half-way and a memo shows its
// resize handle. One screenshot per step, and a close-up of the canvas beside it.
//   brivanta-editor-shots SCREENSHOT_FOLDER [--home DIR]
// Prints one line per step; the exit code is the number of steps that went wrong.
#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTest>
#include <QTimer>
#include <QUndoStack>
#include <cstdio>
#include <filesystem>

#include "SmokeSupport.h"
#include "compose/DisplayZoom.h"
#include "editor/TFlashEditorPage.h"
#include "editor/TSelectionFrameView.h"
#include "editor/TShockwaveFlashEx.h"
#include "project/ProgramFolder.h"
#include "shell/TForm1.h"

namespace {

using brv::smoke::ScreenShot;
using brv::smoke::Settle;

// This is only a ceiling. QSignalSpy::wait returns as soon as the signal arrives, so a quick
// player does not make the run any longer.
constexpr int kMovieWaitMs = 60000;
constexpr int kSettleMs = 1200;

QString shots;
int failures = 0;

void Fail(const QString& what) {
    ++failures;
    std::printf("  WRONG: %s\n", qPrintable(what));
}

// The whole screen, and the canvas around the player at its own size.
void Shot(brv::TForm1& window, const QString& name) {
    // Pending repaints and frame updates must reach the screen first, because the grab takes
    // whatever is displayed at that moment.
    Settle(300);
    const QString file = ScreenShot(shots, name);
    // The viewport leaves out the scroll area's own border and scroll bars. Its corner is mapped
    // to global coordinates because grabbing window 0 cuts the rectangle out of the screen, not
    // out of a widget.
    auto* canvas = window.findChild<QScrollArea*>(QStringLiteral("scrollbox6"))->viewport();
    const QRect area(canvas->mapToGlobal(QPoint(0, 0)), canvas->size());
    QGuiApplication::primaryScreen()
        ->grabWindow(0, area.x(), area.y(), area.width(), area.height())
        .save(QDir(shots).filePath(name + QStringLiteral("-canvas.png")));
    std::printf("  screenshot %s\n", qPrintable(file));
}

// Sends the event straight to a widget, so the handler has finished when this returns. The point
// is global and mapped to the receiver here, so callers need not know which widget ends up with
// it.
void Mouse(QWidget* target, QEvent::Type type, QPoint global, Qt::MouseButtons buttons) {
    // A widget that has grabbed the mouse gets the event in place of the target, as it would with
    // a real pointer. Without this, a drag that grabs would lose its moves and its release.
    QWidget* receiver = QWidget::mouseGrabber() != nullptr ? QWidget::mouseGrabber() : target;
    // Qt reports no button as the cause of a move, while `buttons` is the state after the event:
    // left for the press and the dragging moves, none for the release.
    QMouseEvent event(type, QPointF(receiver->mapFromGlobal(global)), QPointF(global),
                      type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton, buttons,
                      Qt::NoModifier);
    QCoreApplication::sendEvent(receiver, &event);
}

// Rests the pointer on a movie position and reports what the frame names.
void Hover(brv::TForm1& window, QPoint movie, const QString& expected) {
    // The scale is read on each call, so callers give positions in movie pixels and the same
    // numbers serve at 100%, 50% and Fit.
    const brv::TZoomScale scale = window.EditorPage().Scale();
    QWidget* input = window.FlashPlayer().focusProxy();
    const QPoint at(brv::MovieToControl(scale, movie.x()), brv::MovieToControl(scale, movie.y()));
    // The real cursor is moved as well, so code that asks for the cursor position agrees with the
    // event. The event is still sent by hand, so the result does not hang on the window system
    // delivering one.
    QCursor::setPos(input->mapToGlobal(at));
    Mouse(input, QEvent::MouseMove, input->mapToGlobal(at), Qt::NoButton);
    // A hidden frame counts as an empty caption, so a caption left from an earlier hover cannot
    // pass the check.
    const QString caption = window.EditorPage().SelectionFrame().Shown()
                                ? window.EditorPage().SelectionFrame().Caption()
                                : QString();
    std::printf("  pointer on (%d, %d): frame \"%s\"\n", movie.x(), movie.y(), qPrintable(caption));
    if (caption != expected) {
        Fail(QStringLiteral("expected the frame of ") + expected);
    }
}

// Every message box is printed and answered; each counts as something that went wrong.
void AnswerMessageBoxes() {
    brv::smoke::AnswerMessageBoxes([](QMessageBox& box) {
        Fail(QStringLiteral("message box: %1 %2").arg(box.text(), box.informativeText()));
    });
}

// Puts the project's current settings into the playing movie. The caller may ignore the result, as
// main does, because a failure has already been counted here.
bool Rebuild(brv::TForm1& window) {
    QSignalSpy loaded(&window.FlashPlayer(), &brv::TShockwaveFlashEx::MovieLoaded);
    if (!window.MakeButtonClick()) {
        Fail(QStringLiteral("the build failed"));
        return false;
    }
    // The order matters: after a timeout the list may be empty, and first() must not be called on
    // it. The signal's first argument tells whether the movie loaded, so a reported failure counts
    // like silence.
    if (!loaded.wait(kMovieWaitMs) || !loaded.first().at(0).toBool()) {
        Fail(QStringLiteral("the movie did not play"));
        return false;
    }
    Settle(kSettleMs);
    return true;
}

// `item` is a position in the zoom box. The wait's result is not counted; the Hover calls that
// follow check the outcome at the new zoom.
void SetZoom(brv::TForm1& window, int item) {
    QSignalSpy loaded(&window.FlashPlayer(), &brv::TShockwaveFlashEx::MovieLoaded);
    window.findChild<QComboBox*>(QStringLiteral("displayzoom"))->setCurrentIndex(item);
    loaded.wait(kMovieWaitMs);
    Settle(kSettleMs);
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("BrivantaSmoke"));
    // Has to precede the window: from here on Qt's writable standard locations lead to test
    // folders, apart from the user's own files.
    QStandardPaths::setTestModeEnabled(true);
    if (argc < 2) {
        std::fputs("usage: brivanta-editor-shots SCREENSHOT_FOLDER [--home DIR]\n", stderr);
        return 2;
    }
    // Line buffering makes each step show up at once even when the output goes to a pipe or file,
    // and keeps the last lines if the run crashes. It must be set before anything is printed.
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    shots = QString::fromLocal8Bit(argv[1]);
    QDir().mkpath(shots);
    std::filesystem::path home = BRV_APP_DIR;
    if (argc == 4 && std::string(argv[2]) == "--home") {
        home = argv[3];
    }
    // Installed before the window exists, so a box raised during start-up is already covered. It
    // needs the application object, which owns the timer behind it.
    AnswerMessageBoxes();
    brv::TForm1 window{brv::TProgramFolder(home)};
    window.setGeometry(QGuiApplication::primaryScreen()->availableGeometry());
    window.show();
    window.activateWindow();
    // The spy is connected before start-up so that a page opening during RunStartup is recorded.
    // The isEmpty test below then skips the wait, which would otherwise look for a second signal.
    QSignalSpy playerReady(&window.FlashPlayer(), &brv::TShockwaveFlashEx::PageLoaded);
    window.RunStartup();
    if (playerReady.isEmpty() && !playerReady.wait(kMovieWaitMs)) {
        Fail(QStringLiteral("the player page did not open"));
    }

    std::puts("step: the template WebSite1-2 with a memo, at 100%");
    if (!window.LoadTemplate(QStringLiteral("websiteII3"))) {
        Fail(QStringLiteral("the template did not load"));
    }
    brv::TProject& project = window.Project();
    // These values go directly into the project, so the movie shows them only after Rebuild. The
    // memo covers x 330 to 530 and y 250 to 340, which is why the hover at (400, 280) below lands
    // inside it.
    project.SetMemo("staticmemoedit1", "Welcome!\r\nDrag me by my red border.");
    project.SetNumber("staticmemoposx1", 330);
    project.SetNumber("staticmemoposy1", 250);
    project.SetNumber("staticmemowidth1", 200);
    project.SetNumber("staticmemoheight1", 90);
    Rebuild(window);
    // The text's corner is read once and used again at 50%. Adding 5 pixels puts the pointer just
    // inside the effect, not on its edge.
    const int x = project.GetNumber("TextPosX"), y = project.GetNumber("TextPosY");
    Hover(window, {x + 5, y + 5}, QStringLiteral("Animated Text"));
    Shot(window, QStringLiteral("1-animated-text-100"));
    Hover(window, {project.GetNumber("buttonx1") + 5, project.GetNumber("buttony1") + 5},
          QStringLiteral("Button"));
    Shot(window, QStringLiteral("2-button-100"));
    Hover(window, {400, 280}, QStringLiteral("Static Memo1"));
    Shot(window, QStringLiteral("3-memo-100"));

    std::puts("step: a drag of the memo caught half-way");
    {
        QWidget* tag = window.findChild<QWidget*>(QStringLiteral("mousepointmove"));
        // Taken once, before the press: the later points are offsets from this fixed screen
        // position, so they stay right even if the handle moves along with the drag.
        const QPoint start = tag->mapToGlobal(QPoint(5, 5));
        Mouse(tag, QEvent::MouseButtonPress, start, Qt::LeftButton);
        Mouse(tag, QEvent::MouseMove, start + QPoint(-120, -60), Qt::LeftButton);
        // The picture comes between move and release, while the button still counts as held. The
        // release repeats the last move's point, so letting go adds no further shift.
        Shot(window, QStringLiteral("4-memo-dragging"));
        Mouse(tag, QEvent::MouseButtonRelease, start + QPoint(-120, -60), Qt::NoButton);
        Settle(kSettleMs);
        // `project` refers to the window's own project, so this reads back what the drag left
        // there. The drag asks for a shift of (-120, -60), from (330, 250) to about (210, 190);
        // the result is printed, not checked.
        std::printf("  memo now at (%d, %d)\n", project.GetNumber("staticmemoposx1"),
                    project.GetNumber("staticmemoposy1"));
        Shot(window, QStringLiteral("5-memo-moved"));
    }

    std::puts("step: the same at 50%");
    SetZoom(window, 3);
    Hover(window, {x + 5, y + 5}, QStringLiteral("Animated Text"));
    Shot(window, QStringLiteral("6-animated-text-50"));
    // The memo's position is read again because the drag has changed it; the starting numbers
    // would miss the memo.
    Hover(window,
          {project.GetNumber("staticmemoposx1") + 20, project.GetNumber("staticmemoposy1") + 20},
          QStringLiteral("Static Memo1"));
    Shot(window, QStringLiteral("7-memo-50"));

    std::puts("step: Fit");
    SetZoom(window, brv::kFitZoomItem);
    Hover(window,
          {project.GetNumber("staticmemoposx1") + 20, project.GetNumber("staticmemoposy1") + 20},
          QStringLiteral("Static Memo1"));
    Shot(window, QStringLiteral("8-memo-fit"));

    // Marks the present state as the saved one, so the edits of this run do not stand as unsaved
    // changes when the window goes away.
    window.UndoStack().setClean();
    std::printf("%d step(s) went wrong\n", failures);
    return failures;
}
