// The movie pickers show a picture for each item (the player's pictures of the build's program
// folder, the program's own drawings for the rest), fitted into the list's cell; without rendered
// pictures they are plain lists. Each dialog's preview plays the selected item of the page it
// opens on.
#include <QImage>
#include <QListWidget>
#include <QSet>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <filesystem>
#include <fstream>

#include "project/ProgramFolder.h"
#include "project/Project.h"
#include "project/catalogue/PickerMovies.h"
#include "shell/TForm1.h"
#include "shell/dialogs/DialogFactory.h"
#include "shell/dialogs/PreviewMovies.h"
#include "shell/dialogs/PreviewPlayer.h"
#include "shell/dialogs/PropertyDialog.h"
#include "shell/dialogs/Tbuttonform.h"
#include "shell/dialogs/Tdynamictextform.h"
#include "shell/dialogs/Tslideshowform.h"

using namespace brv;
namespace fs = std::filesystem;

namespace {

// Builds the property dialogs through MakePropertyDialog, then reads back the icons of their lists
// and the movie their preview has chosen. A list's name leads to everything else: PickerKindOfList
// turns it into a picker kind, and the kind gives the cell size, the picture file and the movie of
// each item. Tests that need rendered pictures run against the build's program folder and skip
// when it has none. Tests of missing or odd pictures make their own temporary folder, so their
// outcome does not depend on the build.
struct TPickerList {
    const char* Dialog;
    const char* List;
};

// Each list name serves as test row name, as key for PickerKindOfList and as object name in the
// dialog, so a new entry has to fit all three.
const TPickerList kPickerLists[] = {
    {"Tbuttonform", "buttonindex1"},
    {"Tbuttonform", "buttonindex8"},
    {"Tbuttonform", "buttonmemoeffect"},
    {"Tbuttonform", "buttonmemoeffect7"},
    {"Tbuttonform", "buttonimagebordereffect"},
    {"Tslideshowform", "photoborderindex"},
    {"Tslideshowform", "slideshoweffect"},
    {"Tdynamictextform", "TextEffectID"},
};

// QIcon::pixmap may return less than the size asked for, as it does not enlarge a small picture.
// That is why callers compare the image's size with the cell.
QImage IconImage(const QListWidgetItem* item, QSize size) {
    return item->icon().pixmap(size).toImage();
}

// Saving does not create folders, so the parent is made first. A failing QVERIFY leaves only this
// helper: the test is marked failed, but its caller runs on.
void WritePng(const fs::path& file, QSize size, QColor colour) {
    fs::create_directories(file.parent_path());
    QImage picture(size, QImage::Format_ARGB32);
    picture.fill(colour);
    QVERIFY(picture.save(QString::fromStdString(file.string())));
}

}  // namespace

// Qt Test runs the private slots in order of declaration, initTestCase first, and calls a slot's
// "_data" partner beforehand to fill its rows.
class PickerPicturesTest : public QObject {
    Q_OBJECT

  private slots:
    // Test mode redirects the standard writable locations, which keeps the run away from the
    // user's own files there.
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    void everyItemHasAPicture_data() {
        QTest::addColumn<int>("picker");
        for (int i = 0; i < static_cast<int>(std::size(kPickerLists)); ++i) {
            // The row carries an index into the table, since a plain int needs no metatype
            // registration.
            QTest::newRow(kPickerLists[i].List) << i;
        }
    }

