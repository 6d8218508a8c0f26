#pragma once
// A layout that places its widgets in rows from left to right and starts a new row where the
// width ends; the gaps of a row widen so that a grid of equal cards spans the whole width, and it
// reflows when the width changes. Hidden widgets take no place.
#include <QLayout>
#include <QList>

namespace brv {

class TFlowLayout : public QLayout {
  public:
    TFlowLayout(QWidget* parent, int spacing);
    ~TFlowLayout() override;

    void addItem(QLayoutItem* item) override;
    int count() const override { return static_cast<int>(items_.size()); }
    QLayoutItem* itemAt(int index) const override { return items_.value(index); }
    QLayoutItem* takeAt(int index) override;
    Qt::Orientations expandingDirections() const override { return {}; }
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override { return Arrange(QRect(0, 0, width, 0), false); }
    QSize minimumSize() const override;
    QSize sizeHint() const override { return minimumSize(); }
    void setGeometry(const QRect& rect) override;

  private:
    int ColumnGap(int width, int itemWidth) const;
    // Places the items in `rect` (or only measures) and returns the height they need.
    int Arrange(const QRect& rect, bool place) const;

    QList<QLayoutItem*> items_;
    int spacing_;
};

}  // namespace brv
