/*
 * Edits the topic and memo pairs of one web page, with two routes for the text. EditPage takes the
 * text as an argument and returns the result, while a page number set through SetPageInProject
 * makes BeforeShow read it from the working project and BeforeCommit write it back.
 */
#include "shell/dialogs/Tpagememoform.h"

#include <QVBoxLayout>

#include "shell/dialogs/MemoPairPages.h"

namespace brv {
namespace {

// The fifth page's fields are spelt with a capital letter.
std::vector<std::pair<QString, QString>> PairNames() {
    return {{"topic1", "memo1"},
            {"topic2", "memo2"},
            {"topic3", "memo3"},
            {"topic4", "memo4"},
            {"Topic5", "Memo5"}};
}

std::string PageControl(int page) {
    return "HTMLMemoXML" + std::to_string(page);
}

}  // namespace

Tpagememoform::Tpagememoform(TProject& project, const TProgramFolder& folder, QWidget* parent)
    : TPropertyDialog("Tpagememoform", project, folder, parent),
      pairs_(new TMemoPairPages(PairNames())) {
    setWindowTitle(tr("Button Memo Edit"));
    Finish(pairs_);
}

std::string Tpagememoform::EditPage(int page, const std::string& text) {
    // These pairs stay in place because BeforeShow leaves them alone while projectPage_ is 0; with
    // a page set, it would replace them with the project's text.
    pairs_->SetPairs(ReadPageText(page, text));
    if (!TPropertyDialog::Execute()) {
        return text;
    }
    return WritePageText(page, pairs_->Pairs());
}

void Tpagememoform::BeforeShow() {
    if (projectPage_ > 0) {
        pairs_->SetPairs(ReadPageText(projectPage_, Working().GetMemo(PageControl(projectPage_))));
    }
}

void Tpagememoform::BeforeCommit() {
    if (projectPage_ > 0) {
        Working().SetMemo(PageControl(projectPage_), WritePageText(projectPage_, pairs_->Pairs()));
    }
}

}  // namespace brv
