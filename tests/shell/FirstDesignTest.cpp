// The window opens with the first template of the gallery playing: as a starting point, not a
// change (nothing to undo, nothing unsaved), only into an untouched window, and without a word
// when there is no such template.
#include <QMessageBox>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>
#include <QUndoStack>
#include <QtTest>
#include <filesystem>
#include <fstream>

#include "project/ProjectWriter.h"
#include "shell/TForm1.h"

using brv::TForm1;
namespace fs = std::filesystem;

class FirstDesignTest : public QObject {
    Q_OBJECT
  private slots:
    void initTestCase() {
        QStandardPaths::setTestModeEnabled(true);
        fs::create_symlink(fs::path(BRV_APP_DIR) / "ruffle", Home() / "ruffle");
    }

    void opensPlayingWithNothingToUndo() {
        WriteFirstTemplate(321);
        TForm1 window{brv::TProgramFolder(Home())};
        window.RunStartup();
        QSignalSpy rebuilt(&window, &TForm1::Rebuilt);
        QVERIFY(window.ShowFirstDesign());
        QCOMPARE(rebuilt.count(), 1);
        QCOMPARE(rebuilt.at(0).at(0).toBool(), true);
        QCOMPARE(window.Project().GetNumber("SWFWidth"), 321);
        QCOMPARE(window.UndoStack().count(), 0);
        QVERIFY(!window.Modified());
        QVERIFY(window.windowTitle().contains(brv::FirstDesignName() + QStringLiteral(".fls")));
        QVERIFY(window.CurrentFile().isEmpty());  // Save asks for a file of the user's own
        QVERIFY(fs::exists(Home() / "temp.swf"));
        // Once is enough: a second call does not replace what is there.
        QVERIFY(!window.ShowFirstDesign());
    }

    void neverOverTheUsersWork() {
        WriteFirstTemplate(321);
        TForm1 window{brv::TProgramFolder(Home())};
        window.RunStartup();
        window.Project().SetNumber("SWFWidth", 500);
        QVERIFY(window.MakeButtonClick());
        window.UndoStack().push(new QUndoCommand(QStringLiteral("a change")));
        QVERIFY(!window.ShowFirstDesign());
        QCOMPARE(window.Project().GetNumber("SWFWidth"), 500);
        window.UndoStack().setClean();
    }

    // A warning of the opening design's build (a font replaced) does not greet the user in a
    // message box; the design still plays.
    void warningsDoNotGreetTheUser() {
        brv::TProject project;
        project.SetMemo("InputText", "Hello");
        project.SetFont("BFont", {"No Such Face At All", 24, false, false});
        fs::create_directories(TemplateFile().parent_path());
        brv::SaveProject(project, TemplateFile());
        TForm1 window{brv::TProgramFolder(Home())};
        window.RunStartup();
        bool boxSeen = false;
        QTimer watch;
        connect(&watch, &QTimer::timeout, [&] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                boxSeen = true;
                box->reject();
            }
        });
        watch.start(20);
        QVERIFY(window.ShowFirstDesign());
        QVERIFY(!boxSeen);
        // The same design picked in a window of its own does tell the warning.
        TForm1 other{brv::TProgramFolder(Home())};
        other.RunStartup();
        QVERIFY(other.LoadTemplate(brv::FirstDesignName()));
        QVERIFY(boxSeen);
    }

    void withoutTheTemplateTheWindowStaysAsItIs() {
        fs::remove(TemplateFile());
        TForm1 window{brv::TProgramFolder(Home())};
        window.RunStartup();
        const int width = window.Project().GetNumber("SWFWidth");
        QVERIFY(!window.ShowFirstDesign());
        QCOMPARE(window.Project().GetNumber("SWFWidth"), width);
        QVERIFY(!window.Modified());
    }

    void aDamagedTemplateLeavesTheProject() {
        fs::create_directories(TemplateFile().parent_path());
        std::ofstream(TemplateFile()) << "<FontSize>not a number\n";
        TForm1 window{brv::TProgramFolder(Home())};
        window.RunStartup();
        const int width = window.Project().GetNumber("SWFWidth");
        QVERIFY(!window.ShowFirstDesign());
        QCOMPARE(window.Project().GetNumber("SWFWidth"), width);
        QCOMPARE(window.UndoStack().count(), 0);
    }

  private:
    fs::path Home() const { return fs::path(home_.path().toStdString()); }
    fs::path TemplateFile() const {
        return Home() / "default_template" / (brv::FirstDesignName().toStdString() + ".fls");
    }
    void WriteFirstTemplate(int width) {
        brv::TProject project;
        project.SetNumber("SWFWidth", width);
        project.SetNumber("SWFHeight", 60);
        fs::create_directories(TemplateFile().parent_path());
        brv::SaveProject(project, TemplateFile());
    }

    QTemporaryDir home_;
};

QTEST_MAIN(FirstDesignTest)
#include "FirstDesignTest.moc"
