#pragma once
// "SWF Advance Options": movie size, rate and version, the page background, the mouse effect,
// the preloader, the background sound and the static image.
#include "shell/dialogs/PropertyDialog.h"

namespace brv {

class TFileField;
class TPreviewPlayer;

class TSWFOptionForm : public TPropertyDialog {
    Q_OBJECT
  public:
    TSWFOptionForm(TProject& project, const TProgramFolder& folder, QWidget* parent = nullptr);

    void UpdateControls() override;
    TPreviewPlayer* Preview() const { return preview_; }

  private:
    QWidget* MoviePage();
    QWidget* BackgroundPage();
    QWidget* MouseEffectPage();
    QWidget* PreloaderPage();
    QWidget* SoundPage();
    QWidget* StaticImagePage();
    void PreviewMouseEffect();
    void PreviewPreloader();
    void PreviewSoundControl();
    void PreviewCurrentPage() override;

    TPreviewPlayer* preview_;
    TFileField* backgroundImage_ = nullptr;
    TFileField* sound_ = nullptr;
    TFileField* staticImage_ = nullptr;
};

}  // namespace brv
