#pragma once
// Which effect the editor selects: the one under the mouse, or the one of a layer line; and the
// layer line that goes with a selected effect. Pure functions of the project and the effect
// bounds of the last build; they change nothing.
//
//   TMoviePoint p = ToMovie(zoom, mouseX, mouseY);
//   if (std::optional<TSelection> s = HitTest(project, bounds, p)) {
//       frame = FrameGeometry(s->Frame, s->Resizable, zoom, scroll);
//       list->setCurrentRow(LayerLineOf(lines, s->Name).value_or(-1));
//   }
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "compose/DisplayZoom.h"
#include "compose/EffectBounds.h"
#include "compose/EffectKinds.h"

namespace brv {

class TProject;

struct TMoviePoint {
    int32_t X = 0;
    int32_t Y = 0;
    bool operator==(const TMoviePoint&) const = default;
};

// A box in movie pixels: top-left and size.
struct TMovieRect {
    int32_t X = 0;
    int32_t Y = 0;
    int32_t Width = 0;
    int32_t Height = 0;
    bool operator==(const TMovieRect&) const = default;
};

// A selected effect: the box its frame is drawn around (movie pixels) and the name tag's caption.
struct TSelection {
    TEffectKind Kind;
    TMovieRect Frame;
    bool Resizable = false;
    std::string_view Name;
    bool operator==(const TSelection&) const = default;
};

// A position on the player in movie pixels.
TMoviePoint ToMovie(TZoomScale zoom, int32_t playerX, int32_t playerY);
// The caption of mousexy for a movie position: "[x,y]".
std::string MousePositionCaption(TMoviePoint p);

// The box the mouse is tested against: the effect's position and its box size. A kind without a
// box gives an empty box at 0, 0.
TMovieRect EffectBox(TEffectKind kind, const TProject& project, const TEffectBoundsTable& bounds);
// The selection of a kind, its frame drawn FrameOffsetY lower than its box ("Sound": 10 higher).
TSelection SelectionOf(TEffectKind kind, const TProject& project, const TEffectBoundsTable& bounds);

// The first kind in hit-test order whose box holds p, edges included; "Sound" only while a sound
// control and a background sound are chosen. Nothing when no box holds p.
std::optional<TSelection> HitTest(const TProject& project, const TEffectBoundsTable& bounds,
                                  TMoviePoint p);

// The frame to show for a click on a layer line; nothing means hide the frame (a line without a
// box, one that no rule names, or an effect whose condition fails: "Sound" without a sound
// control, "Animated Text" without text, "Static Text1" without text).
std::optional<TSelection> LayerLineSelection(const TProject& project,
                                             const TEffectBoundsTable& bounds,
                                             std::string_view line);

// The layer line to select for an effect name: the first line equal to it or, for a kind whose
// line is not named as the effect, that its line rule recognises ("MovieClip2" selects
// "[MC2] Snow"). Nothing selects no line.
std::optional<size_t> LayerLineOf(std::span<const std::string> lines, std::string_view name);

}  // namespace brv
