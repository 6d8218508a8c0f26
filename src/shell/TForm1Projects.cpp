// The main window's commands that replace the project (a file, a gallery pick, New, a restored
// autosave), the question they ask first, and the autosave that keeps unsaved work safe.
#include <QFileInfo>
#include <QLocale>
#include <QMessageBox>
#include <QPushButton>
#include <QUndoStack>
#include <exception>

#include "shell/TAutosave.h"
#include "shell/TForm1.h"

namespace brv {

bool TForm1::MayReplaceProject() {
    if (!Modified()) {
        return true;
    }
    const auto answer = QMessageBox::question(
        this, QStringLiteral("Brivanta"),
        QStringLiteral("The project %1 has unsaved changes. Save them?")
            .arg(projectName_.isEmpty() ? QStringLiteral("Untitled") : projectName_),
        QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, QMessageBox::Save);
    if (answer == QMessageBox::Save) {
        return SaveProjectCommand();
    }
    return answer == QMessageBox::Discard;
}

bool TForm1::OpenProject(const QString& fileName) {
    return MayReplaceProject() && LoadProjectFile(fileName);
}

bool TForm1::OpenTemplate(const QString& templateName) {
    return MayReplaceProject() && LoadTemplate(templateName);
}

bool TForm1::NewProject() {
    return MayReplaceProject() &&
           ChangeProject(
               QStringLiteral("New Project"),
               [](TProject& project) {
                   project = TProject();
                   return true;
               },
               QStringLiteral("A new project could not be started."), -1, TProjectBinding{});
}

void TForm1::Bind(const TProjectBinding& binding) {
    currentFile_ = binding.File;
    projectName_ = binding.Name;
    UpdateCaption();
}

// A failing autosave (a full disk, a folder without rights) is told once, not every minute.
void TForm1::AutosaveNow() {
    if (!Modified()) {
        return;
    }
    try {
        autosave_->Save(project_, Binding());
        autosaveFailed_ = false;
    } catch (const std::exception& e) {
        if (!autosaveFailed_) {
            autosaveFailed_ = true;
            ShowError(QStringLiteral("The unsaved changes could not be kept in %1.")
                          .arg(autosave_->Folder()),
                      e);
        }
    }
}

bool TForm1::OfferRecovery() {
    const std::optional<TOrphanAutosave> orphan = autosave_->NewestOrphan();
    if (!orphan) {
        return false;
    }
    const QString name =
        orphan->Binding.Name.isEmpty() ? QStringLiteral("Untitled") : orphan->Binding.Name;
    QMessageBox box(QMessageBox::Question, QStringLiteral("Brivanta"),
                    QStringLiteral("Brivanta did not close properly. Restore the unsaved changes "
                                   "of %1?")
                        .arg(name),
                    QMessageBox::NoButton, this);
    box.setObjectName(QStringLiteral("recoverybox"));
    box.setInformativeText(QStringLiteral("They were kept at %1.")
                               .arg(QLocale().toString(orphan->Saved, QLocale::ShortFormat)));
    QPushButton* restore = box.addButton(QStringLiteral("&Restore"), QMessageBox::AcceptRole);
    restore->setObjectName(QStringLiteral("restore"));
    QPushButton* discard = box.addButton(QMessageBox::Discard);
    discard->setObjectName(QStringLiteral("discard"));
    box.setDefaultButton(restore);
    box.exec();
    if (box.clickedButton() == discard) {
        autosave_->DiscardOrphan(*orphan);
        return false;
    }
    if (box.clickedButton() != restore) {
        return false;  // closed without an answer: offered again at the next start
    }
    const bool restored = LoadInto(orphan->ProjectFile.toStdString(),
                                   QStringLiteral("Restore %1").arg(name), orphan->Binding);
    // Restored, or unreadable (its message was shown): it is not offered again.
    autosave_->DiscardOrphan(*orphan);
    return restored;
}

}  // namespace brv
