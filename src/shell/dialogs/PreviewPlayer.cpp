#include "shell/dialogs/PreviewPlayer.h"

#include <QFileInfo>
#include <QLabel>
#include <QVBoxLayout>

namespace brv {

TPreviewPlayer::TPreviewPlayer(const QString& name, QSize size, QWidget* parent)
    : QFrame(parent), caption_(new QLabel(this)) {
    setObjectName(name);
    setFrameShape(QFrame::StyledPanel);
    setMinimumSize(size);
    setAutoFillBackground(true);
    QPalette dark = palette();
    dark.setColor(QPalette::Window, QColor(40, 40, 40));
    dark.setColor(QPalette::WindowText, QColor(220, 220, 220));
    setPalette(dark);
    caption_->setAlignment(Qt::AlignCenter);
    caption_->setWordWrap(true);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(caption_);
    LoadMovie({});
}

void TPreviewPlayer::LoadMovie(const QString& file) {
    movie_ = file;
    caption_->setText(file.isEmpty() ? tr("Preview") : QFileInfo(file).fileName());
    emit MovieLoaded(file);
}

}  // namespace brv
