#pragma once
// "SlideShow&Thumb": the photo list, the slideshow box and transition, the border and shape of
// the photos, and the album thumbnails.
#include "shell/dialogs/PropertyDialog.h"

class QLabel;

namespace brv {

class TPreviewPlayer;

class Tslideshowform : public TPropertyDialog {
    Q_OBJECT
  public:
    Tslideshowform(TProject& project, const TProgramFolder& folder, QWidget* parent = nullptr);

    void UpdateControls() override;
    TPreviewPlayer* Preview() const { return preview_; }
    // Adds picture files to the photo list as "Add New" does; unreadable files are reported.
    void AddPhotos(const QStringList& files);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    QWidget* PhotoPage();
    QWidget* SlideshowPage();
    QWidget* BorderPage();
    QWidget* ThumbPage();
    void BrowsePhotos();
    void RemovePhoto();
    void ShowPhoto();
    void PreviewTransition();
    void PreviewBorder();
    void OpenButtons();

    TPreviewPlayer* preview_;
    QLabel* photo_ = nullptr;
};

}  // namespace brv
