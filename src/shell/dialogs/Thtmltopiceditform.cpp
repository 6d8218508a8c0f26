/*
 * Edits the title and five topics of up to seven web pages, one tab for each page, plus the font,
 * colours and background effect they share. The topics of a page are stored as one marked-up text
 * in a hidden memo; ShowFields splits it into the visible fields, and StorePart puts each edit
 * back into it. The separate topic editor works on the same hidden text, so the fields are filled
 * again after it closes. Which tabs appear depends on the button settings in the working project,
 * and a note takes their place when there are none.
 */
#include "shell/dialogs/Thtmltopiceditform.h"

#include <QGridLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <array>

#include "project/TextFunctions.h"
#include "shell/dialogs/DialogParts.h"
#include "shell/dialogs/MemoPairPages.h"
#include "shell/dialogs/PreviewMovies.h"
#include "shell/dialogs/PreviewPlayer.h"
#include "shell/dialogs/Tpagememoform.h"
#include "site/SitePage.h"

namespace brv {
namespace {

constexpr int kPages = 7;
constexpr int kEffects = 12;
constexpr QSize kPreviewSize{240, 80};
// Also the column of the preview, which stands right of the effect columns 0 to 3.
constexpr int kEffectColumns = 4;

// The program resource behind each background effect, by effect number - 1.
constexpr std::array<std::string_view, kEffects> kEffectResources = {
    "texteffect1", "line10",    "texteffect3", "line16", "line19", "line25",
    "line31",      "zentrova7", "line_097",    "line2",  "line22", "line34"};

// The "Edit" button of page N: the first page's is suiButton1, the others' suiButton3 onwards.
QString EditButtonName(int page) {
    // Page 2 gives suiButton3 and page 7 gives suiButton8; suiButton2 is skipped.
    return QStringLiteral("suiButton%1").arg(page == 1 ? 1 : page + 1);
}

std::string Numbered(const char* stem, int n) {
    return stem + std::to_string(n);
}

// The field of topic k of page n, e.g. "htmltopictitle2_3".
QString FieldName(const char* stem, int n, int k) {
    return QStringLiteral("%1%2_%3").arg(QString::fromLatin1(stem)).arg(n).arg(k);
}

}  // namespace

Thtmltopiceditform::Thtmltopiceditform(TProject& project, const TProgramFolder& folder,
                                       QWidget* parent)
    : TPropertyDialog("Thtmltopiceditform", project, folder, parent),
      preview_(new TPreviewPlayer(QStringLiteral("Preview"), kPreviewSize, folder)) {
    setWindowTitle(tr("HTML Topic"));
    auto* pages = new QTabWidget;
    pages->setObjectName(QStringLiteral("htmlpages"));
    for (int n = 1; n <= kPages; ++n) {
        pages->addTab(TopicPage(n), tr("Page%1").arg(n));
    }
    auto* noPage =
        Note(tr("No web page yet: give a navigation button a style and the option "
                "\"Create Web Page For This Button\"."));
    // The name is what UpdateControls uses to show the note in place of the tabs.
    noPage->setObjectName(QStringLiteral("nopagenote"));
    Finish(Down({pages, noPage, StyleGroups()}), pages);
    ShowFields();
}

// A page's topics as fields: its title, and the five topic titles with their texts. The page
// text they are stored in (the markup) stays in a hidden memo bound to the project.
QWidget* Thtmltopiceditform::TopicPage(int n) {
    QPlainTextEdit* text = Memo(Numbered("HTMLMemoXML", n).c_str(), true);
    text->hide();
    // One pair of names for each topic, title first and then text. The widgets are fetched again
    // by these names below, so both uses must build them alike.
    std::vector<std::pair<QString, QString>> names;
    for (int k = 1; k <= kTopicCount; ++k) {
        names.emplace_back(FieldName("htmltopictitle", n, k), FieldName("htmltopicmemo", n, k));
    }
    auto* topics = new TMemoPairPages(names);
    for (int k = 1; k <= kTopicCount; ++k) {
        topics->setTabText(k - 1, tr("Topic%1").arg(k));
        // The search starts at topics because this widget has no parent yet, and a search from the
        // dialog would not reach its fields.
        auto* title = topics->findChild<QLineEdit*>(FieldName("htmltopictitle", n, k));
        auto* memo = topics->findChild<QPlainTextEdit*>(FieldName("htmltopicmemo", n, k));
        // textEdited reports typing only, not setText. The plain text field has no such signal,
        // and its textChanged also fires when the program fills it, which is why ShowFields blocks
        // signals.
        connect(title, &QLineEdit::textEdited, this,
                [this, n, k](const QString& value) { StorePart(n, k, TPagePart::Title, value); });
        connect(memo, &QPlainTextEdit::textChanged, this,
                [this, n, k, memo] { StorePart(n, k, TPagePart::Memo, memo->toPlainText()); });
    }
    QPushButton* edit = Button(EditButtonName(n).toLatin1().constData(), tr("Edit"));
    edit->setToolTip(tr("Edit the five topics of this page in a dialog of their own"));
    connect(edit, &QPushButton::clicked, this, [this, n] { EditPage(n); });
    return Down({Form({{tr("Title:"), Edit(Numbered("ButtonLocalwebpagetitle", n).c_str())},
                       {tr("Topics:"), topics},
                       {{}, Across({edit})}}),
                 text});
}

// The fields show what the published page shows: each part as the page reads it.
void Thtmltopiceditform::ShowFields() {
    for (int n = 1; n <= kPages; ++n) {
        const std::string text = StoredText(n);
        for (int k = 1; k <= kTopicCount; ++k) {
            auto* title = Find<QLineEdit>(FieldName("htmltopictitle", n, k).toLatin1().constData());
            auto* memo =
                Find<QPlainTextEdit>(FieldName("htmltopicmemo", n, k).toLatin1().constData());
            // Without the blockers, filling a memo would fire textChanged and send the text
            // through StorePart, rewriting the stored page while it is still being shown. They
            // last until the end of each pass of the inner loop.
            const QSignalBlocker quietTitle(title);
            const QSignalBlocker quietMemo(memo);
            title->setText(QString::fromStdString(
                ExtractBetween(text, TopicOpenTag(n, k), TopicCloseTag(n, k))));
            memo->setPlainText(QString::fromStdString(ReplaceAll(
                ExtractBetween(text, MemoOpenTag(n, k), MemoCloseTag(n, k)), "\r\n", "\n")));
        }
    }
}

std::string Thtmltopiceditform::StoredText(int n) const {
    const auto* text = Find<QPlainTextEdit>(Numbered("HTMLMemoXML", n).c_str());
    return NormalizeLineBreaks(text->toPlainText().toStdString());
}

// An edited field changes only its own part of the stored page text.
void Thtmltopiceditform::StorePart(int n, int k, TPagePart part, const QString& value) {
    // Reads the whole page text, exchanges one part and writes the whole back. The visible fields
    // are left alone, so the cursor stays where the user is typing.
    const std::string text =
        WithPagePart(StoredText(n), n, k, part, NormalizeLineBreaks(value.toStdString()));
    Find<QPlainTextEdit>(Numbered("HTMLMemoXML", n).c_str())
        ->setPlainText(
            QString::fromStdString(text).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
}

QWidget* Thtmltopiceditform::StyleGroups() {
    QGroupBox* options =
        Group(tr("Optoins"), {{{}, FontButton("HTMLTopic1Font")},
                              {tr("Color:"), Colour("htmltopiccolor")},
                              {tr("Shadow Color:"), Colour("htmltopicshadowcolor")}});
    auto* effects = new QGroupBox(tr("BackGround Effect"));
    auto* grid = new QGridLayout(effects);
    for (int e = 1; e <= kEffects; ++e) {
        QRadioButton* radio =
            Radio(Numbered("HTMLTopicbgeffect", e).c_str(), tr("Effect%1").arg(e));
        // clicked answers the user and not setChecked, so loading the stored choice does not start
        // a movie.
        connect(radio, &QRadioButton::clicked, this, [this, e] { PreviewEffect(e); });
        // Fills the grid row by row: effect 6 goes to row 1, column 1, and effect 12 to row 2,
        // column 3. The preview beside it spans these three rows.
        grid->addWidget(radio, (e - 1) / kEffectColumns, (e - 1) % kEffectColumns);
    }
    grid->addWidget(preview_, 0, kEffectColumns, 3, 1);
    return Across({options, effects});
}

void Thtmltopiceditform::BeforeShow() {
    // The fields are not bound to the project themselves and must be taken afresh from the hidden
    // memos before the dialog appears.
    ShowFields();
    if (Pages() == nullptr) {
        return;
    }
    // The loop does not stop at the first match, so if several pages are marked, the last one is
    // shown. If none is, the current tab stays.
    for (int n = 1; n <= kPages; ++n) {
        if (Working().GetBool(Numbered("htmleditorpage", n))) {
            Pages()->setCurrentIndex(n - 1);
        }
    }
}

void Thtmltopiceditform::EditPage(int page) {
    auto* text = Find<QPlainTextEdit>(Numbered("HTMLMemoXML", page).c_str());
    Tpagememoform editor(Working(), Folder(), this);
    const std::string edited =
        editor.EditPage(page, NormalizeLineBreaks(text->toPlainText().toStdString()));
    text->setPlainText(
        QString::fromStdString(edited).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    // Only the hidden memo has changed so far; the fields would otherwise keep the old topics, and
    // the next edit would store into a text the user cannot see.
    ShowFields();
}

void Thtmltopiceditform::PreviewEffect(int effect) {
    preview_->LoadMovie(DemoMovie(Folder()));
    // Effects count from 1 and the table from 0, so effect 12 takes entry 11. The effect movie is
    // loaded second, after the demo movie.
    preview_->LoadMovie(ResourceMovie(Folder(), kEffectResources[effect - 1]));
}

// A page exists for every button with a style and the option to create its web page.
void Thtmltopiceditform::UpdateControls() {
    bool any = false;
    for (int n = 1; n <= kPages; ++n) {
        // The button settings have no widgets in this dialog and are read from the working
        // project. The test matches the button dialog, where index 0 also means no style. If only
        // buttons 2 and 5 qualify, Page2 and Page5 are shown under their own numbers, as tabs are
        // hidden rather than removed and keep their indexes.
        const bool exists = Working().GetIndex(Numbered("buttonindex", n)) > 0 &&
                            Working().GetBool(Numbered("buttoncreatewebpagecheckbox", n));
        Pages()->setTabVisible(n - 1, exists);
        any = any || exists;
    }
    Pages()->setVisible(any);
    Find<QWidget>("nopagenote")->setVisible(!any);
}

}  // namespace brv
