#pragma once
// "SlideShow&Thumb": the photo list, the slideshow box and transition, the border and shape of
// the photos, and the album thumbnails.
#include <functional>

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
    // Adds picture files to the photo list as "Add New" does (also for files dropped anywhere on
    // the dialog); unreadable files are reported by name.
    void AddPhotos(const QStringList& files);

  protected:
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

  private:
    QWidget* PhotoPage();
    QWidget* SlideshowPage();
    QWidget* BorderPage();
    QWidget* ThumbPage();
    void BrowsePhotos();
    void MoveCurrentPhoto(int step);
    void EditPhotoList(const std::function<int(TProject&, int current)>& edit);
    void ShowPhoto();
    void PreviewTransition();
    void PreviewBorder();
    void PreviewCurrentPage() override;
    void OpenButtons();

    TPreviewPlayer* preview_;
    QLabel* photo_ = nullptr;
};

}  // namespace brv
