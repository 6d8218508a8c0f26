#include "shell/TGallerySplitter.h"

#include <QEvent>
#include <QSettings>

namespace brv {
namespace {

constexpr auto kHeightKey = "window/galleryHeight";
constexpr int kEditorShare = 4;  // before the window has its size: the editor gets the rest

}  // namespace

TGallerySplitter::TGallerySplitter(QWidget* gallery, QWidget* editor, QWidget* parent)
    : QSplitter(Qt::Vertical, parent), gallery_(gallery) {
    setObjectName(QStringLiteral("gallerysplitter"));
    setChildrenCollapsible(false);
    addWidget(gallery);
    addWidget(editor);
    setCollapsible(0, true);
    setStretchFactor(0, 0);  // a larger window gives its height to the editor
    setStretchFactor(1, 1);
    const int height =
        QSettings().value(QString::fromLatin1(kHeightKey), kDefaultGalleryHeight).toInt();
    setSizes({height > 0 ? height : kDefaultGalleryHeight, height * kEditorShare});
    handle(1)->installEventFilter(this);
    connect(this, &QSplitter::splitterMoved, this, [this] {
        const bool shown = GalleryShown();
        if (shown != shown_) {
            shown_ = shown;
            emit GalleryShownChanged(shown);
        }
        if (shown) {
            Remember();
        } else if (heightAtPress_ > 0) {
            QSettings().setValue(QString::fromLatin1(kHeightKey), heightAtPress_);
        }
    });
}

// Until the user sets the gallery's height, it keeps its share of the window as the window takes
// its size (a maximized window gets its final size after it is shown).
void TGallerySplitter::resizeEvent(QResizeEvent* event) {
    QSplitter::resizeEvent(event);
    if (gallery_->isHidden() || QSettings().contains(QString::fromLatin1(kHeightKey))) {
        return;
    }
    const int total = height() - handleWidth();
    const int gallery = std::max(kDefaultGalleryHeight, total * kDefaultGalleryPercent / 100);
    setSizes({gallery, std::max(total - gallery, 1)});
}

bool TGallerySplitter::eventFilter(QObject* watched, QEvent* event) {
    if (watched == handle(1) && event->type() == QEvent::MouseButtonPress) {
        heightAtPress_ = GalleryHeight();
    }
    return QSplitter::eventFilter(watched, event);
}

TGallerySplitter::~TGallerySplitter() {
    Remember();
}

bool TGallerySplitter::GalleryShown() const {
    return !gallery_->isHidden() && sizes().value(0) > 0;
}

void TGallerySplitter::ShowGallery(bool show) {
    gallery_->setVisible(show);
    if (show && sizes().value(0) == 0) {
        const int total = sizes().value(0) + sizes().value(1);
        const int height =
            QSettings().value(QString::fromLatin1(kHeightKey), kDefaultGalleryHeight).toInt();
        setSizes({height, std::max(total - height, height)});
    }
    shown_ = GalleryShown();
}

void TGallerySplitter::Remember() const {
    if (GalleryShown()) {
        QSettings().setValue(QString::fromLatin1(kHeightKey), GalleryHeight());
    }
}

}  // namespace brv
