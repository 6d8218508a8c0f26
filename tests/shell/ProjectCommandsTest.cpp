// The commands that replace the project ask before unsaved work goes (Save, Discard, Cancel),
// undoing a load gives back the file the project was bound to, New starts from the form defaults,
// the menus have mnemonics and tooltips, the About box names the shipped licences, the gallery
// pane resizes and remembers its height, and a published site opens in the browser.
#include <QAction>
#include <QDesktopServices>
#include <QFileDialog>
#include <QLineEdit>
#include <QMenuBar>
#include <QMessageBox>
#include <QMimeData>
#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>
#include <QUndoStack>
#include <QtTest>
#include <filesystem>
#include <functional>
#include <memory>

#include "project/ProjectReader.h"
#include "project/ProjectWriter.h"
#include "shell/TAboutBox.h"
#include "shell/TAutosave.h"
#include "shell/TForm1.h"
#include "shell/TGallerySplitter.h"

using brv::TForm1;
namespace fs = std::filesystem;

namespace {

// Runs `answer` on the next modal window of class T once it shows; gives up after a while (a
// window that never comes fails the test that waits for its effect).
template <class T>
void WhenModal(std::function<void(T*)> answer, int triesLeft = 300) {
    QTimer::singleShot(30, [answer, triesLeft] {
        auto* modal = qobject_cast<T*>(QApplication::activeModalWidget());
        if (modal == nullptr || !modal->isVisible()) {
            if (triesLeft > 0) {
                WhenModal<T>(answer, triesLeft - 1);
            }
            return;
        }
        answer(modal);
    });
}

// Answers the next message box with `button`; `seen` tells that one came.
void AnswerBox(QMessageBox::StandardButton button, bool* seen = nullptr, int tries = 300) {
    WhenModal<QMessageBox>(
        [button, seen](QMessageBox* box) {
            if (seen != nullptr) {
                *seen = true;
            }
            box->button(button)->click();
        },
        tries);
}

// Answers the next file dialog with `file`, or cancels it when `file` is empty.
void AnswerFileDialog(const QString& file) {
    WhenModal<QFileDialog>([file](QFileDialog* dialog) {
        if (file.isEmpty()) {
            dialog->reject();
            return;
        }
        // Typed as a user would: a selection waits for the folder to be read.
        dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->setText(file);
        QMetaObject::invokeMethod(dialog, "accept");
    });
}

// Catches what the window hands to the system's browser.
class TBrowserCatcher : public QObject {
    Q_OBJECT
  public slots:
    void open(const QUrl& url) { Opened.append(url); }

  public:
    QList<QUrl> Opened;
};

}  // namespace

class ProjectCommandsTest : public QObject {
    Q_OBJECT
  private slots:
    void initTestCase();
    void init();
    void cleanup();
    void ReplacingCommandsAskFirst_data();
    void ReplacingCommandsAskFirst();
    void PickedTemplateIsNothingUnsaved();
    void SaveAnswerSavesThenReplaces();
    void UndoingALoadGivesBackTheBoundFile();
    void NewProjectStartsFromTheDefaults();
    void MenusHaveMnemonicsAndTooltips();
    void AboutBoxNamesVersionAndLicences();
    void GalleryPaneResizesCollapsesAndRemembers();
    void PublishedSiteOpensInTheBrowser();

  private:
    TForm1& Window() { return *window_; }
    QString WriteProject(const QString& name, int width);
    void MakeWindow();
    // A project bound to its own file, then changed: the state every question is about.
    void ModifiedBoundProject();
    // Runs the command; `goesOn` tells whether the question will let it go on to a file dialog.
    void RunCommand(const QString& command, bool goesOn);

    QTemporaryDir home_;
    QTemporaryDir files_;
    std::unique_ptr<TForm1> window_;
    QString bound_;
    QString other_;
};

