#pragma once
// "Static Text": five lines of text, each with its position, colour and shadow band, in one font.
#include "shell/dialogs/PropertyDialog.h"

namespace brv {

class Tstatictextform : public TPropertyDialog {
    Q_OBJECT
  public:
    Tstatictextform(TProject& project, const TProgramFolder& folder, QWidget* parent = nullptr);

    void UpdateControls() override;

  protected:
    void BeforeShow() override;
};

}  // namespace brv
