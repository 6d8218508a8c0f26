// Until the property dialogs land, opening one says so and changes nothing.
#include "shell/dialogs/PropertyDialogs.h"

#include <QMessageBox>
#include <QString>

namespace brv {

bool ExecutePropertyDialog(QWidget* parent, TProject& /*project*/,
                           const TProgramFolder& /*folder*/, std::string_view dialog,
                           int /*page*/) {
    QMessageBox::information(parent, QStringLiteral("Brivanta"),
                             QString::fromUtf8(dialog.data(), static_cast<int>(dialog.size())) +
                                 QStringLiteral(" is not available yet."));
    return false;
}

}  // namespace brv
