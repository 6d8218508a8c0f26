#pragma once
// TFlashEditorPage: the "Flash Editor" page of the main window. The side panel holds the command
// buttons, the layer list with its check boxes and commands, the player controls and the mouse
// position; the canvas holds the player, centred in its scroll box, with the selection frame over
// it. The page finds the effect under the pointer, draws its frame and lets the user move,
// resize, edit and remove it. It reads the project and the last build but never changes them: it
// asks the window to open a dialog or to change the project through its signals.
#include <QString>
#include <QWidget>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "compose/DisplayZoom.h"
#include "compose/EffectKinds.h"
#include "compose/editing/EffectEdits.h"
#include "compose/editing/EffectSelection.h"
#include "compose/editing/SelectionFrame.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QListWidget;
class QPushButton;
class QScrollArea;
class QShortcut;
class QSplitter;
class QTimer;

namespace brv {

class TEffectBoundsTable;
class TFrameDragTool;
class TProject;
class TSelectionFrameView;
class TShockwaveFlashEx;

class TFlashEditorPage : public QWidget {
    Q_OBJECT
  public:
    // The empty border of the canvas around the player, in screen pixels.
    static constexpr int kCanvasMargin = 16;

    // `playerFolder` holds the player's staged files; the player page starts opening at once.
    // `bounds` is the effect bounds table of the last build.
    TFlashEditorPage(const TProject& project, const TEffectBoundsTable& bounds,
                     const std::filesystem::path& playerFolder, QWidget* parent = nullptr);
    ~TFlashEditorPage() override;

    TShockwaveFlashEx& FlashPlayer() { return *FlashPlayer_; }
    QListWidget& LayerListbox() { return *LayerListbox_; }
    TSelectionFrameView& SelectionFrame() { return *frame_; }
    // The scale the movie is shown at: the zoom item's, or for "Fit" the one that fits the canvas.
    TZoomScale Scale() const { return scale_; }

    // At the start of a build: no selection.
    void BuildStarted();
    // After a build: the zoom box shows the project's zoom, the player has the movie's size at
    // that zoom, and the layer list shows the build's effects.
    void BuildFinished(bool succeeded, const std::vector<std::string>& layers);

    void HideSelection();

  signals:
    // A command asks for a dialog on a page (-1: the dialog's own choice).
    void DialogRequested(const QString& dialog, int page);
    // The user picked another zoom item.
    void ZoomRequested(int item);
    // An edit of the project, as one undo step named by the edit; edits of one mergeId >= 0
    // merge. The window applies it and rebuilds before the signal returns; an edit without
    // changes still rebuilds.
    void ChangeRequested(const TProjectEdit& edit, int mergeId);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    // layout
    QWidget* BuildSidePanel();
    QWidget* BuildCommands();
    QWidget* BuildLayers();
    QWidget* BuildPlayerControls();
    QWidget* BuildCanvas();
    void BuildShortcuts();
    void RestoreSplitter();
    void suiButton1Click();
    void WatchPlayerInput();
    void SizePlayer();

    // selection
    void FlashPlayerMouseMove(QPoint playerPos);
    void FlashPlayerMouseDown(QPoint globalPos);
    void ShowSelection(const TSelection& selection);
    void ShowSelectionOf(TEffectKind kind);
    void SelectLayer(std::string_view name);
    void LayerListboxClick();
    void selectcomponentClick();
    void aaClick();
    void RefreshLockCheckBox();
    std::optional<std::string> SelectedLine() const;
    std::optional<TEffectKind> SelectedKind() const;
    void EnableFrameKeys(bool on);
    // The frame's controls are children of the canvas, where the player starts at the margin.
    static constexpr TScrollPosition kPlayerInCanvas = {-kCanvasMargin, -kCanvasMargin};

    // editing
    void mousepointoptionClick();
    void suiButton8Click();
    void suiButton23Click();
    void DeleteKey();
    void MoveReleased(QPoint delta);
    void ResizeReleased(QSize size);
    void Nudge(int dx, int dy);
    void Dragging(const TSelectionFrame& geometry);
    // Asks for the edit and shows the edited effect's frame again once the movie is rebuilt.
    void RequestChange(const TProjectEdit& edit, std::optional<TEffectKind> reselect,
                       int mergeId = -1);
    void FollowEdit(const TProjectEdit& edit);

    const TProject& project_;
    const TEffectBoundsTable& bounds_;
    TShockwaveFlashEx* FlashPlayer_;
    QSplitter* splitter_ = nullptr;
    QListWidget* LayerListbox_ = nullptr;
    QCheckBox* selectlayerenabled_ = nullptr;
    QCheckBox* selectcomponent_ = nullptr;
    QComboBox* displayzoom_ = nullptr;
    QLabel* mousexy_ = nullptr;
    QScrollArea* scrollbox6_ = nullptr;
    QWidget* canvas_ = nullptr;
    TSelectionFrameView* frame_ = nullptr;
    TFrameDragTool* drag_ = nullptr;
    QObject* watchedInput_ = nullptr;
    std::vector<QShortcut*> frameKeys_;
    QTimer* nudgeBurst_ = nullptr;
    int nudgeMergeId_ = 0;
    std::optional<TEffectKind> nudgeKind_;
    std::vector<std::string> layers_;
    TZoomScale scale_;
};

}  // namespace brv
