// The main window's way into the property dialogs.
#include "shell/dialogs/PropertyDialogs.h"

#include <QMessageBox>
#include <QString>

#include "shell/dialogs/DialogFactory.h"
#include "shell/dialogs/PropertyDialog.h"
#include "shell/dialogs/Tbuttonmemoform.h"
#include "shell/dialogs/Tpagememoform.h"

namespace brv {
namespace {

constexpr int kNumberedItems = 7;  // buttons with a memo, web pages

// The button or web page (1 to 7) that a page index names; the first for anything else.
int NumberOfPage(int page) {
    return page >= 0 && page < kNumberedItems ? page + 1 : 1;
}

}  // namespace

bool ExecutePropertyDialog(QWidget* parent, TProject& project, const TProgramFolder& folder,
                           std::string_view dialog, int page) {
    std::unique_ptr<TPropertyDialog> form = MakePropertyDialog(dialog, project, folder, parent);
    if (form == nullptr) {
        QMessageBox::warning(
            parent, QStringLiteral("Brivanta"),
            QStringLiteral("There is no dialog named %1.")
                .arg(QString::fromUtf8(dialog.data(), static_cast<int>(dialog.size()))));
        return false;
    }
    // The memo editors edit one button's memo or one web page's text: the page names which.
    if (auto* memo = dynamic_cast<Tbuttonmemoform*>(form.get())) {
        memo->SetButton(NumberOfPage(page));
        page = -1;
    }
    if (auto* pageText = dynamic_cast<Tpagememoform*>(form.get())) {
        pageText->SetPageInProject(NumberOfPage(page));
        page = -1;
    }
    return form->Execute(page);
}

}  // namespace brv
