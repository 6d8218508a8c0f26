// The main window: command buttons open their dialogs on the right page, gallery clicks load
// their templates, files load and save, unsaved changes are asked about, errors leave the window
// usable, and every change is one undo step.
#include <QAbstractButton>
#include <QComboBox>
#include <QLabel>
#include <QMessageBox>
#include <QMimeData>
#include <QMouseEvent>
#include <QPushButton>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>
#include <QUndoStack>
#include <QUrl>
#include <QWindow>
#include <QtTest>
#include <filesystem>
#include <memory>
#include <stdexcept>

#include "editor/TShockwaveFlashEx.h"
#include "project/ProjectWriter.h"
#include "shell/TForm1.h"

using brv::TForm1;
namespace fs = std::filesystem;

namespace {

// Answers the next message box with `button` once it shows, and keeps its text.
struct TMessageBoxAnswer {
    QString Text;
    bool Seen = false;
    // Call this before the step that opens the box: that step blocks in the box's own event loop,
    // and the timer fires inside it. The lambda holds this object's address, so the object must
    // outlive the answer.
    void Arm(QMessageBox::StandardButton button) {
        QTimer::singleShot(50, [this, button] { Answer(button); });
    }
    void Answer(QMessageBox::StandardButton button) {
        // The cast gives null both when nothing modal is open and when the modal widget is no
        // message box. In either case the next try follows 50 ms later, with no limit on the
        // number of tries.
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box == nullptr) {
            QTimer::singleShot(50, [this, button] { Answer(button); });
            return;
        }
        Seen = true;
        // Main and informative text are joined so that a test can search both at once. They are
        // read before the click, since the click ends the box.
        Text = box->text() + u'\n' + box->informativeText();
        // The box must offer this button, because button() returns null for one it does not have.
        box->button(button)->click();
    }
};

// One call of the window's DialogRunner as the stub in init() recorded it. Page is -1 for a dialog
// that is opened without a page.
struct TDialogCall {
    QString Dialog;
    int Page;
};

}  // namespace

// Qt Test runs init() and cleanup() around each test function, and around each data row, so every
// run has a new window with an empty undo stack. The home folder is shared by all of them, and
// what one test writes there is still present for the next.
class MainWindowTest : public QObject {
    Q_OBJECT
  private slots:
    void initTestCase();
    void init();
    void cleanup();
    void StartupCreatesTempAndFillsPickers();
    void CommandButtonsOpenTheirDialogPage_data();
    void CommandButtonsOpenTheirDialogPage();
    void DialogOkIsOneUndoStep();
    void FailingDialogLeavesTheProject();
    void GalleryPanelsNameTheirTemplates_data();
    void GalleryPanelsNameTheirTemplates();
    void GalleryClickLoadsAndNamesTheTemplate();
    void MissingTemplateShowsErrorAndKeepsProject();
    void SaveAndLoadRoundTrip();
    void UnsavedChangesPrompt();
    void SamplesAndUserGuide();
    void ShortcutsRunTheirCommands_data();
    void ShortcutsRunTheirCommands();
    void ShortcutsReachTheirCommands();
    void DroppedProjectOpens();
    void FailedBuildKeepsThePreviousMovie();
    void MousePositionShownInMoviePixels();
    void ZoomIsAnUndoableProjectSetting();

  private:
    // Valid between init() and cleanup() only; outside them window_ is null.
    TForm1& Window() { return *window_; }
    void WriteTemplate(const char* name, int width);

    QTemporaryDir home_;
    std::unique_ptr<TForm1> window_;
    std::vector<TDialogCall> calls_;
    // What the stubbed dialog answers: true stands for OK and makes it change the project, false
    // for Cancel. init() resets it, so a test that wants OK sets it first.
    bool dialogOk_ = false;
};

void MainWindowTest::initTestCase() {
    // Sends Qt's standard writable locations to test directories, so the user's own are left
    // alone. It is set before the first window exists.
    QStandardPaths::setTestModeEnabled(true);
    // The window gets the temporary folder as its program folder, so the real ruffle directory has
    // to be reachable from there. This overload throws if the link exists already, which a new
    // temporary folder rules out.
    fs::create_symlink(fs::path(BRV_APP_DIR) / "ruffle",
                       fs::path(home_.path().toStdString()) / "ruffle");
    // Widths 300 and 468 differ from each other, from the 550 of a new project and from the 321 of
    // the stubbed dialog, so a width alone tells where a project came from.
    WriteTemplate("setquare", 300);
    WriteTemplate("banner1", 468);
}