void ProjectCommandsTest::initTestCase() {
    QStandardPaths::setTestModeEnabled(true);
    QCoreApplication::setAttribute(Qt::AA_DontUseNativeDialogs);  // the test answers Qt's own
    QSettings().clear();  // no pane sizes or recent files from an earlier run
    const fs::path home(home_.path().toStdString());
    const fs::path app(BRV_APP_DIR);
    fs::create_symlink(app / "ruffle", home / "ruffle");
    fs::create_directories(home / "mc_thumb");
    fs::create_symlink(app / "mc_thumb/html", home / "mc_thumb/html");
    fs::create_directories(home / "default_template");
    brv::TProject project;
    project.SetNumber("SWFWidth", 468);
    project.SetNumber("SWFHeight", 60);
    brv::SaveProject(project, home / "default_template/banner1.fls");
    bound_ = WriteProject(QStringLiteral("bound.fls"), 300);
    other_ = WriteProject(QStringLiteral("other.fls"), 222);
}

QString ProjectCommandsTest::WriteProject(const QString& name, int width) {
    brv::TProject project;
    project.SetNumber("SWFWidth", width);
    project.SetNumber("SWFHeight", 50);
    const QString file = files_.filePath(name);
    brv::SaveProject(project, fs::path(file.toStdString()));
    return file;
}

void ProjectCommandsTest::MakeWindow() {
    window_ = std::make_unique<TForm1>(brv::TProgramFolder(home_.path().toStdString()));
    // A dialog's OK: the user's own change of the project.
    window_->DialogRunner = [](QWidget*, brv::TProject& project, const brv::TProgramFolder&,
                               std::string_view, int) {
        project.SetNumber("SWFHeight", project.GetNumber("SWFHeight") + 1);
        return true;
    };
    window_->show();
    window_->RunStartup();
}

void ProjectCommandsTest::init() {
    MakeWindow();
}

void ProjectCommandsTest::cleanup() {
    window_->UndoStack().setClean();  // no question when the test closes the window
    window_.reset();
}

void ProjectCommandsTest::ModifiedBoundProject() {
    QVERIFY(Window().LoadProjectFile(bound_));
    Window().findChild<QAction*>(QStringLiteral("ProjectMake1"))->trigger();
    QVERIFY(Window().LoadTemplate(QStringLiteral("banner1")));
    QVERIFY(!Window().Modified());  // nothing of the user's yet
    Window().ExecuteDialog("TSWFOptionForm", 0);
    QVERIFY(Window().Modified());
}

