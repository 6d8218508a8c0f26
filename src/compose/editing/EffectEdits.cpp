/*
 * Turns editor commands into TProjectEdit values, which hold control changes and flags for what
 * follows. The functions that build edits only read the project, so nothing changes until
 * ApplyEdit runs. Moves and resizes convert control pixels to movie pixels and keep each new
 * number within its control's range; the edit and remove commands find the effect kind by name or
 * layer line.
 */
#include "compose/editing/EffectEdits.h"

#include <algorithm>

#include "project/Project.h"

namespace brv {

namespace {

// A number kept inside the range of its spin edit, as the dialog's control keeps it.
int32_t InRange(const TProject& project, std::string_view control, int32_t value) {
    const TControlDef& def = project.Controls()[project.Controls().IndexOf(control)];
    // A control whose Min is not below its Max has no range, so its value passes unchanged; with a
    // range of 0 to 100, 130 becomes 100.
    return def.Min < def.Max ? std::clamp(value, def.Min, def.Max) : value;
}

TControlEdit NumberEdit(const TProject& project, std::string_view control, int32_t value) {
    return {std::string(control), InRange(project, control, value)};
}

TProjectEdit EditOf(const TEffectKindRow& row, std::string_view shown) {
    TProjectEdit edit;
    edit.Label = "Edit " + std::string(shown);
    edit.Open = row.Edit;
    return edit;
}

}  // namespace

void ApplyEdit(TProject& project, const TProjectEdit& edit) {
    for (const TControlEdit& change : edit.Changes) {
        project.SetValue(project.Controls().IndexOf(change.Control), change.Value);
    }
}

TProjectEdit NudgeEffect(TEffectKind kind, const TProject& project, int32_t dx, int32_t dy) {
    const TEffectKindRow& row = EffectKind(kind);
    TProjectEdit edit;
    edit.Label = "Move " + std::string(row.Name);
    if ((dx == 0 && dy == 0) || !row.HasBox()) {
        // Only the label is set here, so Rebuild stays false and there is nothing to apply.
        return edit;
    }
    const TEffectPositionControls& p = row.Position;
    // The sum is clamped, so an effect at its limit stays there, yet the edit still asks for a
    // rebuild.
    edit.Changes = {NumberEdit(project, p.X, project.GetNumber(p.X) + dx),
                    NumberEdit(project, p.Y, project.GetNumber(p.Y) + dy)};
    edit.Rebuild = true;
    edit.KeepScroll = true;
    return edit;
}

TProjectEdit MoveEffect(TEffectKind kind, const TProject& project, int32_t dx, int32_t dy,
                        TZoomScale zoom) {
    // The distance is converted, not the final position, so a drag that converts to 0, 0 ends in
    // NudgeEffect's early return.
    return NudgeEffect(kind, project, ControlToMovie(zoom, dx), ControlToMovie(zoom, dy));
}

TProjectEdit ResizeEffect(TEffectKind kind, const TProject& project, int32_t width, int32_t height,
                          TZoomScale zoom) {
    const TEffectKindRow& row = EffectKind(kind);
    TProjectEdit edit;
    edit.Label = "Resize " + std::string(row.Name);
    const int32_t w = ControlToMovie(zoom, width);
    const int32_t h = ControlToMovie(zoom, height);
    // A single zero side goes on and is clamped to its control's range; only 0 by 0 counts as no
    // resize.
    if (!row.Size || (w == 0 && h == 0)) {
        return edit;
    }
    edit.Changes = {NumberEdit(project, row.Size->Width, w),
                    NumberEdit(project, row.Size->Height, h)};
    edit.Rebuild = true;
    return edit;
}

TProjectEdit EditEffect(std::string_view name) {
    const std::optional<TEffectKind> kind = FindEffectKind(name);
    if (!kind || !EffectKind(*kind).HasBox()) {
        return {};
    }
    return EditOf(EffectKind(*kind), name);
}

TProjectEdit EditSelected(std::optional<std::string_view> line) {
    if (!line) {
        return {};
    }
    // Unlike EditEffect, this does not ask for a box, so the line of a kind without one still gets
    // that kind's Edit page.
    const std::optional<TEffectKind> kind = MatchLayerLine(*line);
    if (!kind) {
        TProjectEdit edit;
        edit.HideSelection = true;
        return edit;
    }
    return EditOf(EffectKind(*kind), *line);
}

TProjectEdit RemoveSelected(std::optional<std::string_view> line) {
    TProjectEdit edit;
    edit.Label = line ? "Remove " + std::string(*line) : "Remove";
    edit.Rebuild = true;
    if (line) {
        if (const std::optional<TEffectKind> kind = MatchLayerLine(*line)) {
            edit.Changes = EffectKind(*kind).Remove;
        }
    }
    return edit;
}

}  // namespace brv
