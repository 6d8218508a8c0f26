#include "shell/TLoadStep.h"

namespace brv {

TLoadStep::TLoadStep(std::unique_ptr<TChangeValues> values, TProjectBinding before,
                     TProjectBinding after, TBind bind)
    : values_(std::move(values)),
      before_(std::move(before)),
      after_(std::move(after)),
      bind_(std::move(bind)) {
    setText(values_->text());
}

// The binding comes first: the rebuild that follows the values sees the right file.
void TLoadStep::redo() {
    bind_(after_);
    values_->redo();
}

void TLoadStep::undo() {
    bind_(before_);
    values_->undo();
}

}  // namespace brv
