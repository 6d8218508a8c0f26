// What the dialogs do while open: which controls the enabling rules turn on, the movie-clip
// picker's category filter and slot swap, the previews' movies, files that cannot be read, and
// the memo editors' texts.
#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QMimeData>
#include <QPushButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QUrl>
#include <QWindow>
#include <functional>

#include "editor/TShockwaveFlashEx.h"
#include "flash/FlashMovie.h"
#include "project/ProgramFolder.h"
#include "project/Project.h"
#include "project/catalogue/EffectCatalogue.h"
#include "shell/dialogs/DialogFactory.h"
#include "shell/dialogs/FileField.h"
#include "shell/dialogs/MemoPairs.h"
#include "shell/dialogs/PreviewPlayer.h"
#include "shell/dialogs/PropertyDialog.h"
#include "shell/dialogs/TMovieClipform.h"
#include "shell/dialogs/TSWFOptionForm.h"
#include "shell/dialogs/Tdynamictextform.h"
#include "shell/dialogs/Tslideshowform.h"

using namespace brv;

using TSetup = std::function<void(TProject&)>;
// Declares the alias as a meta type, so that a test table can have a TSetup column and QFETCH can
// read it back. The macro has to stand at global scope, outside the unnamed namespace below.
Q_DECLARE_METATYPE(TSetup)

