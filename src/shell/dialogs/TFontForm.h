#pragma once
// "Font Options": the animated text's font, letter fill, border line, shadow, jitter and height.
#include "shell/dialogs/PropertyDialog.h"

namespace brv {

class TFileField;

class TFontForm : public TPropertyDialog {
    Q_OBJECT
  public:
    TFontForm(TProject& project, const TProgramFolder& folder, QWidget* parent = nullptr);

    void UpdateControls() override;

  private:
    QWidget* FillGroups();
    QWidget* LetterGroups();
    void SelectFill(const char* radio);

    TFileField* picture_ = nullptr;
};

}  // namespace brv
