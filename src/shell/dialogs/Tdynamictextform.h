#pragma once
// "Animated Text": the text, its layout and timing, the entrance and hold effects.
#include "shell/dialogs/PropertyDialog.h"

namespace brv {

class TPreviewPlayer;

class Tdynamictextform : public TPropertyDialog {
    Q_OBJECT
  public:
    Tdynamictextform(TProject& project, const TProgramFolder& folder, QWidget* parent = nullptr);

    void UpdateControls() override;
    TPreviewPlayer* Preview() const { return preview_; }

  protected:
    void BeforeShow() override;
    void PreviewCurrentPage() override;

  private:
    QWidget* TextPage();
    QWidget* EffectPage();
    QWidget* HoldPage();
    void EditFont();
    void ShowFont();
    void PreviewEffect();

    TPreviewPlayer* preview_;
};

}  // namespace brv
