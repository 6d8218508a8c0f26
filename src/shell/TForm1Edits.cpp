// The main window's side of editing: the one way to change the project, and the Flash Editor
// page's requests (dialogs, zoom) turned into changes.
#include <QMessageBox>
#include <QUndoStack>
#include <exception>

#include "editor/TFlashEditorPage.h"
#include "editor/TShockwaveFlashEx.h"
#include "shell/TChangeValues.h"
#include "shell/TForm1.h"
#include "shell/TLoadStep.h"

namespace brv {

// Copies the project, runs the change on the live one, then compares the two to find what the undo
// step must hold. A change that returns false or throws a std::exception puts the copy back, so
// neither records a step nor rebuilds.
bool TForm1::ChangeProject(const QString& label, const TProjectChange& change,
                           const QString& failure, int mergeId,
                           const std::optional<TProjectBinding>& binding) {
    const TProject before = project_;
    try {
        if (!change(project_)) {
            project_ = before;  // a change given up leaves nothing half done
            return false;
        }
    } catch (const std::exception& e) {
        project_ = before;
        ShowError(failure, e);
        return false;
    }
    auto step = std::make_unique<TChangeValues>(
        project_, TChangeValues::Difference(before, project_), label, [this] { MakeButtonClick(); },
        mergeId);
    // A new binding is a step of its own even when no value differs, as when New Project meets a
    // file that holds just the defaults.
    if (binding && *binding != Binding()) {
        // Binding() still names the old file here, which is what undo must return to.
        undo_->push(new TLoadStep(std::move(step), Binding(), *binding,
                                  [this](const TProjectBinding& to) { Bind(to); }));
    } else if (!step->Changes().empty()) {
        // The undo stack takes ownership.
        undo_->push(step.release());
    }
    // Runs even when nothing differed and no step was pushed; its result does not alter the return
    // value.
    MakeButtonClick();
    return true;
}

void TForm1::ConnectEditorPage() {
    connect(editorPage_, &TFlashEditorPage::DialogRequested, this,
            [this](const QString& dialog, int page) {
                // The temporary Latin-1 bytes live until ExecuteDialog returns.
                ExecuteDialog(dialog.toLatin1().constData(), page);
            });
    connect(editorPage_, &TFlashEditorPage::ZoomRequested, this, &TForm1::displayzoomChange);
    connect(editorPage_, &TFlashEditorPage::ChangeRequested, this,
            [this](const TProjectEdit& edit, int mergeId) {
                // Capturing edit by reference works because ChangeProject runs the change before
                // it returns.
                ChangeProject(
                    QString::fromStdString(edit.Label),
                    [&edit](TProject& project) {
                        ApplyEdit(project, edit);
                        return true;
                    },
                    QStringLiteral("%1 failed.").arg(QString::fromStdString(edit.Label)), mergeId);
            });
    connect(
        FlashPlayer_, &TShockwaveFlashEx::MovieLoaded, this, [this](bool ok, const QString& error) {
            // Only a failed temp.swf gets a message box; other movies fail silently here.
            if (!ok && FlashPlayer_->Movie().endsWith(QStringLiteral("temp.swf"))) {
                ShowError(QStringLiteral("The player could not play %1").arg(FlashPlayer_->Movie()),
                          error);
            }
        });
}

}  // namespace brv
