#pragma once
// TFrameDragTool: the drag state machine of the selection frame (idle, moving or resizing). A
// press on a border, the cross, the name tag or the Move handle starts a move; a press on the
// Resize handle a resize; a press on the playing movie while a frame is shown a move too. While
// the button is down the frame follows the pointer on the screen only; at the release the tool
// reports the displacement or the frame's size in player pixels, and the page turns that into
// one change of the project. The pressed control holds the mouse grab until the release.
#include <QObject>
#include <QPoint>
#include <QSize>

#include "compose/editing/SelectionFrame.h"

class QWidget;

namespace brv {

class TSelectionFrameView;

class TFrameDragTool : public QObject {
    Q_OBJECT
  public:
    enum class TState { Idle, Moving, Resizing };

    explicit TFrameDragTool(TSelectionFrameView& frame, QObject* parent = nullptr);

    TState State() const { return state_; }
    // A press on the playing movie at `globalPos` while the frame is shown: the name tag takes the
    // mouse grab and the frame follows the pointer from there without a jump.
    void StartMoveAt(QPoint globalPos);
    // Puts the frame back where the drag began and forgets the drag (Escape).
    void Cancel();

  signals:
    // The frame moved or changed its size on the screen.
    void Dragging(const TSelectionFrame& geometry);
    // The button was released after a move by `delta` player pixels (possibly 0, 0).
    void MoveReleased(QPoint delta);
    // The button was released on the resize handle; the frame is `size` player pixels.
    void ResizeReleased(QSize size);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void Press(QWidget* control, QPoint globalPos, TState state);
    void Follow(QPoint globalPos);
    void Release();
    void EndGrab();

    TSelectionFrameView& frame_;
    TState state_ = TState::Idle;
    QWidget* pressed_ = nullptr;  // the control whose coordinates the drag is measured in
    QPoint origin_;               // the press point within that control
    TSelectionFrame atPress_;     // the frame at the press
    bool explicitGrab_ = false;
};

}  // namespace brv
