// The pickers of mouse effects, preloaders and sound controls show the pictures
// of their icon strips beside their items; without the strips they are plain lists. With
// BRV_SCREENSHOT_DIR set, a picture of each picker is saved there for people to look at.
#include <QDir>
#include <QListWidget>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>

#include "project/ProgramFolder.h"
#include "project/Project.h"
#include "shell/dialogs/DialogFactory.h"
#include "shell/dialogs/PropertyDialog.h"

using namespace brv;

namespace {

struct TPicker {
    const char* Dialog;
    const char* List;
    const char* Strip;
    QSize Cell;
};

const TPicker kPickers[] = {
    {"TSWFOptionForm", "MouseASindex", "Mouseasimages.gif", {100, 55}},
    {"TSWFOptionForm", "preloadindex", "Percentloaderimage.gif", {100, 55}},
    {"TSWFOptionForm", "bgsoundcontrol", "bssoundimage.gif", {100, 55}},
};

// Shows the page that holds the list, so that a screenshot shows it.
void ShowPageOf(TPropertyDialog& dialog, QWidget* list) {
    QTabWidget* pages = dialog.Pages();
    for (int page = 0; pages != nullptr && page < pages->count(); ++page) {
        if (pages->widget(page)->isAncestorOf(list)) {
            pages->setCurrentIndex(page);
        }
    }
}

}  // namespace

class StripIconsTest : public QObject {
    Q_OBJECT

  private slots:
    void picturesBesideTheItems_data() {
        QTest::addColumn<int>("picker");
        for (int i = 0; i < static_cast<int>(std::size(kPickers)); ++i) {
            QTest::newRow(kPickers[i].List) << i;
        }
    }

    void picturesBesideTheItems() {
        QFETCH(int, picker);
        const TPicker& p = kPickers[picker];
        const QString strip = QStringLiteral(BRV_APP_DIR "/mc_thumb/") + QLatin1String(p.Strip);
        if (!QFile::exists(strip)) {
            QSKIP("the build has not rendered the icon strips (no player)");
        }
        TProject project;
        const TProgramFolder folder(BRV_APP_DIR);
        auto dialog = MakePropertyDialog(p.Dialog, project, folder, nullptr);
        auto* list = dialog->findChild<QListWidget*>(QLatin1String(p.List));
        QVERIFY(list != nullptr);
        QVERIFY(list->count() > 1);
        QCOMPARE(list->iconSize(), p.Cell);
        const int cells = QImage(strip).width() / p.Cell.width();
        for (int row = 0; row < list->count() && row < cells; ++row) {
            QVERIFY2(!list->item(row)->icon().isNull(), qPrintable(list->item(row)->text()));
        }
        // The pictures differ: they are cut from their own places in the strip.
        const QImage first = list->item(1)->icon().pixmap(p.Cell).toImage();
        const QImage last =
            list->item(std::min(list->count(), cells) - 1)->icon().pixmap(p.Cell).toImage();
        QVERIFY(first != last);
        const QString shots = qEnvironmentVariable("BRV_SCREENSHOT_DIR");
        if (!shots.isEmpty()) {
            QDir().mkpath(shots);
            ShowPageOf(*dialog, list);
            dialog->show();
            QVERIFY(QTest::qWaitForWindowExposed(dialog.get()));
            dialog->grab().save(shots + QStringLiteral("/picker_%1.png").arg(p.List));
        }
    }

    void plainListsWithoutTheStrips() {
        QTemporaryDir dir;
        TProject project;
        const TProgramFolder folder(dir.path().toStdString());
        auto dialog = MakePropertyDialog("TSWFOptionForm", project, folder, nullptr);
        auto* list = dialog->findChild<QListWidget*>(QStringLiteral("MouseASindex"));
        QVERIFY(list != nullptr);
        QVERIFY(list->count() > 1);
        QVERIFY(list->item(1)->icon().isNull());
    }
};

QTEST_MAIN(StripIconsTest)
#include "StripIconsTest.moc"
