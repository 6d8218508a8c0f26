// The gallery's cards: pictures read in the background and fitted to the card whatever their
// shape, missing or damaged pictures leaving the caption alone, the search over every page, a
// grid that reflows with the width, tooltips with the stage size, and a click that picks.
#include <QLayout>
#include <QLineEdit>
#include <QScrollArea>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <filesystem>
#include <fstream>
#include <map>

#include "project/GalleryTemplates.h"
#include "project/ProgramFolder.h"
#include "project/Project.h"
#include "project/ProjectWriter.h"
#include "shell/gallery/TGalleryCard.h"
#include "shell/gallery/TGalleryPictureLoader.h"
#include "shell/gallery/TGalleryView.h"

using namespace brv;
namespace fs = std::filesystem;

namespace {

// The fixture's pictures: the first cards of the first page, of three shapes, one damaged.
struct TPictureFile {
    // Index into the view's Cards(). The picture file is named after that card's template, so the
    // entry stays tied to its card.
    int Card;
    QSize Size;  // empty: a damaged file
};
// The aspect ratios are 600 / 80 = 7.5, 160 / 600 = 0.27 and 550 / 400 = 1.375: very wide, very
// tall and nearly square. The default QSize of the last entry is -1 by -1, which isEmpty() reports
// as true, and that marks the damaged file.
const TPictureFile kPictures[] = {{0, {600, 80}}, {1, {160, 600}}, {2, {550, 400}}, {3, {}}};

// Counts straight from the page table, without looking at any widget, so the search test has a
// number that does not depend on the cards. The text must already be trimmed. An item whose
// caption and file name both match adds one, because the || yields a single bool.
int Matches(const QString& text) {
    int count = 0;
    for (const TGalleryPage& page : GalleryPages()) {
        for (const TGalleryItem& item : page.Items) {
            const QString caption = QString::fromUtf8(item.Caption.data(), item.Caption.size());
            const QString name = QString::fromStdString(GalleryTemplateName(item));
            count += caption.contains(text, Qt::CaseInsensitive) ||
                     name.contains(text, Qt::CaseInsensitive);
        }
    }
    return count;
}

}  // namespace

class GalleryViewTest : public QObject {
    Q_OBJECT

  private slots:
    // The view is built before any picture is written, because the file names come from its cards.
    // Nothing is loaded here; the first test calls LoadPictures() once the files are in place. A
    // QVERIFY that fails here makes Qt Test skip the test functions.
    void initTestCase() {
        folder_ = std::make_unique<TProgramFolder>(home_.path().toStdString());
        view_ = std::make_unique<TGalleryView>(*folder_);
        const fs::path templates = folder_->Folder(TAssetFolder::DefaultTemplate);
        fs::create_directories(templates);
        for (const TPictureFile& picture : kPictures) {
            const QString name = view_->Cards()[picture.Card]->TemplateName();
            const fs::path file = templates / (name.toStdString() + ".png");
            if (picture.Size.isEmpty()) {
                // The file exists under the right name and starts like a PNG, but holds no image
                // data, so reading it fails in the decoder and not at the lookup.
                std::ofstream(file) << "\x89PNG damaged";
                continue;
            }
            QImage image(picture.Size, QImage::Format_RGB32);
            // A QImage made from a size has uninitialized pixels, so it is filled before it is
            // saved.
            image.fill(Qt::darkCyan);
            QVERIFY(image.save(QString::fromStdString(file.string())));
        }
    }

    void picturesAreFittedToTheCard() {
        view_->LoadPictures();
        // The wait has to come before the event processing: results that are still being read
        // would not be in the queue yet, and the checks below would see cards without pictures.
        view_->Loader().Wait();
        QCoreApplication::processEvents();  // the pictures arrive through the event loop
        const qreal ratio = view_->devicePixelRatioF();
        for (const TPictureFile& picture : kPictures) {
            const TGalleryCard& card = *view_->Cards()[picture.Card];
            // The damaged file must leave its card without a picture; the remaining checks need
            // one, so the loop skips that card.
            QCOMPARE(card.HasPicture(), !picture.Size.isEmpty());
            if (!card.HasPicture()) {
                continue;
            }
            // The pixmap's pixel size divided by its device pixel ratio, which puts it in the same
            // units as kSize on screens of any scale.
            const QSizeF shown = card.Picture().deviceIndependentSize();
            QCOMPARE(card.Picture().devicePixelRatio(), ratio);
            // Fitted: inside the card, touching it on one side, the shape kept.
            QVERIFY(shown.width() <= TGalleryCard::kSize.width() + 0.5);
            QVERIFY(shown.height() <= TGalleryCard::kSize.height() + 0.5);
            // Either side may be the one that touches, depending on the shape. The tolerance of
            // one unit takes up rounding to whole pixels.
            QVERIFY(qAbs(shown.width() - TGalleryCard::kSize.width()) < 1 ||
                    qAbs(shown.height() - TGalleryCard::kSize.height()) < 1);
            // The error is relative, so the wide and the tall picture are judged alike: for 600 x
            // 80 the shown ratio may lie between 7.125 and 7.875.
            const qreal aspect = qreal(picture.Size.width()) / picture.Size.height();
            QVERIFY(qAbs(shown.width() / shown.height() - aspect) / aspect < 0.05);
        }
        QVERIFY(!view_->Cards()[4]->HasPicture());  // no file at all
    }

    void searchFiltersEveryPage_data() {
        QTest::addColumn<QString>("text");
        QTest::newRow("caption") << "fire";
        QTest::newRow("case and blanks") << "  BANNER2 ";
        QTest::newRow("file name only") << "websiteii";  // "WebSite3-2" is websiteII3
        QTest::newRow("nothing") << "no such template";
    }

