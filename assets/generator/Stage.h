#pragma once
// TStage: the movie a family draws on, in pixels (stored in twips so that slow motion stays
// smooth). It makes shapes from fills and paths, and writes animated actors: a character at a
// depth whose pose (position, scale, rotation, alpha, tint) is a function of the frame.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "flash/FlashActionScript.h"
#include "flash/FlashMovie.h"
#include "flash/FlashShape.h"
#include "flash/FlashSprite.h"

namespace brv::gen {

// A fill: solid, linear (angle in degrees) or radial; colours as 0xRRGGBB with their alphas.
struct TFill {
    enum class Type { Solid, Linear, Radial } Kind = Type::Solid;
    std::vector<uint32_t> Colours;  // 0xRRGGBB
    std::vector<uint8_t> Alphas;    // one per colour, 255 when missing
    float Angle = 90;               // linear: 90 = top to bottom
    uint8_t CentreX = 50, CentreY = 50;

    static TFill Solid(uint32_t rgb, uint8_t alpha = 255);
    static TFill Linear(std::vector<uint32_t> colours, float angle,
                        std::vector<uint8_t> alphas = {});
    static TFill Radial(std::vector<uint32_t> colours, std::vector<uint8_t> alphas = {});
    // A soft round glow: the colour fading to transparent.
    static TFill Glow(uint32_t rgb, uint8_t alpha = 255);
};

struct TPoint {
    double X = 0, Y = 0;
};

// An outline in pixels: moves, lines and quadratic curves, closed figures filled with one fill.
class TPath {
  public:
    TPath& MoveTo(double x, double y);
    TPath& LineTo(double x, double y);
    TPath& CurveTo(double cx, double cy, double x, double y);
    TPath& Close();
    // Figures added to the path.
    TPath& Polygon(const std::vector<TPoint>& points);
    TPath& Ellipse(double cx, double cy, double rx, double ry);
    TPath& Rect(double x, double y, double w, double h);
    TPath& RoundRect(double x, double y, double w, double h, double r);

    struct TStep {
        enum class Op { Move, Line, Curve } Kind;
        TPoint C, P;
    };
    const std::vector<TStep>& Steps() const { return steps_; }
    // The box of every point.
    void Bounds(double& x1, double& y1, double& x2, double& y2) const;

  private:
    std::vector<TStep> steps_;
    TPoint start_;
};

// One frame's pose of an actor.
struct TPose {
    double X = 0, Y = 0;
    double ScaleX = 1, ScaleY = 1;
    double Rotation = 0;  // degrees, clockwise on the screen
    double Alpha = 1;     // 0..1
    double TintR = 1, TintG = 1, TintB = 1;
    double AddR = 0, AddG = 0, AddB = 0;  // -255..255
    // A general linear part instead of scale and rotation (x' = A x + B y, y' = C x + D y): a
    // face of a turning solid is a slanted copy of a flat shape.
    bool Affine = false;
    double A = 1, B = 0, C = 0, D = 1;
    bool operator==(const TPose&) const = default;
};

using TPoseAt = std::function<TPose(int frame)>;

// An actor: the character and its pose in every frame.
struct TActor {
    TActor(const TFlashVisualObject* character, TPoseAt pose = {}, std::string name = {})
        : Character(character), Pose(std::move(pose)), Name(std::move(name)) {}
    const TFlashVisualObject* Character = nullptr;
    TPoseAt Pose;
    std::string Name;  // instance name for action code (a named shape is wrapped in a clip)
};

class TStage {
  public:
    // A movie of w x h pixels from (0, 0) at `fps` whose loop lasts `frames` frames; its frame
    // is another size when one is given.
    TStage(int width, int height, double fps, int frames, int frameWidth = 0, int frameHeight = 0);

    TFlashMovie& Movie() { return *movie_; }
    int Width() const { return width_; }
    int Height() const { return height_; }
    int Frames() const { return frames_; }
    double Fps() const { return fps_; }

