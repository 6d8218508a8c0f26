// Unsaved work survives a crash: a designer with unsaved changes, killed with SIGKILL (no
// clean-exit code runs), leaves its autosave behind, and the next start offers it back. The
// autosave is renewed before each build and by its timer, and a save or a clean exit removes it;
// a session that is still running is never offered as lost. The program runs itself as the
// designer that gets killed (`--designer HOME`).
#include <signal.h>

#include <QApplication>
#include <QDir>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QUndoStack>
#include <QtTest>
#include <cstdio>
#include <filesystem>
#include <memory>

#include "project/ProjectReader.h"
#include "project/ProjectWriter.h"
#include "shell/TAutosave.h"
#include "shell/TForm1.h"

using brv::TForm1;
namespace fs = std::filesystem;

namespace {

constexpr auto kReadyLine = "designer: unsaved work autosaved";

void SetUpApplication() {
    QApplication::setApplicationName(QStringLiteral("Brivanta"));
    QApplication::setOrganizationName(QStringLiteral("Brivanta"));
}

// Makes the window's dialogs change the project on OK without showing themselves.
void ChangeOnOk(TForm1& window) {
    window.DialogRunner = [](QWidget*, brv::TProject& project, const brv::TProgramFolder&,
                             std::string_view, int) {
        project.SetNumber("SWFHeight", project.GetNumber("SWFHeight") + 1);
        return true;
    };
}

// The user's project file in the designer's home folder.
QString MineFile(const char* home) {
    return QDir(QString::fromLocal8Bit(home)).filePath(QStringLiteral("mine.fls"));
}

// The designer that is killed: it picks a template, saves it as the user's file and changes it in
// a dialog (unsaved work, autosaved before its build), says so, and waits.
int RunDesigner(int argc, char** argv, const char* home, bool change) {
    QApplication app(argc, argv);
    SetUpApplication();
    TForm1 window{brv::TProgramFolder(home)};
    window.show();
    window.RunStartup();
    ChangeOnOk(window);
    window.LoadTemplate(QStringLiteral("banner1"));
    window.SaveProjectFile(MineFile(home));
    if (change) {
        window.ExecuteDialog("TSWFOptionForm", 0);
    }
    if (window.Modified() != change) {
        return 2;
    }
    std::printf("%s\n", kReadyLine);
    std::fflush(stdout);
    return QApplication::exec();
}

QStringList AutosaveFiles() {
    return QDir(brv::TAutosave::DefaultFolder()).entryList({QStringLiteral("*.fls")}, QDir::Files);
}

// Clicks the button named `button` of the next message box, keeping its text in `text`.
void AnswerRecovery(const char* button, QString* text) {
    QTimer::singleShot(30, [button, text] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box == nullptr) {
            AnswerRecovery(button, text);
            return;
        }
        *text = box->text();
        box->findChild<QPushButton*>(QString::fromLatin1(button))->click();
    });
}

}  // namespace

class CrashRecoveryTest : public QObject {
    Q_OBJECT
  private slots:
    void initTestCase();
    void cleanup();
    void KilledDesignerIsOfferedBackAtTheNextStart();
    void DeclinedRecoveryIsNotOfferedAgain();
    void AutosaveFollowsTheWorkAndGoesOnSaveAndCleanExit();
    void RunningSessionIsNotOfferedAsLost();
    void KilledDesignerWithoutUnsavedWorkLeavesNothing();

  private:
    std::unique_ptr<TForm1> NewWindow();
    // Starts the designer, waits until its work is autosaved (or, without `change`, saved) and
    // kills it.
    void KillDesigner(bool change = true);

    QTemporaryDir home_;
};

void CrashRecoveryTest::initTestCase() {
    const fs::path home(home_.path().toStdString());
    fs::create_symlink(fs::path(BRV_APP_DIR) / "ruffle", home / "ruffle");
    fs::create_directories(home / "default_template");
    brv::TProject project;
    project.SetNumber("SWFWidth", 468);
    project.SetNumber("SWFHeight", 60);
    brv::SaveProject(project, home / "default_template/banner1.fls");
}

void CrashRecoveryTest::cleanup() {
    QDir(brv::TAutosave::DefaultFolder()).removeRecursively();
}

std::unique_ptr<TForm1> CrashRecoveryTest::NewWindow() {
    auto window = std::make_unique<TForm1>(brv::TProgramFolder(home_.path().toStdString()));
    ChangeOnOk(*window);
    window->show();
    window->RunStartup();
    return window;
}

void CrashRecoveryTest::KillDesigner(bool change) {
    QProcess designer;
    designer.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    QStringList arguments{"--designer", home_.path()};
    if (!change) {
        arguments << QStringLiteral("unchanged");
    }
    designer.start(QCoreApplication::applicationFilePath(), arguments);
    QVERIFY(designer.waitForStarted());
    QByteArray output;
    while (!output.contains(kReadyLine) && designer.waitForReadyRead(60000)) {
        output += designer.readAllStandardOutput();
    }
    QVERIFY2(output.contains(kReadyLine), output.constData());
    ::kill(static_cast<pid_t>(designer.processId()), SIGKILL);
    QVERIFY(designer.waitForFinished(10000));
    QCOMPARE(designer.exitStatus(), QProcess::CrashExit);
    QCOMPARE(AutosaveFiles().size(), change ? 1 : 0);  // left behind: no clean exit ran
}