    // The view has not been shown yet and most pages are not current, so isVisible() would be
    // false for matching cards too. isHidden() tells whether the card itself was hidden, which is
    // what the filter decides.
    void searchFiltersEveryPage() {
        QFETCH(QString, text);
        view_->SearchBox()->setText(text);
        int visible = 0;
        for (const TGalleryCard* card : view_->Cards()) {
            const bool match = card->Caption().contains(text.trimmed(), Qt::CaseInsensitive) ||
                               card->TemplateName().contains(text.trimmed(), Qt::CaseInsensitive);
            QCOMPARE(!card->isHidden(), match);
            visible += match;
        }
        // Compared with the page table, since the loop above could not notice a template that has
        // no card at all.
        QCOMPARE(visible, Matches(text.trimmed()));
        int counted = 0;
        for (int page = 0; page < view_->TemplatePageCount(); ++page) {
            const QString tab = view_->tabText(page);
            // While a filter is set, a tab reads like "Banner (12)": the section after the
            // parenthesis is "12)", and dropping its last character leaves 12.
            counted += tab.section(u'(', 1).chopped(1).toInt();
        }
        QCOMPARE(counted, visible);
        // The view is shared by all tests, so the filter must not outlast this one. An empty
        // search has to bring back each card and the plain tab titles.
        view_->SearchBox()->clear();
        for (const TGalleryCard* card : view_->Cards()) {
            QVERIFY(!card->isHidden());
        }
        QCOMPARE(view_->tabText(0), QString::fromUtf8(GalleryPages()[0].Title.data()));
    }

    // Starts on a page without a match, so the view itself has to change the current page. The
    // opening parenthesis in the expected text shows that the tab carries its count as well.
    void searchTurnsToAPageWithMatches() {
        view_->setCurrentIndex(0);  // "HTML Website" has no banner
        view_->SetFilter(QStringLiteral("banner"));
        QVERIFY2(view_->tabText(view_->currentIndex()).startsWith(QStringLiteral("Banner (")),
                 qPrintable(view_->tabText(view_->currentIndex())));
        view_->SetFilter({});
    }

    void gridReflowsWithTheWidth() {
        view_->setCurrentIndex(0);
        view_->show();
        QVERIFY(QTest::qWaitForWindowExposed(view_.get()));
        // The cards of the first row: as many as fit, none cut off, the last one at the right.
        const auto columns = [this](int width) {
            view_->resize(width, 400);
            // The new size reaches the layout through events; without this the geometry would
            // still be that of the previous width.
            QCoreApplication::processEvents();
            const int viewport =
                qobject_cast<QScrollArea*>(view_->currentWidget())->viewport()->width();
            const int top = view_->Cards()[0]->y();
            int inRow = 0, right = 0;
            for (int i = 0; i < 30; ++i) {
                const QRect card = view_->Cards()[i]->geometry();
                // QRect::right() is x + width - 1, so a card that ends flush with the viewport has
                // right() equal to viewport - 1 and still passes.
                if (card.right() >= viewport) {
                    return -1;
                }
                if (card.y() == top) {
                    ++inRow;
                    right = std::max(right, card.right());
                }
            }
            // With four cards in the row, the space at the right may be at most 2 * 6 + 4 = 16
            // pixels.
            return viewport - right <= 2 * 6 + inRow ? inRow : -2;  // margin and rounding
        };
        const int narrow = columns(600);
        const int wide = columns(1500);
        // This check must come first, as it also catches the error codes: with narrow at -2 and
        // wide at -1, the comparison below would hold.
        QVERIFY2(narrow >= 2, qPrintable(QString::number(narrow)));
        QVERIFY2(wide >= narrow * 2, qPrintable(QString::number(wide)));
        view_->hide();
    }

    void tooltipNamesTheTemplateAndItsStage() {
        TGalleryCard& card = *view_->Cards()[0];
        TProject project;
        project.SetNumber("SWFWidth", 728);
        // The project file is written before Description() is called, because the stage size in
        // the text comes from it. Its folder exists since initTestCase().
        project.SetNumber("SWFHeight", 90);
        SaveProject(project, folder_->Folder(TAssetFolder::DefaultTemplate) /
                                 (card.TemplateName().toStdString() + ".fls"));
        const QString description = card.Description();
        QVERIFY(description.contains(card.Caption()));
        QVERIFY(description.contains(card.TemplateName() + QStringLiteral(".fls")));
        QVERIFY2(description.contains(QStringLiteral("728 x 90")), qPrintable(description));
        // A template without its project file: the tooltip names it alone.
        QVERIFY(!view_->Cards()[5]->Description().contains(QStringLiteral(" x ")));
    }

    void clickPicksTheTemplate() {
        // The spy has to be connected before the click, which emits the signal at once. A count of
        // exactly one also rules out a second emission for the same click.
        QSignalSpy picked(view_.get(), &TGalleryView::TemplatePicked);
        view_->Cards()[7]->click();
        QCOMPARE(picked.count(), 1);
        QCOMPARE(picked.at(0).at(0).toString(), view_->Cards()[7]->TemplateName());
    }

  private:
    // Members are destroyed in reverse order: the view goes first, then the folder it was built
    // with, and the directory on disk last.
    QTemporaryDir home_;
    std::unique_ptr<TProgramFolder> folder_;
    std::unique_ptr<TGalleryView> view_;
};

QTEST_MAIN(GalleryViewTest)
#include "GalleryViewTest.moc"