// Writes a project with nothing set but its stage size. The height is fixed at 60, which is why
// later tests expect 300 x 60 and 468 x 60.
void MainWindowTest::WriteTemplate(const char* name, int width) {
    brv::TProject project;
    project.SetNumber("SWFWidth", width);
    project.SetNumber("SWFHeight", 60);
    const fs::path folder = fs::path(home_.path().toStdString()) / "default_template";
    fs::create_directories(folder);
    brv::SaveProject(project, folder / (std::string(name) + ".fls"));
}

void MainWindowTest::init() {
    window_ = std::make_unique<TForm1>(brv::TProgramFolder(home_.path().toStdString()));
    // Stands in for the real dialogs, so no test has to operate one. It notes which dialog was
    // asked for, and edits the project it is handed only when it is going to answer OK.
    window_->DialogRunner = [this](QWidget*, brv::TProject& project, const brv::TProgramFolder&,
                                   std::string_view dialog, int page) {
        calls_.push_back({QString::fromUtf8(dialog.data(), dialog.size()), page});
        if (dialogOk_) {
            project.SetNumber("SWFWidth", 321);
        }
        return dialogOk_;
    };
    calls_.clear();
    dialogOk_ = false;
    window_->show();
    // Connected before RunStartup(), as the signal is emitted during that call and would otherwise
    // be missed.
    QSignalSpy ready(window_.get(), &TForm1::Ready);
    window_->RunStartup();
    QCOMPARE(ready.count(), 1);
}

void MainWindowTest::cleanup() {
    window_->UndoStack().setClean();  // no prompt when the test closes the window
    window_.reset();
}

// Startup has already run in init(), so this checks what it left behind. The pickers must have
// their full number of entries although no thumbnail file exists.
void MainWindowTest::StartupCreatesTempAndFillsPickers() {
    QVERIFY(fs::is_directory(fs::path(home_.path().toStdString()) / "temp"));
    QCOMPARE(Window().Pickers().PageEffectIDimage.size(), 632);
    QCOMPARE(Window().Pickers().PageEffectID2image.size(), 610);
    QCOMPARE(Window().Pickers().PageEffectID3image.size(), 610);
    // The folder has no thumbnails: the window still comes up, the files are listed as missing.
    QVERIFY(Window().Pickers().Missing.contains(QStringLiteral("mc_thumb\\delete2.gif")));
    auto* panel = Window().findChild<QWidget*>(QStringLiteral("flashplayerbuliding"));
    // The null check comes first and stops the evaluation, so a missing panel fails the test and
    // does not crash it.
    QVERIFY(panel != nullptr && !panel->isVisible());
}

// Six buttons share TSWFOptionForm and differ in the page alone, and the page does not follow the
// button numbers: suiButton13 opens page 2, suiButton2 page 3. Two buttons lead to the same page
// of Tbuttonform.
void MainWindowTest::CommandButtonsOpenTheirDialogPage_data() {
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("dialog");
    QTest::addColumn<int>("page");
    QTest::newRow("SWF Option") << "suiButton9"
                                << "TSWFOptionForm" << 0;
    QTest::newRow("BackGround") << "suiButton10"
                                << "TSWFOptionForm" << 1;
    QTest::newRow("PerLoader") << "suiButton2"
                               << "TSWFOptionForm" << 3;
    QTest::newRow("MouseAS") << "suiButton13"
                             << "TSWFOptionForm" << 2;
    QTest::newRow("Sound") << "suiButton14"
                           << "TSWFOptionForm" << 4;
    QTest::newRow("Static Image") << "suiButton6"
                                  << "TSWFOptionForm" << 5;
    QTest::newRow("Animated Text") << "suiButton3"
                                   << "Tdynamictextform" << -1;
    QTest::newRow("Static Text") << "suiButton4"
                                 << "Tstatictextform" << -1;
    QTest::newRow("Static Memo") << "suiButton5"
                                 << "Tstaticmemoform" << -1;
    QTest::newRow("SlideShow") << "suiButton7"
                               << "Tslideshowform" << -1;
    QTest::newRow("Button") << "suiButton12"
                            << "Tbuttonform" << 0;
    QTest::newRow("Add/Remove Page") << "suiButton28"
                                     << "Tbuttonform" << 0;
    QTest::newRow("Edit Topic") << "suiButton15"
                                << "Thtmltopiceditform" << -1;
    // Slot 2's view shows "None" in a new project: the MC2 page comes first.
    QTest::newRow("MovieClip") << "suiButton1"
                               << "TMovieClipform" << 1;
}

