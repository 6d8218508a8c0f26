#pragma once
// The names of undo steps as people read them in the Edit menu ("Undo Edit Button").
#include <QString>
#include <string_view>

namespace brv {

// The step of a dialog closed with OK: "Edit " and what the dialog (on that page) edits, as
// "Edit Button", "Edit Sound" (the movie options on their "Sound" page), "Edit Static Memo".
QString DialogStepLabel(std::string_view dialog, int page);

}  // namespace brv
