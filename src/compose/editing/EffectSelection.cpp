/*
 * Finds the effect at a movie point or for a layer line and describes it as a selection. Both
 * routes check a condition from the kind's row, then SelectionOf builds the frame from EffectBox,
 * which joins the project's position with the effect's size. LayerLineOf goes from an effect's
 * name to its line.
 */
#include "compose/editing/EffectSelection.h"

#include "compose/EffectPresence.h"
#include "project/Project.h"

namespace brv {

TMoviePoint ToMovie(TZoomScale zoom, int32_t playerX, int32_t playerY) {
    return {ControlToMovie(zoom, playerX), ControlToMovie(zoom, playerY)};
}

std::string MousePositionCaption(TMoviePoint p) {
    return "[" + std::to_string(p.X) + "," + std::to_string(p.Y) + "]";
}

TMovieRect EffectBox(TEffectKind kind, const TProject& project, const TEffectBoundsTable& bounds) {
    const TEffectKindRow& row = EffectKind(kind);
    if (!row.HasBox()) {
        return {};
    }
    // A kind with a box but no bounds row must have FixedBox set, since it is read here without a
    // check.
    const TEffectBox size = row.BoundsRow ? bounds[*row.BoundsRow] : *row.FixedBox;
    return {project.GetNumber(row.Position.X), project.GetNumber(row.Position.Y), size.Width,
            size.Height};
}

TSelection SelectionOf(TEffectKind kind, const TProject& project,
                       const TEffectBoundsTable& bounds) {
    const TEffectKindRow& row = EffectKind(kind);
    TMovieRect frame = EffectBox(kind, project, bounds);
    // Only the drawn frame is shifted; HitTest compares the mouse with the unshifted box.
    frame.Y += row.FrameOffsetY;
    return {kind, frame, row.Resizable(), row.Name};
}

namespace {

bool Holds(const TMovieRect& box, TMoviePoint p) {
    // With both edges included, X 10 and Width 20 hold 10 to 30, and an empty box still holds its
    // own corner.
    return box.X <= p.X && p.X <= box.X + box.Width && box.Y <= p.Y && p.Y <= box.Y + box.Height;
}

}  // namespace

std::optional<TSelection> HitTest(const TProject& project, const TEffectBoundsTable& bounds,
                                  TMoviePoint p) {
    // Where boxes overlap the earlier row wins, so the order of the table decides what a click
    // selects.
    for (const TEffectKindRow& row : EffectKinds().first<kEffectKindsWithBox>()) {
        if (ConditionHolds(row.HitWhen, project) &&
            Holds(EffectBox(row.Kind, project, bounds), p)) {
            return SelectionOf(row.Kind, project, bounds);
        }
    }
    return std::nullopt;
}

std::optional<TSelection> LayerLineSelection(const TProject& project,
                                             const TEffectBoundsTable& bounds,
                                             std::string_view line) {
    const std::optional<TEffectKind> kind = MatchLayerLine(line);
    if (!kind || !ConditionHolds(EffectKind(*kind).LineWhen, project)) {
        return std::nullopt;
    }
    return SelectionOf(*kind, project, bounds);
}

std::optional<size_t> LayerLineOf(std::span<const std::string> lines, std::string_view name) {
    // Where the line is not named as the effect (the movie clips), the line rule recognises it.
    const std::optional<TEffectKind> kind = FindEffectKind(name);
    // A kind whose line text equals its name needs only the exact comparison; byRule also guards
    // the use of kind in the loop.
    const bool byRule = kind && EffectKind(*kind).Line.Text != name;
    for (size_t i = 0; i < lines.size(); ++i) {
        if (lines[i] == name || (byRule && EffectKind(*kind).Line.Matches(lines[i]))) {
            return i;
        }
    }
    return std::nullopt;
}

}  // namespace brv
