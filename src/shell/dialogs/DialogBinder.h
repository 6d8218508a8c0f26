#pragma once
// Binds a dialog's widgets to the project model by control name: every control of the dialog's
// rows in the control table is the child widget whose objectName is the control name. The binder
// gives spin boxes their ranges, fills option lists with their captions, makes the radio buttons
// of one group exclusive, and moves values between the widgets and a project.
//
// Widgets by kind: spin edit QSpinBox; check box and radio button QAbstractButton; item index
// QComboBox or QListWidget; colour TColorBox; edit QLineEdit; font TFontButton; item list
// QListWidget; memo QPlainTextEdit; picture TPictureBox.
#include <QStringList>
#include <string_view>
#include <vector>

class QWidget;

namespace brv {

class TProject;
struct TControlDef;

class TDialogBinder {
  public:
    // Binds the children of `root` to the controls of `dialog`. Controls without a widget are
    // listed by Missing(); a widget of the wrong type counts as missing.
    TDialogBinder(QWidget* root, std::string_view dialog);

    void Load(const TProject& project) const;
    void Store(TProject& project) const;
    QStringList Missing() const { return missing_; }

    // The widget bound to a control of this dialog, or nullptr.
    QWidget* Widget(std::string_view name) const;

  private:
    struct TBinding {
        size_t Index;  // position in the control table
        QWidget* Widget;
    };
    void Prepare(const TControlDef& def, QWidget* widget);

    QWidget* root_;
    std::vector<TBinding> bindings_;
    QStringList missing_;
};

}  // namespace brv
