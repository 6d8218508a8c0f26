/*
 * Reads and fits pictures one by one on a worker thread and hands each over by signal. Load ends
 * an earlier run before starting the next.
 */
#include "shell/gallery/TGalleryPictureLoader.h"

#include <QImageReader>

#include "shell/gallery/TGalleryCard.h"

namespace brv {

TGalleryPictureLoader::TGalleryPictureLoader(QObject* parent) : QObject(parent) {}

TGalleryPictureLoader::~TGalleryPictureLoader() {
    Stop();
}

// The flag is checked between pictures, so this waits for the current one. It is reset only after
// the join, ready for the next run.
void TGalleryPictureLoader::Stop() {
    stop_ = true;
    Wait();
    stop_ = false;
}

void TGalleryPictureLoader::Wait() {
    if (thread_.joinable()) {
        thread_.join();
    }
}

void TGalleryPictureLoader::Load(std::vector<TRequest> requests, QSize box, qreal pixelRatio) {
    Stop();
    thread_ = std::thread([this, requests = std::move(requests), box, pixelRatio] {
        for (const TRequest& request : requests) {
            if (stop_) {
                return;
            }
            QImageReader reader(request.File);
            const QImage picture = FitPicture(reader.read(), box, pixelRatio);
            if (!picture.isNull()) {
                emit PictureReady(request.Card, picture);  // queued to the window's thread
            }
        }
        emit Finished();
    });
}

}  // namespace brv
