/*
 * Builds one tab for each of five memos, with position, size, font colour and shadow controls
 * beside the text, and a group of options shared by all of them. Each change of a text runs
 * UpdateControls, which enables a memo's own controls while it has text. Both sides build the
 * control names from a stem and the memo number, so a stem changed in one place must change in the
 * other.
 */
#include "shell/dialogs/Tstaticmemoform.h"

#include <QTabWidget>

#include "shell/dialogs/DialogParts.h"

namespace brv {
namespace {

constexpr int kMemos = 5;

std::string Numbered(const char* stem, int n) {
    return stem + std::to_string(n);
}

}  // namespace

Tstaticmemoform::Tstaticmemoform(TProject& project, const TProgramFolder& folder, QWidget* parent)
    : TPropertyDialog("Tstaticmemoform", project, folder, parent) {
    setWindowTitle(tr("Static Memo"));
    auto* pages = new QTabWidget;
    pages->setObjectName(QStringLiteral("suiPageControl5"));
    for (int n = 1; n <= kMemos; ++n) {
        QPlainTextEdit* memo = Memo(Numbered("staticmemoedit", n).c_str());
        memo->setMinimumSize(420, 200);
        // UpdateControls looks up the controls of all five memos without a check, so no text may
        // be set until this loop has finished.
        connect(memo, &QPlainTextEdit::textChanged, this, &Tstaticmemoform::UpdateControls);
        QGroupBox* box =
            Group(tr("Memo Box"),
                  {{tr("PosX:"), Spin(Numbered("staticmemoposx", n).c_str())},
                   {tr("PosY:"), Spin(Numbered("staticmemoposy", n).c_str())},
                   {tr("Width:"), Spin(Numbered("staticmemowidth", n).c_str())},
                   {tr("Height:"), Spin(Numbered("staticmemoheight", n).c_str())},
                   {tr("Font Color:"), Colour(Numbered("staticmemofontcolor", n).c_str())},
                   {{}, Check(Numbered("staticmemoshadow", n).c_str(), tr("Show Shadow Rect"))}});
        pages->addTab(Across({memo, box}), tr("Memo%1").arg(n));
    }
    QGroupBox* options =
        Group(tr("Options"), {{{}, FontButton("staticmemofont")},
                              {tr("Shadow Color:"), Colour("staticmemoshadowcolor")},
                              {{}, Check("StaticMemohtml", tr("HTML"))}});
    Finish(Down({pages, Across({options})}), pages);
}

void Tstaticmemoform::UpdateControls() {
    for (int n = 1; n <= kMemos; ++n) {
        // A memo with a single space counts as filled, because the text is not trimmed.
        const bool on =
            !Find<QPlainTextEdit>(Numbered("staticmemoedit", n).c_str())->toPlainText().isEmpty();
        // The font, the shadow colour and the HTML option are left out because they belong to all
        // memos, not to one.
        for (const char* stem : {"staticmemoposx", "staticmemoposy", "staticmemowidth",
                                 "staticmemoheight", "staticmemofontcolor", "staticmemoshadow"}) {
            Find<QWidget>(Numbered(stem, n).c_str())->setEnabled(on);
        }
    }
}

}  // namespace brv
