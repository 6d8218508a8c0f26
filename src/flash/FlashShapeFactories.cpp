// The movie's shape factories: each makes a shape with the next character ID, sets its bounds,
// draws its outline and returns it without fill or line.
#include <algorithm>

#include "flash/FlashMovie.h"
#include "flash/FlashShape.h"

namespace brv {

TFlashShape* TFlashMovie::AddShape() {
    TFlashShape* shape = AddCharacter<TFlashShape>();
    // The list keeps the same plain pointer the caller gets. The other factories here reach this
    // call, directly or through AddEllipse, so a new shape is listed once and they must not list
    // it again.
    Shapes.push_back(shape);
    return shape;
}

TFlashShape* TFlashMovie::AddRectangle(int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
    TFlashShape* shape = AddShape();
    shape->SetBounds(x1, y1, x2, y2);
    shape->Edges().MoveTo(x1, y1);
    // Width and height are signed differences from the first corner. Corners (100, 50) and (20,
    // 10) give -80 and -40 from a pen at (100, 50), while SetBounds stores the same box
    // normalised.
    shape->Edges().MakeRectangle(x2 - x1, y2 - y1);
    shape->Edges().EndEdges();
    return shape;
}

TFlashShape* TFlashMovie::AddRoundRect(int32_t x1, int32_t y1, int32_t x2, int32_t y2,
                                       int32_t radius) {
    TFlashShape* shape = AddShape();
    shape->SetBounds(x1, y1, x2, y2);
    shape->Edges().MoveTo(x1, y1);
    shape->Edges().MakeRoundRect(x2 - x1, y2 - y1, radius);
    shape->Edges().EndEdges();
    return shape;
}

TFlashShape* TFlashMovie::AddEllipse(int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
    TFlashShape* shape = AddShape();
    shape->SetBounds(x1, y1, x2, y2);
    shape->Edges().MoveTo(x1, y1);
    shape->Edges().MakeEllipse(x2 - x1, y2 - y1);
    shape->Edges().EndEdges();
    return shape;
}

TFlashShape* TFlashMovie::AddCircle(int32_t x, int32_t y, int32_t r) {
    // Centre (50, 40) with radius 10 becomes the box (40, 30) to (60, 50).
    return AddEllipse(x - r, y - r, x + r, y + r);
}

TFlashShape* TFlashMovie::AddDiamond(int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
    TFlashShape* shape = AddShape();
    shape->SetBounds(x1, y1, x2, y2);
    // The outline starts in the middle of the y1 side, not on a corner. The half width is
    // truncated: from 10 to 15 the pen starts at 12.
    shape->Edges().MoveTo(x1 + (x2 - x1) / 2, y1);
    shape->Edges().MakeDiamond(x2 - x1, y2 - y1);
    shape->Edges().EndEdges();
    return shape;
}

TFlashShape* TFlashMovie::AddStar(int32_t x, int32_t y, int32_t r1, int32_t r2, int count,
                                  bool curved) {
    TFlashShape* shape = AddShape();
    // Either radius may be the larger one, so the bounds use the maximum: radii 20 and 50 around
    // (100, 100) give a box from 50 to 150.
    const int32_t r = std::max(r1, r2);
    shape->SetBounds(x - r, y - r, x + r, y + r);
    shape->Edges().MakeStar(x, y, r1, r2, count, curved);
    shape->Edges().EndEdges();
    return shape;
}

TFlashShape* TFlashMovie::AddPolygon(std::span<const TPointI> points) {
    TFlashShape* shape = AddShape();
    // Without points minmax_element returns end iterators, which must not be dereferenced, so the
    // bounds are then left unset.
    if (!points.empty()) {
        const auto [left, right] = std::minmax_element(
            points.begin(), points.end(), [](TPointI a, TPointI b) { return a.X < b.X; });
        const auto [top, bottom] = std::minmax_element(
            points.begin(), points.end(), [](TPointI a, TPointI b) { return a.Y < b.Y; });
        // Points (10, 40), (30, 5) and (20, 60) give the box (10, 5) to (30, 60).
        shape->SetBounds(left->X, top->Y, right->X, bottom->Y);
    }
    shape->Edges().MakePolyline(points);
    shape->Edges().ClosePath();
    shape->Edges().EndEdges();
    return shape;
}

}  // namespace brv
