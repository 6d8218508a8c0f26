#pragma once
// The common frame of the property dialogs: the dialog works on a copy of the project; OK stores
// its widgets into the copy and hands the copy to the project, Cancel and Escape drop it.
#include <QDialog>
#include <memory>
#include <string>

#include "project/Project.h"
#include "shell/dialogs/DialogBinder.h"

class QTabWidget;
class QDialogButtonBox;

namespace brv {

class TProgramFolder;

class TPropertyDialog : public QDialog {
    Q_OBJECT
  public:
    // The dialog named `name` bound to `project`, which it changes only on OK.
    TPropertyDialog(std::string name, TProject& project, const TProgramFolder& folder,
                    QWidget* parent);
    ~TPropertyDialog() override;

    const std::string& Name() const { return name_; }
    const TDialogBinder& Binder() const { return *binder_; }
    // The dialog's page control, or nullptr when it has none.
    QTabWidget* Pages() const { return pages_; }
    // Turns to `page` (ignored when out of range or without pages) and shows the dialog modally;
    // true when it was closed with OK.
    bool Execute(int page = -1);
    // Refreshes which controls are enabled from the widgets' values.
    virtual void UpdateControls() {}

    void accept() override;

  protected:
    // Lays out `body` above OK and Cancel, binds the widgets by name and loads the project.
    void Finish(QWidget* body, QTabWidget* pages = nullptr);
    // Before OK hands the copy over: a dialog writes what is not a bound widget.
    virtual void BeforeCommit() {}
    // Before the dialog is shown by Execute: a dialog prepares its widgets.
    virtual void BeforeShow() {}
    // A dialog with a preview plays the selected item of the page on show: when it opens and
    // whenever another page is turned to while it is open.
    virtual void PreviewCurrentPage() {}

    // The working copy: sub-dialogs opened from this one commit into it.
    TProject& Working() { return working_; }
    const TProgramFolder& Folder() const { return folder_; }
    QPushButton* OkButton() const;
    template <class T>
    T* Find(const char* name) const {
        return findChild<T*>(QString::fromLatin1(name));
    }

  private:
    std::string name_;
    TProject& project_;
    TProject working_;
    const TProgramFolder& folder_;
    std::unique_ptr<TDialogBinder> binder_;
    QTabWidget* pages_ = nullptr;
    QDialogButtonBox* buttons_ = nullptr;
    bool opened_ = false;
};

}  // namespace brv
