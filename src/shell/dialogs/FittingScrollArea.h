#pragma once
// The body of a dialog on a small screen: as large as its content wants, but never taller than a
// height limit; a taller body scrolls inside it, so that the dialog's OK and Cancel stay on the
// screen. The smallest screen the dialogs are made for is 1366 x 768 with a taskbar.
#include <QScrollArea>

namespace brv {

// The room a dialog has on the smallest screen: its height less a taskbar and the title bar.
inline constexpr int kSmallScreenHeight = 768;
inline constexpr int kTaskbarHeight = 48;
inline constexpr int kTitleBarHeight = 40;
inline constexpr int kDialogHeightLimit = kSmallScreenHeight - kTaskbarHeight - kTitleBarHeight;

class TFittingScrollArea : public QScrollArea {
    Q_OBJECT
  public:
    TFittingScrollArea(QWidget* body, int heightLimit, QWidget* parent = nullptr);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

  private:
    int heightLimit_;
};

}  // namespace brv
