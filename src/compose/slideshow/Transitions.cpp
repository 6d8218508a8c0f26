/*
 * Appends to the slideshow sequence the frames that bring a photo in over the one being shown. A
 * table pairs each transition item with its drawing function and frame count; AppendTransition
 * looks the item up, gathers the photo box and the target into a job and runs the function. The
 * functions work at depths 4 to 7, above the photo held at depth 2, and leave their last objects
 * in place. For an entering photo the caller then clears those depths and places the photo whole,
 * so a last step need not show it complete.
 */
#include "compose/slideshow/Transitions.h"

#include <array>
#include <vector>

#include "compose/BuildContext.h"
#include "flash/FlashMovie.h"
#include "flash/FlashPlaceObject.h"
#include "flash/FlashShape.h"
#include "flash/FlashSprite.h"
#include "project/Project.h"

namespace brv {

namespace {

constexpr uint16_t kDepth4 = 4;
constexpr uint16_t kDepth5 = 5;
constexpr uint16_t kDepth6 = 6;
constexpr uint16_t kDepth7 = 7;
constexpr uint32_t kMaskFill = 0xFF0000FF;
constexpr int32_t kHalfAlpha = 128;
// The slide steps s = 10 down to 0 and the fade steps j = 0 to 10: 11 frames.
constexpr int kSteps = 10;
// The random reveals: 10 frames k = 0 to 9.
constexpr int kRevealFrames = 10;
constexpr int kStripRows = 100;
constexpr int kBoxCells = 10;
constexpr uint16_t kFirstDrawDepth = 1000;
constexpr int32_t kCombLineHeight = 5;
constexpr int kExtraCombLines = 11;

// The photo box and everything a transition draws with.
struct TTransitionJob {
    TBuildContext& Context;
    TFlashSprite& Sequence;
    const TTransitionInto& Into;
    TPointI Box;
    int32_t BoxWidth;
    int32_t BoxHeight;
};

TFlashPlaceObject* Replace(TFlashSprite& sprite, const TFlashIDObject* object, uint16_t depth,
                           TPointI at) {
    // A depth holds one object, so the previous step's is removed first.
    sprite.RemoveObject(depth);
    TFlashPlaceObject* place = sprite.PlaceObject(object, depth);
    place->SetPosition(at.X, at.Y);
    return place;
}

void SetAlpha(TFlashPlaceObject& place, int32_t alpha) {
    place.SetColorTransform(false, 0, 0, 0, 0, true, 255, 255, 255, alpha, true);
}

// The photo's shift s steps before it arrives, in a direction picked by its index. With a box 400
// wide and index 4, s = 10, 5 and 0 give 400, 200 and 0 pixels to the right. The divisor 10
// matches kSteps, so a slide starts one full box away.
TPointI Offset(const TTransitionJob& job, int s) {
    // The eight directions in turn: left, top-left, top, top-right, right, ... (dx, dy signs).
    static constexpr std::array<std::array<int, 2>, 8> kDirections = {
        {{-1, 0}, {-1, -1}, {0, -1}, {1, -1}, {1, 0}, {1, 1}, {0, 1}, {-1, 1}}};
    const auto& direction = kDirections[static_cast<size_t>(job.Into.Index % 8)];
    return {direction[0] * (s * job.BoxWidth / 10), direction[1] * (s * job.BoxHeight / 10)};
}

void Transparence(TTransitionJob& job) {
    for (int j = 0; j <= kSteps; ++j) {
        // An entering photo climbs from alpha 14 to 254 in steps of 24; the closing one starts at
        // 134 and climbs by 12 to the same 254.
        const int32_t alpha = job.Into.Closing ? 12 * j + 134 : 24 * j + 14;
        SetAlpha(*Replace(job.Sequence, job.Into.Photo, kDepth4, job.Into.At), alpha);
        job.Sequence.ShowFrame(1);
    }
}

// Frame k of a random reveal: the mask sprite L_k at depth 4 masking the photo at depth 5.
void ShowRevealFrame(TTransitionJob& job, TFlashSprite& mask) {
    // The mask sits at the box corner because its rows or cells divide the box; the photo keeps
    // its own centred position.
    Replace(job.Sequence, &mask, kDepth4, job.Box)->SetClipDepth(kDepth5);
    Replace(job.Sequence, job.Into.Photo, kDepth5, job.Into.At);
    job.Sequence.ShowFrame(1);
}

void RandomLine(TTransitionJob& job) {
    TFlashMovie& movie = job.Context.Movie;
    const int32_t rowHeight = job.BoxHeight / kStripRows;
    TFlashShape* strip = movie.AddRectangle(0, 0, job.BoxWidth, rowHeight);
    strip->SetSolidFill(kMaskFill);
    std::array<bool, kStripRows> revealed{};
    for (int k = 0; k < kRevealFrames; ++k) {
        // Each frame gets a new, empty mask, so rows revealed earlier are placed again, at depths
        // 0 to 99, clear of the new ones from 1000 up.
        TFlashSprite* mask = movie.AddSprite();
        for (int row = 0; row < kStripRows; ++row) {
            if (revealed[static_cast<size_t>(row)]) {
                mask->PlaceObject(strip, static_cast<uint16_t>(row))
                    ->SetPosition(0, row * rowHeight);
            }
        }
        // 31 draws in the first frame and 49 in the last make 400 for 100 rows. Draws can repeat,
        // and a row already shown is passed over, so some rows may still be hidden after the last
        // frame.
        for (int c = 0; c < 2 * k + 31; ++c) {
            const int row = job.Context.Random.Random(kStripRows);
            if (!revealed[static_cast<size_t>(row)]) {
                mask->PlaceObject(strip, static_cast<uint16_t>(kFirstDrawDepth + c))
                    ->SetPosition(0, row * rowHeight);
                revealed[static_cast<size_t>(row)] = true;
            }
        }
        ShowRevealFrame(job, *mask);
    }
}

void RandomBox(TTransitionJob& job) {
    TFlashMovie& movie = job.Context.Movie;
    const int32_t cellWidth = job.BoxWidth / kBoxCells;
    const int32_t cellHeight = job.BoxHeight / kBoxCells;
    TFlashShape* cell = movie.AddRectangle(0, 0, cellWidth, cellHeight);
    cell->SetSolidFill(kMaskFill);
    std::array<std::array<bool, kBoxCells>, kBoxCells> revealed{};
    for (int k = 0; k < kRevealFrames; ++k) {
        TFlashSprite* mask = movie.AddSprite();
        for (int col = 0; col < kBoxCells; ++col) {
            for (int row = 0; row < kBoxCells; ++row) {
                if (revealed[static_cast<size_t>(col)][static_cast<size_t>(row)]) {
                    mask->PlaceObject(cell, static_cast<uint16_t>(kBoxCells * col + row))
                        ->SetPosition(col * cellWidth, row * cellHeight);
                }
            }
        }
        // 10 to 28 draws a frame, 190 in all for 100 cells, so more stays hidden at the end than
        // with the rows.
        for (int c = 0; c < 2 * k + 10; ++c) {
            const int col = job.Context.Random.Random(kBoxCells);
            const int row = job.Context.Random.Random(kBoxCells);
            bool& flag = revealed[static_cast<size_t>(col)][static_cast<size_t>(row)];
            if (!flag) {
                mask->PlaceObject(cell, static_cast<uint16_t>(kFirstDrawDepth + c))
                    ->SetPosition(col * cellWidth, row * cellHeight);
                flag = true;
            }
        }
        ShowRevealFrame(job, *mask);
    }
}

void MoveFly(TTransitionJob& job) {
    for (int s = kSteps; s >= 0; --s) {
        const TPointI offset = Offset(job, s);
        Replace(job.Sequence, job.Into.Photo, kDepth4,
                {job.Into.At.X + offset.X, job.Into.At.Y + offset.Y});
        job.Sequence.ShowFrame(1);
    }
}

// Two half-transparent copies come from opposite sides and meet at s = 0, where they still let
// some of the picture beneath through.
void MoveFly2(TTransitionJob& job) {
    for (int s = kSteps; s >= 0; --s) {
        const TPointI offset = Offset(job, s);
        SetAlpha(*Replace(job.Sequence, job.Into.Photo, kDepth5,
                          {job.Into.At.X + offset.X, job.Into.At.Y + offset.Y}),
                 kHalfAlpha);
        SetAlpha(*Replace(job.Sequence, job.Into.Photo, kDepth4,
                          {job.Into.At.X - offset.X, job.Into.At.Y - offset.Y}),
                 kHalfAlpha);
        job.Sequence.ShowFrame(1);
    }
}

// Two interleaved combs of 5-pixel bands: one at depth 4 masks depth 5, one at depth 6 masks 7.
void SetUpCombs(TTransitionJob& job) {
    TFlashMovie& movie = job.Context.Movie;
    TFlashShape* line = movie.AddRectangle(0, 0, job.BoxWidth, kCombLineHeight);
    line->SetSolidFill(kMaskFill);
    TFlashSprite* comb = movie.AddSprite();
    // A box 300 high gives 71 bands, 10 pixels apart, which reach well past its lower edge.
    const int copies = job.BoxHeight / kCombLineHeight + kExtraCombLines;
    for (int b = 0; b < copies; ++b) {
        comb->PlaceObject(line, static_cast<uint16_t>(kFirstDrawDepth + b))
            ->SetPosition(0, 2 * kCombLineHeight * b);
    }
    // One comb sprite serves twice: placed 5 pixels lower, its bands fill the gaps of the first.
    // Both masks stay for the whole transition, as the steps replace only depths 5 and 7.
    Replace(job.Sequence, comb, kDepth4, job.Box)->SetClipDepth(kDepth5);
    Replace(job.Sequence, comb, kDepth6, {job.Box.X, job.Box.Y + kCombLineHeight})
        ->SetClipDepth(kDepth7);
}

void TransparencyLine(TTransitionJob& job) {
    SetUpCombs(job);
    const TPointI at = job.Into.At;
    for (int s = kSteps; s >= 0; --s) {
        // The combs stand still while the copy at depth 5 comes down and the one at depth 7 rises;
        // at dy = 0 their bands join into one picture.
        const int32_t dy = s * job.BoxHeight / 10;
        Replace(job.Sequence, job.Into.Photo, kDepth5, {at.X, at.Y - dy});
        Replace(job.Sequence, job.Into.Photo, kDepth7, {at.X, at.Y + dy});
        job.Sequence.ShowFrame(1);
    }
}

void TransparencyLine2(TTransitionJob& job) {
    SetUpCombs(job);
    const TPointI at = job.Into.At;
    TRandomSource& random = job.Context.Random;
    for (int s = kSteps; s >= 0; --s) {
        // The sideways shift is at most 11 pixels at s = 10 and 1 at s = 0, so the jitter calms as
        // the bands fade in, here from alpha 14 to 254, at depth 7 from 134. Each copy draws its
        // own shift, this one first.
        SetAlpha(
            *Replace(job.Sequence, job.Into.Photo, kDepth5, {at.X + random.Random(s + 2), at.Y}),
            254 - 24 * s);
        SetAlpha(
            *Replace(job.Sequence, job.Into.Photo, kDepth7, {at.X + random.Random(s + 2), at.Y}),
            254 - 12 * s);
        job.Sequence.ShowFrame(1);
    }
}

// Frames must equal the number of frames Append emits, since TransitionFrameCount reports it
// without drawing.
struct TTransition {
    void (*Append)(TTransitionJob& job);
    int Frames;
};

// By transition item, from 1 "Transparence".
constexpr std::array<TTransition, 7> kTransitions = {{
    {Transparence, kSteps + 1},
    {RandomLine, kRevealFrames},
    {RandomBox, kRevealFrames},
    {MoveFly, kSteps + 1},
    {MoveFly2, kSteps + 1},
    {TransparencyLine, kSteps + 1},
    {TransparencyLine2, kSteps + 1},
}};

// The item's distance from kTransparence indexes the table, so the rows must follow the item
// numbers. Any other item gives null, which both functions below treat as a transition of no
// frames.
const TTransition* TransitionOf(int32_t item) {
    if (item < kTransparence || item > kTransparencyLine2) {
        return nullptr;
    }
    return &kTransitions[static_cast<size_t>(item - kTransparence)];
}

}  // namespace

int TransitionFrameCount(int32_t item) {
    const TTransition* transition = TransitionOf(item);
    return transition ? transition->Frames : 0;
}

void AppendTransition(TBuildContext& context, TFlashSprite& sequence, int32_t item,
                      const TTransitionInto& into) {
    const TTransition* transition = TransitionOf(item);
    if (!transition) {
        return;
    }
    const TProject& project = context.Project;
    TTransitionJob job{context,
                       sequence,
                       into,
                       {project.GetNumber("photox"), project.GetNumber("photoy")},
                       project.GetNumber("photowidth"),
                       project.GetNumber("photoheight")};
    transition->Append(job);
}

}  // namespace brv
