#pragma once
// The selection frame's eleven controls: where each goes for a box, a zoom and the scroll
// position, and how they move while the frame is dragged or resized. Rectangles are in the
// pixels of the scroll box's visible area (the player's pixels less the scroll position).
//
//   TSelectionFrame f = FrameGeometry(selection.Frame, selection.Resizable, zoom, {sx, sy});
//   f = MovedFrame(f, dx, dy);      // a mouse move of a drag, in control pixels
//   f = ResizedFrame(f, dx, dy);    // a mouse move on the resize handle
#include <cstdint>
#include <optional>

#include "compose/DisplayZoom.h"
#include "compose/editing/EffectSelection.h"

namespace brv {

struct TPixelRect {
    int32_t Left = 0;
    int32_t Top = 0;
    int32_t Width = 0;
    int32_t Height = 0;
    bool operator==(const TPixelRect&) const = default;
};

struct TPixelSize {
    int32_t Width = 0;
    int32_t Height = 0;
    bool operator==(const TPixelSize&) const = default;
};

// The sizes of the frame's buttons, the form's by default.
struct TFrameButtonSizes {
    TPixelSize NameTag = {57, 14};       // mousepointmove
    TPixelSize MoveHandle = {27, 14};    // mousepointmove2
    TPixelSize EditButton = {23, 14};    // mousepointoption
    TPixelSize DeleteButton = {20, 14};  // mousepointDelete
    TPixelSize ResizeHandle = {31, 14};  // mousepointresize
};

struct TScrollPosition {
    int32_t X = 0;
    int32_t Y = 0;
};

inline constexpr int32_t kFrameBorder = 3;
// A box shows its centre cross when both sides are longer than this (in control pixels).
inline constexpr int32_t kCrossMinSide = 50;
// While resizing, the frame keeps at least this width and height (in control pixels).
inline constexpr int32_t kResizeFloor = 20;

struct TSelectionFrame {
    TPixelRect TopBorder;                    // mousepointlabel1
    TPixelRect LeftBorder;                   // mousepointlabel2
    TPixelRect BottomBorder;                 // mousepointlabel3
    TPixelRect RightBorder;                  // mousepointlabel4
    std::optional<TPixelRect> CrossBar;      // mousepointlabel5, the horizontal bar
    std::optional<TPixelRect> CrossPost;     // mousepointlabel6, the vertical bar
    TPixelRect NameTag;                      // mousepointmove
    TPixelRect MoveHandle;                   // mousepointmove2
    TPixelRect EditButton;                   // mousepointoption
    TPixelRect DeleteButton;                 // mousepointDelete
    std::optional<TPixelRect> ResizeHandle;  // mousepointresize, for a resizable effect
    bool operator==(const TSelectionFrame&) const = default;
};

// The frame around a box given in movie pixels. The name tag sits above the box's top-left
// corner unless that would put it out of the player (then at left 0 or top 0); the "Move", "Edit"
// and "Del" buttons follow in a row below it; the resize handle is centred on the bottom-right
// corner.
TSelectionFrame FrameGeometry(const TMovieRect& box, bool resizable, TZoomScale zoom,
                              TScrollPosition scroll, const TFrameButtonSizes& sizes = {});

// Every control moved by (dx, dy).
TSelectionFrame MovedFrame(TSelectionFrame frame, int32_t dx, int32_t dy);

// The frame's width grown by dx and its height by dy, each at least kResizeFloor: the right and
// bottom borders and the resize handle follow the corner; the name tag, its buttons and the
// centre cross stay.
TSelectionFrame ResizedFrame(TSelectionFrame frame, int32_t dx, int32_t dy);

// The frame's size as a resize stores it: the top border's width and the left border's height.
TPixelSize FrameSize(const TSelectionFrame& frame);
// The movie position of the frame's top-left corner (mousexy during a drag).
TMoviePoint FrameCorner(const TSelectionFrame& frame, TZoomScale zoom);

}  // namespace brv
