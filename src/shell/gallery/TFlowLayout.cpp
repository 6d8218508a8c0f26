/*
 * Arranges items in wrapping rows. Arrange does the work both for setGeometry, which places the
 * items, and for heightForWidth, which only measures, so the two agree on where rows break.
 */
#include "shell/gallery/TFlowLayout.h"

#include <QWidget>
#include <algorithm>

namespace brv {

TFlowLayout::TFlowLayout(QWidget* parent, int spacing) : QLayout(parent), spacing_(spacing) {}

// The layout owns its items; takeAt returns null once the list is empty, which ends the loop.
TFlowLayout::~TFlowLayout() {
    while (QLayoutItem* item = takeAt(0)) {
        delete item;
    }
}

void TFlowLayout::addItem(QLayoutItem* item) {
    items_.append(item);
}

QLayoutItem* TFlowLayout::takeAt(int index) {
    return index >= 0 && index < items_.size() ? items_.takeAt(index) : nullptr;
}

// At its narrowest the layout has one item per row, so the largest single item sets the minimum.
QSize TFlowLayout::minimumSize() const {
    QSize size;
    for (const QLayoutItem* item : items_) {
        size = size.expandedTo(item->minimumSize());
    }
    const QMargins margins = contentsMargins();
    return size + QSize(margins.left() + margins.right(), margins.top() + margins.bottom());
}

void TFlowLayout::setGeometry(const QRect& rect) {
    QLayout::setGeometry(rect);
    Arrange(rect, true);
}

// The gap between the items of a row: the spacing, widened so that full rows of items as wide as
// `itemWidth` reach from the left edge to the right.
int TFlowLayout::ColumnGap(int width, int itemWidth) const {
    if (itemWidth <= 0) {
        return spacing_;
    }
    // With width 540, items of 168 and spacing 10, this gives 550 / 178 = 3 columns, and the gap
    // becomes 10 + 16 / 2 = 18.
    const int columns = std::max(1, (width + spacing_) / (itemWidth + spacing_));
    // A single column has no gap to widen, and the division below would be by zero.
    if (columns < 2) {
        return spacing_;
    }
    return spacing_ + (width - columns * itemWidth - (columns - 1) * spacing_) / (columns - 1);
}

int TFlowLayout::Arrange(const QRect& rect, bool place) const {
    const QRect area = rect.marginsRemoved(contentsMargins());
    const auto first = std::find_if(items_.begin(), items_.end(),
                                    [](const QLayoutItem* item) { return !item->isEmpty(); });
    const int gap =
        first == items_.end() ? spacing_ : ColumnGap(area.width(), (*first)->sizeHint().width());
    int x = area.x();
    int y = area.y();
    int rowHeight = 0;
    for (QLayoutItem* item : items_) {
        if (item->isEmpty()) {
            continue;
        }
        const QSize size = item->sizeHint();
        // The first item of a row is never wrapped, even if it is too wide. The 1 is added because
        // QRect::right() is inclusive.
        if (x > area.x() && x + size.width() > area.right() + 1) {
            x = area.x();
            y += rowHeight + spacing_;
            rowHeight = 0;
        }
        if (place) {
            item->setGeometry(QRect(QPoint(x, y), size));
        }
        x += size.width() + gap;
        rowHeight = std::max(rowHeight, size.height());
    }
    return y + rowHeight - rect.y() + contentsMargins().bottom();
}

}  // namespace brv
