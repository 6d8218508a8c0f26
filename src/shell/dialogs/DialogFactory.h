#pragma once
// Makes a property dialog by the name the system gives it.
#include <memory>
#include <span>
#include <string_view>

class QWidget;

namespace brv {

class TProject;
class TProgramFolder;
class TPropertyDialog;

// The dialog named `name` bound to `project`, or nullptr for a name that is not a dialog.
std::unique_ptr<TPropertyDialog> MakePropertyDialog(std::string_view name, TProject& project,
                                                    const TProgramFolder& folder, QWidget* parent);
// The names of the dialogs that MakePropertyDialog knows, in the order the designer creates them.
std::span<const std::string_view> PropertyDialogNames();

}  // namespace brv
