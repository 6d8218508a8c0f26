// The clip hook: during each entrance frame, the effect of movie-clip slot 1 follows the text.
// Which way it follows depends on the slot's effect: scattered copies, a sweep along the
// baseline, a spinning pass, or a banner that starts over with each line.
#include <algorithm>
#include <array>

#include "compose/BuildContext.h"
#include "compose/animtext/AnimatedTextBuild.h"
#include "compose/animtext/BannerRestart.h"
#include "flash/FlashMovie.h"
#include "flash/FlashPlaceObject.h"
#include "flash/FlashSprite.h"
#include "project/Project.h"

namespace brv {

namespace {

// Mark stores this value in the build state's LetterSpritesFlag. Scatter, Sweep and Spin set it on
// their frames that count as having extras; Restart leaves the flag alone.
constexpr int32_t kExtrasMark = 100;
// Sweep and Spin both keep their one moving pass at this depth. It lies above every scattered
// copy, the highest of which is at 2033.
constexpr uint16_t kSweepDepth = 2500;

// Slot-1 entries whose copies are scattered over the text block: their first depth and how far
// each copy may be darkened.
struct TScatterRow {
    int32_t Index;
    uint16_t BaseDepth;
    int32_t Darkening;
};
// BaseDepth is only a start: Scatter adds the frame number, so base 2000 fills depths 2003 to 2033
// and base 800 fills 803 to 833. Keep those ranges free when adding rows.
constexpr std::array<TScatterRow, 10> kScatter = {{{1, 2000, 0},
                                                   {9, 2000, 0},
                                                   {42, 2000, 0},
                                                   {43, 2000, 0},
                                                   {44, 2000, 0},
                                                   {28, 800, 0},
                                                   {29, 800, 0},
                                                   {31, 800, 0},
                                                   {32, 800, 240},
                                                   {33, 800, 240}}};
constexpr std::array<int32_t, 2> kSweep = {2, 296};
constexpr int32_t kSpin = 5;
// Banner entries that start over with each line, and the depth they are placed at.
struct TRestartRow {
    int32_t Index;
    uint16_t Depth;
};
// Both the hook and BannerRestartDepth read this table, so they agree on the depth. No row may use
// depth 0, which BannerRestartDepth returns for "not a restarting banner".
constexpr std::array<TRestartRow, 10> kRestart = {{{95, 500},
                                                   {96, 1700},
                                                   {97, 1700},
                                                   {102, 1700},
                                                   {103, 1700},
                                                   {104, 1700},
                                                   {105, 1700},
                                                   {106, 1700},
                                                   {107, 1700},
                                                   {117, 1700}}};

// Works on any table whose rows have an Index field. The result points into the table itself, so
// it stays valid as long as the table does; null means that no row matches.
template <typename Rows>
const auto* FindRow(const Rows& rows, int32_t index) {
    const auto found = std::find_if(rows.begin(), rows.end(),
                                    [index](const auto& row) { return row.Index == index; });
    return found == rows.end() ? nullptr : &*found;
}

// The values of one hook call, shared by the four ways of following. It holds references to the
// context and the clip, so it must not outlive the call.
struct THookFrame {
    TBuildContext& Context;
    TFlashSprite& Clip;
    int32_t Scale;  // per cent
    // The text position from the settings, the measured text width and the height of the last
    // line. W and Hl also serve as ranges for the random offsets.
    int32_t TX, TY, W, Hl;
    // The frame within the entrance, counted from 0, and the number of frames; ClipFrameHook makes
    // sure that n is above 0 before anything divides by it.
    int32_t j, n;