namespace {

// Opening for writing creates the file but no folders, so the caller makes the parent folder
// first. The bytes are on disk on return, because the QFile closes as it goes out of scope. A
// failed QVERIFY leaves only this helper: the calling test is marked failed but runs on.
void WriteFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// Reads the captions in row order, so comparing the result with a QStringList checks the order as
// well as the contents.
QStringList Entries(const QListWidget* list) {
    QStringList entries;
    for (int i = 0; i < list->count(); ++i) {
        entries << list->item(i)->text();
    }
    return entries;
}

// Drops files over `target` as the window system delivers a drag: to the window, which hands it
// to the widget under the pointer that takes drops.
void DropFiles(QWidget& window, QWidget* target, const QStringList& files) {
    // The events keep only a pointer to the mime data, so it must live until the last of the three
    // has been sent.
    QMimeData data;
    QList<QUrl> urls;
    for (const QString& file : files) {
        urls << QUrl::fromLocalFile(file);
    }
    data.setUrls(urls);
    // The events go to the window, so the centre of the target is expressed in the window's
    // coordinates; this decides which widget gets the drop.
    const QPointF at = target->mapTo(&window, target->rect().center());
    QDragEnterEvent enter(at.toPoint(), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    // The window handle exists only once the widget has a native window, so the dialog must be
    // shown before files are dropped on it.
    QCoreApplication::sendEvent(window.windowHandle(), &enter);
    QDragMoveEvent move(at.toPoint(), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(window.windowHandle(), &move);
    // An accepted move means that a widget at this point takes the files. If none does, the helper
    // returns here and no drop is sent.
    QVERIFY(move.isAccepted());
    QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(window.windowHandle(), &drop);
}

}  // namespace

// All tests share one temporary folder, so files written by one test are still there for the next.
// Each test therefore uses its own file names or writes its files again.
class DialogBehaviourTest : public QObject {
    Q_OBJECT

  private slots:
    // Runs before every test function and every data row. It makes a new program folder object
    // over the same path and does not empty the folder.
    void init() { folder_ = std::make_unique<TProgramFolder>(dir_.path().toStdString()); }

    // The enabling rules for representative states, set in the model before the dialog opens.
    void updateControlsEnablesWhatTheStateAllows_data() {
        // Each row names a dialog, a change to a default project, one control and whether that
        // control must be enabled.
        QTest::addColumn<QString>("dialog");
        QTest::addColumn<TSetup>("setup");
        QTest::addColumn<QString>("control");
        QTest::addColumn<bool>("enabled");
        // Leaves the project at its defaults, so these rows also pin down what a new project
        // allows.
        const TSetup none = [](TProject&) {};
        const TSetup text = [](TProject& p) { p.SetMemo("InputText", "Hello"); };
        // Sets a style and nothing else. The rows using it expect buttonurl1 on and buttonmemo1
        // off, so the link option is the default choice.
        const TSetup styled = [](TProject& p) { p.SetIndex("buttonindex1", 4); };
        // Ticks only the memo box and leaves the link box alone. The rows expect the link field to
        // go off, so the dialog must treat the two as alternatives.
        const TSetup styledMemo = [](TProject& p) {
            p.SetIndex("buttonindex1", 4);
            p.SetBool("buttonmemocheckbox1", true);
        };
        const TSetup photos = [](TProject& p) { p.SetItems("photogallerygrid", {"a.jpg"}); };
        // Has a photo as well, so that a disabled photodelay can only come from auto play being
        // off and not from an empty list.
        const TSetup photosStill = [](TProject& p) {
            p.SetItems("photogallerygrid", {"a.jpg"});
            p.SetBool("photoautoplay", false);
        };
        const TSetup sound = [](TProject& p) { p.SetText("bgsound", "song.mp3"); };
        // These two setups differ only in the file name, and no such files are written here, so
        // the rule for staticimageTransparent has to follow from the name.
        const TSetup bmp = [](TProject& p) { p.SetText("StaticImageText", "logo.bmp"); };
        const TSetup jpeg = [](TProject& p) { p.SetText("StaticImageText", "logo.jpg"); };
        const TSetup gradient = [](TProject& p) {
            p.SetBool("FontFrontGradientColorEnabled", true);
        };
        const TSetup clip2 = [](TProject& p) { p.SetIndex("PageEffectID2", 12); };
        QTest::newRow("animated text: empty text")
            << "Tdynamictextform" << none << "TextPosX" << false;
        QTest::newRow("animated text: empty text, OK")
            << "Tdynamictextform" << none << "OK" << false;
        QTest::newRow("animated text: text") << "Tdynamictextform" << text << "TextPosX" << true;
        // The same text that turns TextPosX on leaves the shadow colour off: having text is
        // necessary for the dialog's controls but does not enable them all.
        QTest::newRow("animated text: band off")
            << "Tdynamictextform" << text << "lettershadowcolor" << false;
        QTest::newRow("font: solid fill")
            << "TFontForm" << none << "FontFrontGradientColorStart" << false;
        QTest::newRow("font: gradient fill")
            << "TFontForm" << gradient << "FontFrontGradientColorStart" << true;
        QTest::newRow("font: gradient, solid colour")
            << "TFontForm" << gradient << "FontFrontSolidColor" << false;
        QTest::newRow("font: no shadow") << "TFontForm" << none << "ShadowPosition" << false;
        QTest::newRow("button: no style") << "Tbuttonform" << none << "buttontext1" << false;
        QTest::newRow("button: style") << "Tbuttonform" << styled << "buttontext1" << true;
        QTest::newRow("button: link option") << "Tbuttonform" << styled << "buttonurl1" << true;
        QTest::newRow("button: link, memo off")
            << "Tbuttonform" << styled << "buttonmemo1" << false;
        QTest::newRow("button: memo option")
            << "Tbuttonform" << styledMemo << "buttonmemo1" << true;
        QTest::newRow("button: memo, link off")
            << "Tbuttonform" << styledMemo << "buttonurl1" << false;
        QTest::newRow("slideshow: no photos") << "Tslideshowform" << none << "photox" << false;
        // Adding must stay possible with an empty list, or the user could never get a first photo
        // in.
        QTest::newRow("slideshow: no photos, add")
            << "Tslideshowform" << none << "Button22" << true;
        QTest::newRow("slideshow: photos") << "Tslideshowform" << photos << "photox" << true;
        QTest::newRow("slideshow: thumbs off") << "Tslideshowform" << photos << "galleryx" << false;
        QTest::newRow("slideshow: no auto play")
            << "Tslideshowform" << photosStill << "photodelay" << false;
        QTest::newRow("options: no sound") << "TSWFOptionForm" << none << "bgsoundoption" << false;
        QTest::newRow("options: sound") << "TSWFOptionForm" << sound << "bgsoundoption" << true;
        // A sound alone turns on bgsoundoption but not the position of its control, which also
        // needs a clip to be chosen.
        QTest::newRow("options: sound, no clip")
            << "TSWFOptionForm" << sound << "bgsoundcontrolx" << false;
        QTest::newRow("options: bmp image")
            << "TSWFOptionForm" << bmp << "staticimageTransparent" << true;
        QTest::newRow("options: jpeg image")
            << "TSWFOptionForm" << jpeg << "staticimageTransparent" << false;
        QTest::newRow("options: jpeg image, place")
            << "TSWFOptionForm" << jpeg << "staticimagex" << true;
        QTest::newRow("static text: empty line")
            << "Tstatictextform" << none << "Description1PosX" << false;
        QTest::newRow("static memo: empty memo")
            << "Tstaticmemoform" << none << "staticmemowidth1" << false;
        // Slot 1 uses the control names without a number, while slots 2 and 3 add theirs, as in
        // PageBackGroundPosX2 in the next row.
        QTest::newRow("movie clip: none")
            << "TMovieClipform" << none << "PageBackGroundPosX" << false;
        QTest::newRow("movie clip: effect")
            << "TMovieClipform" << clip2 << "PageBackGroundPosX2" << true;
    }
    void updateControlsEnablesWhatTheStateAllows() {
        QFETCH(QString, dialog);
        QFETCH(TSetup, setup);
        QFETCH(QString, control);
        QFETCH(bool, enabled);
        TProject project;
        // The setup must come before the dialog is made, since the dialog takes its values from
        // the project when it is built.
        setup(project);
        auto form = MakePropertyDialog(dialog.toStdString(), project, *folder_, nullptr);
        form->UpdateControls();
        // Looks for any QWidget, so one table can name spin boxes, edits and buttons alike. A
        // misspelt name fails at the check below instead of crashing.
        QWidget* widget = form->findChild<QWidget*>(control);
        QVERIFY(widget != nullptr);
        // isEnabled is also false when a parent is disabled, so a rule may switch a whole group.
        // It does not depend on the dialog being shown.
        QCOMPARE(widget->isEnabled(), enabled);
    }

    // Emptying the photo list clears the album thumbnails, as a build without photos expects.
    void slideshowWithoutPhotosTurnsThumbnailsOff() {
        // The model says thumbnails are on while the photo list is empty; the open dialog must
        // already show the box cleared, without any click.
        TProject project;
        project.SetBool("thumbenabled", true);
        auto form = MakePropertyDialog("Tslideshowform", project, *folder_, nullptr);
        QVERIFY(!form->findChild<QAbstractButton*>("thumbenabled")->isChecked());
    }

    void categoryFilterListsTheCategorysEffects() {
        TProject project;
        TMovieClipform form(project, *folder_);
        auto* view = form.findChild<QListWidget*>("pageeffectidview");
        const int all = view->count();
        // Before a category is chosen the view lists every effect of slot 1, which gives the full
        // count to compare the filtered list with.
        QCOMPARE(static_cast<size_t>(all), EffectItemsInCategory(1, kAllEffectsCategory).size());
        auto* categories = form.findChild<QComboBox*>("suiComboBox1");
        categories->setCurrentIndex(categories->findText("Fly"));
        // The lower bound keeps the loop below from passing on an empty list, and the upper bound
        // shows that the filter really removed something.
        QVERIFY(view->count() > 0 && view->count() < all);
        for (int i = 0; i < view->count(); ++i) {
            // Captions may write the word in any case, so both sides are compared in capitals.
            QVERIFY2(view->item(i)->text().toUpper().contains("FLY"),
                     qPrintable(view->item(i)->text()));
        }
        categories->setCurrentIndex(1);  // " Others (None)" lists "None" itself
        QVERIFY(!view->findItems("None", Qt::MatchExactly).isEmpty());
    }

    // Picking a thumbnail selects the first item with its caption.
    void thumbnailPickSelectsTheFirstEqualCaption() {
        TProject project;
        TMovieClipform form(project, *folder_);
        auto* view = form.findChild<QListWidget*>("pageeffectidview");
        const QList<QListWidgetItem*> found = view->findItems("Bubbles4", Qt::MatchExactly);
        QVERIFY(!found.isEmpty());
        // Makes the last match current, so that the result below cannot come from simply following
        // the picked item when the caption occurs more than once.
        view->setCurrentItem(found.back());
        form.PickFromView(1);
        // PageEffectID is the slot's full list, and row 315 is where the caption must be found,
        // whichever equal thumbnail was picked.
        QCOMPARE(form.findChild<QListWidget*>("PageEffectID")->currentRow(), 315);
    }

    void sendToMc3SwapsSlotsTwoAndThree() {
        TProject project;
        // Values are put in both slots, an effect and a width in slot 2 and a position in slot 3,
        // so that a swap can be told from a one-way copy.
        project.SetIndex("PageEffectID2", 7);
        project.SetNumber("PageBackGroundScalewidth2", 150);
        project.SetNumber("PageBackGroundPosX3", 30);
        TMovieClipform form(project, *folder_);
        form.findChild<QAbstractButton*>("suiButton17")->click();
        // The dialog follows the effect to its new slot: page index 2 is the third page.
        QCOMPARE(form.Pages()->currentIndex(), 2);
        // Slot 3 had no effect, so after the swap the label of slot 2 reads None, while the tab of
        // slot 3 gets a caption after its prefix.
        QCOMPARE(form.findChild<QLabel*>("mc2label")->text(), QString("None"));
        QVERIFY(form.Pages()->tabText(2).startsWith("MovieClip3- "));
        form.accept();
        // Traced: effect 7 and width 150 move to slot 3. Slot 2 gets what slot 3 had: effect 0,
        // the default width 100 and position 30.
        QCOMPARE(project.GetIndex("PageEffectID2"), 0);
        QCOMPARE(project.GetIndex("PageEffectID3"), 7);
        QCOMPARE(project.GetNumber("PageBackGroundScalewidth3"), 150);
        QCOMPARE(project.GetNumber("PageBackGroundScalewidth2"), 100);
        QCOMPARE(project.GetNumber("PageBackGroundPosX2"), 30);
    }

    // A preview plays the movie its choice names in the player, and shows the empty frame for
    // the placeholder.
    void previewLoadsItsMovie() {
        QDir(dir_.path()).mkpath("prevswf");
        QDir(dir_.path()).mkpath("resources");
        // The player is looked up under the program folder, so the real one is linked in. Linking
        // fails if the name already exists, so only one test may do this.
        QVERIFY(QFile::link(QStringLiteral(BRV_APP_DIR) + "/ruffle", dir_.path() + "/ruffle"));
        // The text preview is really loaded by the player, so this has to be a complete movie,
        // with at least one frame.
        TFlashMovie movie(0, 0, 200, 100, 12, true);
        movie.ShowFrame();
        movie.SaveToFile((dir_.path() + "/prevswf/text3.swf").toStdString());
        // A three-byte stub is enough here, because the checks on the options dialog compare only
        // the path of the chosen movie and never wait for it to load.
        WriteFile(dir_.path() + "/resources/bubbles2.swf", "FWS");
        TProject project;
        project.SetMemo("InputText", "Hello");
        Tdynamictextform text(project, *folder_);
        text.show();
        // Row 3 leads to text3.swf: the row number is part of the file name.
        text.findChild<QListWidget*>("TextEffectID")->setCurrentRow(3);
        QVERIFY(text.Preview()->Player() != nullptr);
        // The spy is attached after the row was chosen. That is early enough only because the
        // player reports the load later, from the event loop that wait() runs.
        QSignalSpy loaded(text.Preview()->Player(), &TShockwaveFlashEx::MovieLoaded);
        QVERIFY(loaded.wait(30000));
        // The first argument of the signal tells whether the load succeeded; the last is printed
        // as the reason when it did not.
        QVERIFY2(loaded.front().front().toBool(), qPrintable(loaded.front().back().toString()));
        QCOMPARE(text.Preview()->Player()->Movie(), dir_.path() + "/prevswf/text3.swf");
        TSWFOptionForm options(project, *folder_);
        options.findChild<QListWidget*>("MouseASindex")->setCurrentRow(1);
        QCOMPARE(options.Preview()->Movie(), dir_.path() + "/resources/bubbles2.swf");
        options.findChild<QListWidget*>("MouseASindex")->setCurrentRow(0);
        // Row 0 is the placeholder. No demo.swf is written by this test, so only the path is
        // checked, and it must replace the movie chosen before.
        QCOMPARE(options.Preview()->Movie(), dir_.path() + "/demo.swf");
    }

    // The movie-clip preview shows an effect movie and its size; a loose slot-1 movie is kept
    // compressed from then on.
    void movieClipPreviewShowsTheEffectAndItsSize() {
        QDir(dir_.path()).mkpath("mc_thumb");
        // An uncompressed header with the frame 0..11000 x 0..8000 twips (550 x 400 pixels).
        const QByteArray swf = QByteArray::fromHex(
                                   "4657530619000000"
                                   "7800055f00000fa000") +
                               QByteArray(8, 0);
        // The name has to belong to the slot and effect selected below, slot 1 and row 1, or the
        // preview would not find this loose file.
        const QString name = QString::fromStdString(EffectResourceName(1, 1));
        WriteFile(dir_.path() + "/mc_thumb/" + name + ".swf", swf);
        TProject project;
        TMovieClipform form(project, *folder_);
        form.findChild<QListWidget*>("PageEffectID")->setCurrentRow(1);
        form.PreviewSlot(1);
        // The preview plays a working copy and not the file in mc_thumb, which is replaced during
        // the call.
        QCOMPARE(form.Preview()->Movie(),
                 QString::fromStdString(folder_->WorkingFile("temp2.swf").string()));
        // The title gives pixels, at 20 twips each: 11000 / 20 = 550 and 8000 / 20 = 400.
        QCOMPARE(form.findChild<QGroupBox*>("suiPanel3")->title(), QString("550x400"));
        // The loose movie has been converted, not copied: the .dat file is there and the .swf file
        // is gone, so a later preview has only the .dat file to work from.
        QVERIFY(QFile::exists(dir_.path() + "/mc_thumb/" + name + ".dat"));
        QVERIFY(!QFile::exists(dir_.path() + "/mc_thumb/" + name + ".swf"));
    }

    void unreadableFilesAreNamed_data() {
        QTest::addColumn<QString>("file");
        // The kind travels through the table as an int and is cast back to TFileKind in the test.
        QTest::addColumn<int>("kind");
        QTest::addColumn<bool>("readable");
        QTest::newRow("missing picture") << "missing.jpg" << int(TFileKind::Picture) << false;
        QTest::newRow("empty picture") << "empty.jpg" << int(TFileKind::Picture) << false;
        // The suffix alone is not enough: a .jpg file holding plain text must be refused.
        QTest::newRow("text as picture") << "text.jpg" << int(TFileKind::Picture) << false;
        QTest::newRow("bmp picture") << "good.bmp" << int(TFileKind::Picture) << true;
        // A valid PNG is refused although Qt itself can read it; being an image is not enough to
        // count as a readable picture.
        QTest::newRow("png picture") << "good.png" << int(TFileKind::Picture) << false;
        QTest::newRow("mp3 sound") << "song.mp3" << int(TFileKind::Sound) << true;
        QTest::newRow("text as sound") << "notes.txt" << int(TFileKind::Sound) << false;
    }
    void unreadableFilesAreNamed() {
        QFETCH(QString, file);
        QFETCH(int, kind);
        QFETCH(bool, readable);
        // The files are written again for every row, which is harmless. missing.jpg is never
        // written, so that its row meets a path that does not exist.
        WriteFile(dir_.path() + "/empty.jpg", {});
        WriteFile(dir_.path() + "/text.jpg", "not a picture");
        WriteFile(dir_.path() + "/song.mp3", "ID3");
        WriteFile(dir_.path() + "/notes.txt", "text");
        // Only the file format matters, which save() takes from the suffix, so the pixels are left
        // unset.
        QImage(4, 4, QImage::Format_RGB32).save(dir_.path() + "/good.bmp");
        QImage(4, 4, QImage::Format_RGB32).save(dir_.path() + "/good.png");
        const QString path = dir_.path() + "/" + file;
        const QString problem = TFileField::ReadProblem(path, static_cast<TFileKind>(kind));
        // ReadProblem returns an empty string for a readable file and otherwise a message, which
        // must contain the full path.
        QCOMPARE(problem.isEmpty(), readable);
        if (!readable) {
            QVERIFY2(problem.contains(path), qPrintable(problem));
        }
    }

    // Choosing an unreadable file tells the user and keeps the field's text.
    void choosingAnUnreadableFileKeepsTheField() {
        TFileField field("StaticImageText", TFileKind::Picture, *folder_);
        field.Edit()->setText("None");
        QString told;
        // Choose() blocks in a modal message box, so the answer is queued beforehand; the timer
        // fires inside the box's own event loop. Accepting the box lets Choose() return.
        QTimer::singleShot(0, [&told] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            QVERIFY(box != nullptr);
            told = box->text();
            box->accept();
        });
        QVERIFY(!field.Choose(dir_.path() + "/missing.jpg"));
        QVERIFY(told.contains("missing.jpg"));
        QCOMPARE(field.Edit()->text(), QString("None"));
    }

    // A picture inside the photos folder is kept by its name there, and its box shows it.
    void choosingAPhotoKeepsItsNameInThePhotosFolder() {
        QDir(dir_.path()).mkpath("photos/summer");
        QImage image(8, 6, QImage::Format_RGB32);
        image.fill(QColor(10, 20, 30));
        QVERIFY(image.save(dir_.path() + "/photos/summer/beach.jpg"));
        TProject project;
        TSWFOptionForm options(project, *folder_);
        // The name belongs to the line edit, so the file field is reached as its parent. The
        // static_cast relies on the edit sitting directly in a TFileField.
        auto* field = options.findChild<QLineEdit*>("StaticImageText")->parentWidget();
        QVERIFY(static_cast<TFileField*>(field)->Choose(dir_.path() + "/photos/summer/beach.jpg"));
        options.accept();
        // The path is stored relative to the photos folder, with its subfolder:
        // photos/summer/beach.jpg becomes summer/beach.jpg.
        QCOMPARE(project.GetText("StaticImageText"), std::string("summer/beach.jpg"));
        // The width of 8 is that of the image saved above, which shows that the picture itself
        // reached the project and not only its name.
        QCOMPARE(project.GetPicture("staticimageprev").Width, 8);
        QVERIFY(options.findChild<QWidget*>("staticimagex")->isEnabled());
    }

    // Pictures dropped on the slideshow dialog join its photo list, wherever they land: on the
    // list or on the preview player. Unreadable files are named; the list operations keep the
    // order the user gives, and OK stores the list.
    void picturesDroppedOnTheSlideshowDialogJoinTheList() {
        QDir(dir_.path()).mkpath("photos/summer");
        QDir(dir_.path()).mkpath("elsewhere");
        QImage image(8, 6, QImage::Format_RGB32);
        image.fill(QColor(10, 20, 30));
        const QString inside = dir_.path() + "/photos/summer/beach.jpg";
        const QString outside = dir_.path() + "/elsewhere/hills.jpg";
        QVERIFY(image.save(inside));
        QVERIFY(image.save(outside));
        WriteFile(dir_.path() + "/elsewhere/notes.jpg", "not a picture");
        TProject project;
        project.SetItems("photogallerygrid", {"first.jpg"});
        Tslideshowform form(project, *folder_);
        form.resize(900, 600);
        form.show();
        // DropFiles needs the native window and the final positions of the widgets, and both exist
        // only after the dialog is shown and laid out.
        QVERIFY(QTest::qWaitForWindowExposed(&form));

        QString told;
        // Queued before the drop, because the message box opens while the drop is being delivered
        // and would otherwise wait for a user. It answers one box only, so the second drop must
        // not raise another.
        QTimer::singleShot(0, [&told] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            QVERIFY(box != nullptr);
            told = box->text();
            box->accept();
        });
        auto* photos = form.findChild<QListWidget*>("photogallerygrid");
        // Three files give one new entry: beach.jpg is added once although it is dropped twice,
        // and the unreadable notes.jpg between them does not stop the rest.
        DropFiles(form, photos, {inside, dir_.path() + "/elsewhere/notes.jpg", inside});
        QVERIFY2(told.contains("notes.jpg"), qPrintable(told));
        DropFiles(form, form.Preview(), {outside});
        // The picture in the photos folder is listed by its short name and the one outside by its
        // full path.
        QCOMPARE(Entries(photos),
                 QStringList({"first.jpg", "summer/beach.jpg", QFileInfo(outside).filePath()}));
        QCOMPARE(photos->currentRow(), 2);  // the last one added

        // Moves the current row 2 up to row 1. The selection goes with the photo, so repeated
        // clicks keep moving the same one.
        form.findChild<QPushButton*>("photoup")->click();
        QCOMPARE(Entries(photos),
                 QStringList({"first.jpg", QFileInfo(outside).filePath(), "summer/beach.jpg"}));
        QCOMPARE(photos->currentRow(), 1);
        photos->setCurrentRow(0);
        form.findChild<QPushButton*>("photoup")->click();   // already first: stays
        form.findChild<QPushButton*>("Button23")->click();  // Remove
        QCOMPARE(Entries(photos), QStringList({QFileInfo(outside).filePath(), "summer/beach.jpg"}));
        // Removing row 0 selects the photo that takes its place, so the next click on photodown
        // acts on hills.jpg.
        QCOMPARE(photos->currentRow(), 0);
        form.findChild<QPushButton*>("photodown")->click();
        form.findChild<QPushButton*>("photodown")->click();  // already last: stays
        QCOMPARE(Entries(photos), QStringList({"summer/beach.jpg", QFileInfo(outside).filePath()}));
        QCOMPARE(photos->currentRow(), 1);
        form.accept();
        // The project gets the list in its final order, with the same short and full paths that
        // the dialog shows.
        QCOMPARE(project.GetItems("photogallerygrid"),
                 TItemList({"summer/beach.jpg", outside.toStdString()}));
    }

