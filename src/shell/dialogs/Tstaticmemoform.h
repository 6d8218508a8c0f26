#pragma once
// "Static Memo": five memo boxes, one page each, with shared font, shadow colour and HTML option.
#include "shell/dialogs/PropertyDialog.h"

namespace brv {

class Tstaticmemoform : public TPropertyDialog {
    Q_OBJECT
  public:
    Tstaticmemoform(TProject& project, const TProgramFolder& folder, QWidget* parent = nullptr);

    void UpdateControls() override;
};

}  // namespace brv
