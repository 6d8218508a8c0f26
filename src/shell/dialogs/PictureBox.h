#pragma once
// A preview picture box: shows a picture file and keeps what builds read of it (the file, its
// size and its top-left pixel).
#include <QLabel>

#include "project/ControlValue.h"

namespace brv {

class TPictureBox : public QLabel {
    Q_OBJECT
  public:
    explicit TPictureBox(const QString& name, QWidget* parent = nullptr);

    const TPreviewPicture& Value() const { return value_; }
    void SetValue(const TPreviewPicture& value);
    // Loads the picture file; an unreadable file leaves the box empty.
    void LoadFile(const QString& file);
    void Clear();

  private:
    void Show(const QImage& image);

    TPreviewPicture value_;
};

}  // namespace brv
