/*
 * Stacks a dark caption and a player that is made on first need, and LoadMovie picks which of the
 * two is on top.
 */
#include "shell/dialogs/PreviewPlayer.h"

#include <QLabel>
#include <QStackedLayout>

#include "editor/TShockwaveFlashEx.h"

namespace brv {
namespace {

// 0x28 is 40, so this matches the caption's QColor(40, 40, 40).
constexpr int32_t kBackground = 0x282828;  // colour word of the empty frame's grey

}  // namespace

TPreviewPlayer::TPreviewPlayer(const QString& name, QSize size, const TProgramFolder& folder,
                               QWidget* parent)
    : QFrame(parent),
      folder_(folder),
      caption_(new QLabel(tr("Preview"))),
      stack_(new QStackedLayout(this)) {
    setObjectName(name);
    setFrameShape(QFrame::StyledPanel);
    setFixedSize(size);
    caption_->setAlignment(Qt::AlignCenter);
    caption_->setAutoFillBackground(true);
    QPalette dark = caption_->palette();
    dark.setColor(QPalette::Window, QColor(40, 40, 40));
    dark.setColor(QPalette::WindowText, QColor(200, 200, 200));
    caption_->setPalette(dark);
    stack_->setContentsMargins(0, 0, 0, 0);
    stack_->addWidget(caption_);
}

// Compares path text, so a caller must spell the path as WorkingFile does; DemoMovie in
// PreviewMovies.cpp builds it the same way.
bool TPreviewPlayer::IsPlaceholder(const QString& file) const {
    return file.isEmpty() ||
           file == QString::fromStdString(folder_.WorkingFile("demo.swf").string());
}

void TPreviewPlayer::LoadMovie(const QString& file) {
    movie_ = file;
    if (IsPlaceholder(file)) {
        // The player is stopped and kept behind the caption, so the next movie reuses it.
        if (player_ != nullptr) {
            player_->Stop();
        }
        stack_->setCurrentWidget(caption_);
        return;
    }
    if (player_ == nullptr) {
        player_ = new TShockwaveFlashEx(folder_.Root() / "ruffle");
        player_->BackgroundColor(kBackground);
        // setCurrentWidget below works only for a widget already in the stack.
        stack_->addWidget(player_);
    }
    player_->setFixedSize(size());
    player_->Movie(file);
    stack_->setCurrentWidget(player_);
}

}  // namespace brv