void MainWindowTest::CommandButtonsOpenTheirDialogPage() {
    QFETCH(QString, button);
    QFETCH(QString, dialog);
    QFETCH(int, page);
    auto* widget = Window().findChild<QPushButton*>(button);
    QVERIFY(widget != nullptr);
    widget->click();
    // The stub runs inside click(), so the call is recorded by now. A wrong count ends the test
    // here, before calls_[0] is read.
    QCOMPARE(calls_.size(), size_t{1});
    QCOMPARE(calls_[0].Dialog, dialog);
    QCOMPARE(calls_[0].Page, page);
    QCOMPARE(Window().UndoStack().count(), 0);  // Cancel changes nothing
}

// The signal's first argument tells whether the build succeeded. OK and undo each rebuild once, so
// the count goes from 1 to 2. The width goes from 550 to 321, back to 550 on undo and to 321 again
// on redo.
void MainWindowTest::DialogOkIsOneUndoStep() {
    dialogOk_ = true;
    QSignalSpy rebuilt(&Window(), &TForm1::Rebuilt);
    Window().findChild<QPushButton*>(QStringLiteral("suiButton9"))->click();
    QCOMPARE(rebuilt.count(), 1);
    QCOMPARE(rebuilt.at(0).at(0).toBool(), true);
    QCOMPARE(Window().Project().GetNumber("SWFWidth"), 321);
    QCOMPARE(Window().UndoStack().count(), 1);
    // The step is named after the dialog's subject, which is the text the user sees beside Undo.
    QCOMPARE(Window().UndoStack().undoText(), QStringLiteral("Edit SWF Options"));
    QVERIFY(Window().isWindowModified());
    Window().UndoStack().undo();
    QCOMPARE(Window().Project().GetNumber("SWFWidth"), 550);
    QCOMPARE(rebuilt.count(), 2);
    Window().UndoStack().redo();
    QCOMPARE(Window().Project().GetNumber("SWFWidth"), 321);
}

// A dialog that fails half-way leaves no trace: the project is as before, no step, a message.
void MainWindowTest::FailingDialogLeavesTheProject() {
    // Replaces the stub from init() for this window only. It changes the width before it throws,
    // so an edit that reached the window's own project would show up as 123 below.
    Window().DialogRunner = [](QWidget*, brv::TProject& project, const brv::TProgramFolder&,
                               std::string_view, int) -> bool {
        project.SetNumber("SWFWidth", 123);
        throw std::runtime_error("photo.jpg could not be read");
    };
    TMessageBoxAnswer answer;
    answer.Arm(QMessageBox::Ok);
    Window().findChild<QPushButton*>(QStringLiteral("suiButton4"))->click();
    QVERIFY(answer.Seen);
    // The text of the exception has to reach the user, so the box is searched for the file name in
    // it.
    QVERIFY(answer.Text.contains(QStringLiteral("photo.jpg")));
    QCOMPARE(Window().Project().GetNumber("SWFWidth"), 550);
    QCOMPARE(Window().UndoStack().count(), 0);
}

// Captions whose file name cannot be worked out from them: "WebSite3-2" belongs to websiteII3, and
// "Setsquare" to setquare, without the second s. The names must match the files letter for letter,
// so they are not to be tidied.
void MainWindowTest::GalleryPanelsNameTheirTemplates_data() {
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("file");
    QTest::newRow("Setsquare") << "Setsquare"
                               << "setquare";
    QTest::newRow("Fire(NoSound)") << "Fire(NoSound)"
                                   << "fire_withoutsound";
    QTest::newRow("WebSite3-2") << "WebSite3-2"
                                << "websiteII3";
    QTest::newRow("Back Ground12") << "Back Ground12"
                                   << "background12";
    QTest::newRow("City Traffic1") << "City Traffic1"
                                   << "citytraffic1";
}