void ProjectCommandsTest::RunCommand(const QString& command, bool goesOn) {
    if (command == QStringLiteral("load")) {
        if (goesOn) {
            AnswerFileDialog(other_);  // the file dialog comes after the question
        }
        Window().findChild<QAction*>(QStringLiteral("LoadProject1"))->trigger();
    } else if (command == QStringLiteral("recent")) {
        auto* recent = Window().findChild<QMenu*>(QStringLiteral("RecentProjects1"));
        for (QAction* item : recent->actions()) {
            if (item->text().endsWith(other_)) {
                item->trigger();  // a load remakes the list
                break;
            }
        }
    } else if (command == QStringLiteral("drop")) {
        QMimeData data;
        data.setUrls({QUrl::fromLocalFile(other_)});
        const QPoint at = Window().rect().center();
        QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(Window().windowHandle(), &enter);
        QDragMoveEvent move(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(Window().windowHandle(), &move);
        QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(Window().windowHandle(), &drop);
        QTest::qWait(100);  // the question comes once the drop is over
    } else if (command == QStringLiteral("gallery")) {
        for (auto* panel : Window().findChildren<QToolButton*>()) {
            if (panel->property("templateName").toString() == QStringLiteral("setquare")) {
                panel->click();
            }
        }
    } else if (command == QStringLiteral("new")) {
        Window().findChild<QAction*>(QStringLiteral("NewProject1"))->trigger();
    }
}

void ProjectCommandsTest::ReplacingCommandsAskFirst_data() {
    QTest::addColumn<QString>("command");
    QTest::addColumn<int>("width");  // the movie width of what replaces the project
    QTest::newRow("Load Project") << "load" << 222;
    QTest::newRow("recent project") << "recent" << 222;
    QTest::newRow("dropped file") << "drop" << 222;
    QTest::newRow("gallery pick") << "gallery" << 0;  // no such template here: an error box
    QTest::newRow("New Project") << "new" << 550;
}

void ProjectCommandsTest::ReplacingCommandsAskFirst() {
    QFETCH(QString, command);
    QFETCH(int, width);
    // The recent list knows the other project.
    QVERIFY(Window().LoadProjectFile(other_));
    ModifiedBoundProject();
    const int steps = Window().UndoStack().count();

    bool asked = false;
    AnswerBox(QMessageBox::Cancel, &asked);
    RunCommand(command, false);
    QTRY_VERIFY(asked);
    QCOMPARE(Window().Project().GetNumber("SWFWidth"), 468);
    QCOMPARE(Window().UndoStack().count(), steps);
    QVERIFY(Window().Modified());

    asked = false;
    AnswerBox(QMessageBox::Discard, &asked);
    if (width == 0) {
        AnswerBox(QMessageBox::Ok);  // the template is missing from the test folder
    }
    RunCommand(command, true);
    QTRY_VERIFY(asked);
    if (width != 0) {
        QTRY_COMPARE(Window().Project().GetNumber("SWFWidth"), width);
    }

    // Nothing unsaved: no question.
    Window().UndoStack().setClean();
    RunCommand(QStringLiteral("new"), true);
    QCOMPARE(Window().Project().GetNumber("SWFWidth"), 550);
}

// A template picked and not changed holds nothing of the user's: the next pick asks nothing.
void ProjectCommandsTest::PickedTemplateIsNothingUnsaved() {
    QVERIFY(Window().LoadTemplate(QStringLiteral("banner1")));
    QVERIFY(!Window().Modified());
    bool asked = false;
    AnswerBox(QMessageBox::Cancel, &asked, 5);  // watches for a question a little while only
    QVERIFY(Window().OpenTemplate(QStringLiteral("banner1")));
    QTest::qWait(300);
    QVERIFY(!asked);
    // Undone, the pick gives back what was there before it, which counts as unsaved again.
    Window().ExecuteDialog("TSWFOptionForm", 0);
    bool askedAgain = false;
    AnswerBox(QMessageBox::Discard, &askedAgain);
    QVERIFY(Window().OpenTemplate(QStringLiteral("banner1")));
    QVERIFY(askedAgain);
    Window().UndoStack().undo();
    QVERIFY(Window().Modified());
    QCOMPARE(Window().Project().GetNumber("SWFHeight"), 61);
}

void ProjectCommandsTest::SaveAnswerSavesThenReplaces() {
    ModifiedBoundProject();
    // The template has no file of its own: Save asks where, and the file dialog is answered.
    const QString saved = files_.filePath(QStringLiteral("saved-first.fls"));
    AnswerBox(QMessageBox::Save);
    AnswerFileDialog(saved);
    QVERIFY(Window().OpenProject(other_));
    QCOMPARE(Window().Project().GetNumber("SWFWidth"), 222);
    brv::TProject reread;
    brv::LoadProject(reread, fs::path(saved.toStdString()),
                     brv::TProgramFolder(home_.path().toStdString()));
    QCOMPARE(reread.GetNumber("SWFWidth"), 468);
    // A save dialog that is cancelled keeps the unsaved work.
    Window().LoadTemplate(QStringLiteral("banner1"));
    Window().ExecuteDialog("TSWFOptionForm", 0);
    AnswerBox(QMessageBox::Save);
    AnswerFileDialog(QString());
    QVERIFY(!Window().OpenProject(other_));
    QVERIFY(Window().Modified());
}

void ProjectCommandsTest::UndoingALoadGivesBackTheBoundFile() {
    QVERIFY(Window().LoadProjectFile(bound_));
    const QString boundPath = Window().CurrentFile();
    QVERIFY(Window().windowTitle().contains(QStringLiteral("bound.fls")));
    QVERIFY(Window().LoadProjectFile(other_));
    QCOMPARE(Window().CurrentFile(), QFileInfo(other_).absoluteFilePath());

    Window().UndoStack().undo();
    QCOMPARE(Window().Project().GetNumber("SWFWidth"), 300);
    QCOMPARE(Window().CurrentFile(), boundPath);
    QVERIFY(Window().windowTitle().contains(QStringLiteral("bound.fls")));
    Window().UndoStack().redo();
    QCOMPARE(Window().Project().GetNumber("SWFWidth"), 222);
    QCOMPARE(Window().CurrentFile(), QFileInfo(other_).absoluteFilePath());

    // A template pick has no file; undoing it gives the file back, and Save writes there.
    QVERIFY(Window().LoadTemplate(QStringLiteral("banner1")));
    QVERIFY(Window().CurrentFile().isEmpty());
    Window().UndoStack().undo();
    QCOMPARE(Window().CurrentFile(), QFileInfo(other_).absoluteFilePath());
}

void ProjectCommandsTest::NewProjectStartsFromTheDefaults() {
    QVERIFY(Window().LoadProjectFile(bound_));
    Window().activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&Window()));
    QSignalSpy rebuilt(&Window(), &TForm1::Rebuilt);
    QTest::keyClick(&Window(), Qt::Key_N, Qt::ControlModifier);
    QCOMPARE(rebuilt.count(), 1);
    QCOMPARE(Window().Project().GetNumber("SWFWidth"), 550);
    QCOMPARE(Window().Project().GetNumber("SWFHeight"), 400);
    QVERIFY(Window().CurrentFile().isEmpty());
    QVERIFY(Window().windowTitle().contains(QStringLiteral("Untitled")));
    Window().UndoStack().undo();
    QCOMPARE(Window().Project().GetNumber("SWFWidth"), 300);
    QVERIFY(Window().windowTitle().contains(QStringLiteral("bound.fls")));
}

