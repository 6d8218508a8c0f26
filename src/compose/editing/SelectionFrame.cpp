/*
 * Computes the rectangles of a selection frame and updates them during a drag or resize.
 * FrameGeometry converts a movie box to control pixels; MovedFrame and ResizedFrame then work on
 * the frame's own rectangles, so when each result is fed into the next call, dx and dy must be the
 * distance since the last one. FrameSize and FrameCorner read the outcome from the top and left
 * borders.
 */
#include "compose/editing/SelectionFrame.h"

#include <algorithm>

namespace brv {

namespace {

constexpr int32_t kCrossArm = 15;
constexpr int32_t kCrossLength = 33;
constexpr int32_t kCrossThickness = 2;
// The name tag overlaps the frame's top border by this much.
constexpr int32_t kNameTagOverlap = 3;

TPixelRect Rect(int32_t left, int32_t top, TPixelSize size) {
    return {left, top, size.Width, size.Height};
}

TPixelRect Moved(TPixelRect r, int32_t dx, int32_t dy) {
    r.Left += dx;
    r.Top += dy;
    return r;
}

std::optional<TPixelRect> Moved(std::optional<TPixelRect> r, int32_t dx, int32_t dy) {
    if (r) {
        *r = Moved(*r, dx, dy);
    }
    return r;
}

TPixelRect NameTagPlace(int32_t x, int32_t y, TPixelSize tag) {
    // With a tag of 57 by 14, x = -27 is kept but -28 becomes 0; y = 100 gives top 89, so the tag
    // ends at 103 and covers the border, while y = 7 gives 0.
    const int32_t left = x > -(tag.Width / 2) ? x : 0;
    const int32_t top = y > tag.Height / 2 ? y - tag.Height + kNameTagOverlap : 0;
    return Rect(left, top, tag);
}

TPixelRect RightOf(const TPixelRect& r, TPixelSize size) {
    return Rect(r.Left + r.Width, r.Top, size);
}

TPixelRect CentredOn(int32_t x, int32_t y, TPixelSize size) {
    return Rect(x - size.Width / 2, y - size.Height / 2, size);
}

}  // namespace

TSelectionFrame FrameGeometry(const TMovieRect& box, bool resizable, TZoomScale zoom,
                              TScrollPosition scroll, const TFrameButtonSizes& sizes) {
    // The scroll position shifts only the corner; width and height do not depend on it.
    const int32_t x = MovieToControl(zoom, box.X) - scroll.X;
    const int32_t y = MovieToControl(zoom, box.Y) - scroll.Y;
    const int32_t w = MovieToControl(zoom, box.Width);
    const int32_t h = MovieToControl(zoom, box.Height);
    TSelectionFrame f;
    f.TopBorder = {x, y, w, kFrameBorder};
    f.LeftBorder = {x, y, kFrameBorder, h};
    // The right and bottom borders lie just outside the box, and the extra kFrameBorder closes the
    // corner between them: x = 100 and w = 80 span 100 to 183.
    f.BottomBorder = {x, y + h, w + kFrameBorder, kFrameBorder};
    f.RightBorder = {x + w, y, kFrameBorder, h};
    if (h > kCrossMinSide && w > kCrossMinSide) {
        // The bar runs from 15 pixels before the centre to 18 after it, which fits inside any side
        // longer than kCrossMinSide.
        f.CrossBar = {x + w / 2 - kCrossArm, y + h / 2, kCrossLength, kCrossThickness};
        f.CrossPost = {x + w / 2, y + h / 2 - kCrossArm, kCrossThickness, kCrossLength};
    }
    f.NameTag = NameTagPlace(x, y, sizes.NameTag);
    f.MoveHandle = Rect(f.NameTag.Left, f.NameTag.Top + f.NameTag.Height, sizes.MoveHandle);
    f.EditButton = RightOf(f.MoveHandle, sizes.EditButton);
    f.DeleteButton = RightOf(f.EditButton, sizes.DeleteButton);
    if (resizable) {
        f.ResizeHandle = CentredOn(x + w, y + h, sizes.ResizeHandle);
    }
    return f;
}

TSelectionFrame MovedFrame(TSelectionFrame f, int32_t dx, int32_t dy) {
    for (TPixelRect* r : {&f.TopBorder, &f.LeftBorder, &f.BottomBorder, &f.RightBorder, &f.NameTag,
                          &f.MoveHandle, &f.EditButton, &f.DeleteButton}) {
        *r = Moved(*r, dx, dy);
    }
    f.CrossBar = Moved(f.CrossBar, dx, dy);
    f.CrossPost = Moved(f.CrossPost, dx, dy);
    f.ResizeHandle = Moved(f.ResizeHandle, dx, dy);
    return f;
}

TSelectionFrame ResizedFrame(TSelectionFrame f, int32_t dx, int32_t dy) {
    // These two clamped sides come first because the other borders are derived from them. The
    // floor drops any overshoot: a width of 30 changed by -25 becomes 20, and a following +25
    // gives 45.
    f.LeftBorder.Height = std::max(f.LeftBorder.Height + dy, kResizeFloor);
    f.TopBorder.Width = std::max(f.TopBorder.Width + dx, kResizeFloor);
    f.RightBorder.Left = f.TopBorder.Left + f.TopBorder.Width;
    f.RightBorder.Height = f.LeftBorder.Height;
    f.BottomBorder.Width = f.TopBorder.Width;
    f.BottomBorder.Top = f.LeftBorder.Top + f.LeftBorder.Height;
    if (f.ResizeHandle) {
        // No button sizes are passed in, so the handle keeps the size of its old rectangle.
        const TPixelSize handle = {f.ResizeHandle->Width, f.ResizeHandle->Height};
        f.ResizeHandle = CentredOn(f.TopBorder.Left + f.TopBorder.Width,
                                   f.LeftBorder.Top + f.LeftBorder.Height, handle);
    }
    return f;
}

TPixelSize FrameSize(const TSelectionFrame& f) {
    return {f.TopBorder.Width, f.LeftBorder.Height};
}

TMoviePoint FrameCorner(const TSelectionFrame& f, TZoomScale zoom) {
    return ToMovie(zoom, f.TopBorder.Left, f.TopBorder.Top);
}

}  // namespace brv
