/*
 * Sizes a scroll area to its body up to a height limit, beyond which the body scrolls vertically.
 */
#include "shell/dialogs/FittingScrollArea.h"

#include <QScrollBar>

namespace brv {

TFittingScrollArea::TFittingScrollArea(QWidget* body, int heightLimit, QWidget* parent)
    : QScrollArea(parent), heightLimit_(heightLimit) {
    setObjectName(QStringLiteral("dialogbody"));
    setFrameShape(QFrame::NoFrame);
    setWidgetResizable(true);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setWidget(body);
}

QSize TFittingScrollArea::sizeHint() const {
    QSize hint = widget()->sizeHint();
    // With a limit of 680, a body of 400 x 900 asks for 680 high and 400 plus the bar's width.
    if (hint.height() > heightLimit_) {
        hint.setHeight(heightLimit_);
        hint.rwidth() += verticalScrollBar()->sizeHint().width();  // room for the scroll bar
    }
    return hint;
}

QSize TFittingScrollArea::minimumSizeHint() const {
    const QSize hint = sizeHint();
    // The width may not shrink, because there is no horizontal scroll bar to reach what would be
    // cut off.
    return {hint.width(), std::min(hint.height(), widget()->minimumSizeHint().height())};
}

}  // namespace brv