void ProjectCommandsTest::MenusHaveMnemonicsAndTooltips() {
    QVERIFY(Window().LoadProjectFile(bound_));  // a recent entry and an undo step
    for (QAction* menu : Window().menuBar()->actions()) {
        QVERIFY2(menu->text().contains(u'&'), qPrintable(menu->text()));
        for (QAction* item : menu->menu()->actions()) {
            if (item->isSeparator()) {
                continue;
            }
            QVERIFY2(item->text().contains(u'&'), qPrintable(item->text()));
            if (item->menu() == nullptr) {
                // Qt shows the text when there is no tooltip: each says more than its text.
                QVERIFY2(item->toolTip() != QString(item->text()).remove(u'&'),
                         qPrintable(item->text()));
            }
        }
        QVERIFY(menu->menu()->toolTipsVisible());
    }
    for (const char* button : {"showsamplebutton", "suiButton15", "suiButton28"}) {
        auto* widget = Window().findChild<QPushButton*>(QString::fromLatin1(button));
        QVERIFY2(widget != nullptr && !widget->toolTip().isEmpty(), button);
    }
}

void ProjectCommandsTest::AboutBoxNamesVersionAndLicences() {
    QString text;
    WhenModal<QMessageBox>([&text](QMessageBox* box) {
        text = box->text() + box->informativeText();
        box->accept();
    });
    Window().findChild<QAction*>(QStringLiteral("About1"))->trigger();
    QVERIFY(text.contains(QString::fromLatin1(brv::kProductCaption)));
    for (const char* expected : {"zlib License", "libjpeg-turbo", "FreeType License", "fontconfig",
                                 "giflib", "Qt 6", "LGPL-3.0", "Ruffle", "Apache License 2.0"}) {
        QVERIFY2(text.contains(QString::fromLatin1(expected)), expected);
    }
}

