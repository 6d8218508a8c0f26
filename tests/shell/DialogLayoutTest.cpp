// Every dialog, on every page, fits a 1366 x 768 screen with a taskbar and the dialog's title bar;
// a page taller than that scrolls inside the dialog, OK and Cancel staying in view. With
// BRV_SCREENSHOT_DIR set, a picture of each page is saved there for people to look at
// (scripts/dialog-screenshots.sh).
#include <QDir>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>

#include "project/ProgramFolder.h"
#include "project/Project.h"
#include "shell/dialogs/DialogFactory.h"
#include "shell/dialogs/PropertyDialog.h"

using namespace brv;

namespace {

// Written out here rather than taken from the dialogs: the screen every dialog must fit.
constexpr QSize kSmallScreen{1366, 768};
constexpr int kTaskbar = 48;
constexpr int kWindowFrame = 40;  // title bar and borders around the dialog

// A project as a user might have it: texts, photos and styled buttons, so the pictures show the
// controls enabled.
TProject SampleProject() {
    TProject project;
    project.SetMemo("InputText", "Welcome\nto our site");
    project.SetText("Description1edit", "Static text one");
    project.SetMemo("staticmemoedit1", "A memo\nwith two lines");
    project.SetItems("photogallerygrid", {"summer/beach.jpg", "summer/hills.jpg"});
    project.SetIndex("buttonindex1", 3);
    project.SetBool("buttonmemocheckbox1", true);
    project.SetIndex("buttonindex2", 3);
    project.SetBool("buttoncreatewebpagecheckbox1", true);
    project.SetText("bgsound", "music.mp3");
    return project;
}

}  // namespace

class DialogLayoutTest : public QObject {
    Q_OBJECT

  private slots:
    void everyPageFitsASmallScreen() {
        QTemporaryDir dir;
        const TProgramFolder folder(dir.path().toStdString());
        const QString shots = qEnvironmentVariable("BRV_SCREENSHOT_DIR");
        if (!shots.isEmpty()) {
            QDir().mkpath(shots);
        }
        for (const std::string_view name : PropertyDialogNames()) {
            TProject project = SampleProject();
            auto dialog = MakePropertyDialog(name, project, folder, nullptr);
            dialog->UpdateControls();
            dialog->show();
            QVERIFY(QTest::qWaitForWindowExposed(dialog.get()));
            const int pages = dialog->Pages() != nullptr ? dialog->Pages()->count() : 1;
            for (int page = 0; page < pages; ++page) {
                if (dialog->Pages() != nullptr) {
                    if (!dialog->Pages()->isTabVisible(page)) {
                        continue;
                    }
                    dialog->Pages()->setCurrentIndex(page);
                }
                dialog->adjustSize();
                QTest::qWait(20);
                QString label = QString::fromUtf8(name.data(), static_cast<int>(name.size())) +
                                QStringLiteral(" page %1").arg(page);
                if (!shots.isEmpty()) {
                    dialog->grab().save(shots + QLatin1Char('/') + label.replace(' ', '_') +
                                        QStringLiteral(".png"));
                }
                QVERIFY2(
                    dialog->width() <= kSmallScreen.width() &&
                        dialog->height() + kWindowFrame + kTaskbar <= kSmallScreen.height(),
                    qPrintable(
                        label +
                        QStringLiteral(": %1 x %2").arg(dialog->width()).arg(dialog->height())));
                // A body taller than the room scrolls.
                auto* body = dialog->findChild<QScrollArea*>(QStringLiteral("dialogbody"));
                QVERIFY(body != nullptr);
                const bool tall = body->widget()->height() > body->viewport()->height();
                QCOMPARE(body->verticalScrollBar()->isVisible(), tall);
            }
        }
    }
};

QTEST_MAIN(DialogLayoutTest)
#include "DialogLayoutTest.moc"