    // Against the build's program folder, whose pictures the player rendered.
    void everyItemHasAPicture() {
        QFETCH(int, picker);
        const TPickerList& p = kPickerLists[picker];
        const TPickerKind kind = *PickerKindOfList(p.List);
        // The picture of item 3 stands for the whole set: without it this row is skipped, not
        // failed.
        if (!fs::exists(fs::path(BRV_APP_DIR) / PickerPictureFile(kind, 3))) {
            QSKIP("the build has not rendered the pickers' pictures (no player)");
        }
        TProject project;
        const TProgramFolder folder(BRV_APP_DIR);
        auto dialog = MakePropertyDialog(p.Dialog, project, folder, nullptr);
        auto* list = dialog->findChild<QListWidget*>(QLatin1String(p.List));
        QVERIFY(list != nullptr);
        QVERIFY(list->count() > 1);
        const QSize cell(PickerInfo(kind).CellWidth, PickerInfo(kind).CellHeight);
        QCOMPARE(list->iconSize(), cell);
        QSet<qint64> distinct;
        for (int row = 0; row < list->count(); ++row) {
            const QListWidgetItem* item = list->item(row);
            QVERIFY2(!item->icon().isNull(), qPrintable(item->text()));
            const QImage image = IconImage(item, cell);
            QCOMPARE(image.size(), cell);
            // Each picture is its own: no item shows another one's or a blank cell.
            QVERIFY2(image.pixelColor(cell.width() / 2, cell.height() / 2).alpha() > 0 ||
                         !PickerItemMovie(kind, row),
                     qPrintable(item->text()));
            // Order-dependent sum over every third pixel of every third line: samples 1, 2 give 33
            // while 2, 1 give 63, so equal colours in other places still tell pictures apart.
            qint64 sum = 0;
            for (int y = 0; y < image.height(); y += 3) {
                for (int x = 0; x < image.width(); x += 3) {
                    sum = sum * 31 + image.pixel(x, y);
                }
            }
            distinct.insert(sum);
        }
        // The set drops repeated sums, so the sizes agree only when no two items look alike.
        QCOMPARE(distinct.size(), list->count());
    }

    // The main window's page template list, with the program folder's template icons.
    void everyPageTemplateHasAPicture() {
        QTemporaryDir dir;
        const fs::path home = dir.path().toStdString();
        // Only these two folders are linked in, so whatever gets created directly in the home
        // lands in the temporary folder and not in the build's.
        for (const char* folder : {"mc_thumb", "ruffle"}) {
            fs::create_directory_symlink(fs::path(BRV_APP_DIR) / folder, home / folder);
        }
        // A link can be made to a folder that does not exist; exists() follows it and returns
        // false, which ends in the skip.
        if (!fs::exists(home / "mc_thumb" / "html_Default.bmp")) {
            QSKIP("the build has not made the page templates' icons");
        }
        // The braces matter: with parentheses this line would declare a function.
        TForm1 window{TProgramFolder(home)};
        window.RunStartup();
        auto* list = window.findChild<QListWidget*>(QStringLiteral("HtmlTemplateid"));
        // Without a minimum count, an empty list would pass the loop below unnoticed.
        QVERIFY(list->count() > 30);
        for (int row = 0; row < list->count(); ++row) {
            QVERIFY2(!list->item(row)->icon().isNull(), qPrintable(list->item(row)->text()));
        }
    }

    // A picture of another shape is fitted into the cell and centred; items of a home without
    // their picture file stay without one, and a damaged file is like a missing one.
    void picturesAreFittedAndMissingOnesLeftOut() {
        QTemporaryDir dir;
        const TProgramFolder folder(dir.path().toStdString());
        const TPickerKind kind = TPickerKind::ButtonStyle;
        // The strip is 15 times as wide as it is high, so fitted into a cell 90 wide it would be
        // only 6 high, with empty space above and below.
        WritePng(folder.Root() / PickerPictureFile(kind, 1), {300, 20}, Qt::red);
        fs::create_directories((folder.Root() / PickerPictureFile(kind, 2)).parent_path());
        // The unnamed stream closes at the end of the statement, so the text is on disk before the
        // dialog looks for pictures.
        std::ofstream(folder.Root() / PickerPictureFile(kind, 2)) << "not a picture";
        TProject project;
        auto dialog = MakePropertyDialog("Tbuttonform", project, folder, nullptr);
        auto* list = dialog->findChild<QListWidget*>(QStringLiteral("buttonindex1"));
        const QSize cell(PickerInfo(kind).CellWidth, PickerInfo(kind).CellHeight);
        const QImage wide = IconImage(list->item(1), cell);
        QCOMPARE(wide.size(), cell);
        QCOMPARE(wide.pixelColor(cell.width() / 2, cell.height() / 2), QColor(Qt::red));
        // Transparency here shows that the strip was neither stretched over the cell nor placed at
        // its top.
        QCOMPARE(wide.pixelColor(cell.width() / 2, 2).alpha(), 0);  // above the fitted strip
        QVERIFY(!list->item(0)->icon().isNull());                   // "None" is drawn
        // Item 2 has the damaged file, item 3 has no file at all; both must end up the same.
        QVERIFY(list->item(2)->icon().isNull());
        QVERIFY(list->item(3)->icon().isNull());
    }

