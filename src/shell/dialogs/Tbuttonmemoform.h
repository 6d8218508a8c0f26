#pragma once
// "Button Memo Edit": the four titled texts of one button memo, and the memo box that all button
// memos share. Opened with a memo text, it gives back the edited text on OK.
#include "shell/dialogs/PropertyDialog.h"

namespace brv {

class TMemoPairPages;

class Tbuttonmemoform : public TPropertyDialog {
    Q_OBJECT
  public:
    Tbuttonmemoform(TProject& project, const TProgramFolder& folder, QWidget* parent = nullptr);

    // Shows `text` and the dialog; on OK returns the edited text in its tagged form, otherwise
    // `text` unchanged.
    std::string EditMemo(const std::string& text);
    // Edits the memo of button `button` (1 to 7) in the project.
    void SetButton(int button) { button_ = button; }

  protected:
    void BeforeShow() override;
    void BeforeCommit() override;

  private:
    TMemoPairPages* pairs_;
    int button_ = 0;  // 0: the text comes from EditMemo
};

}  // namespace brv
