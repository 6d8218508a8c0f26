/*
 * Shows a picture scaled into a fixed 160 by 120 box, while the stored value keeps the unscaled
 * size and corner colour.
 */
#include "shell/dialogs/PictureBox.h"

#include <QImage>
#include <QPixmap>

namespace brv {
namespace {

constexpr QSize kShown{160, 120};

}  // namespace

TPictureBox::TPictureBox(const QString& name, QWidget* parent) : QLabel(parent) {
    setObjectName(name);
    setFixedSize(kShown);
    setAlignment(Qt::AlignCenter);
    setFrameShape(QFrame::StyledPanel);
    Clear();
}

// Keeps the given value even when its file can't be read, unlike LoadFile, which clears it.
void TPictureBox::SetValue(const TPreviewPicture& value) {
    value_ = value;
    Show(value.File.empty() ? QImage() : QImage(QString::fromStdString(value.File.string())));
}

void TPictureBox::LoadFile(const QString& file) {
    const QImage image(file);
    if (image.isNull()) {
        Clear();
        return;
    }
    // Red goes in the low byte: red 1, green 2, blue 3 give 0x030201. The null check comes first
    // because pixel needs an image.
    const QRgb corner = image.pixel(0, 0);
    value_ = {file.toStdString(), image.width(), image.height(),
              static_cast<uint32_t>(qRed(corner) | qGreen(corner) << 8 | qBlue(corner) << 16)};
    Show(image);
}

void TPictureBox::Clear() {
    value_ = {};
    Show(QImage());
}

void TPictureBox::Show(const QImage& image) {
    if (image.isNull()) {
        setPixmap(QPixmap());
        setText(tr("No picture"));
        return;
    }
    setPixmap(
        QPixmap::fromImage(image.scaled(kShown, Qt::KeepAspectRatio, Qt::SmoothTransformation)));
}

}  // namespace brv
