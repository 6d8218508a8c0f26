#pragma once
// "Button Memo Edit" of a web page: the five titled texts of page N.
#include "shell/dialogs/PropertyDialog.h"

namespace brv {

class TMemoPairPages;

class Tpagememoform : public TPropertyDialog {
    Q_OBJECT
  public:
    Tpagememoform(TProject& project, const TProgramFolder& folder, QWidget* parent = nullptr);

    // Shows page `page`'s `text`; on OK returns the edited page text, otherwise `text`.
    std::string EditPage(int page, const std::string& text);
    // Edits the text of page `page` (1 to 7) in the project.
    void SetPageInProject(int page) { projectPage_ = page; }

  protected:
    void BeforeShow() override;
    void BeforeCommit() override;

  private:
    TMemoPairPages* pairs_;
    int projectPage_ = 0;  // 0: the text comes from EditPage
};

}  // namespace brv
