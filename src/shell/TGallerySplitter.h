#pragma once
// The main window's two panes, one above the other: the gallery and the editor area. The handle
// between them resizes them and collapses the gallery; the window remembers the gallery's height
// from one run to the next.
#include <QSplitter>

namespace brv {

class TGallerySplitter : public QSplitter {
    Q_OBJECT
  public:
    // Without a remembered height the gallery takes a share of the window, at least this much.
    static constexpr int kDefaultGalleryHeight = 185;
    static constexpr int kDefaultGalleryPercent = 25;

    TGallerySplitter(QWidget* gallery, QWidget* editor, QWidget* parent = nullptr);
    ~TGallerySplitter() override;  // remembers the gallery's height

    // Shown: not hidden and not collapsed by the handle.
    bool GalleryShown() const;
    // Shows the gallery (at its last height, or the default one when it was collapsed) or hides it.
    void ShowGallery(bool show);
    int GalleryHeight() const { return sizes().value(0); }

  signals:
    // The handle collapsed the gallery or opened it again.
    void GalleryShownChanged(bool shown);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

  private:
    void Remember() const;

    QWidget* gallery_;
    bool shown_ = true;
    int heightAtPress_ = 0;  // a drag that collapses the gallery remembers the height before it
};

}  // namespace brv
