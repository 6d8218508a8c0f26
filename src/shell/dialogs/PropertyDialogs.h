#pragma once
// The property dialogs as the main window opens them: by the dialog's name ("TSWFOptionForm",
// "Tbuttonform", ...) and, where it has one, the page its page control turns to first.
#include <string_view>

class QWidget;

namespace brv {

class TProject;
class TProgramFolder;

// Shows the named dialog modally on `page` (-1: the page it shows now), bound to `project`.
// Returns true when the user closed it with OK; the caller then rebuilds. Cancel or Escape
// leaves the project unchanged. The memo editors take the page as the item they edit:
// "Tbuttonmemoform" the memo of button page + 1, "Tpagememoform" the text of web page page + 1.
bool ExecutePropertyDialog(QWidget* parent, TProject& project, const TProgramFolder& folder,
                           std::string_view dialog, int page = -1);

}  // namespace brv