// Drags the splitter's handle by `dy` pixels, as a mouse does.
void DragHandle(QSplitter* splitter, int dy) {
    QWidget* handle = splitter->handle(1);
    const QPoint from = handle->rect().center();
    QTest::mousePress(handle, Qt::LeftButton, {}, from);
    QTest::mouseMove(handle, from + QPoint(0, dy / 2));
    QTest::mouseMove(handle, from + QPoint(0, dy));
    QTest::mouseRelease(handle, Qt::LeftButton, {}, from + QPoint(0, dy));
}

void ProjectCommandsTest::GalleryPaneResizesCollapsesAndRemembers() {
    auto* splitter = Window().findChild<brv::TGallerySplitter*>();
    auto* menu = Window().findChild<QAction*>(QStringLiteral("ShowSamples1"));
    auto* button = Window().findChild<QPushButton*>(QStringLiteral("showsamplebutton"));
    QVERIFY(splitter != nullptr);
    Window().resize(1500, 950);  // room for a taller gallery above the editor's controls
    QVERIFY(QTest::qWaitForWindowExposed(&Window()));
    QTRY_COMPARE(Window().height(), 950);
    const int before = splitter->GalleryHeight();
    QVERIFY(before > 0);
    DragHandle(splitter, 120);
    const int taller = splitter->GalleryHeight();
    QVERIFY2(taller > before + 100, qPrintable(QStringLiteral("%1 -> %2").arg(before).arg(taller)));

    // Dragged up to nothing: the gallery counts as hidden, and Show Samples opens it again at
    // the height it had.
    DragHandle(splitter, -taller - 50);
    QCOMPARE(splitter->GalleryHeight(), 0);
    QVERIFY(!menu->isChecked());
    QCOMPARE(button->text(), QStringLiteral("Show Samples"));
    button->click();
    QTRY_COMPARE(splitter->GalleryHeight(), taller);
    QVERIFY(menu->isChecked());
    QCOMPARE(button->text(), QStringLiteral("Hide Samples"));

    // The next window starts with the gallery at that height, whatever the window's size.
    window_->UndoStack().setClean();
    window_.reset();
    MakeWindow();
    window_->resize(1400, 1000);
    splitter = Window().findChild<brv::TGallerySplitter*>();
    QTRY_COMPARE(splitter->GalleryHeight(), taller);
}

void ProjectCommandsTest::PublishedSiteOpensInTheBrowser() {
    TBrowserCatcher browser;
    QDesktopServices::setUrlHandler(QStringLiteral("file"), &browser, "open");
    auto* open = Window().findChild<QAction*>(QStringLiteral("OpenInBrowser1"));
    QVERIFY(!open->isEnabled());  // nothing published yet
    // Nothing built yet either: publishing builds the movie it publishes.
    QFile::remove(QDir(home_.path()).filePath(QStringLiteral("temp.swf")));
    const QString movie = files_.filePath(QStringLiteral("site/movie.swf"));
    QDir().mkpath(QFileInfo(movie).absolutePath());
    AnswerFileDialog(movie);
    QString shown;
    WhenModal<QMessageBox>([&shown](QMessageBox* box) {
        shown = box->objectName() + u' ' + box->text() + u' ' + box->informativeText();
        if (auto* open = box->findChild<QPushButton*>(QStringLiteral("openinbrowser"))) {
            open->click();
        } else {
            box->accept();
        }
    });
    Window().findChild<QAction*>(QStringLiteral("SaveHTMLFlash1"))->trigger();
    QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
    QVERIFY2(shown.startsWith(QStringLiteral("publishedbox")), qPrintable(shown));
    const QUrl index = QUrl::fromLocalFile(QFileInfo(movie).absoluteDir().filePath("index.html"));
    QCOMPARE(browser.Opened, QList<QUrl>{index});
    QVERIFY(QFileInfo::exists(index.toLocalFile()));
    QVERIFY(open->isEnabled());
}

QTEST_MAIN(ProjectCommandsTest)
#include "ProjectCommandsTest.moc"
