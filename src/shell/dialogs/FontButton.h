#pragma once
// A font button: holds a font as the project keeps it (name, size, bold, italic), shows it in its
// caption and opens the font dialog when clicked. Underline and strike-out are never kept.
#include <QPushButton>

#include "project/ControlValue.h"

namespace brv {

class TFontButton : public QPushButton {
    Q_OBJECT
  public:
    explicit TFontButton(const QString& name, QWidget* parent = nullptr);

    const TFontValue& Value() const { return value_; }
    void SetValue(const TFontValue& value);

  signals:
    void Changed();

  private:
    void Choose();

    TFontValue value_;
};

}  // namespace brv