void CrashRecoveryTest::KilledDesignerIsOfferedBackAtTheNextStart() {
    KillDesigner();
    const auto window = NewWindow();
    QCOMPARE(window->Project().GetNumber("SWFWidth"), 550);
    QString question;
    AnswerRecovery("restore", &question);
    QVERIFY(window->OfferRecovery());
    QVERIFY2(question.contains(QStringLiteral("mine.fls")), qPrintable(question));
    QCOMPARE(window->Project().GetNumber("SWFWidth"), 468);
    QCOMPARE(window->Project().GetNumber("SWFHeight"), 61);  // the change made in the dialog
    // Still unsaved work, of the same name, and one step that undo takes back.
    QVERIFY(window->Modified());
    QVERIFY(window->windowTitle().contains(QStringLiteral("mine.fls")));
    // Bound to the file it belonged to: a save goes there.
    QCOMPARE(window->CurrentFile(), MineFile(home_.path().toLocal8Bit().constData()));
    window->UndoStack().undo();
    QCOMPARE(window->Project().GetNumber("SWFWidth"), 550);
    window->UndoStack().redo();
    // Offered once: the restored work is now this session's.
    QVERIFY(!window->OfferRecovery());
    window->UndoStack().setClean();
}

void CrashRecoveryTest::DeclinedRecoveryIsNotOfferedAgain() {
    KillDesigner();
    auto window = NewWindow();
    QString question;
    AnswerRecovery("discard", &question);
    QVERIFY(!window->OfferRecovery());
    QCOMPARE(window->Project().GetNumber("SWFWidth"), 550);
    QVERIFY(AutosaveFiles().isEmpty());
    window.reset();
    QVERIFY(!NewWindow()->OfferRecovery());
}

void CrashRecoveryTest::AutosaveFollowsTheWorkAndGoesOnSaveAndCleanExit() {
    auto window = NewWindow();
    QVERIFY(window->LoadTemplate(QStringLiteral("banner1")));
    QVERIFY(!QFileInfo::exists(window->Autosave().ProjectFile()));  // nothing unsaved yet
    window->ExecuteDialog("TSWFOptionForm", 0);
    const QString autosave = window->Autosave().ProjectFile();
    QVERIFY(QFileInfo::exists(autosave));  // written before the build

    // A change that no build follows is kept by the timer.
    window->Autosave().Timer().setInterval(20);
    window->Project().SetNumber("SWFHeight", 77);
    const brv::TProgramFolder folder(home_.path().toStdString());
    QTRY_VERIFY([&] {
        brv::TProject kept;
        brv::LoadProject(kept, autosave.toStdString(), folder);
        return kept.GetNumber("SWFHeight") == 77;
    }());

    // A save leaves nothing unsaved: the autosave goes, and comes back with the next change.
    QTemporaryDir dir;
    QVERIFY(window->SaveProjectFile(dir.filePath(QStringLiteral("kept.fls"))));
    QVERIFY(!QFileInfo::exists(autosave));
    window->ExecuteDialog("TSWFOptionForm", 0);
    QVERIFY(QFileInfo::exists(autosave));

    // A clean exit (here: the window closed with its changes discarded) removes it.
    window->UndoStack().setClean();
    window.reset();
    QVERIFY(AutosaveFiles().isEmpty());
}

void CrashRecoveryTest::RunningSessionIsNotOfferedAsLost() {
    const auto first = NewWindow();
    first->ExecuteDialog("TSWFOptionForm", 0);
    QCOMPARE(AutosaveFiles().size(), 1);
    const auto second = NewWindow();
    QVERIFY(!second->OfferRecovery());  // no question: the first window is alive
    first->UndoStack().setClean();
}

void CrashRecoveryTest::KilledDesignerWithoutUnsavedWorkLeavesNothing() {
    KillDesigner(false);
    QCOMPARE(QDir(brv::TAutosave::DefaultFolder()).entryList(QDir::Files).size(), 1);  // its lock
    const auto window = NewWindow();
    QVERIFY(!window->OfferRecovery());
    // Only the new session's own lock is there.
    QCOMPARE(QDir(brv::TAutosave::DefaultFolder()).entryList(QDir::Files).size(), 1);
    QVERIFY(QDir(brv::TAutosave::DefaultFolder())
                .entryList(QDir::Files)[0]
                .startsWith(QStringLiteral("session-%1-").arg(QCoreApplication::applicationPid())));
}

int main(int argc, char** argv) {
    if (argc >= 3 && QByteArray(argv[1]) == "--designer") {
        return RunDesigner(argc, argv, argv[2], argc == 3);
    }
    // Both processes keep their data and settings in folders of this run only.
    const QTemporaryDir data;
    qputenv("XDG_DATA_HOME", data.path().toUtf8() + "/data");
    qputenv("XDG_CONFIG_HOME", data.path().toUtf8() + "/config");
    QApplication app(argc, argv);
    SetUpApplication();
    CrashRecoveryTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "CrashRecoveryTest.moc"
