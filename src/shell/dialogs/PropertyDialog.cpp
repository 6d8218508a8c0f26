/*
 * Runs a dialog on a private copy of the project and assigns the copy back on OK. A derived
 * constructor builds its widgets and then calls Finish, which lays them out, binds them and loads
 * the copy into them. Execute shows the dialog, and accept carries the widgets' values back
 * through the copy.
 */
#include "shell/dialogs/PropertyDialog.h"

#include <QDialogButtonBox>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include "shell/dialogs/FittingScrollArea.h"
#include "shell/dialogs/PickerPictures.h"

namespace brv {

TPropertyDialog::TPropertyDialog(std::string name, TProject& project, const TProgramFolder& folder,
                                 QWidget* parent)
    : QDialog(parent),
      name_(std::move(name)),
      project_(project),
      working_(project),
      folder_(folder) {
    setObjectName(QString::fromStdString(name_));
}

TPropertyDialog::~TPropertyDialog() = default;

void TPropertyDialog::Finish(QWidget* body, QTabWidget* pages) {
    pages_ = pages;
    if (pages_ != nullptr) {
        pages_->setUsesScrollButtons(false);  // every tab caption stays readable
    }
    if (pages_ != nullptr) {
        connect(pages_, &QTabWidget::currentChanged, this, [this] {
            // Page changes made while the dialog is still being prepared start no preview; Execute
            // starts the first one itself.
            if (opened_) {
                PreviewCurrentPage();
            }
        });
    }
    buttons_ = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    buttons_->button(QDialogButtonBox::Ok)->setObjectName(QStringLiteral("OK"));
    buttons_->button(QDialogButtonBox::Cancel)->setObjectName(QStringLiteral("Cancel"));
    connect(buttons_, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons_, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    const QMargins margins = layout->contentsMargins();
    // The body gets what the height limit leaves after the buttons, the two margins and the gap
    // between body and buttons.
    const int bodyLimit = kDialogHeightLimit - buttons_->sizeHint().height() - margins.top() -
                          margins.bottom() - layout->spacing();
    layout->addWidget(new TFittingScrollArea(body, bodyLimit), 1);
    layout->addWidget(buttons_);
    binder_ = std::make_unique<TDialogBinder>(this, name_);
    binder_->Load(working_);
    // Needs the body to be in the layout already, since the lists are looked up among this
    // dialog's children.
    ShowPickerPicturesOf(this, folder_);
    UpdateControls();
}

QPushButton* TPropertyDialog::OkButton() const {
    return buttons_->button(QDialogButtonBox::Ok);
}

bool TPropertyDialog::Execute(int page) {
    if (pages_ != nullptr && page >= 0 && page < pages_->count()) {
        pages_->setCurrentIndex(page);
    }
    BeforeShow();
    // Repeated after Finish because BeforeShow may have changed widgets on which the enabled
    // states depend.
    UpdateControls();
    opened_ = true;
    PreviewCurrentPage();
    const bool accepted = exec() == QDialog::Accepted;
    opened_ = false;
    return accepted;
}

void TPropertyDialog::accept() {
    binder_->Store(working_);
    // Runs after Store, so that bound widgets cannot overwrite what a derived dialog writes, and
    // before the copy is handed over, so that those changes reach the project.
    BeforeCommit();
    project_ = working_;
    QDialog::accept();
}

}  // namespace brv
