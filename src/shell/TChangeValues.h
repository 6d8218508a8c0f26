#pragma once
// The one undoable change of the designer: a set of control values of the project, by name, with
// their values before and after. Every change of the model (a dialog's OK, a gallery pick, a load,
// a drag, a removal) is one of these; redo sets the new values and undo the old ones, each
// followed by one rebuild. Changes with the same merge id (one drag) merge into one step.
#include <QUndoCommand>
#include <functional>
#include <string>
#include <vector>

#include "project/ControlValue.h"

namespace brv {

class TProject;

struct TValueChange {
    std::string Name;
    TControlValue Before;
    TControlValue After;
};

class TChangeValues : public QUndoCommand {
  public:
    // `applied` runs after the values are set (the rebuild). The command is made after the change
    // is already in the project, so the first redo only sets what is already there and does not
    // call `applied`.
    TChangeValues(TProject& project, std::vector<TValueChange> changes, const QString& text,
                  std::function<void()> applied, int mergeId = -1);

    // Every control whose value differs between the two projects.
    static std::vector<TValueChange> Difference(const TProject& before, const TProject& after);

    void redo() override;
    void undo() override;
    int id() const override { return mergeId_; }
    bool mergeWith(const QUndoCommand* other) override;

    const std::vector<TValueChange>& Changes() const { return changes_; }

  private:
    void Apply(bool after);

    TProject& project_;
    std::vector<TValueChange> changes_;
    std::function<void()> applied_;
    int mergeId_;
    bool firstRedo_ = true;
};

}  // namespace brv
