// The eleven entrance effects as table rows: how many frames the entrance takes, whether the
// quality setting skips frames, and what turns, zooms, fades, flies or types the text in.
#include "compose/animtext/TextEntrances.h"

#include <algorithm>
#include <array>

#include "compose/BuildContext.h"
#include "compose/animtext/AnimatedTextBuild.h"
#include "flash/FlashMovie.h"

namespace brv {

namespace {

enum class TSpan { Whole, Half };  // N or A = N div 2 entrance frames
enum class TFade { None, To254, To255 };
enum class TFly { None, RightToLeft, BottomToTop, LeftToRight, TopToBottom };

struct TEntranceRow {
    TSpan Span = TSpan::Whole;
    bool Stepped = false;  // the quality setting may skip frames
    bool Rounds = false;   // three full turns
    bool Zooms = false;    // from 20 % to full size
    TFade Fade = TFade::None;
    TFly Fly = TFly::None;
    bool Types = false;  // letter by letter
    bool Exits = false;  // leaves again after the hold
};

// The Entrance setting indexes this table directly, so the rows must keep the order of its values.
// The initializers are positional: a field added in the middle of TEntranceRow would shift the
// values after it.
constexpr std::array<TEntranceRow, kTextEntranceCount> kEntrances = {{
    {},                                                                       // "None"
    {TSpan::Whole, true, true},                                               // "Round 360x3"
    {TSpan::Whole, true, true, true, TFade::To254},                           // "... & Zoom"
    {TSpan::Half, true, false, true, TFade::To255, TFly::None, false, true},  // "Zoom"
    {TSpan::Half, true, false, false, TFade::None, TFly::RightToLeft, false, true},
    {TSpan::Half, true, false, false, TFade::None, TFly::BottomToTop, false, true},
    {TSpan::Half, true, false, false, TFade::None, TFly::LeftToRight, false, true},
    {TSpan::Half, true, false, false, TFade::None, TFly::TopToBottom, false, true},
    {TSpan::Whole, true, false, false, TFade::To254},                    // "Transparence"
    {TSpan::Whole, false, false, false, TFade::None, TFly::None, true},  // "Step By Step"
    {TSpan::Whole, false, true, false, TFade::None, TFly::None, true},   // "Round Step..."
}};

constexpr int32_t kSettleFrames = 6;
constexpr int32_t kSettleDistance = 5;

// Plays one block of text through its table row: entrance, settling for the fly effects, hold and,
// where the row says so, exit. Entrance, Settle and Exit append frames to the movie as they run,
// so the order of calls in Run is the order on the timeline. The frame count and step are worked
// out once and hold for every block.
class TEffectDriver {
  public:
    TEffectDriver(TAnimatedTextBuild& text, TFlashMovie& movie)
        : text_(text),
          movie_(movie),
          s_(text.Settings()),
          row_(kEntrances[static_cast<size_t>(s_.Entrance)]) {
        // Both divisions drop the remainder: 1500 ms at 25 frames per second give 37 frames, and a
        // Half row gets 18.
        const int32_t whole = s_.EnterExitMs * s_.FrameRate / 1000;
        n_ = row_.Span == TSpan::Whole ? whole : whole / 2;
        step_ = 1;
        // A higher quality value gives a coarser step: with 48 frames, 1 gives 48 / 24 = 2 and 4
        // gives 48 / 6 = 8. The lower limit of 1 matters because step_ is a divisor in the frame
        // loops.
        if (row_.Stepped && s_.Quality > 0)
            step_ = std::max(n_ / (30 - 6 * s_.Quality), 1);
    }

    void Run(std::u16string_view block) {
        text_.ClearTextFrame();
        Entrance(block);
        if (row_.Fly != TFly::None)
            Settle(block);
        text_.HoldText(block);
        if (row_.Exits)
            Exit(block);
    }

  private:
    int32_t FlyDistance() const {
        return row_.Fly == TFly::RightToLeft || row_.Fly == TFly::LeftToRight ? s_.MovieWidth
                                                                              : s_.MovieHeight;
    }
    bool FliesBackwards() const {  // towards smaller x or y
        return row_.Fly == TFly::RightToLeft || row_.Fly == TFly::BottomToTop;
    }
    void SetFlyOffset(TTextFrameLook& look, int32_t offset) const {
        if (row_.Fly == TFly::RightToLeft || row_.Fly == TFly::LeftToRight) {
            look.OffsetX = offset;
        } else {
            look.OffsetY = offset;
        }
    }