    void memoTextsReadAndWrite() {
        // Text without tags is kept whole as the first memo, and the other entries get numbered
        // defaults such as Memo4 at index 3.
        const std::vector<TMemoPair> plain = ReadButtonMemo("Just text");
        QCOMPARE(plain[0].Topic, std::string("Topic1"));
        QCOMPARE(plain[0].Memo, std::string("Just text"));
        QCOMPARE(plain[3].Memo, std::string("Memo4"));
        const std::string written = WriteButtonMemo(plain);
        QVERIFY(written.starts_with("<Topic1>Topic1</Topic1>"));
        // Writing and reading back must give equal pairs, defaults included, or a memo would
        // change each time its editor is opened and closed.
        QVERIFY(ReadButtonMemo(written) == plain);
        const std::vector<TMemoPair> page = ReadPageText(3, "no tags");
        // The defaults for a page carry the page number and then the entry's number from 1, so
        // index 4 on page 3 gives Memo3-5.
        QCOMPARE(page[0].Topic, std::string("Your Topic3-1"));
        QCOMPARE(page[4].Memo, std::string("Memo3-5"));
        QVERIFY(ReadPageText(3, WritePageText(3, page)) == page);
        // Another page's tags are not this page's text.
        QCOMPARE(ReadPageText(2, WritePageText(3, page))[0].Topic, std::string("Your Topic2-1"));
    }

  private:
    // Lives as long as the test object and is deleted with it, so its contents last over all tests
    // of a run.
    QTemporaryDir dir_;
    std::unique_ptr<TProgramFolder> folder_;
};

QTEST_MAIN(DialogBehaviourTest)
#include "DialogBehaviourTest.moc"
