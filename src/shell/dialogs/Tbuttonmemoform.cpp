/*
 * Edits the four topic and memo pairs of a button memo in one of two ways. EditMemo takes a text
 * and returns the result; SetButton instead makes BeforeShow read the memo from Working() and
 * BeforeCommit write it back. Both ways turn the tagged text into pairs with ReadButtonMemo and
 * back with WriteButtonMemo.
 */
#include "shell/dialogs/Tbuttonmemoform.h"

#include "shell/dialogs/DialogParts.h"
#include "shell/dialogs/MemoPairPages.h"

namespace brv {
namespace {

constexpr int kPairs = 4;
constexpr const char* kHtmlHelp =
    "HTML tags of Flash text fields:\n<b>bold</b> <i>italic</i> <u>underline</u>\n"
    "<font color=\"#FF0000\" size=\"12\" face=\"Arial\">…</font>\n<a href=\"…\">link</a>\n"
    "<p align=\"center\">…</p> <br> <li>…</li>";

std::vector<std::pair<QString, QString>> PairNames() {
    std::vector<std::pair<QString, QString>> names;
    for (int k = 1; k <= kPairs; ++k) {
        names.emplace_back(QStringLiteral("topic%1").arg(k), QStringLiteral("memo%1").arg(k));
    }
    return names;
}

std::string MemoControl(int button) {
    return "buttonmemo" + std::to_string(button);
}

}  // namespace

Tbuttonmemoform::Tbuttonmemoform(TProject& project, const TProgramFolder& folder, QWidget* parent)
    : TPropertyDialog("Tbuttonmemoform", project, folder, parent),
      pairs_(new TMemoPairPages(PairNames())) {
    setWindowTitle(tr("Button Memo Edit"));
    QGroupBox* options = Group(tr("Options"), {{tr("PosX:"), Spin("buttonmemoposx")},
                                               {tr("PosY:"), Spin("buttonmemoposy")},
                                               {tr("Width:"), Spin("buttonmemopanelwidth")},
                                               {tr("Height:"), Spin("buttonmemopanelheight")},
                                               {{}, Check("buttonmemohtml", tr("HTML"))}});
    QPlainTextEdit* help = Memo("htmlhelp", true);
    help->setPlainText(QString::fromUtf8(kHtmlHelp));
    help->setMaximumHeight(120);
    Finish(Down({pairs_, Across({options, help})}));
}

// On cancel the caller gets its own text back, not one rebuilt from the pairs.
std::string Tbuttonmemoform::EditMemo(const std::string& text) {
    pairs_->SetPairs(ReadButtonMemo(text));
    if (!TPropertyDialog::Execute()) {
        return text;
    }
    return WriteButtonMemo(pairs_->Pairs());
}

// With button_ at 0 nothing is read, so the pairs that EditMemo has set stay.
void Tbuttonmemoform::BeforeShow() {
    if (button_ > 0) {
        pairs_->SetPairs(ReadButtonMemo(Working().GetMemo(MemoControl(button_))));
    }
}

// Writes only for a button chosen with SetButton; after EditMemo it is up to the caller to store
// the returned text.
void Tbuttonmemoform::BeforeCommit() {
    if (button_ > 0) {
        Working().SetMemo(MemoControl(button_), WriteButtonMemo(pairs_->Pairs()));
    }
}

}  // namespace brv