void MainWindowTest::GalleryPanelsNameTheirTemplates() {
    QFETCH(QString, caption);
    QFETCH(QString, file);
    // Searches by object name through the whole widget tree, so panels on pages that are not
    // current are found as well.
    const auto panels =
        Window().findChildren<QToolButton*>(QRegularExpression(QStringLiteral("^suiImagePanel")));
    QCOMPARE(panels.size(), 368);
    for (QToolButton* panel : panels) {
        if (panel->text() == caption) {
            // The first panel with the caption decides the result, and the return skips the QFAIL
            // at the end, which is reached when no panel has it.
            QCOMPARE(panel->property("templateName").toString(), file);
            return;
        }
    }
    QFAIL("no panel with that caption");
}

void MainWindowTest::GalleryClickLoadsAndNamesTheTemplate() {
    QSignalSpy rebuilt(&Window(), &TForm1::Rebuilt);
    // Both spies are connected before the click. The rebuild is reported during the click, but the
    // player loads the movie later, which is why that signal is waited for below, for up to 60
    // seconds.
    QSignalSpy loaded(&Window().FlashPlayer(), &brv::TShockwaveFlashEx::MovieLoaded);
    const auto panels =
        Window().findChildren<QToolButton*>(QRegularExpression(QStringLiteral("^suiImagePanel")));
    for (QToolButton* panel : panels) {
        if (panel->text() == QStringLiteral("Setsquare")) {
            panel->click();
        }
    }
    // The loop above does not stop at its first hit, so a count of one also proves that a single
    // panel carries this caption.
    QCOMPARE(rebuilt.count(), 1);
    QVERIFY(Window().windowTitle().contains(QStringLiteral("setquare.fls")));
    QCOMPARE(Window().Project().GetNumber("SWFWidth"), 300);
    QCOMPARE(Window().FlashPlayer().size(), QSize(300, 60));
    QVERIFY(loaded.wait(60000));
    QCOMPARE(loaded.at(0).at(0).toBool(), true);
    // The player itself read the built movie.
    QCOMPARE(Window().FlashPlayer().LoadedMovieSize(), QSize(300, 60));
    // A template is a starting point: it is no file of the user's to save over.
    QVERIFY(Window().CurrentFile().isEmpty());
    // Picking a template is an undo step itself, and undoing it brings back the new project with
    // its width of 550.
    Window().UndoStack().undo();
    QCOMPARE(Window().Project().GetNumber("SWFWidth"), 550);
}

void MainWindowTest::MissingTemplateShowsErrorAndKeepsProject() {
    // Set directly on the project, past the undo stack. The 444 shows whether the failed load
    // replaced the project, and the stack stays at zero unless that load pushes something.
    Window().Project().SetNumber("SWFWidth", 444);
    TMessageBoxAnswer answer;
    answer.Arm(QMessageBox::Ok);
    // Returns false after the message has been answered, so answer.Seen can be checked right after
    // the call.
    QVERIFY(!Window().LoadTemplate(QStringLiteral("nosuchtemplate")));
    QVERIFY(answer.Seen);
    QVERIFY(answer.Text.contains(QStringLiteral("nosuchtemplate.fls")));
    QCOMPARE(Window().Project().GetNumber("SWFWidth"), 444);
    QCOMPARE(Window().UndoStack().count(), 0);
    // Still usable: the next pick works.
    QVERIFY(Window().LoadTemplate(QStringLiteral("banner1")));
    // 468 is the width initTestCase() wrote into banner1, so the second load really replaced the
    // 444.
    QCOMPARE(Window().Project().GetNumber("SWFWidth"), 468);
}