    void plainListsWithoutRenderedPictures() {
        QTemporaryDir dir;
        const TProgramFolder folder(dir.path().toStdString());
        TProject project;
        auto dialog = MakePropertyDialog("Tslideshowform", project, folder, nullptr);
        for (const char* name : {"photoborderindex", "slideshoweffect"}) {
            auto* list = dialog->findChild<QListWidget*>(QLatin1String(name));
            for (int row = 0; row < list->count(); ++row) {
                QVERIFY2(list->item(row)->icon().isNull(), name);
            }
            QCOMPARE(list->viewMode(), QListView::ListMode);
        }
    }

    // Pages count from zero, so button 3's list is on page 2. Item 0 is the case without a movie,
    // where nothing may play.
    void previewPlaysTheSelectionOnOpen_data() {
        QTest::addColumn<QString>("dialog");
        QTest::addColumn<int>("page");
        QTest::addColumn<QString>("list");
        QTest::addColumn<int>("item");
        QTest::addColumn<bool>("plays");
        QTest::newRow("button style") << "Tbuttonform" << 0 << "buttonindex1" << 2 << true;
        QTest::newRow("button 3's style") << "Tbuttonform" << 2 << "buttonindex3" << 5 << true;
        QTest::newRow("image box border")
            << "Tbuttonform" << 8 << "buttonimagebordereffect" << 4 << true;
        QTest::newRow("no style") << "Tbuttonform" << 0 << "buttonindex1" << 0 << false;
        QTest::newRow("transition") << "Tslideshowform" << 1 << "slideshoweffect" << 3 << true;
        QTest::newRow("slideshow border")
            << "Tslideshowform" << 2 << "photoborderindex" << 5 << true;
        QTest::newRow("text effect") << "Tdynamictextform" << 1 << "TextEffectID" << 4 << true;
    }

    void previewPlaysTheSelectionOnOpen() {
        QFETCH(QString, dialog);
        QFETCH(int, page);
        QFETCH(QString, list);
        QFETCH(int, item);
        QFETCH(bool, plays);
        TProject project;
        // The project stores the choice under the list's own name, which is how the dialog comes
        // to open with this item selected.
        project.SetIndex(list.toStdString(), item);
        project.SetMemo("InputText", "Hello");  // an empty text would reset the effect
        const TProgramFolder folder(BRV_APP_DIR);
        auto form = MakePropertyDialog(dialog.toStdString(), project, folder, nullptr);
        auto* preview = form->findChild<TPreviewPlayer*>();
        QVERIFY(preview != nullptr);
        QString shown;
        // Set up before Execute, because the callback is what closes the dialog. It notes the
        // movie first and rejects afterwards, so the value is that of the open dialog.
        QTimer::singleShot(0, form.get(), [&] {
            shown = preview->Movie();
            form->reject();
        });
        form->Execute(page);
        const TPickerKind kind = *PickerKindOfList(list.toStdString());
        if (plays) {
            QCOMPARE(shown, PickerMovie(folder, kind, item));
        } else {
            // With nothing selected the preview may name no movie or the demo one.
            QVERIFY2(shown.isEmpty() || shown == DemoMovie(folder), qPrintable(shown));
        }
        // Checked apart from the movie's name: for item 0 the demo's name is accepted, but a
        // player is not.
        QCOMPARE(preview->Player() != nullptr, plays);
    }
};

// Supplies main() with the application object that widgets need; the moc include below is required
// because the Q_OBJECT class is defined in a source file.
QTEST_MAIN(PickerPicturesTest)
#include "PickerPicturesTest.moc"
