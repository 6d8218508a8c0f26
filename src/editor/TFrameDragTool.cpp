/*
 * Turns mouse events on the selection frame's controls into one drag at a time. A press stores the
 * starting point and geometry, the moves shift or resize the frame step by step, and the release
 * of the left button reports the total. The steps are tied together by state_: the event filter
 * starts a drag only from Idle, while StartMoveAt leaves that test to its caller.
 */
#include "editor/TFrameDragTool.h"

#include <QMouseEvent>
#include <QWidget>

#include "editor/TSelectionFrameView.h"

namespace brv {

TFrameDragTool::TFrameDragTool(TSelectionFrameView& frame, QObject* parent)
    : QObject(parent), frame_(frame) {
    // Edit and Delete get no filter, so a click on them stays an ordinary button click.
    for (int i = 0; i < TSelectionFrameView::PartCount; ++i) {
        QWidget* part = frame_.Part(static_cast<TSelectionFrameView::TPart>(i));
        if (frame_.IsMovePart(part) || i == TSelectionFrameView::ResizeHandle) {
            part->installEventFilter(this);
        }
    }
}

void TFrameDragTool::StartMoveAt(QPoint globalPos) {
    QWidget* tag = frame_.Part(TSelectionFrameView::NameTag);
    // The press landed on the player, so Qt would send the moves there; the grab brings them to
    // the tag and its filter.
    tag->grabMouse(tag->cursor());
    explicitGrab_ = true;
    Press(tag, globalPos, TState::Moving);
}

void TFrameDragTool::Press(QWidget* control, QPoint globalPos, TState state) {
    pressed_ = control;
    origin_ = control->mapFromGlobal(globalPos);
    atPress_ = frame_.Geometry();
    state_ = state;
}

bool TFrameDragTool::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    if (type != QEvent::MouseButtonPress && type != QEvent::MouseMove &&
        type != QEvent::MouseButtonRelease) {
        return false;
    }
    const auto* mouse = static_cast<QMouseEvent*>(event);
    const QPoint global = mouse->globalPosition().toPoint();
    if (type == QEvent::MouseButtonPress) {
        if (mouse->button() == Qt::LeftButton && state_ == TState::Idle) {
            auto* control = static_cast<QWidget*>(watched);
            const bool resize = control == frame_.Part(TSelectionFrameView::ResizeHandle);
            Press(control, global, resize ? TState::Resizing : TState::Moving);
        }
        // Not consumed, so the button still handles its own press.
        return false;
    }
    if (type == QEvent::MouseMove) {
        Follow(global);
        return state_ != TState::Idle;
    }
    if (mouse->button() == Qt::LeftButton && state_ != TState::Idle) {
        Release();
    }
    return false;
}

// The pressed control follows the pointer, so the pointer's place within it is the step of
// each mouse move, as the drag origin measures it.
void TFrameDragTool::Follow(QPoint globalPos) {
    if (state_ == TState::Idle) {
        return;
    }
    // Pressed at x 5 within the control and now at x 9, the step is 4; once the control has moved
    // by 4, the pointer is at 5 again and the next step is 0.
    const QPoint delta = pressed_->mapFromGlobal(globalPos) - origin_;
    if (delta.isNull()) {
        return;
    }
    frame_.Place(state_ == TState::Moving ? MovedFrame(frame_.Geometry(), delta.x(), delta.y())
                                          : ResizedFrame(frame_.Geometry(), delta.x(), delta.y()));
    emit Dragging(frame_.Geometry());
}

void TFrameDragTool::Release() {
    EndGrab();
    const TState state = state_;
    // Idle before the signals go out, because the page may rebuild and show the selection again
    // before emit returns.
    state_ = TState::Idle;
    if (state == TState::Moving) {
        // Measured from the press, not from the last step: a tag that went from left 40 to 52
        // reports 12.
        const TPixelRect& now = frame_.Geometry().NameTag;
        emit MoveReleased(QPoint(now.Left - atPress_.NameTag.Left, now.Top - atPress_.NameTag.Top));
    } else if (state == TState::Resizing) {
        const TPixelSize size = FrameSize(frame_.Geometry());
        emit ResizeReleased(QSize(size.Width, size.Height));
    }
}

// Emits no release signal, so a cancelled drag asks for no change of the project.
void TFrameDragTool::Cancel() {
    if (state_ == TState::Idle) {
        return;
    }
    EndGrab();
    state_ = TState::Idle;
    frame_.Place(atPress_);
}

void TFrameDragTool::EndGrab() {
    // An ordinary press has Qt's implicit grab, which ends with the button; the one taken in
    // StartMoveAt must be released by hand.
    if (explicitGrab_) {
        frame_.Part(TSelectionFrameView::NameTag)->releaseMouse();
        explicitGrab_ = false;
    }
}

}  // namespace brv