void MainWindowTest::SaveAndLoadRoundTrip() {
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("mine.fls"));
    QVERIFY(Window().LoadTemplate(QStringLiteral("banner1")));
    QVERIFY(!Window().Modified());  // a template picked is nothing of the user's yet
    // The stubbed OK changes the width from 468 to 321. That makes the project modified and gives
    // it a value neither template has.
    dialogOk_ = true;
    Window().findChild<QPushButton*>(QStringLiteral("suiButton9"))->click();
    QVERIFY(Window().Modified());
    QVERIFY(Window().SaveProjectFile(file));
    QVERIFY(!Window().Modified());
    QVERIFY(Window().windowTitle().contains(QStringLiteral("mine.fls")));
    // The recent list starts with the latest file and holds absolute paths. value(0) gives an
    // empty string for an empty list, so the comparison fails cleanly.
    QCOMPARE(Window().RecentFiles().value(0), QFileInfo(file).absoluteFilePath());

    // Another project is loaded in between, so the 321 below has to come from the file and cannot
    // be left over in memory.
    QVERIFY(Window().LoadTemplate(QStringLiteral("setquare")));
    QVERIFY(Window().LoadProjectFile(file));
    QCOMPARE(Window().Project().GetNumber("SWFWidth"), 321);
    QCOMPARE(Window().CurrentFile(), QFileInfo(file).absoluteFilePath());
    QVERIFY(!Window().Modified());

    // A save into a folder that does not exist fails with a message and keeps the old file name.
    TMessageBoxAnswer answer;
    answer.Arm(QMessageBox::Ok);
    QVERIFY(!Window().SaveProjectFile(dir.filePath(QStringLiteral("no/such/folder/x.fls"))));
    QVERIFY(answer.Seen);
    QCOMPARE(Window().CurrentFile(), QFileInfo(file).absoluteFilePath());
}

// Closes the window three times: with changes and Cancel, with changes and Discard, and without
// changes. An edit through the dialog is needed first, because a template just picked does not
// count as modified.
void MainWindowTest::UnsavedChangesPrompt() {
    QVERIFY(Window().LoadTemplate(QStringLiteral("banner1")));
    dialogOk_ = true;
    Window().findChild<QPushButton*>(QStringLiteral("suiButton9"))->click();
    TMessageBoxAnswer cancel;
    cancel.Arm(QMessageBox::Cancel);
    // close() returns false when the window refuses the close event, which is what Cancel has to
    // bring about.
    QVERIFY(!Window().close());
    QVERIFY(cancel.Seen);
    QVERIFY(Window().isVisible());

    // A second object, because Seen stays true once set and the first one could not show that the
    // question came again.
    TMessageBoxAnswer discard;
    discard.Arm(QMessageBox::Discard);
    QVERIFY(Window().close());
    QVERIFY(discard.Seen);

    // Nothing changed: no question.
    window_->show();
    // With the stack marked clean there is nothing to ask about. No answer is armed for the close
    // below, so a box would block the test there.
    window_->UndoStack().setClean();
    QVERIFY(Window().close());
}

// The gallery's visibility, the button's text and the menu's check mark show one state. Each of
// the button, the menu item and the user guide command changes it, and all three signs must agree
// afterwards.
void MainWindowTest::SamplesAndUserGuide() {
    auto* gallery = Window().findChild<QTabWidget*>(QStringLiteral("suiPageControl2"));
    auto* button = Window().findChild<QPushButton*>(QStringLiteral("showsamplebutton"));
    auto* menu = Window().findChild<QAction*>(QStringLiteral("ShowSamples1"));
    QCOMPARE(gallery->count(), 12);
    QCOMPARE(gallery->tabText(11), QStringLiteral("Help"));
    button->click();
    QVERIFY(!gallery->isVisible());
    QCOMPARE(button->text(), QStringLiteral("Show Samples"));
    QVERIFY(!menu->isChecked());
    menu->trigger();
    QVERIFY(gallery->isVisible());
    QVERIFY(menu->isChecked());
    QCOMPARE(button->text(), QStringLiteral("Hide Samples"));

    // Hides the gallery again, so that the guide command has to bring it back and not merely turn
    // to the Help page, the last of the twelve at index 11.
    button->click();
    Window().findChild<QAction*>(QStringLiteral("gude1"))->trigger();
    QVERIFY(gallery->isVisible());
    QCOMPARE(gallery->currentIndex(), 11);
    QVERIFY(menu->isChecked());
    QCOMPARE(button->text(), QStringLiteral("Hide Samples"));
}

