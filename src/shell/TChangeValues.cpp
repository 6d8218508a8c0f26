/*
 * Replays a recorded set of control values in either direction. Difference takes the values from
 * two project states, undo and redo write one side of each pair back through Apply, and mergeWith
 * folds a following change into this one. Apply calls the callback after the last value is set, so
 * a rebuild sees the whole new state.
 */
#include "shell/TChangeValues.h"

#include <algorithm>

#include "project/Project.h"

namespace brv {

TChangeValues::TChangeValues(TProject& project, std::vector<TValueChange> changes,
                             const QString& text, std::function<void()> applied, int mergeId)
    : project_(project),
      changes_(std::move(changes)),
      applied_(std::move(applied)),
      mergeId_(mergeId) {
    setText(text);
}

std::vector<TValueChange> TChangeValues::Difference(const TProject& before, const TProject& after) {
    std::vector<TValueChange> changes;
    const TControlTable& table = before.Controls();
    // Both projects are read at the same positions, so they must share one control table.
    for (size_t i = 0; i < table.Size(); ++i) {
        if (!(before.Value(i) == after.Value(i))) {
            changes.push_back({table[i].Name, before.Value(i), after.Value(i)});
        }
    }
    return changes;
}

void TChangeValues::Apply(bool after) {
    const TControlTable& table = project_.Controls();
    for (const TValueChange& change : changes_) {
        project_.SetValue(table.IndexOf(change.Name), after ? change.After : change.Before);
    }
    if (applied_) {
        applied_();
    }
}

void TChangeValues::redo() {
    // QUndoStack::push calls redo at once, while the project already holds the new values.
    if (firstRedo_) {
        firstRedo_ = false;
        return;
    }
    Apply(true);
}

void TChangeValues::undo() {
    Apply(false);
}

bool TChangeValues::mergeWith(const QUndoCommand* other) {
    const auto* next = static_cast<const TChangeValues*>(other);
    if (mergeId_ < 0 || next->mergeId_ != mergeId_) {
        return false;
    }
    // A drag from 10 to 20 and then from 20 to 35 becomes one change from 10 to 35.
    for (const TValueChange& change : next->changes_) {
        const auto same =
            std::find_if(changes_.begin(), changes_.end(),
                         [&](const TValueChange& c) { return c.Name == change.Name; });
        if (same == changes_.end()) {
            changes_.push_back(change);
        } else {
            same->After = change.After;  // keep the first old value, take the last new one
        }
    }
    return true;
}

}  // namespace brv
