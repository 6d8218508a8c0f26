// Geometric things: solids that turn in space (a cube, a pyramid, an octahedron, a cut gem), a
// chain of links, drawing tools at work, bouncing balls, a field of dots, a shape leaving copies
// of itself, and an arcade game.
#include <array>
#include <cmath>
#include <numbers>

#include "Families.h"

namespace brv::gen {
namespace {

// Builds looping scenes on a TStage: still shapes are placed once, while moving ones go to Animate
// as actors, a shape paired with a function from frame number to pose. The cube, the bipyramids
// and the gem share TurnSolid, which takes faces listed around the origin, rotates their corners
// and turns the result into affine poses. The other builders work out their poses directly from
// Phase. Pose functions hold copies of what they need and keep no state between frames, so a pose
// depends on the frame number alone. Motion is written to repeat over the loop, so turn and cycle
// counts cannot be changed freely.
constexpr double kTau = 2 * std::numbers::pi;
// The flat path and the divisor in TurnSolid must use the same number: an edge 100 long,
// multiplied by (u - o) * size / 100, comes out (u - o) * size long.
constexpr double kUnit = 100;  // the flat face is drawn this many pixels wide

// Y grows downwards as on the stage, and z grows away from the viewer, since TurnSolid shows the
// faces whose normal has a negative z.
struct TVec {
    double X, Y, Z;
};

TVec Sub(TVec a, TVec b) {
    return {a.X - b.X, a.Y - b.Y, a.Z - b.Z};
}
// The order of the arguments matters: swapping a and b reverses the result, and TurnSolid would
// then show the faces it now hides.
TVec Cross(TVec a, TVec b) {
    return {a.Y * b.Z - a.Z * b.Y, a.Z * b.X - a.X * b.Z, a.X * b.Y - a.Y * b.X};
}

// Turns a point about the y axis by `yaw` and then about the x axis by `pitch` (radians).
TVec Turn(TVec p, double yaw, double pitch) {
    const double x = p.X * std::cos(yaw) + p.Z * std::sin(yaw),
                 z = -p.X * std::sin(yaw) + p.Z * std::cos(yaw);
    // The pitch uses the z already changed by the yaw, not p.Z. In this order the solid spins
    // about its own upright axis and that axis is then tipped towards or away from the viewer; the
    // other way round, the tilt would swing about with the spin.
    return {x, p.Y * std::cos(pitch) - z * std::sin(pitch),
            p.Y * std::sin(pitch) + z * std::cos(pitch)};
}

// A face of a solid: corner o and the ends of its two edges u and v (a parallelogram, or a
// triangle when `triangle`).
struct TFace {
    // The corners are in the solid's own units around its centre. The order of U and V is
    // significant, because (U - O) x (V - O) is the normal that decides whether the face is shown.
    TVec O, U, V;
};

// The solid turning about its centre (cx, cy): each face is one flat shape placed with the affine
// pose that carries the unit square (or triangle) onto its projection; faces turned away are
// hidden and the others shaded by how squarely they face the light.
void TurnSolid(TStage& stage, const std::vector<TFace>& faces, bool triangles, double cx, double cy,
               double size, const std::vector<uint32_t>& colours, double tilt, uint16_t depth) {
    const int frames = stage.Frames();
    // The corner at (0, 0) stands for O, the end of the x edge for U and the end of the y edge for
    // V. The triangle is half of the square, so one affine pose formula serves both.
    const TPath unit = triangles ? TPath().Polygon({{0, 0}, {kUnit, 0}, {0, kUnit}})
                                 : TPath().Rect(0, 0, kUnit, kUnit);
    std::vector<TActor> actors;
    for (size_t i = 0; i < faces.size(); ++i) {
        // Colours repeat along the face list, so the order of the faces also decides the
        // colouring. The list must not be empty, as its size is the divisor.
        const uint32_t c = colours[i % colours.size()];
        const TFlashShape* shape = stage.Shape(unit, TFill::Linear({Lighter(c, 0.35), c}, 45));
        // A copy for the pose function to capture by value, so that it does not depend on the
        // caller's vector.
        const TFace face = faces[i];
        actors.push_back({shape, [=](int f) {
                              // The yaw makes one full turn per loop while the pitch rocks 0.25
                              // radians either side of the tilt. With a tilt of 0.45 it runs
                              // between 0.2 and 0.7.
                              const double yaw = kTau * Phase(f, frames),
                                           pitch = tilt + 0.25 * std::sin(kTau * Phase(f, frames));
                              const TVec o = Turn(face.O, yaw, pitch), u = Turn(face.U, yaw, pitch),
                                         v = Turn(face.V, yaw, pitch);
                              // Taken from the turned corners, so the normal already points the
                              // way the face looks in this frame.
                              const TVec n = Cross(Sub(u, o), Sub(v, o));
                              TPose p;
                              p.Affine = true;
                              // The projection simply drops z, so there is no perspective and a
                              // face keeps its size whether it is near or far.
                              p.X = cx + o.X * size;
                              p.Y = cy + o.Y * size;
                              // A and C carry the flat x edge onto u - o, B and D carry the y edge
                              // onto v - o. For the first cube face, unturned and at size 100, u -
                              // o is (0, 2) and v - o is (2, 0), giving A = 0, C = 2, B = 2, D =
                              // 0.
                              p.A = (u.X - o.X) * size / kUnit;
                              p.C = (u.Y - o.Y) * size / kUnit;
                              p.B = (v.X - o.X) * size / kUnit;
                              p.D = (v.Y - o.Y) * size / kUnit;
                              const double len = std::sqrt(n.X * n.X + n.Y * n.Y + n.Z * n.Z);
                              // The cosine of the angle between the normal and the direction to
                              // the viewer: 1 when square on, 0 when edge-on, negative when turned
                              // away. A face without area has no normal and counts as edge-on,
                              // which avoids a division by zero.
                              const double facing = len > 0 ? -n.Z / len : 0;
                              // Faces within about one degree of edge-on are hidden too, as they
                              // would be mere slivers. On a convex solid the faces left showing do
                              // not overlap, so they need no sorting by depth; a hollow or dented
                              // solid would.
                              p.Alpha = facing > 0.02 ? 1 : 0;
                              // Brightness runs from 0.55 for a face nearly edge-on to 1 for one
                              // seen square on, so the light effectively comes from the viewer.
                              const double light = 0.55 + 0.45 * std::max(0.0, facing);
                              p.TintR = p.TintG = p.TintB = light;
                              return p;
                          }});
    }
    stage.Animate(actors, depth);
}

// The faces come in opposite pairs along z, y and x. In the first one u - o is (0, 2, 0) and v - o
// is (2, 0, 0), whose cross product (0, 0, -4) points at the viewer, so it shows when the cube is
// unturned. A new face has to keep this order of corners.
std::vector<TFace> CubeFaces() {
    // Corners at +-1; each face listed so that u x v points outwards.
    auto v = [](double x, double y, double z) { return TVec{x, y, z}; };
    return {{v(-1, -1, -1), v(-1, 1, -1), v(1, -1, -1)}, {v(-1, -1, 1), v(1, -1, 1), v(-1, 1, 1)},
            {v(-1, -1, -1), v(1, -1, -1), v(-1, -1, 1)}, {v(-1, 1, -1), v(-1, 1, 1), v(1, 1, -1)},
            {v(-1, -1, -1), v(-1, -1, 1), v(-1, 1, -1)}, {v(1, -1, -1), v(1, 1, -1), v(1, -1, 1)}};
}

// A bipyramid of `sides` sides: apexes at y = -top and y = +bottom over a ring of radius 1.
std::vector<TFace> Bipyramid(int sides, double top, double bottom, bool withBottom) {
    std::vector<TFace> faces;
    for (int i = 0; i < sides; ++i) {
        // Neighbouring sides share a ring point, and the last side ends at a full turn, which
        // closes the ring. With 4 sides the points lie at 0, 90, 180 and 270 degrees.
        const double a0 = kTau * i / sides, a1 = kTau * (i + 1) / sides;
        const TVec p0{std::cos(a0), 0, std::sin(a0)}, p1{std::cos(a1), 0, std::sin(a1)};
        faces.push_back({p0, TVec{0, -top, 0}, p1});
        // Upper and lower faces alternate in the list. With four colours the upper ones therefore
        // take the first and third and the lower ones the second and fourth. Without the lower
        // half, `bottom` is not used and the solid is open underneath.
        if (withBottom) {
            faces.push_back({p0, p1, TVec{0, bottom, 0}});
        }
    }
    return faces;
}

// The ellipse is 0.18 times as high as it is wide, which makes it read as lying on a floor seen at
// a low angle. It is drawn in stage coordinates, so it needs no pose.
void Shadow(TStage& stage, double cx, double y, double r, uint16_t depth) {
    stage.Still(stage.Shape(TPath().Ellipse(cx, y, r, r * 0.18), TFill::Glow(0x000000, 110)),
                depth);
}

}  // namespace

void BuildCube(TStage& stage, const TLook& look) {
    const double w = stage.Width(), h = stage.Height();
    // This is half the cube's edge, since the corners lie at +-1. While turning, a corner swings
    // out to about 1.41 * s, which the shadow's 1.6 * s covers.
    const double s = std::min(w, h) * 0.22;
    Shadow(stage, w / 2, h * 0.86, s * 1.6, 1);
    // A positive tilt brings the top face into view and a negative one the bottom face. The
    // rocking of 0.25 is smaller than either tilt, so the view never changes over during the loop.
    TurnSolid(stage, CubeFaces(), false, w / 2, h * 0.46, s,
              {look.Colour(1), look.Colour(2), look.Colour(3)}, look.Variant == 0 ? 0.45 : -0.5,
              10);
}

void BuildSolids(TStage& stage, const TLook& look) {
    const double w = stage.Width(), h = stage.Height();
    const double s = std::min(w, h) * 0.3;
    Shadow(stage, w / 2, h * 0.86, s * 1.2, 1);
    if (NameHas(look, "shape")) {
        // Equal apexes of 1.2 over a ring of radius 1 give an octahedron stretched slightly
        // upwards, with eight faces sharing four colours.
        TurnSolid(stage, Bipyramid(4, 1.2, 1.2, true), true, w / 2, h * 0.45, s * 0.8,
                  {look.Colour(1), look.Colour(2), look.Colour(3), look.Colour(4)}, 0.3, 10);
    } else {
        // A pyramid on its square base.
        std::vector<TFace> faces = Bipyramid(4, 1.3, 0, false);
        // The base is a square standing on its corner in the ring's plane, split into two
        // triangles along the line from (0, 0, 1) to (0, 0, -1), because TurnSolid draws either
        // triangles or parallelograms for the whole list.
        faces.push_back({TVec{1, 0, 0}, TVec{0, 0, 1}, TVec{0, 0, -1}});
        faces.push_back({TVec{-1, 0, 0}, TVec{0, 0, -1}, TVec{0, 0, 1}});
        // The turning centre is the middle of the base and the apex stands 1.3 * s above it, so
        // the centre is set lower on the stage than for the octahedron.
        TurnSolid(stage, faces, true, w / 2, h * 0.6, s, {look.Colour(2), look.Colour(3)}, 0.35,
                  10);
    }
}

void BuildDiamond(TStage& stage, const TLook& look) {
    // A cut gem: a flat crown over a deep pavilion, turning, with glints flashing on it.
    const double w = stage.Width(), h = stage.Height();
    const int frames = stage.Frames();
    const double s = std::min(w, h) * 0.32;
    stage.Still(stage.Circle(w / 2, h / 2, s * 1.5, TFill::Glow(look.Colour(2), 120)), 1);
    TurnSolid(stage, Bipyramid(8, 0.45, 1.1, true), true, w / 2, h * 0.45, s,
              {Lighter(look.Colour(3), 0.3), look.Colour(2), Lighter(look.Colour(4), 0.2),
               look.Colour(3)},
              0.35, 10);
    std::vector<TActor> glints;
    const TFlashShape* glint = stage.Shape(StarPath(s * 0.22, s * 0.03, 4), TFill::Solid(0xFFFFFF));
    // The three flashes are a third of a loop apart and last a quarter of it each, so they follow
    // one another without overlapping.
    for (int i = 0; i < 3; ++i) {
        glints.push_back({glint, [=](int f) {
                              const double t = Phase(f, frames, i / 3.0);
                              TPose p;
                              // Steps of 2.1 radians, about 120 degrees, spread the glints round
                              // an ellipse over the gem. They stay in place while the facets turn
                              // below.
                              p.X = w / 2 + s * 0.6 * std::cos(i * 2.1);
                              p.Y = h * 0.45 + s * 0.4 * std::sin(i * 2.1) - s * 0.1;
                              // Half a sine wave swells and shrinks the glint in the first
                              // quarter: t = 0.125 gives 1.01. For the rest of the loop it stays
                              // at 0.01, a speck too small to notice, and the scale never reaches
                              // zero.
                              p.ScaleX = p.ScaleY =
                                  t < 0.25 ? std::sin(std::numbers::pi * t / 0.25) + 0.01 : 0.01;
                              p.Rotation = 90 * t;
                              return p;
                          }});
    }
    stage.Animate(glints, 40);
}

void BuildChain(TStage& stage, const TLook& look) {
    // Links of a chain round a circle, seen flat and edge-on in turn, turning; a glint runs on it.
    const double w = stage.Width(), h = stage.Height();
    const int frames = stage.Frames();
    const double cx = w / 2, cy = h / 2, r = std::min(w, h) * 0.36, l = r * 0.22;
    // The count must be even, or two links of the same kind would meet where the ring closes.
    // Fourteen also fits the size: centres lie about 0.449 * r apart along the circle and a link
    // is 2 * l = 0.44 * r long, so they just about touch.
    const int links = 14;
    std::vector<std::pair<TPath, TFill>> chain;
    const TFill metal = TFill::Linear({0xDEE2E6, look.Colour(1), Darker(look.Colour(0), 0.2)}, 45);
    for (int i = 0; i < links; ++i) {
        const double a = kTau * i / links, c = std::cos(a), s = std::sin(a);
        // Even links are seen flat and are wide, odd ones are seen edge-on and are narrow.
        const double lw = i % 2 ? l * 0.35 : l * 0.6;
        std::vector<TPoint> outer, inner;
        for (int k = 0; k < 16; ++k) {
            const double t = kTau * k / 16, x = l * std::cos(t), y = lw * std::sin(t);
            // x runs along the circle's tangent (-s, c) and y towards its centre (-c, -s), which
            // lays the link's long side along the ring. The ring is built around the origin so
            // that the pose can turn it about its own centre.
            outer.push_back({r * c + x * -s - y * c, r * s + x * c - y * s});
            // The inner outline is 5 pixels inside the outer one; the lower limit of 1 keeps the
            // opening from collapsing on a small stage.
            const double xi = (l - 5) * std::cos(t), yi = std::max(lw - 5, 1.0) * std::sin(t);
            inner.push_back({r * c + xi * -s - yi * c, r * s + xi * c - yi * s});
        }
        TPath link;
        link.Polygon(outer);
        if (i % 2 == 0) {
            link.Polygon(inner);
        }
        chain.emplace_back(link, metal);
    }
    stage.Animate({{stage.Layers(chain),
                    [=](int f) {
                        TPose p;
                        p.X = cx;
                        p.Y = cy;
                        // The ring advances by two links, about 51.4 degrees, per loop. Flat links
                        // then land on flat ones and the loop joins unseen; an advance of one link
                        // would swap flat and edge-on at the join.
                        p.Rotation = 360.0 / links * 2 * Phase(f, frames);
                        return p;
                    }}},
                  10);
    stage.Animate({{GlowDot(stage, l * 0.6, 0xFFFFFF),
                    [=](int f) {
                        // The glint goes round the whole circle once per loop, seven times the
                        // angle the chain covers, so it slides over the links.
                        const double a = kTau * Phase(f, frames);
                        TPose p;
                        p.X = cx + r * std::cos(a);
                        p.Y = cy + r * std::sin(a);
                        return p;
                    }}},
                  20);
}

void BuildTools(TStage& stage, const TLook& look) {
    const double w = stage.Width(), h = stage.Height();
    const int frames = stage.Frames();
    const double cx = w / 2, cy = h / 2, s = std::min(w, h) * 0.4;
    const uint32_t plastic = look.Colour(1);
    if (NameHas(look, "round")) {
        // A protractor, and a compass drawing a circle round it.
        std::vector<std::pair<TPath, TFill>> prot;
        std::vector<TPoint> half;
        // Angles from pi to 2 * pi give the upper half, as y grows downwards. The polygon's
        // closing edge forms the straight base at cy + s * 0.3.
        for (int k = 0; k <= 24; ++k) {
            const double a = std::numbers::pi + std::numbers::pi * k / 24;
            half.push_back({cx + s * std::cos(a), cy + s * 0.3 + s * std::sin(a)});
        }
        prot.emplace_back(TPath().Polygon(half), TFill::Solid(plastic, 150));
        // Nineteen marks stand 10 degrees apart. Where k is a multiple of 3, at each 30 degrees,
        // the mark starts further in, at 0.82 * s instead of 0.9 * s. A mark is a thin triangle,
        // pointed inwards and 0.01 radians wide at the rim.
        for (int k = 0; k <= 18; ++k) {
            const double a = std::numbers::pi + std::numbers::pi * k / 18,
                         r1 = s * (k % 3 ? 0.9 : 0.82);
            prot.emplace_back(
                TPath().Polygon(
                    {{cx + r1 * std::cos(a), cy + s * 0.3 + r1 * std::sin(a)},
                     {cx + s * std::cos(a), cy + s * 0.3 + s * std::sin(a)},
                     {cx + s * std::cos(a + 0.01), cy + s * 0.3 + s * std::sin(a + 0.01)}}),
                TFill::Solid(Darker(plastic, 0.6)));
        }
        stage.Still(stage.Layers(prot), 1);
        std::vector<TActor> arc;
        const TFlashShape* dot = stage.Circle(0, 0, 2.2, TFill::Solid(look.Colour(0)));
        for (int k = 0; k < 36; ++k) {
            const double a = kTau * k / 36;
            arc.push_back({dot, [=](int f) {
                               TPose p;
                               p.X = cx + s * 0.7 * std::cos(a);
                               p.Y = cy + s * 0.3 + s * 0.7 * std::sin(a) - s * 0.3;
                               // Dot k appears once the loop has passed k / 36 and stays until the
                               // loop restarts: at a quarter of the loop, dots 0 to 8 are showing.
                               p.Alpha = Phase(f, frames) * 36 > k ? 1 : 0;
                               return p;
                           }});
        }
        stage.Animate(arc, 10);
        const TFlashShape* leg =
            stage.Shape(TPath().Polygon({{-2, 0}, {2, 0}, {0.5, s * 0.75}, {-0.5, s * 0.75}}),
                        TFill::Linear({0xDEE2E6, 0x868E96}, 0));
        stage.Animate({{leg,
                        [=](int f) {
                            TPose p;
                            p.X = cx;
                            p.Y = cy;
                            // The leg is drawn hanging down from its pivot, so the -90 lays it
                            // level at the start, where dot 0 lies. It then turns once per loop,
                            // in step with the dots. Its 0.75 * s reaches just past their radius
                            // of 0.7 * s.
                            p.Rotation = 360.0 * Phase(f, frames) - 90;
                            return p;
                        }}},
                      50);
        // The round scene is complete here; falling through would add the set square and pencil on
        // top.
        return;
    }
    // A set square sliding along and a pencil ruling a line against it.
    const TFlashShape* square = stage.Layers(
        {{TPath()
              .Polygon({{0, 0}, {s * 1.4, 0}, {0, -s}})
              .Polygon({{s * 0.2, -s * 0.15}, {s * 0.75, -s * 0.15}, {s * 0.2, -s * 0.55}}),
          TFill::Solid(plastic, 170)}});
    stage.Animate({{square,
                    [=](int f) {
                        TPose p;
                        p.X = cx - s * 0.7 + s * 0.15 * std::sin(kTau * Phase(f, frames));
                        p.Y = cy + s * 0.5;
                        return p;
                    }}},
                  2);
    const TFlashShape* line = stage.Rect(0, -1, s * 1.4, 2, TFill::Solid(look.Colour(0)));
    // Shared by the line and the pencil so that they stay together. The stroke takes the first 70%
    // of the loop, and the minimum then holds it at full length for the rest.
    auto drawn = [=](int f) { return Ease(std::min(Phase(f, frames) / 0.7, 1.0)); };
    stage.Animate(
        {{line,
          [=](int f) {
              TPose p;
              p.X = cx - s * 0.7;
              p.Y = cy + s * 0.55;
              // The rectangle starts at x = 0, so scaling it lengthens the line from its left end.
              // The lower limit keeps the scale above zero.
              p.ScaleX = std::max(drawn(f), 0.01);
              // The line fades over the last 12% of the loop, so its return to zero length does
              // not show as a jump: at 0.94 it is half gone.
              p.Alpha = std::min(1.0, (1 - Phase(f, frames)) / 0.12);
              return p;
          }},
         {stage.Layers(
              {{TPath().Polygon({{0, 0}, {-4, -10}, {4, -10}}), TFill::Solid(0xF4D19B)},
               {TPath().Rect(-4, -s * 0.7, 8, s * 0.6), TFill::Linear({0xFFD60A, 0xF9A602}, 0)}}),
          [=](int f) {
              TPose p;
              // The pencil is drawn with its point at the origin, which puts the point at the
              // line's growing end and also lets it lean without leaving the line.
              p.X = cx - s * 0.7 + s * 1.4 * drawn(f);
              p.Y = cy + s * 0.55;
              p.Rotation = 25;
              return p;
          }}},
        10);
}

void BuildBall(TStage& stage, const TLook& look) {
    // Beach balls bouncing with a squash at the floor, their shadows growing as they land.
    const double w = stage.Width(), h = stage.Height();
    const int frames = stage.Frames();
    const double floor = h * 0.85;
    if (look.Row.Ground == TGround::Own) {
        stage.Still(
            stage.Rect(
                0, 0, w, h,
                TFill::Linear({Lighter(look.Colour(2), 0.6), Lighter(look.Colour(3), 0.3)}, 90)),
            1);
        stage.Still(stage.Rect(0, floor, w, h - floor,
                               TFill::Linear(
                                   {Darker(look.Colour(2), 0.1), Darker(look.Colour(2), 0.4)}, 90)),
                    2);
    }
    // On a stage of its own, a row of five small balls; as an overlay, three big ones.
    const bool own = look.Row.Ground == TGround::Own;
    const int count = own ? 5 : 3;
    std::vector<TActor> shadows, balls;
    for (int i = 0; i < count; ++i) {
        // The overlay's balls shrink from left to right: 0.12, 0.10 and 0.08 of the shorter side.
        // Each ball stands in the middle of its own equal column, at w/6, w/2 and 5w/6 for three.
        const double r = std::min(w, h) * (own ? 0.07 : 0.12 - 0.02 * i), x = w * (i + 0.5) / count,
                     height = h * (0.55 - 0.08 * (i % 3));
        std::vector<std::pair<TPath, TFill>> ball;
        ball.emplace_back(TPath().Ellipse(0, 0, r, r), TFill::Solid(0xFFFFFF));
        for (int k = 0; k < 3; ++k) {
            const double a = kTau * k / 3;
            // A panel spans 1.05 radians, about 60 degrees, of the 120 between starts, leaving
            // white between panels. The control point at 1.1 * r bulges the edge to about 0.98 * r
            // at its middle, so the colour stays inside the ball.
            ball.emplace_back(TPath()
                                  .MoveTo(0, 0)
                                  .LineTo(r * std::cos(a), r * std::sin(a))
                                  .CurveTo(r * 1.1 * std::cos(a + 0.5), r * 1.1 * std::sin(a + 0.5),
                                           r * std::cos(a + 1.05), r * std::sin(a + 1.05))
                                  .Close(),
                              TFill::Solid(look.Colour(1 + (k + i) % 4)));
        }
        ball.emplace_back(TPath().Ellipse(0, 0, r, r),
                          TFill::Radial({0xFFFFFF, 0x000000}, {0, 70}));
        ball.emplace_back(TPath().Ellipse(-r * 0.35, -r * 0.4, r * 0.25, r * 0.15),
                          TFill::Solid(0xFFFFFF, 180));
        // Must be a whole number: the height is the absolute value of a sine over that many half
        // waves, so only then does the ball end the loop where it began.
        const int bounces = 2 + i % 2;
        auto up = [=](int f) {
            // Zero on the floor and 1 at the top. With two bounces and no offset it lands at 0 and
            // 0.5 and peaks at 0.25. Ball and shadow share it, which keeps them in time.
            return std::abs(std::sin(std::numbers::pi * bounces * Phase(f, frames, i * 0.17)));
        };
        shadows.push_back(
            {stage.Shape(TPath().Ellipse(0, 0, r, r * 0.25), TFill::Glow(0x000000, 120)),
             [=](int f) {
                 TPose p;
                 p.X = x;
                 p.Y = floor;
                 p.ScaleX = p.ScaleY = 1.1 - 0.6 * up(f);
                 return p;
             }});
        balls.push_back({stage.Layers(ball), [=](int f) {
                             const double u = up(f);
                             TPose p;
                             p.X = x;
                             // The factor u * (2 - u) flattens out near u = 1, so the ball lingers
                             // at the top. There the term is 1, and with the 0.5 the real rise is
                             // half of `height`.
                             p.Y = floor - r - height * u * (2 - u) * 0.5;
                             // The squash starts just above the floor, where u is below 0.12, and
                             // joins 1 smoothly there. On the floor the ball is 0.82 high and 1.18
                             // wide.
                             const double squash = u < 0.12 ? 1 - (0.12 - u) * 1.5 : 1;
                             p.ScaleY = squash;
                             p.ScaleX = 2 - squash;
                             // Scaling works about the ball's centre, so a flattened ball would
                             // float. Lowering it by the lost part of the radius, 0.18 * r at
                             // most, keeps its underside on the floor.
                             p.Y += r * (1 - squash);
                             return p;
                         }});
    }
    stage.Animate(shadows, 10);
    stage.Animate(balls, 20);
}

void BuildDots(TStage& stage, const TLook& look) {
    // A field of dots swelling and shrinking in a wave that runs out from the middle.
    const double w = stage.Width(), h = stage.Height();
    const int frames = stage.Frames();
    const int cols = 9, rows = 9;
    // One step more than there are dots leaves a margin of a whole step outside the outermost
    // centres. At 0.45 * step, full-grown neighbours still do not touch.
    const double step = std::min(w, h) / (cols + 1);
    std::vector<TActor> dots;
    std::array<const TFlashShape*, 3> shapes{};
    for (int k = 0; k < 3; ++k) {
        shapes[static_cast<size_t>(k)] =
            stage.Circle(0, 0, step * 0.45,
                         TFill::Radial({Lighter(look.Colour(2 + k), 0.4), look.Colour(1 + k)}));
    }
    for (int y = 0; y < rows; ++y) {
        for (int x = 0; x < cols; ++x) {
            const double px = w / 2 + (x - (cols - 1) / 2.0) * step,
                         py = h / 2 + (y - (rows - 1) / 2.0) * step;
            // The distance from the middle in units of half the field's width: about 0.89 at the
            // middle of a side and 1.26 in a corner.
            const double d = std::hypot(px - w / 2, py - h / 2) / (step * cols / 2);
            dots.push_back({shapes[static_cast<size_t>((x + y) % 3)], [=](int f) {
                                const double wave =
                                    0.5 + 0.5 * std::sin(kTau * (Phase(f, frames) - d * 0.6));
                                TPose p;
                                p.X = px;
                                p.Y = py;
                                p.ScaleX = p.ScaleY = 0.15 + 0.85 * wave;
                                return p;
                            }});
        }
    }
    stage.Animate(dots, 10);
}

void BuildEcho(TStage& stage, const TLook& look) {
    // A star travels a figure of eight and leaves copies of itself that fade behind it.
    const double w = stage.Width(), h = stage.Height();
    const int frames = stage.Frames();
    const double s = std::min(w, h) * 0.12;
    const TFlashShape* star = stage.Layers(
        {{StarPath(s, s * 0.45, 5),
          TFill::Radial({Lighter(look.Colour(3), 0.5), look.Colour(2), look.Colour(1)})}});
    const int copies = 9;
    std::vector<TActor> actors;
    // Copies are added from the oldest to the newest, so the star itself, k = 0, comes last in the
    // list.
    for (int k = copies - 1; k >= 0; --k) {
        actors.push_back({star, [=](int f) {
                              // Copy k retraces the star's path 0.025 of a loop later than the one
                              // before it; the last one trails by 0.2. The doubled angle in y is
                              // what bends the path into an eight.
                              const double a = kTau * (Phase(f, frames) - k * 0.025);
                              TPose p;
                              p.X = w / 2 + w * 0.26 * std::sin(a);
                              p.Y = h / 2 + h * 0.2 * std::sin(a * 2);
                              p.Rotation = 180 * a / std::numbers::pi;
                              p.ScaleX = p.ScaleY = 1 - 0.06 * k;
                              // The cast prevents integer division, which would give 0 for all
                              // copies and leave them opaque. The oldest copy has an alpha of
                              // about 0.11.
                              p.Alpha = 1 - k / static_cast<double>(copies);
                              p.TintR = p.TintG = p.TintB = 1 - 0.04 * k;
                              return p;
                          }});
    }
    stage.Animate(actors, 10);
}

void BuildGame(TStage& stage, const TLook& look) {
    // An arcade screen: rows of invaders step sideways, the ship below moves and fires.
    const double w = stage.Width(), h = stage.Height();
    const int frames = stage.Frames();
    stage.Still(stage.RoundRect(0, 0, w, h, 12, TFill::Linear({0x10002B, 0x000000}, 90)), 1);
    // Turns text art into one layered shape, a square for each '#'. A row is read up to its
    // terminating zero, and n must not exceed the number of rows. Taking off 5 and 4 puts the
    // origin at the middle column of eleven and the fifth row.
    auto pixels = [&](const char* rowsArt[], int n, double cell, uint32_t c) {
        std::vector<std::pair<TPath, TFill>> parts;
        for (int y = 0; y < n; ++y) {
            for (int x = 0; rowsArt[y][x] != 0; ++x) {
                if (rowsArt[y][x] == '#') {
                    parts.emplace_back(TPath().Rect((x - 5) * cell, (y - 4) * cell, cell, cell),
                                       TFill::Solid(c));
                }
            }
        }
        return stage.Layers(parts);
    };
    const char* invader[] = {"  #     #  ", "   #   #   ", "  #######  ", " ## ### ## ",
                             "###########", "# ####### #", "# #     # #", "   ## ##   "};
    const char* ship[] = {"     #     ", "    ###    ", "    ###    ", " ######### ",
                          "###########"};
    // An eleven-column invader is about 0.129 of the shorter side wide, which just fits the column
    // spacing of 0.13 * w on a square stage.
    const double cell = std::min(w, h) / 85;
    std::vector<TActor> army;
    for (int row = 0; row < 3; ++row) {
        const TFlashShape* alien = pixels(invader, 8, cell, look.Colour(2 + row));
        for (int col = 0; col < 5; ++col) {
            army.push_back({alien, [=](int f) {
                                const double t = Phase(f, frames);
                                TPose p;
                                p.X = w * (0.2 + 0.13 * col) +
                                      std::floor(std::sin(kTau * t) * 4) * cell * 3;
                                p.Y = h * (0.15 + 0.14 * row);
                                return p;
                            }});
        }
    }
    stage.Animate(army, 10);
    TPoseAt shipAt = [=](int f) {
        TPose p;
        p.X = w / 2 + w * 0.3 * std::sin(kTau * Phase(f, frames, 0.25));
        p.Y = h * 0.86;
        return p;
    };
    stage.Animate({{pixels(ship, 5, cell, 0x80ED99), shipAt},
                   {stage.Rect(-cell / 2, -cell * 3, cell, cell * 3, TFill::Solid(0xFFFFFF)),
                    [=](int f) {
                        const double t = Phase(f * 4, frames);
                        // Four shots fly per loop. t * frames / 4 is the number of frames since
                        // this one was fired, so the shot takes the ship's x from that moment and
                        // climbs straight while the ship moves on. With 48 frames, frame 15 gives
                        // t = 0.25, hence 3 frames back, to frame 12.
                        TPose p = shipAt(f - static_cast<int>(t * frames / 4));
                        p.Y = h * 0.82 - h * 0.7 * t;
                        return p;
                    }}},
                  40);
}

}  // namespace brv::gen
