// Shapes, clips and the animated timeline of a generated movie.
#include "Stage.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <stdexcept>
#include <string>

#include "Look.h"
#include "flash/FlashPlaceObject.h"
#include "swf/shapes/SWFStyleChangeRecord.h"

namespace brv::gen {
namespace {

// Turns pixel paths, fills and per-frame poses into the shapes, sprites and timeline of an SWF
// movie. Paths and fills are gathered as plain data, then replayed into a shape's edges in twips,
// twenty to a pixel. Still and Animate only record characters and claim their depths; Save writes
// them, through WriteMain or, when Copies is set, through WriteCopies into one sprite. Both hand
// their actors to WriteTrack, which places them in frame 0 and later writes a move where a pose
// has changed. Mirror, Shift, OnFrame and Copies are read during Save, so they must be set before
// it.
constexpr int kTwips = 20;

// Rounds to the nearest twip instead of cutting off, so 1.03 pixels (20.6 twips) becomes 21 and
// slow motion does not lag towards zero.
int32_t Tw(double pixels) {
    return static_cast<int32_t>(std::lround(pixels * kTwips));
}

// Pairs colours with alphas by position. Missing alphas count as 255 and surplus ones are ignored;
// no colours give an empty list, which ApplyFill takes as no fill.
std::vector<uint32_t> Words(const TFill& fill) {
    std::vector<uint32_t> words;
    for (size_t i = 0; i < fill.Colours.size(); ++i) {
        words.push_back(Word(fill.Colours[i], i < fill.Alphas.size() ? fill.Alphas[i] : 255));
    }
    return words;
}

// Replays the steps in order with absolute coordinates. Nothing is closed here: a figure that
// should end where it began must already hold that last line or curve.
void DrawPath(TFlashEdges& edges, const TPath& path) {
    for (const TPath::TStep& step : path.Steps()) {
        switch (step.Kind) {
            case TPath::TStep::Op::Move:
                edges.MoveTo(Tw(step.P.X), Tw(step.P.Y));
                break;
            case TPath::TStep::Op::Line:
                edges.LineTo(Tw(step.P.X), Tw(step.P.Y));
                break;
            case TPath::TStep::Op::Curve:
                // The control point goes first and the end point second, the reverse of their
                // order in TStep's name list when read as P and C.
                edges.CurveTo(Tw(step.C.X), Tw(step.C.Y), Tw(step.P.X), Tw(step.P.Y));
                break;
        }
    }
}

}  // namespace

// ---- fills

TFill TFill::Solid(uint32_t rgb, uint8_t alpha) {
    // Angle and centre keep their defaults, which ApplyFill does not read for a solid fill.
    return TFill{Type::Solid, {rgb}, {alpha}};
}

TFill TFill::Linear(std::vector<uint32_t> colours, float angle, std::vector<uint8_t> alphas) {
    TFill fill{Type::Linear, std::move(colours), std::move(alphas)};
    fill.Angle = angle;
    return fill;
}

TFill TFill::Radial(std::vector<uint32_t> colours, std::vector<uint8_t> alphas) {
    return TFill{Type::Radial, std::move(colours), std::move(alphas)};
}

TFill TFill::Glow(uint32_t rgb, uint8_t alpha) {
    // All three stops carry the same colour and differ in alpha alone, so the edge does not darken
    // as it fades. An alpha of 255 gives 255, 89 (89.25 cut off) and 0.
    return Radial({rgb, rgb, rgb}, {alpha, static_cast<uint8_t>(alpha * 0.35), 0});
}

// ---- paths

TPath& TPath::MoveTo(double x, double y) {
    // Close returns to this point. Only the latest start is kept, so a figure has to be closed
    // before the next one begins.
    start_ = {x, y};
    steps_.push_back({TStep::Op::Move, {}, {x, y}});
    return *this;
}

TPath& TPath::LineTo(double x, double y) {
    steps_.push_back({TStep::Op::Line, {}, {x, y}});
    return *this;
}

TPath& TPath::CurveTo(double cx, double cy, double x, double y) {
    steps_.push_back({TStep::Op::Curve, {cx, cy}, {x, y}});
    return *this;
}

TPath& TPath::Close() {
    // Adds an ordinary line even when the pen is already at the start; that line then has no
    // length.
    return LineTo(start_.X, start_.Y);
}

TPath& TPath::Polygon(const std::vector<TPoint>& points) {
    // Without this check points[0] below would read past an empty list.
    if (points.empty()) {
        return *this;
    }
    MoveTo(points[0].X, points[0].Y);
    for (size_t i = 1; i < points.size(); ++i) {
        LineTo(points[i].X, points[i].Y);
    }
    return Close();
}

// Needs no Close: the last arc ends at the full turn, which is the starting point again up to
// rounding.
TPath& TPath::Ellipse(double cx, double cy, double rx, double ry) {
    // Eight quadratic arcs; the control points sit on the tangents' crossings.
    constexpr int kArcs = 8;
    const double step = 2 * std::numbers::pi / kArcs;
    // The tangents at both ends of a 45 degree arc cross at 1 / cos(22.5°), about 1.082 radii from
    // the centre.
    const double k = 1 / std::cos(step / 2);
    MoveTo(cx + rx, cy);
    for (int i = 1; i <= kArcs; ++i) {
        // The arc ends at angle a and its control point lies at the middle angle m. For i = 1
        // these are 45 and 22.5 degrees, which puts the control point at (rx, 0.414 ry) from the
        // centre.
        const double a = i * step, m = a - step / 2;
        CurveTo(cx + rx * k * std::cos(m), cy + ry * k * std::sin(m), cx + rx * std::cos(a),
                cy + ry * std::sin(a));
    }
    return *this;
}

TPath& TPath::Rect(double x, double y, double w, double h) {
    return Polygon({{x, y}, {x + w, y}, {x + w, y + h}, {x, y + h}});
}

TPath& TPath::RoundRect(double x, double y, double w, double h, double r) {
    // A larger radius would make the straight sides run backwards. A 2 x 12 box asked for a radius
    // of 4 gets 1, and its short sides shrink to nothing.
    r = std::min({r, w / 2, h / 2});
    MoveTo(x + r, y);
    LineTo(x + w - r, y);
    // Each corner is one quadratic curve with the box's own corner as control point, close to a
    // quarter circle but not exactly one.
    CurveTo(x + w, y, x + w, y + r);
    LineTo(x + w, y + h - r);
    CurveTo(x + w, y + h, x + w - r, y + h);
    LineTo(x + r, y + h);
    CurveTo(x, y + h, x, y + h - r);
    LineTo(x, y + r);
    CurveTo(x, y, x + r, y);
    return *this;
}

void TPath::Bounds(double& x1, double& y1, double& x2, double& y2) const {
    // The box starts inside out, so the first point sets all four sides.
    x1 = y1 = 1e9;
    x2 = y2 = -1e9;
    auto grow = [&](TPoint p) {
        x1 = std::min(x1, p.X);
        y1 = std::min(y1, p.Y);
        x2 = std::max(x2, p.X);
        y2 = std::max(y2, p.Y);
    };
    for (const TStep& step : steps_) {
        grow(step.P);
        if (step.Kind == TStep::Op::Curve) {
            // Control points count too. A curve stays within the hull of its three points, so the
            // box always holds it, though it may be larger than needed.
            grow(step.C);
        }
    }
    if (steps_.empty()) {
        // An empty path gets a zero box at the origin instead of the inside-out starting values.
        x1 = y1 = x2 = y2 = 0;
    }
}

// ---- stage

TStage::TStage(int width, int height, double fps, int frames, int frameWidth, int frameHeight)
    : movie_(std::make_unique<TFlashMovie>(0, 0, (frameWidth > 0 ? frameWidth : width) * kTwips,
                                           (frameHeight > 0 ? frameHeight : height) * kTwips, fps)),
      width_(width),
      height_(height),
      frames_(std::max(frames, 1)),
      fps_(fps) {}

// Call it after SetBounds, as the gradients span the bounds the shape has at that moment. A fill
// without colours leaves the shape untouched, which is how Outline draws a bare line.
void TStage::ApplyFill(TFlashShape& shape, const TFill& fill) {
    const std::vector<uint32_t> words = Words(fill);
    if (words.empty()) {
        return;
    }
    switch (fill.Kind) {
        case TFill::Type::Solid:
            shape.SetSolidFill(words[0]);
            break;
        case TFill::Type::Linear:
            shape.SetLinearGradient(words, fill.Angle);
            break;
        case TFill::Type::Radial:
            shape.SetRadialGradient(words, fill.CentreX, fill.CentreY);
            break;
    }
}

TFlashShape* TStage::Shape(const TPath& path, const TFill& fill) {
    return Layers({{path, fill}});
}

// Works in two passes: the first finds the box around all layers, the second adds each layer's
// fill and edges. Later layers are drawn over earlier ones.
TFlashShape* TStage::Layers(const std::vector<std::pair<TPath, TFill>>& layers) {
    TFlashShape* shape = movie_->AddShape();
    double x1 = 1e9, y1 = 1e9, x2 = -1e9, y2 = -1e9;
    for (const auto& [path, fill] : layers) {
        double a, b, c, d;
        path.Bounds(a, b, c, d);
        x1 = std::min(x1, a), y1 = std::min(y1, b), x2 = std::max(x2, c), y2 = std::max(y2, d);
    }
    shape->SetBounds(Tw(x1), Tw(y1), Tw(x2), Tw(y2));
    for (const auto& [path, fill] : layers) {
        // Each layer's gradient spans its own outline; the whole figure's bounds are restored
        // below.
        double a, b, c, d;
        path.Bounds(a, b, c, d);
        shape->SetBounds(Tw(a), Tw(b), Tw(c), Tw(d));
        ApplyFill(*shape, fill);  // marks the first record; each layer's own record is set below
        // SWF numbers fill styles from 1, so the count after adding a fill is also the index of
        // that fill: the third layer uses 3.
        const auto index = static_cast<uint16_t>(shape->FillStyles().size());
        shape->SetFillStyle1Index(1);
        // Set before the path is drawn, because edges take the fill of the style record that
        // precedes them.
        shape->Edges().CurrentStyleRecord().SetFillStyle1(index);
        DrawPath(shape->Edges(), path);
    }
    shape->SetBounds(Tw(x1), Tw(y1), Tw(x2), Tw(y2));
    shape->Edges().EndEdges();
    return shape;
}

TFlashShape* TStage::Outline(const TPath& path, double width, uint32_t rgb, uint8_t alpha,
                             const TFill& fill) {
    TFlashShape* shape = movie_->AddShape();
    double x1, y1, x2, y2;
    path.Bounds(x1, y1, x2, y2);
    shape->SetBounds(Tw(x1), Tw(y1), Tw(x2), Tw(y2));
    ApplyFill(*shape, fill);
    // The line width is stored in twips as well: 2 pixels become 40.
    shape->SetLineStyle(static_cast<uint16_t>(Tw(width)), Word(rgb, alpha));
    DrawPath(shape->Edges(), path);
    shape->Edges().EndEdges();
    return shape;
}

TFlashShape* TStage::Circle(double cx, double cy, double r, const TFill& fill) {
    return Shape(TPath().Ellipse(cx, cy, r, r), fill);
}

TFlashShape* TStage::Rect(double x, double y, double w, double h, const TFill& fill) {
    return Shape(TPath().Rect(x, y, w, h), fill);
}

TFlashShape* TStage::RoundRect(double x, double y, double w, double h, double r,
                               const TFill& fill) {
    return Shape(TPath().RoundRect(x, y, w, h, r), fill);
}

// Later parts get higher depths and cover earlier ones. The depths belong to the sprite, so they
// cannot clash with those of the main timeline.
TFlashSprite* TStage::Group(const std::vector<const TFlashVisualObject*>& parts) {
    TFlashSprite* sprite = movie_->AddSprite();
    uint16_t depth = 1;
    for (const TFlashVisualObject* part : parts) {
        sprite->PlaceObject(part, depth++);
    }
    // Closes the sprite's single frame; the placements above belong to it.
    sprite->ShowFrame();
    return sprite;
}

void TStage::TakeDepths(uint16_t first, size_t count) {
    // Counting in size_t keeps the end of the range from wrapping at 65536.
    for (size_t d = first; d < first + count; ++d) {
        if (d >= taken_.size()) {
            // Grows with 64 spare entries, all free, so that nearby depths need no new resize.
            taken_.resize(d + 64);
        }
        if (taken_[d]) {
            // Seven actors from depth 11 take 11 to 17, so a still at 17 ends up here. Depths of
            // the same call marked before the clash stay marked.
            throw std::logic_error("two characters at the depth " + std::to_string(d));
        }
        taken_[d] = true;
    }
}

void TStage::Still(const TFlashVisualObject* character, uint16_t depth, const TPose& pose) {
    // Claimed before recording, so a clash throws without leaving a second character in the list.
    TakeDepths(depth, 1);
    stills_.emplace_back(character, depth, pose);
}

void TStage::Animate(const std::vector<TActor>& actors, uint16_t firstDepth) {
    // Action code reaches only movie clips by name: a named shape goes into a clip of its own.
    TakeDepths(firstDepth, actors.size());
    // The stage keeps its own copy: characters may be swapped below, and the pose functions are
    // not called before Save, when the caller's list may be gone.
    std::vector<TActor> placed = actors;
    for (TActor& actor : placed) {
        // Unnamed shapes stay bare, and a named sprite is already a clip.
        if (!actor.Name.empty() && dynamic_cast<const TFlashShape*>(actor.Character) != nullptr) {
            actor.Character = Group({actor.Character});
        }
    }
    tracks_.emplace_back(std::move(placed), firstDepth);
}

void TStage::ApplyPose(TFlashPlaceObject& place, const TPose& pose, bool full) {
    place.SetPosition(Tw(pose.X), Tw(pose.Y));
    if (pose.Affine) {
        // The diagonal of the matrix goes in as scale and the other two terms as skew, B acting on
        // x and C on y.
        place.SetScale(static_cast<float>(pose.A), static_cast<float>(pose.D));
        place.SetSkew(static_cast<float>(pose.B), static_cast<float>(pose.C));
    } else if (pose.Rotation != 0) {
        const double a = pose.Rotation * std::numbers::pi / 180;
        const double c = std::cos(a), s = std::sin(a);
        // A rotation is written as the matrix it stands for. At 30 degrees and scale 1 the scales
        // are 0.866 and the skews -0.5 and 0.5, clockwise because y grows downwards.
        place.SetScale(static_cast<float>(pose.ScaleX * c), static_cast<float>(pose.ScaleY * c));
        place.SetSkew(static_cast<float>(-pose.ScaleY * s), static_cast<float>(pose.ScaleX * s));
    } else if (full || pose.ScaleX != 1 || pose.ScaleY != 1) {
        // A move replaces the whole matrix, so it always carries the scale.
        place.SetScale(static_cast<float>(pose.ScaleX), static_cast<float>(pose.ScaleY));
    }
    const bool tinted = pose.TintR != 1 || pose.TintG != 1 || pose.TintB != 1 || pose.Alpha < 1;
    const bool added = pose.AddR != 0 || pose.AddG != 0 || pose.AddB != 0;
    // A move writes the colours even when they are plain; otherwise an actor returning to full
    // alpha would keep its earlier fade.
    if (full || tinted || added) {
        auto m = [](double v) {
            // Multipliers are fixed-point with 256 as one, so 0.75 becomes 192. Values outside
            // 0..1 are clamped: a tint cannot brighten, which is what the added terms are for.
            return static_cast<int32_t>(std::lround(std::clamp(v, 0.0, 1.0) * 256));
        };
        auto a = [](double v) { return static_cast<int32_t>(std::lround(v)); };
        place.SetColorTransform(added, a(pose.AddR), a(pose.AddG), a(pose.AddB), 0, true,
                                m(pose.TintR), m(pose.TintG), m(pose.TintB), m(pose.Alpha), true);
    }
}

TPose TStage::Mirrored(const TPose& pose) const {
    // The pose as an affine map, then flipped about the stage's vertical middle line.
    TPose out = pose;
    if (!pose.Affine) {
        const double a = pose.Rotation * std::numbers::pi / 180;
        const double c = std::cos(a), s = std::sin(a);
        // From here ApplyPose uses the matrix and ignores the rotation and scales still held in
        // the copy.
        out.Affine = true;
        out.A = pose.ScaleX * c;
        out.B = -pose.ScaleY * s;
        out.C = pose.ScaleX * s;
        out.D = pose.ScaleY * c;
    }
    // Mirroring maps x to width - x. Applied to x' = A x + B y + X it negates A and B and leaves
    // the y row alone; on a stage 200 wide, X = 50 becomes 150.
    out.X = width_ - pose.X;
    out.A = -out.A;
    out.B = -out.B;
    return out;
}

// The mirror comes first, so the shift itself is not reversed. With width 100, X = 30 and a shift
// of -50 the result is 20; the other order would give 120.
TPose TStage::Placed(TPose pose) const {
    if (Mirror) {
        pose = Mirrored(pose);
    }
    pose.X += Shift.X;
    pose.Y += Shift.Y;
    return pose;
}

void TStage::WriteTrack(const std::vector<TPlacedActor>& actors, int frames, const TPlaceFn& place,
                        const std::function<void(int)>& show, bool onMain) {
    std::vector<TPose> last(actors.size());
    for (int frame = 0; frame < frames; ++frame) {
        for (size_t i = 0; i < actors.size(); ++i) {
            const TActor& actor = *actors[i].first;
            // An actor without a pose function rests at the origin, unscaled.
            TPose pose = actor.Pose ? actor.Pose(frame) : TPose{};
            if (onMain) {
                // Only the top level is mirrored and shifted. Doing it inside a Clip as well would
                // apply it twice, since the clip's own placement already carries it.
                pose = Placed(pose);
            }
            if (frame == 0) {
                TFlashPlaceObject* p = place(actor.Character, actors[i].second);
                // A fresh placement starts from the identity, so default scale and colours may be
                // left out.
                ApplyPose(*p, pose, false);
                if (!actor.Name.empty()) {
                    p->SetName(actor.Name);
                }
            } else if (!(pose == last[i])) {
                // No character is given: the move changes whatever already stands at this depth.
                TFlashPlaceObject* p = place(nullptr, actors[i].second);
                p->SetMove(true);
                ApplyPose(*p, pose, true);
            }
            last[i] = pose;
        }
        // Runs once per frame after all its placements, even with no actors, which is how a
        // timeline of stills alone gets its frames.
        show(frame);
    }
}

TFlashSprite* TStage::Clip(const std::vector<TActor>& actors, int frames) {
    TFlashSprite* sprite = movie_->AddSprite();
    std::vector<TPlacedActor> placed;
    for (size_t i = 0; i < actors.size(); ++i) {
        // Points into the caller's list, which is enough because WriteTrack finishes before this
        // method returns.
        placed.emplace_back(&actors[i], static_cast<uint16_t>(i + 1));
    }
    WriteTrack(
        placed, frames,
        [&](const TFlashIDObject* object, uint16_t depth) {
            return sprite->PlaceObject(object, depth);
        },
        [&](int) { sprite->ShowFrame(); }, false);
    return sprite;
}

void TStage::WriteCopies() {
    std::vector<TActor> stills;
    // The pointers taken from stills.back() below must stay valid; without the reserve a growing
    // vector would move the actors away from them.
    stills.reserve(stills_.size());
    std::vector<TPlacedActor> placed;
    for (const auto& [character, depth, pose] : stills_) {
        // A still becomes an actor whose pose never changes, so it is placed in frame 0 and not
        // moved again.
        stills.emplace_back(character, [pose](int) { return pose; });
        placed.emplace_back(&stills.back(), depth);
    }
    for (const auto& [actors, firstDepth] : tracks_) {
        for (size_t i = 0; i < actors.size(); ++i) {
            placed.emplace_back(&actors[i], static_cast<uint16_t>(firstDepth + i));
        }
    }
    std::stable_sort(
        placed.begin(), placed.end(),
        [](const TPlacedActor& a, const TPlacedActor& b) { return a.second < b.second; });
    TFlashSprite* sprite = movie_->AddSprite();
    WriteTrack(
        placed, frames_,
        [&](const TFlashIDObject* object, uint16_t depth) {
            return sprite->PlaceObject(object, depth);
        },
        [&](int) { sprite->ShowFrame(); }, true);
    for (size_t i = 0; i < Copies.size(); ++i) {
        // All copies share the one sprite. Their poses are written as given, since Mirror and
        // Shift were already applied inside it.
        ApplyPose(*movie_->PlaceObject(sprite, static_cast<uint16_t>(i + 1)), Copies[i], false);
    }
    movie_->ShowFrame();
}

// Writes the recorded composition into the movie as it goes, so it is meant to run once per stage;
// a second call would place everything again.
std::vector<uint8_t> TStage::Save(bool compressed) {
    if (!Copies.empty()) {
        WriteCopies();
    } else {
        WriteMain();
    }
    movie_->SetVersion(6);
    movie_->SetCompressed(compressed);
    movie_->MakeData();
    std::vector<uint8_t> out;
    movie_->SaveToStream(out);
    return out;
}

void TStage::WriteMain() {
    // Stills are placed before the first ShowFrame, so they belong to frame 0 and remain through
    // the loop.
    for (const auto& [character, depth, pose] : stills_) {
        TFlashPlaceObject* p =
            movie_->PlaceObject(const_cast<TFlashVisualObject*>(character), depth);
        ApplyPose(*p, Placed(pose), false);
    }
    std::vector<TPlacedActor> placed;
    for (const auto& [actors, firstDepth] : tracks_) {
        for (size_t i = 0; i < actors.size(); ++i) {
            placed.emplace_back(&actors[i], static_cast<uint16_t>(firstDepth + i));
        }
    }
    // Without actors the length comes from ScriptFrames, at least 1 so that the stills are shown
    // at all.
    const int frames = placed.empty() ? std::max(ScriptFrames, 1) : frames_;
    WriteTrack(
        placed, frames,
        [&](const TFlashIDObject* object, uint16_t depth) {
            // For a move the object is null, and the casts keep it null.
            return movie_->PlaceObject(
                const_cast<TFlashVisualObject*>(static_cast<const TFlashVisualObject*>(object)),
                depth);
        },
        [&](int frame) {
            if (OnFrame) {
                // Asked for after the frame's placements and before ShowFrame closes it, so the
                // actions belong to this frame.
                OnFrame(frame, movie_->FrameActions());
            }
            movie_->ShowFrame();
        },
        true);
}

double Ease(double t) {
    t = std::clamp(t, 0.0, 1.0);
    // The slope is zero at both ends, so motion starts and stops softly: 0.25 gives 0.156, 0.5
    // gives 0.5.
    return t * t * (3 - 2 * t);
}

}  // namespace brv::gen
