#pragma once
// "Button (Create Webpage/Flash Memo/Image)": the navigation buttons 1 to 8 with their styles,
// captions and actions, the memo picture box and the options shared by all buttons.
#include "shell/dialogs/PropertyDialog.h"

namespace brv {

class TPreviewPlayer;

class Tbuttonform : public TPropertyDialog {
    Q_OBJECT
  public:
    Tbuttonform(TProject& project, const TProgramFolder& folder, QWidget* parent = nullptr);

    void UpdateControls() override;
    TPreviewPlayer* Preview() const { return preview_; }

  private:
    QWidget* ButtonPage(int button);
    QWidget* SlideshowPage();
    QWidget* ImageBoxPage();
    QWidget* SharedOptions();
    void PreviewStyle(int button);
    void PreviewPanel(int button);
    void PreviewBorder();
    void PreviewCurrentPage() override;
    void EditMemo(int button);
    void UpdateButton(int button);

    TPreviewPlayer* preview_;
};

}  // namespace brv