    // ---- shapes
    TFlashShape* Shape(const TPath& path, const TFill& fill);
    // With an outline of `width` pixels (no fill when `fill` has no colours).
    TFlashShape* Outline(const TPath& path, double width, uint32_t rgb, uint8_t alpha = 255,
                         const TFill& fill = {});
    TFlashShape* Circle(double cx, double cy, double r, const TFill& fill);
    TFlashShape* Rect(double x, double y, double w, double h, const TFill& fill);
    TFlashShape* RoundRect(double x, double y, double w, double h, double r, const TFill& fill);
    // Several filled paths in one character (drawn in order).
    TFlashShape* Layers(const std::vector<std::pair<TPath, TFill>>& layers);

    // ---- composition
    // A sprite holding the characters at depths 1.. unmoved.
    TFlashSprite* Group(const std::vector<const TFlashVisualObject*>& parts);
    // A sprite whose own timeline of `frames` frames plays the actors, looping.
    TFlashSprite* Clip(const std::vector<TActor>& actors, int frames);
    // Places a character still at `depth` on the main timeline's first frame.
    void Still(const TFlashVisualObject* character, uint16_t depth, const TPose& pose = {});
    // The main timeline: the actors from `firstDepth` up over the movie's frames.
    void Animate(const std::vector<TActor>& actors, uint16_t firstDepth);
    // Frame actions of the main timeline, asked for in every frame before it is closed.
    std::function<void(int frame, TFlashActionScript& actions)> OnFrame;
    // The main timeline's length when no actor animates it.
    int ScriptFrames = 1;
    // The whole composition seen in a mirror (left and right swapped), for a sibling that should
    // differ from another without a second design.
    bool Mirror = false;
    // The whole main timeline moved by this many pixels (after the mirror): a drawing centred on
    // the movie's origin is drawn in its box and moved by minus half the box.
    TPoint Shift;
    // When set, the whole composition goes into one clip placed at these poses instead: copies
    // of a drawing centred on its origin, as its users scatter them.
    std::vector<TPose> Copies;

    // The SWF file: version 6, compressed when asked.
    std::vector<uint8_t> Save(bool compressed);

  private:
    using TPlacedActor = std::pair<const TActor*, uint16_t>;
    using TPlaceFn = std::function<TFlashPlaceObject*(const TFlashIDObject*, uint16_t)>;
    // Every actor's placement in frame 0 and a move wherever its pose changes.
    void WriteTrack(const std::vector<TPlacedActor>& actors, int frames, const TPlaceFn& place,
                    const std::function<void(int)>& show, bool onMain);
    TPose Mirrored(const TPose& pose) const;
    // Writes the composition on the main timeline.
    void WriteMain();
    // Writes the composition into one clip and places it at every pose of `Copies`.
    void WriteCopies();
    // A main-timeline pose as written: mirrored when asked, then shifted.
    TPose Placed(TPose pose) const;
    // `full`: a move, which replaces the matrix and the colour transform as a whole.
    static void ApplyPose(TFlashPlaceObject& place, const TPose& pose, bool full);
    void ApplyFill(TFlashShape& shape, const TFill& fill);

    std::unique_ptr<TFlashMovie> movie_;
    int width_, height_, frames_;
    double fps_;
    std::vector<std::pair<std::vector<TActor>, uint16_t>> tracks_;
    std::vector<std::tuple<const TFlashVisualObject*, uint16_t, TPose>> stills_;
    // Depths of the main timeline taken so far: a second character at a depth would replace the
    // first, so a clash is a fault of the design.
    void TakeDepths(uint16_t first, size_t count);
    std::vector<bool> taken_;
};

// ---- motion helpers
// Smooth 0..1 ease in and out.
double Ease(double t);
// Position in a loop: frame f of n as 0..1.
inline double Phase(int frame, int frames, double offset = 0) {
    const double t = static_cast<double>(frame) / frames + offset;
    return t - static_cast<long>(t) + (t < 0 ? 1 : 0);
}

}  // namespace brv::gen
