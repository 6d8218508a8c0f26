#pragma once
// What the editor's commands change: a move, a nudge, a resize, the frame's "Edit", "Edit
// Selected" and "Remove Selected" (also the frame's "Del"). Each returns the control values to
// set, the dialog page to open, whether a rebuild follows and the label of the undo step; none
// changes the project itself.
//
//   TProjectEdit edit = MoveEffect(kind, project, tagLeft - startLeft, tagTop - startTop, zoom);
//   if (edit.Rebuild) { ApplyEdit(project, edit); /* one undo step edit.Label, rebuild */ }
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "compose/DisplayZoom.h"
#include "compose/EffectKinds.h"

namespace brv {

class TProject;

struct TProjectEdit {
    std::string Label;                  // the undo step: "Move Static Memo1", "Remove Button"
    std::vector<TControlEdit> Changes;  // set in this order
    std::optional<TDialogPage> Open;    // a dialog to open (it rebuilds when closed with OK)
    bool Rebuild = false;               // a rebuild follows the changes
    bool KeepScroll = false;            // the scroll position survives that rebuild (a move)
    bool HideSelection = false;         // the selection frame is hidden
    bool operator==(const TProjectEdit&) const = default;
};

// Sets the edit's changes in the project.
void ApplyEdit(TProject& project, const TProjectEdit& edit);

inline constexpr int32_t kNudgeStep = 1;        // an arrow key: one movie pixel
inline constexpr int32_t kLargeNudgeStep = 10;  // with Shift

// A drag by (dx, dy) control pixels: each converted to movie pixels by the zoom and added to the
// effect's position controls (kept inside their range). A displacement that converts to 0, 0
// changes nothing and does not rebuild.
TProjectEdit MoveEffect(TEffectKind kind, const TProject& project, int32_t dx, int32_t dy,
                        TZoomScale zoom);
// A move by (dx, dy) movie pixels (arrow keys: kNudgeStep or kLargeNudgeStep).
TProjectEdit NudgeEffect(TEffectKind kind, const TProject& project, int32_t dx, int32_t dy);

// The frame's size in control pixels (FrameSize) converted to movie pixels and written into the
// effect's size controls (kept inside their range); a rebuild follows unless both are 0. A kind
// that is not resizable changes nothing.
TProjectEdit ResizeEffect(TEffectKind kind, const TProject& project, int32_t width, int32_t height,
                          TZoomScale zoom);

// The frame's "Edit" button for the name tag's caption: the effect's dialog page, or nothing.
TProjectEdit EditEffect(std::string_view name);
// "Edit Selected" (and a double click) for the selected layer line: the line's dialog page; a
// line that no rule names hides the selection; no selected line does nothing.
TProjectEdit EditSelected(std::optional<std::string_view> line);
// "Remove Selected" and the frame's "Del" for the selected layer line: the resets of the line's
// kind, and a rebuild in every case, also when nothing is reset or no line is selected.
TProjectEdit RemoveSelected(std::optional<std::string_view> line);

}  // namespace brv