void MainWindowTest::ShortcutsRunTheirCommands_data() {
    QTest::addColumn<QString>("action");
    QTest::addColumn<QKeySequence>("keys");
    QTest::newRow("Load Project") << "LoadProject1" << QKeySequence(Qt::CTRL | Qt::Key_O);
    QTest::newRow("Save Project") << "SaveProject1" << QKeySequence(Qt::CTRL | Qt::Key_S);
    QTest::newRow("Save Project As")
        << "SaveProjectAs1" << QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S);
    QTest::newRow("New Project") << "NewProject1" << QKeySequence(Qt::CTRL | Qt::Key_N);
    QTest::newRow("Exit") << "Exit1" << QKeySequence(Qt::CTRL | Qt::Key_Q);
    QTest::newRow("Rebuild Project") << "ProjectMake1" << QKeySequence(Qt::Key_F5);
    QTest::newRow("Redo") << "Redo1" << QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z);
}

// Checks the assignment of the keys, not their delivery. An action may have several shortcuts, so
// the whole list is searched; the failure message prints just the primary one.
void MainWindowTest::ShortcutsRunTheirCommands() {
    QFETCH(QString, action);
    QFETCH(QKeySequence, keys);
    auto* item = Window().findChild<QAction*>(action);
    QVERIFY(item != nullptr);
    QVERIFY2(item->shortcuts().contains(keys), qPrintable(item->shortcut().toString()));
}

// The keys reach their commands from the window: F5 rebuilds, Ctrl+S saves a project that has a
// file, Ctrl+Q closes the window.
void MainWindowTest::ShortcutsReachTheirCommands() {
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("keys.fls"));
    QVERIFY(Window().LoadTemplate(QStringLiteral("banner1")));
    // Gives the project a file, so that Ctrl+S can write without asking for a name, and leaves it
    // unmodified, so that Ctrl+Q closes without a question.
    QVERIFY(Window().SaveProjectFile(file));
    Window().activateWindow();
    // Shortcuts of a window work while it is active, so the keys must not be sent before the
    // activation has gone through.
    QVERIFY(QTest::qWaitForWindowActive(&Window()));

    // Connected after the template was loaded, as that load rebuilds too and would be counted
    // along with F5.
    QSignalSpy rebuilt(&Window(), &TForm1::Rebuilt);
    QTest::keyClick(&Window(), Qt::Key_F5);
    QCOMPARE(rebuilt.count(), 1);

    // With the file gone, its existence after the key press proves that the save wrote it anew.
    QVERIFY(QFile::remove(file));
    QTest::keyClick(&Window(), Qt::Key_S, Qt::ControlModifier);
    QVERIFY(QFile::exists(file));

    QTest::keyClick(&Window(), Qt::Key_Q, Qt::ControlModifier);
    QVERIFY(!Window().isVisible());
}

void MainWindowTest::DroppedProjectOpens() {
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("dropped.fls"));
    brv::TProject project;
    project.SetNumber("SWFWidth", 222);
    brv::SaveProject(project, file.toStdString());
    QMimeData data;
    // The text file comes first on purpose: the window has to look through the list for the
    // project and may not simply take the first entry.
    data.setUrls({QUrl::fromLocalFile(dir.filePath(QStringLiteral("notes.txt"))),
                  QUrl::fromLocalFile(file)});
    QVERIFY(QTest::qWaitForWindowExposed(&Window()));
    const QPoint at = Window().rect().center();
    QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    // The events go to the QWindow, as they would from the platform, and Qt passes them on to the
    // widget at that point. The order enter, move, drop is that of a real drag.
    QCoreApplication::sendEvent(Window().windowHandle(), &enter);
    QDragMoveEvent move(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(Window().windowHandle(), &move);
    QVERIFY(move.isAccepted());
    QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(Window().windowHandle(), &drop);
    // The project is not loaded inside the drop event, so the width is polled until it changes.
    QTRY_COMPARE(Window().Project().GetNumber("SWFWidth"), 222);  // once the drop is over
    QCOMPARE(Window().CurrentFile(), QFileInfo(file).absoluteFilePath());
    QVERIFY(Window().windowTitle().contains(QStringLiteral("dropped.fls")));
}