    TTextFrameLook EntranceLook(int32_t j) const {
        TTextFrameLook look;
        if (row_.Rounds)
            look.Rotation = j * 1080 / n_;
        if (row_.Zooms)
            look.ScaleX = look.ScaleY = 0.2 + 0.8 * j / n_;
        if (row_.Fade == TFade::To254)
            look.Alpha = j * 254 / n_;
        if (row_.Fade == TFade::To255)
            look.Alpha = j * 255 / n_;
        if (row_.Fly != TFly::None) {
            // The flight overshoots by kSettleDistance, which Settle then takes back. With a
            // distance of 300 and 10 frames, right to left runs from 295 through 145 to -5, and
            // left to right from -295 to 5.
            const int32_t d = FlyDistance();
            SetFlyOffset(look, FliesBackwards() ? d * (n_ - j) / n_ - kSettleDistance
                                                : (j - n_) * d / n_ + kSettleDistance);
        }
        return look;
    }

    void Entrance(std::u16string_view block) {
        const size_t letters = CodePointCount(block);
        for (int32_t j = 0; j <= n_; ++j) {
            // Skipped frames are still shown, with the text as last built, so the quality setting
            // changes the number of looks and not the duration: 10 frames with step 3 build at 0,
            // 3, 6 and 9.
            if (j % step_ == 0) {
                // Counting code points keeps surrogate pairs whole. Five letters over 10 frames
                // show none at frame 0, two at frame 5 and all five at frame 10.
                const std::u16string_view shown =
                    row_.Types ? FirstCodePoints(block, static_cast<size_t>(j) * letters /
                                                            static_cast<size_t>(n_))
                               : block;
                text_.BuildTextFrame(shown, EntranceLook(j));
            }
            text_.ClipFrameHook(j, n_);
            movie_.ShowFrame();
        }
    }

    void Settle(std::u16string_view block) {
        for (int32_t k = 0; k < kSettleFrames; ++k) {
            TTextFrameLook look;
            // Starts where the flight ended and moves one pixel a frame: from -5 up to 0, or from
            // 5 down to 0, over the six frames.
            SetFlyOffset(look, FliesBackwards() ? k - kSettleDistance : kSettleDistance - k);
            text_.BuildTextFrame(block, look);
            movie_.ShowFrame();
        }
    }

    void Exit(std::u16string_view block) {
        if (row_.Fly == TFly::None)
            text_.ClearTextFrame();  // the zoom leaves afresh
        for (int32_t k = 0; k <= n_; ++k) {
            if (k % step_ == 0) {
                TTextFrameLook look;
                if (row_.Fly == TFly::None) {
                    look.ScaleX = look.ScaleY = 0.2 + 0.8 * (n_ - k) / n_;
                    look.Alpha = (n_ - k) * 255 / n_;
                } else {
                    const int32_t d = FlyDistance();
                    // Continues in the direction of the entrance: right to left starts at 0 and
                    // ends at -d, a full movie width away.
                    SetFlyOffset(look, FliesBackwards() ? -k * d / n_ : k * d / n_);
                }
                text_.BuildTextFrame(block, look);
            }
            movie_.ShowFrame();
        }
    }

    TAnimatedTextBuild& text_;
    TFlashMovie& movie_;
    const TAnimatedTextSettings& s_;
    // Initialized from s_, so it must stay declared after it.
    const TEntranceRow& row_;
    int32_t n_ = 0;
    int32_t step_ = 1;
};

}  // namespace

void RunTextEffect(TAnimatedTextBuild& text, TFlashMovie& movie) {
    // Tested before ShowAll too, so a text without lines adds no frames in either mode.
    if (text.Lines().empty())
        return;
    TEffectDriver driver(text, movie);
    if (text.Settings().ShowAll) {
        driver.Run(text.Settings().Text);
        return;
    }
    for (const std::u16string& line : text.Lines())
        driver.Run(line);
}

}  // namespace brv
