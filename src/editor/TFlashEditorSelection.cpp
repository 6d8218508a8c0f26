// The Flash Editor page's selection and edits: the hit test on the playing movie, the frame and
// the layer line that go with it, the check boxes, and the commands that move, resize, nudge,
// edit and remove the selected effect. The rules are the core's (compose/editing); this file
// feeds them the page's state and shows what they decide.
#include <QAbstractButton>
#include <QCheckBox>
#include <QLabel>
#include <QListWidget>
#include <QScrollArea>
#include <QScrollBar>
#include <QShortcut>
#include <QTimer>

#include "editor/TFlashEditorPage.h"
#include "editor/TFrameDragTool.h"
#include "editor/TSelectionFrameView.h"
#include "editor/TShockwaveFlashEx.h"

namespace brv {
namespace {

// Nudge bursts merge into one undo step each; their merge ids start here.
constexpr int kNudgeMergeBase = 1000;

QString FromView(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace

// ---- the selection -----------------------------------------------------------------------------

void TFlashEditorPage::FlashPlayerMouseMove(QPoint playerPos) {
    if (drag_->State() != TFrameDragTool::TState::Idle) {
        return;
    }
    if (!selectlayerenabled_->isChecked()) {
        HideSelection();
        return;
    }
    // The player's messages carry signed 16-bit positions.
    const TMoviePoint p =
        ToMovie(scale_, static_cast<int16_t>(playerPos.x()), static_cast<int16_t>(playerPos.y()));
    mousexy_->setText(QString::fromStdString(MousePositionCaption(p)));
    if (selectcomponent_->isChecked()) {
        return;
    }
    if (const std::optional<TSelection> hit = HitTest(project_, bounds_, p)) {
        ShowSelection(*hit);
        SelectLayer(hit->Name);
    } else {
        HideSelection();
    }
}

void TFlashEditorPage::FlashPlayerMouseDown(QPoint globalPos) {
    if (frame_->Shown() && drag_->State() == TFrameDragTool::TState::Idle) {
        drag_->StartMoveAt(globalPos);
    }
}

void TFlashEditorPage::ShowSelection(const TSelection& selection) {
    const QString caption = FromView(selection.Name);
    frame_->Show(FrameGeometry(selection.Frame, selection.Resizable, scale_, kPlayerInCanvas,
                               frame_->ButtonSizes(caption)),
                 caption);
    EnableFrameKeys(true);
}

void TFlashEditorPage::ShowSelectionOf(TEffectKind kind) {
    const TSelection selection = SelectionOf(kind, project_, bounds_);
    ShowSelection(selection);
    SelectLayer(selection.Name);
}

void TFlashEditorPage::HideSelection() {
    frame_->Hide();
    EnableFrameKeys(false);
}

void TFlashEditorPage::EnableFrameKeys(bool on) {
    for (QShortcut* shortcut : frameKeys_) {
        shortcut->setEnabled(on);
    }
}

void TFlashEditorPage::SelectLayer(std::string_view name) {
    const std::optional<size_t> line = LayerLineOf(layers_, name);
    if (line && static_cast<int>(*line) < LayerListbox_->count()) {
        LayerListbox_->setCurrentRow(static_cast<int>(*line));
    } else {
        LayerListbox_->setCurrentRow(-1);
        LayerListbox_->clearSelection();
    }
}

std::optional<std::string> TFlashEditorPage::SelectedLine() const {
    const QList<QListWidgetItem*> selected = LayerListbox_->selectedItems();
    if (selected.isEmpty()) {
        return std::nullopt;
    }
    return selected.first()->text().toStdString();
}

// The effect the commands act on: the one named by the frame while it is shown, else the one of
// the selected layer line.
std::optional<TEffectKind> TFlashEditorPage::SelectedKind() const {
    if (frame_->Shown()) {
        return FindEffectKind(frame_->Caption().toStdString());
    }
    const std::optional<std::string> line = SelectedLine();
    return line ? MatchLayerLine(*line) : std::nullopt;
}

void TFlashEditorPage::LayerListboxClick() {
    const std::string line = SelectedLine().value_or(std::string());
    // Both boxes end checked, so the clicked effect's frame stays while the mouse moves on.
    selectcomponent_->setChecked(true);
    selectlayerenabled_->setChecked(true);
    RefreshLockCheckBox();
    if (const std::optional<TSelection> selection = LayerLineSelection(project_, bounds_, line)) {
        ShowSelection(*selection);
    } else {
        HideSelection();
    }
}

void TFlashEditorPage::selectcomponentClick() {
    if (selectcomponent_->isChecked()) {
        LayerListboxClick();
    } else {
        HideSelection();
    }
}

void TFlashEditorPage::aaClick() {
    RefreshLockCheckBox();
}

void TFlashEditorPage::RefreshLockCheckBox() {
    const bool on = selectlayerenabled_->isChecked();
    selectcomponent_->setEnabled(on);
    if (!on) {
        selectcomponent_->setChecked(false);
    }
}

// ---- the edits ---------------------------------------------------------------------------------

void TFlashEditorPage::mousepointoptionClick() {
    FollowEdit(EditEffect(frame_->Caption().toStdString()));
}

void TFlashEditorPage::suiButton8Click() {
    const std::optional<std::string> line = SelectedLine();
    FollowEdit(EditSelected(line ? std::optional<std::string_view>(*line) : std::nullopt));
}

void TFlashEditorPage::suiButton23Click() {
    const std::optional<std::string> line = SelectedLine();
    RequestChange(RemoveSelected(line ? std::optional<std::string_view>(*line) : std::nullopt),
                  std::nullopt);
}

// The Delete key removes the selected effect; with nothing selected it does nothing.
void TFlashEditorPage::DeleteKey() {
    if (SelectedLine()) {
        suiButton23Click();
    }
}

void TFlashEditorPage::FollowEdit(const TProjectEdit& edit) {
    if (edit.HideSelection) {
        HideSelection();
    }
    if (edit.Open) {
        emit DialogRequested(FromView(edit.Open->Dialog), edit.Open->Page);
    } else if (edit.Rebuild) {
        RequestChange(edit, std::nullopt);
    }
}

void TFlashEditorPage::Dragging(const TSelectionFrame& geometry) {
    const TSelectionFrame onPlayer = MovedFrame(geometry, kPlayerInCanvas.X, kPlayerInCanvas.Y);
    mousexy_->setText(QString::fromStdString(MousePositionCaption(FrameCorner(onPlayer, scale_))));
}

void TFlashEditorPage::MoveReleased(QPoint delta) {
    const std::optional<TEffectKind> kind = FindEffectKind(frame_->Caption().toStdString());
    if (!kind) {
        return;
    }
    const TProjectEdit edit = MoveEffect(*kind, project_, delta.x(), delta.y(), scale_);
    if (!edit.Rebuild) {
        ShowSelectionOf(*kind);  // less than a movie pixel: the frame goes back to the effect
        return;
    }
    RequestChange(edit, kind);
}

void TFlashEditorPage::ResizeReleased(QSize size) {
    const std::optional<TEffectKind> kind = FindEffectKind(frame_->Caption().toStdString());
    if (!kind) {
        return;
    }
    const TProjectEdit edit = ResizeEffect(*kind, project_, size.width(), size.height(), scale_);
    if (!edit.Rebuild) {
        ShowSelectionOf(*kind);
        return;
    }
    RequestChange(edit, kind);
}

void TFlashEditorPage::Nudge(int dx, int dy) {
    const std::optional<TEffectKind> kind = frame_->Shown() ? SelectedKind() : std::nullopt;
    if (!kind || drag_->State() != TFrameDragTool::TState::Idle) {
        return;
    }
    const TProjectEdit edit = NudgeEffect(*kind, project_, dx, dy);
    if (!edit.Rebuild) {
        return;
    }
    if (!nudgeBurst_->isActive() || nudgeKind_ != kind) {
        ++nudgeMergeId_;  // a new burst, or another effect: a step of its own
    }
    nudgeKind_ = kind;
    nudgeBurst_->start();
    RequestChange(edit, kind, kNudgeMergeBase + nudgeMergeId_);
}

void TFlashEditorPage::RequestChange(const TProjectEdit& edit, std::optional<TEffectKind> reselect,
                                     int mergeId) {
    // The rebuild keeps the canvas where the user scrolled it.
    const int x = scrollbox6_->horizontalScrollBar()->value();
    const int y = scrollbox6_->verticalScrollBar()->value();
    emit ChangeRequested(edit, mergeId);
    scrollbox6_->horizontalScrollBar()->setValue(x);
    scrollbox6_->verticalScrollBar()->setValue(y);
    if (reselect) {
        ShowSelectionOf(*reselect);
    }
}

}  // namespace brv