// A build that fails names what failed and leaves the last movie in the player.
void MainWindowTest::FailedBuildKeepsThePreviousMovie() {
    QSignalSpy loaded(&Window().FlashPlayer(), &brv::TShockwaveFlashEx::MovieLoaded);
    QVERIFY(Window().LoadTemplate(QStringLiteral("banner1")));
    // Waits for a good movie first, since the test needs one in the player that a failed build
    // could wrongly replace.
    QVERIFY(loaded.wait(60000));
    QCOMPARE(Window().FlashPlayer().LoadedMovieSize(), QSize(468, 60));
    const QString movie = Window().FlashPlayer().Movie();

    // The test folder has no effect movies: a movie clip cannot be built.
    Window().Project().SetIndex("PageEffectID", 95);
    TMessageBoxAnswer answer;
    answer.Arm(QMessageBox::Ok);
    // Connected after the good build, so entry 0 is the result of the failed one.
    QSignalSpy rebuilt(&Window(), &TForm1::Rebuilt);
    QVERIFY(!Window().MakeButtonClick());
    QVERIFY(answer.Seen);
    QVERIFY2(answer.Text.contains(QStringLiteral("banner1")), qPrintable(answer.Text));
    QCOMPARE(rebuilt.at(0).at(0).toBool(), false);
    // The same movie name does not prove that the player still shows it, so the loaded size is
    // compared as well.
    QCOMPARE(Window().FlashPlayer().Movie(), movie);
    QCOMPARE(Window().FlashPlayer().LoadedMovieSize(), QSize(468, 60));
    QVERIFY(Window().isVisible());
}

void MainWindowTest::MousePositionShownInMoviePixels() {
    auto* zoom = Window().findChild<QComboBox*>(QStringLiteral("displayzoom"));
    zoom->setCurrentIndex(2);  // 75%
    // The player gets its focus proxy some time after startup, so it is polled for. The proxy is
    // the widget the mouse event is sent to below.
    QTRY_VERIFY(Window().FlashPlayer().focusProxy() != nullptr);
    QWidget* proxy = Window().FlashPlayer().focusProxy();
    QMouseEvent move(QEvent::MouseMove, QPointF(75, 30), proxy->mapToGlobal(QPointF(75, 30)),
                     Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(proxy, &move);
    // At 75% the widget position is divided by 0.75 to get movie pixels: 75 / 0.75 = 100 and 30 /
    // 0.75 = 40.
    QCOMPARE(Window().findChild<QLabel*>(QStringLiteral("mousexy"))->text(),
             QStringLiteral("[100,40]"));
}

// The zoom box is bound to the project: a choice rebuilds at the new size and undoes as one step,
// and a project brings its own zoom.
void MainWindowTest::ZoomIsAnUndoableProjectSetting() {
    QVERIFY(Window().LoadTemplate(QStringLiteral("banner1")));
    auto* zoom = Window().findChild<QComboBox*>(QStringLiteral("displayzoom"));
    QSignalSpy rebuilt(&Window(), &TForm1::Rebuilt);
    zoom->setCurrentIndex(2);  // 75%
    // One choice must give one rebuild. Storing the index in the project and updating the box must
    // not set off another.
    QCOMPARE(rebuilt.count(), 1);
    QCOMPARE(Window().Project().GetIndex("displayzoom"), 2);
    // 468 * 0.75 = 351 and 60 * 0.75 = 45.
    QCOMPARE(Window().FlashPlayer().size(), QSize(351, 45));

    // Undo has to reach the box as well as the project: index 1 is 100%, so the player is back at
    // the template's own 468 x 60.
    Window().UndoStack().undo();
    QCOMPARE(Window().Project().GetIndex("displayzoom"), 1);
    QCOMPARE(zoom->currentIndex(), 1);
    QCOMPARE(Window().FlashPlayer().size(), QSize(468, 60));

    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("half.fls"));
    brv::TProject half;
    half.SetNumber("SWFWidth", 400);
    half.SetIndex("displayzoom", 3);  // 50%
    brv::SaveProject(half, fs::path(file.toStdString()));
    QVERIFY(Window().LoadProjectFile(file));
    QCOMPARE(zoom->currentIndex(), 3);
    // 400 * 0.5 = 200. The height is left out because this project does not set one.
    QCOMPARE(Window().FlashPlayer().size().width(), 200);
}

QTEST_MAIN(MainWindowTest)
#include "MainWindowTest.moc"