    void Mark() const { Context.State.LetterSpritesFlag = kExtrasMark; }
    int32_t R(int32_t range) const { return Context.Random.Random(range); }
    void ApplyScale(TFlashPlaceObject& placement) const {
        if (Scale != 100)
            placement.SetScale(Scale / 100.0f, Scale / 100.0f);
    }
    // A new sprite holding the clip turned by `degrees`.
    TFlashSprite* Turned(int32_t degrees) const {
        // The turn is set on the placement inside the new sprite, which leaves the outer placement
        // free for position and scale. Each call adds one more sprite to the movie.
        TFlashSprite* sprite = Context.Movie.AddSprite();
        sprite->PlaceObject(&Clip, 1)->SetRotate(static_cast<float>(degrees));
        sprite->ShowFrame();
        return sprite;
    }
    // A copy turned at random, at a random point of the text block.
    TFlashPlaceObject* PlaceScattered(uint16_t depth) const {
        TFlashSprite* sprite = Turned(R(360));
        TFlashPlaceObject* placement = Context.Movie.PlaceObject(sprite, depth);
        // The angle, x and y are drawn in separate statements. C++ fixes no order for evaluating
        // call arguments, so drawing inside SetPosition could swap which random number goes to
        // which coordinate.
        const int32_t x = TX + R(W);
        const int32_t y = TY + R(Hl);
        placement->SetPosition(x, y);
        ApplyScale(*placement);
        return placement;
    }
};

void Scatter(const THookFrame& f, const TScatterRow& row) {
    if (f.j < 3 || f.j > 33)
        return;
    // The mark is set on every frame from 3 to 33, including those that place no copy.
    f.Mark();
    if (f.j % 3 != 0)
        return;
    // A copy appears on frames 3, 6, 9 and so on up to 33, at most eleven. Each has its own depth,
    // so it does not displace the earlier ones: base 800 on frame 6 gives 806.
    TFlashPlaceObject* placement = f.PlaceScattered(static_cast<uint16_t>(row.BaseDepth + f.j));
    if (row.Darkening > 0) {
        // The draws are negated to lower each colour channel by its own amount. Rows without
        // darkening draw nothing here, so they use up fewer random numbers.
        const int32_t r = -f.R(row.Darkening);
        const int32_t g = -f.R(row.Darkening);
        const int32_t b = -f.R(row.Darkening);
        placement->SetColorTransform(true, r, g, b, 0, false, 0, 0, 0, 0, false);
    }
}

void Sweep(const THookFrame& f) {
    const int32_t width = f.Context.Project.GetNumber("SWFWidth");
    TFlashPlaceObject* pass = f.Context.Movie.PlaceObject(&f.Clip, kSweepDepth);
    // The pass starts 100 pixels left of the movie and ends beyond its right edge. With width 550
    // and 20 frames, x is -100 on frame 0, 250 on frame 10 and 565 on frame 19.
    pass->SetPosition(f.j * (width + 150) / f.n - 100, f.TY + f.Hl - f.Hl / 4);
    pass->SetRotate(90);
    // Frame 0 places the object; later frames move the one already at this depth.
    pass->SetMove(f.j > 0);
    // Drops start on frame 3, so the span is the frames left after that, but at least 10. With 33
    // frames the span is 30 and the step 3, which gives ten drops at depths 800 to 809.
    const int32_t span = f.n >= 13 ? f.n - 3 : 10;
    const int32_t step = std::max(span / 10, 1);
    const int32_t k = f.j - 3;
    if (k < 0)
        return;
    f.Mark();
    if (k % step != 0)
        return;
    TFlashPlaceObject* drop =
        f.Context.Movie.PlaceObject(&f.Clip, static_cast<uint16_t>(800 + k / step));
    const int32_t y = f.TY + f.Hl - f.R(f.Hl / 4);
    // The drops advance evenly over the text width: with span 30, k = 15 lands at half of W.
    drop->SetPosition(f.TX + k * f.W / span, y);
    f.ApplyScale(*drop);
}

void Spin(const THookFrame& f) {
    // The pass crosses the movie in the first fifth of the entrance. With 20 frames it runs on
    // frames 0 to 4, x going from 0 to the full width while the turn grows from 0 to 80 degrees.
    if (f.j <= f.n / 5) {
        const int32_t width = f.Context.Project.GetNumber("SWFWidth");
        TFlashPlaceObject* pass = f.Context.Movie.PlaceObject(f.Turned(20 * f.j), kSweepDepth);
        pass->SetPosition(f.j * width * 5 / f.n, f.TY + f.Hl - f.Hl / 4);
        f.ApplyScale(*pass);
        pass->SetMove(f.j > 0);
    }
    // These frame numbers are fixed and do not scale with n, so an entrance of ten frames or fewer
    // gets no scattered copies.
    if (f.j >= 10 && f.j <= 20) {
        f.PlaceScattered(static_cast<uint16_t>(2000 + f.j));
        f.Mark();
    }
}

void Restart(const THookFrame& f, const TRestartRow& row) {
    if (f.j != 0)
        return;
    // A depth holds one object, so the old banner is removed first; the clip then enters as a new
    // instance and plays from its beginning.
    f.Context.Movie.RemoveObject(row.Depth);
    f.Context.Movie.PlaceObject(&f.Clip, row.Depth);
}

}  // namespace

int32_t BannerRestartDepth(int32_t slotOneIndex) {
    const TRestartRow* row = FindRow(kRestart, slotOneIndex);
    return row == nullptr ? 0 : row->Depth;
}

void TAnimatedTextBuild::ClipFrameHook(int32_t j, int32_t n) {
    TFlashSprite* clip = context_.State.ClipCharacter;
    // Without a clip there is nothing to place, and n is a divisor in Sweep and Spin.
    if (!clip || n <= 0)
        return;
    const int32_t index = context_.Project.GetIndex("PageEffectID");
    const TTextMetrics& metrics = context_.State.TextMetrics;
    // The fields are filled by position. Several neighbours are plain int32_t, so a changed order
    // in THookFrame would still compile and mix up the values.
    const THookFrame frame{context_,
                           *clip,
                           context_.Project.GetNumber("PageBackGroundScalewidth"),
                           settings_.PosX,
                           settings_.PosY,
                           metrics.Width,
                           metrics.LastLineHeight,
                           j,
                           n};
    // No index occurs in more than one group, so the order of these tests does not matter. An
    // index in none of them places nothing.
    if (const TScatterRow* row = FindRow(kScatter, index)) {
        Scatter(frame, *row);
    } else if (std::find(kSweep.begin(), kSweep.end(), index) != kSweep.end()) {
        Sweep(frame);
    } else if (index == kSpin) {
        Spin(frame);
    } else if (const TRestartRow* row = FindRow(kRestart, index)) {
        Restart(frame, *row);
    }
}

}  // namespace brv
