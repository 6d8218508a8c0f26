#pragma once
// A colour box: a swatch button that holds a Windows colour value (red in the lowest byte; a
// negative value is a system colour) and opens the colour dialog when clicked.
#include <QToolButton>
#include <cstdint>

namespace brv {

class TColorBox : public QToolButton {
    Q_OBJECT
  public:
    explicit TColorBox(const QString& name, QWidget* parent = nullptr);

    int32_t Value() const { return value_; }
    void SetValue(int32_t value);

  signals:
    void Changed();

  private:
    void Choose();
    void Paint();

    int32_t value_ = 0;
};

}  // namespace brv
