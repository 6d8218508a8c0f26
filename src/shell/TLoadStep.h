#pragma once
// A change that also rebinds the project to a file: a load, a gallery pick, New, a restored
// autosave. Undoing it gives back the project's values and the file the project was bound to
// before, so a later save goes where the user expects.
#include <QString>
#include <QUndoCommand>
#include <functional>
#include <memory>

#include "shell/TChangeValues.h"

namespace brv {

// The file a project belongs to (empty when it has none yet) and the name its caption shows.
struct TProjectBinding {
    QString File;
    QString Name;
    bool operator==(const TProjectBinding&) const = default;
};

class TLoadStep : public QUndoCommand {
  public:
    using TBind = std::function<void(const TProjectBinding&)>;
    // `values` is the change of the project (already made); `bind` applies a binding. The first
    // redo (when the step is pushed) binds to `after`.
    TLoadStep(std::unique_ptr<TChangeValues> values, TProjectBinding before, TProjectBinding after,
              TBind bind);

    void redo() override;
    void undo() override;

  private:
    std::unique_ptr<TChangeValues> values_;
    TProjectBinding before_;
    TProjectBinding after_;
    TBind bind_;
};

}  // namespace brv
