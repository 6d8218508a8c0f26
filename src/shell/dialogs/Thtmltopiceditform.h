#pragma once
// "HTML Topic": the web pages' titles and texts, and the style of their topic movies.
#include "shell/dialogs/PropertyDialog.h"

namespace brv {

class TPreviewPlayer;

class Thtmltopiceditform : public TPropertyDialog {
    Q_OBJECT
  public:
    Thtmltopiceditform(TProject& project, const TProgramFolder& folder, QWidget* parent = nullptr);

    void UpdateControls() override;
    TPreviewPlayer* Preview() const { return preview_; }

  protected:
    void BeforeShow() override;

  private:
    QWidget* StyleGroups();
    void EditPage(int page);
    void PreviewEffect(int effect);

    TPreviewPlayer* preview_;
};

}  // namespace brv
