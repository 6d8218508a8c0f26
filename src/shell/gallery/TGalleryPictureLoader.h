#pragma once
// Reads the gallery's pictures on a thread of its own, so that the window starts without waiting
// for them: each file is decoded and fitted to the card there, and PictureReady hands the result
// to the window's thread, in the order asked. Files that are missing or unreadable are skipped.
// Destroying the loader stops the reading.
#include <QImage>
#include <QObject>
#include <QSize>
#include <QString>
#include <atomic>
#include <thread>
#include <vector>

namespace brv {

class TGalleryPictureLoader : public QObject {
    Q_OBJECT
  public:
    struct TRequest {
        int Card = 0;  // the caller's number for the picture
        QString File;
    };

    explicit TGalleryPictureLoader(QObject* parent = nullptr);
    ~TGalleryPictureLoader() override;

    // Starts reading `requests` in order, each fitted to `box` at `pixelRatio`; a reading still
    // running is stopped first.
    void Load(std::vector<TRequest> requests, QSize box, qreal pixelRatio);
    // Blocks until the reading is over (tests; the results still arrive through the event loop).
    void Wait();

  signals:
    void PictureReady(int card, const QImage& picture);
    void Finished();

  private:
    void Stop();

    std::thread thread_;
    std::atomic<bool> stop_{false};
};

}  // namespace brv
