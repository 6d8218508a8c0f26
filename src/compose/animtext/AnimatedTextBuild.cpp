// The animated text's preparation, text frames, letters and hold.
#include "compose/animtext/AnimatedTextBuild.h"
#include "compose/UserFileMessage.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <numbers>

#include "base/Rounding.h"
#include "base/TextEncoding.h"
#include "compose/BuildContext.h"
#include "compose/BuildReporter.h"
#include "flash/FlashFont.h"
#include "flash/FlashImage.h"
#include "flash/FlashMovie.h"
#include "flash/FlashPlaceObject.h"
#include "flash/FlashShape.h"
#include "flash/FlashSprite.h"
#include "flash/FlashText.h"
#include "project/UserFiles.h"
#include "swf/Numeric.h"
#include "swf/tags/SWFFilters.h"

namespace brv {

namespace {

// Higher depths are drawn on top, so the band at 999 stays directly under the text frame at 1000
// on the main timeline.
constexpr uint16_t kTextDepth = 1000;
constexpr uint16_t kShadowBandDepth = 999;
// Depths inside one letter's sprite, which has its own depth list and so cannot clash with the
// main timeline. The outline copies start at 920, below the glyph. The fill sits just above the
// glyph so that the glyph can mask it.
constexpr uint16_t kLetterDepth = 1000;
constexpr uint16_t kFillDepth = 1001;
constexpr uint16_t kBorderDepth = 920;
constexpr int32_t kLetterBoxMargin = 10;
constexpr int32_t kShadowBandAlpha = 128;
constexpr auto kPictureFillRepeating = TFlashShape::kImageTiled;
// HoldText restarts the counter here, so each hold begins at the same effect phase. DrawTextFrame
// adds one before using it, so the first frame drawn sees 11: the blur is then still off (1 - 4 =
// -3) and the swing stands at 9 - 8 = 1 degree.
constexpr int32_t kHoldFrameCounter = 10;
constexpr uint32_t kOpaqueRed = 0xFF0000FFu;
constexpr uint32_t kOpaque = 0xFF000000u;

// The centre of each radial gradient kind, in per cent of the filled box (kinds 1 to 5 and
// 7 to 11; the linear kinds 0 and 6 have none).
constexpr std::array<std::array<uint8_t, 2>, 6> kRadialCentres = {
    {{0, 0}, {25, 25}, {75, 25}, {25, 75}, {75, 75}, {50, 50}}};

// Replaces whatever the project stored in the top byte with full alpha: 0x00123456 becomes
// 0xFF123456.
uint32_t Opaque(int32_t color) {
    return kOpaque | (static_cast<uint32_t>(color) & 0xFFFFFFu);
}

// Ties go to the even neighbour: 2.5 gives 2 and 3.5 gives 4.
int32_t Round(double x) {
    return static_cast<int32_t>(RoundHalfEven(x));
}

void SetAlpha(TFlashPlaceObject& placement, int32_t alpha) {
    if (alpha >= 255)
        return;  // a multiplier of 255/256 looks the same as none
    // The multipliers are in 256ths, so 256 leaves a colour channel unchanged and an alpha of 128
    // halves the opacity. Negative alphas count as 0.
    placement.SetColorTransform(false, 0, 0, 0, 0, true, 256, 256, 256, std::max(alpha, 0), true);
}

}  // namespace

// ---- preparation

TAnimatedTextBuild::TAnimatedTextBuild(TBuildContext& context)
    : context_(context),
      settings_(ReadAnimatedTextSettings(context.Project)),
      lines_(SplitTextLines(settings_.Text)),
      fonts_(context.Fonts, settings_.Font) {
    fonts_.FontFor(context_.Movie, u"");  // the chosen font comes first in the movie
    // The metrics must already have been measured into the state, as MeasureAnimatedText does;
    // they are only read here. The bounds row has to be filled before PrepareShadowBand, which
    // takes its size from it.
    const TTextMetrics& metrics = context_.State.TextMetrics;
    const int32_t lineCount = static_cast<int32_t>(lines_.size());
    TEffectBox& bounds = context_.State.Bounds[TEffectRow::AnimatedText];
    bounds.Width = metrics.Width;
    bounds.Height = settings_.ShowAll ? lineCount * metrics.LastLineHeight +
                                            (lineCount - 1) * settings_.LetterSpace
                                      : metrics.LastLineHeight;
    PrepareShadowBand();
    PreparePictureFill();
}

void TAnimatedTextBuild::PrepareShadowBand() {
    // The same conditions make a guarded MeasureAnimatedText return without touching the metrics,
    // so in these cases there may be no size measured for this text to draw a band from.
    if (!settings_.ShadowBand || settings_.LetterSpace < 0 || settings_.LineSpace < 0 ||
        lines_.empty()) {
        return;
    }
    const uint32_t color = (static_cast<uint32_t>(settings_.ShadowBandColor) & 0xFFFFFFu) |
                           static_cast<uint32_t>(kShadowBandAlpha) << 24;
    // The same colour with zero alpha: the ends of the band then fade out without shifting to
    // another tint. It also makes the outline invisible.
    const uint32_t clear = static_cast<uint32_t>(settings_.ShadowBandColor) & 0xFFFFFFu;
    std::array<uint32_t, 4> stops = {color, color, color, color};
    // The band stays solid on the side the text is aligned to and fades on the other; centred text
    // fades at both ends.
    if (settings_.Align != TTextAlign::Left)
        stops.front() = clear;
    if (settings_.Align != TTextAlign::Right)
        stops.back() = clear;
    const int32_t width = context_.State.Bounds[TEffectRow::AnimatedText].Width;
    const int32_t height = context_.State.Bounds[TEffectRow::AnimatedText].Height;
    // A quarter wider than the text and moved left by an eighth, so it sticks out equally on both
    // sides: a width of 400 gives a band of 500 starting 50 before PosX.
    TFlashShape* band = context_.Movie.AddRectangle(0, 0, width + width / 4, height);
    band->SetLineStyle(1, clear);
    band->SetLinearGradient(stops, 0);
    TFlashPlaceObject* placement = context_.Movie.PlaceObject(band, kShadowBandDepth);
    placement->SetPosition(settings_.PosX - width / 8, settings_.PosY);
}

void TAnimatedTextBuild::PreparePictureFill() {
    if (settings_.Fill != TLetterFill::Picture)
        return;
    const auto file = FindUserFile(context_.Folder, settings_.PictureName, TAssetFolder::Photos);
    if (!file) {
        // pictureFill_ stays null after this, and LetterSprite then draws the letters in the solid
        // colour instead of stopping the build.
        context_.Reporter.Report(
            UnusableUserFileMessage(context_.Folder, settings_.PictureName, TAssetFolder::Photos));
        return;
    }
    TFlashImage* image = context_.Movie.AddImage(file->string());
    // The movie width is compared with the picture's height and its height with the width.
    const int32_t right = std::max<int32_t>(settings_.MovieWidth, image->Height());
    const int32_t bottom = std::max<int32_t>(settings_.MovieHeight, image->Width());
    pictureFill_ = context_.Movie.AddRectangle(0, 0, right, bottom);
    pictureFill_->SetImageFill(*image, kPictureFillRepeating, 1, 1);
}

// ---- frames

void TAnimatedTextBuild::ClearTextFrame() {
    context_.Movie.RemoveObject(kTextDepth);
    // The clip copies occupy two ranges of 61 depths, both ends included. They are removed only
    // when the flag says that letter sprites are in use.
    if (context_.State.LetterSpritesFlag != 0) {
        for (uint16_t depth = 2000; depth <= 2060; ++depth)
            context_.Movie.RemoveObject(depth);
        for (uint16_t depth = 800; depth <= 860; ++depth)
            context_.Movie.RemoveObject(depth);
    }
    // The cache is keyed by letter number, not by character. Without this, the next text would
    // show the old letters at the same positions.
    letterCache_.clear();
    // Depth 1000 is empty now. If the old frame were still remembered, building the same text
    // again would be skipped and nothing would appear.
    frameOnScreen_.reset();
}

void TAnimatedTextBuild::HoldText(std::u16string_view text) {
    context_.Movie.RemoveObject(2500);
    frameCounter_ = kHoldFrameCounter;
    // Whole frames only, rounded down: 2500 ms at 12 frames per second gives 30, and 2540 ms gives
    // 30 as well.
    const int32_t frames = settings_.DelayMs * settings_.FrameRate / 1000;
    TTextFrameLook look;
    look.InTransition = false;
    for (int32_t i = 0; i < frames; ++i) {
        BuildTextFrame(text, look);
        // Called even when BuildTextFrame kept the old picture, because the hold lasts as long as
        // the number of frames shown.
        context_.Movie.ShowFrame();
    }
}

void TAnimatedTextBuild::BuildTextFrame(std::u16string_view text, const TTextFrameLook& look) {
    // The hold effects and the swing run only at rest, so during a transition jitter alone can
    // make two frames with equal looks differ.
    const bool changesByItself =
        !look.InTransition ? settings_.HoldFramesChange() : settings_.HasJitter();
    // The look includes InTransition, so the first hold frame is drawn anew even if the last
    // entrance frame had the same geometry.
    if (!changesByItself && frameOnScreen_ && frameOnScreen_->first == text &&
        frameOnScreen_->second == look) {
        ++frameCounter_;  // the same picture: the frame on screen stays
        return;
    }
    DrawTextFrame(text, look);
    frameOnScreen_.emplace(std::u16string(text), look);
}

// Carries the results of the line loop to the effects and the final placement, which treat the
// text as one sprite and so use the values left by the last line.
struct TAnimatedTextBuild::TLineLayout {
    int32_t X = 0;           // the text's left edge after zoom compensation
    int32_t Y = 0;           // below the last line
    int32_t LastWidth = 0;   // m: the widest running sum of the last line
    int32_t LastHeight = 0;  // the height measured last
};

// Puts the letters into a new textSprite_, wraps that for the swing, places one or more copies of
// it in a frame sprite and finally swaps that frame in at depth 1000.
void TAnimatedTextBuild::DrawTextFrame(std::u16string_view text, const TTextFrameLook& look) {
    TFlashMovie& movie = context_.Movie;
    const TAnimatedTextSettings& s = settings_;
    const int32_t blockWidth = context_.State.TextMetrics.Width;
    const double heightScale = s.HeightScale / 100.0;
    textSprite_ = movie.AddSprite();
    TFlashSprite* frame = movie.AddSprite();
    ++frameCounter_;

    TLineLayout layout;
    layout.X = look.OffsetX;
    layout.Y = look.OffsetY;
    // Runs on across the lines instead of restarting, since it gives each letter both its depth in
    // the text sprite and its cache key.
    int32_t letterNumber = 0;
    for (const std::u16string& line : SplitTextLines(text)) {
        const std::vector<std::u16string_view> letters = SplitLetters(line);
        const int32_t count = static_cast<int32_t>(letters.size());
        const TTextSize lineSize = fonts_.Measure(line, 1, heightScale);
        const int32_t width = s.LetterSpace * (count - 1) + lineSize.Width;
        const int32_t compensated = s.ShowAll ? blockWidth : width;
        // Scaling grows from the left edge, so the text is shifted to keep its aligned edge or
        // centre in place. With a width of 200 and ScaleX 0.5, right alignment shifts by 100 and
        // centring by 50.
        if (s.Align == TTextAlign::Right) {
            layout.X = look.OffsetX + compensated - Round(compensated * look.ScaleX);
        } else if (s.Align == TTextAlign::Center) {
            layout.X = look.OffsetX + Round((1 - look.ScaleX) * compensated / 2);
        } else {
            layout.X = look.OffsetX;
        }
        // Places the line within the text block: a line of 120 in a block of 200 starts at 80 when
        // right-aligned and at 40 when centred.
        const int32_t lineStart = s.Align == TTextAlign::Left    ? 0
                                  : s.Align == TTextAlign::Right ? blockWidth - width
                                                                 : (blockWidth - width) / 2;
        int32_t sum = 0;
        layout.LastWidth = 0;
        layout.LastHeight = lineSize.Height;
        for (int32_t k = 1; k <= count; ++k) {
            const std::u16string_view letter = letters[static_cast<size_t>(k - 1)];
            const TTextSize size = fonts_.Measure(letter, 1, heightScale);
            int32_t alpha = 255;
            if (s.Hold == THoldEffect::WaterWave && !look.InTransition) {
                // The dip in opacity moves one letter per frame and wraps at the line's end. With
                // five letters and the counter at 11, p is 1: letter 2 gets 128, letters 1 and 3
                // get 196. The loop body needs at least one letter, so the modulus is never zero.
                const int32_t p = frameCounter_ % count;
                if (k == p + 1)
                    alpha = 128;
                if (k == p || k == p + 2)
                    alpha = 196;
            }
            BuildLetter(letter, look.Rotation, heightScale, alpha, lineStart + sum, layout.Y,
                        1000 + letterNumber);
            sum += s.LetterSpace + size.Width;
            // With negative letter spacing the running sum can shrink again, so the widest value
            // is kept, not the last.
            layout.LastWidth = std::max(layout.LastWidth, sum);
            layout.LastHeight = size.Height;
            ++letterNumber;
        }
        layout.Y += s.LineSpace + layout.LastHeight;
    }
    textSprite_->ShowFrame();

    movie.RemoveObject(kTextDepth);
    const int32_t m = layout.LastWidth;
    // The vertical counterpart of the X compensation: the text zooms about its middle. A height of
    // 100 at ScaleY 0.5 moves down by 25.
    const int32_t v = Round((1 - look.ScaleY) * layout.Y / 2);
    if (s.Swing && !look.InTransition) {
        // A triangle wave over 41 frames: u falls from 12 to -8 degrees and climbs back to 12. The
        // text is moved left by half its width, turned in a second sprite and moved back in a
        // third, because rotation acts about a sprite's origin.
        const int32_t u = std::abs(frameCounter_ % 41 - 20) - 8;
        TFlashSprite* inner = movie.AddSprite();
        inner->PlaceObject(textSprite_, 1)->SetPosition(m / -2, v / -2);
        inner->ShowFrame();
        TFlashSprite* turned = movie.AddSprite();
        turned->PlaceObject(inner, 1)->SetRotate(static_cast<float>(u));
        turned->ShowFrame();
        textSprite_ = movie.AddSprite();
        textSprite_->PlaceObject(turned, 1)->SetPosition(m / 2 - u, v / 2 - std::abs(u));
        textSprite_->ShowFrame();
    }

    // Places a copy enlarged by e and pulls it back by half the growth, so all copies share one
    // centre: m = 200 and e = 0.1 give dx = 10.
    const auto place = [&](uint16_t depth, const TFlashIDObject* object, double e, int32_t alpha) {
        const int32_t dx = Round(m * e * 0.5);
        const int32_t dy = Round(layout.Y * e * 0.5);
        TFlashPlaceObject* placement = frame->PlaceObject(object, depth);
        placement->SetPosition(layout.X + s.PosX - dx, v + s.PosY - dy);
        if (look.ScaleX + e != 1 || look.ScaleY + e != 1) {
            placement->SetScale(static_cast<float>(look.ScaleX + e),
                                static_cast<float>(look.ScaleY + e));
        }
        SetAlpha(*placement, alpha);
        return placement;
    };
    // Over 21 frames this runs from 6 down to -4 and back up to 6. Only positive values blur,
    // which also keeps the divisors below from being zero.
    const int32_t blur = std::abs(frameCounter_ % 21 - 10) - 4;
    if (s.Hold == THoldEffect::Blur && !look.InTransition && blur > 0) {
        // Four faint, enlarged copies above the text imitate a blur. At blur 6 they grow by 0.1,
        // 0.15, 0.2 and 0.3 with alpha 255 / 12 = 21 each, while the text itself drops to 255 / 7
        // = 36.
        const std::array<double, 4> enlargements = {blur / 60.0, blur / 40.0, blur / 30.0,
                                                    blur / 20.0};
        for (size_t i = 0; i < enlargements.size(); ++i) {
            place(static_cast<uint16_t>(1001 + i), textSprite_, enlargements[i],
                  look.Alpha / (2 * blur));
        }
        place(kTextDepth, textSprite_, 0, look.Alpha / (blur + 1));
    } else if (s.Hold == THoldEffect::Laser && !look.InTransition) {
        // The bar crosses the text in 20 steps: with m = 200 it moves 10 per frame and then starts
        // again at the left.
        const int32_t c = (frameCounter_ % 20) * m / 20;
        TFlashShape* bar = movie.AddRectangle(c, 0, c + layout.LastHeight, layout.Y);
        bar->SetSolidFill(kOpaqueRed);
        const std::array<double, 4> enlargements = {5 / 60.0, 5 / 40.0, 5 / 30.0, 5 / 20.0};
        for (int32_t i = 1; i <= 4; ++i) {
            const double e = enlargements[static_cast<size_t>(i - 1)];
            place(static_cast<uint16_t>(1000 + 11 * i), textSprite_, e, look.Alpha / (i + 3));
            // The bar is a mask and is not drawn itself. For i = 2 it sits at 1020 and clips up to
            // 1025, which covers only the text copy at 1022, so each enlarged copy shows just
            // where its own bar passes.
            place(static_cast<uint16_t>(1000 + 10 * i), bar, e, 255)
                ->SetClipDepth(static_cast<uint16_t>(1000 + 10 * i + 5));
        }
        place(kTextDepth, textSprite_, 0, look.Alpha);
    } else {
        place(kTextDepth, textSprite_, 0, look.Alpha);
    }
    frame->ShowFrame();

    TFlashPlaceObject* placement = movie.PlaceObject(frame, kTextDepth);
    if (s.ShadowWidth > 0) {
        TSWFDropShadowFilter& shadow = placement->DropShadow();
        shadow.Distance = s.ShadowWidth;
        // Positions are steps of 45 degrees, given to the filter in radians: 2 becomes pi / 2. The
        // default of -1 counts as 0.
        shadow.Angle = std::max(s.ShadowPosition, 0) * std::numbers::pi / 4;
        shadow.BlurX = 5;
        shadow.BlurY = 5;
    }
}

// ---- letters

int32_t TAnimatedTextBuild::Random(int32_t range) {
    return context_.Random.Random(range);
}

// A random offset from -amount to amount - 1; a negative amount jitters by its size.
int32_t TAnimatedTextBuild::Jitter(int32_t amount) {
    amount = std::abs(amount);
    return Random(2 * amount) - amount;
}

void TAnimatedTextBuild::BuildLetter(std::u16string_view letter, int32_t rotation, double scaleY,
                                     int32_t alpha, int32_t x, int32_t y, int32_t number) {
    // Each letter makes its draws in a fixed order: x, y, rotation, then height. Reordering them
    // would give each property a different number from the shared generator.
    x += Jitter(settings_.JitterX);
    y += Jitter(settings_.JitterY);
    const int32_t dr = Jitter(settings_.JitterRotate);
    const TTextSize size = fonts_.Measure(letter);
    TFlashSprite* letterSprite = LetterSprite(letter, x, y, number, size);

    // Position, rotation, stretch and alpha go on a new wrapper in each frame, so the cached
    // letter sprite can be reused unchanged.
    TFlashSprite* wrapper = context_.Movie.AddSprite();
    TFlashPlaceObject* inner = wrapper->PlaceObject(letterSprite, kLetterDepth);
    const double stretch = Jitter(settings_.JitterHeight) / 100.0;
    if (scaleY + stretch != 1)
        inner->SetScale(1, static_cast<float>(scaleY + stretch));
    if (rotation + dr != 0)
        inner->SetRotate(static_cast<float>(rotation + dr));
    // The letter sprite is built around its own centre, so half the size is added to get from the
    // top left corner to the centre: x = 50 and width 20 give 60.
    inner->SetPosition(x + size.Width / 2, y + size.Height / 2);
    wrapper->ShowFrame();
    SetAlpha(*textSprite_->PlaceObject(wrapper, static_cast<uint16_t>(number)), alpha);
}

TFlashSprite* TAnimatedTextBuild::LetterSprite(std::u16string_view letter, int32_t x, int32_t y,
                                               int32_t number, TTextSize size) {
    // A hit ignores the letter, x and y passed in. A number must therefore keep its letter until
    // ClearTextFrame, and a fill stays aligned to the position of the first build.
    if (auto cached = letterCache_.find(number); cached != letterCache_.end()) {
        return cached->second;
    }
    TFlashMovie& movie = context_.Movie;
    TFlashSprite* sprite = movie.AddSprite();
    const bool filled = (settings_.Fill == TLetterFill::Picture && pictureFill_) ||
                        settings_.Fill == TLetterFill::Gradient;
    uint32_t color = settings_.Fill == TLetterFill::None ? kOpaque : Opaque(settings_.SolidColor);
    // A filled glyph serves only as a mask for the fill, so its own colour no longer matters.
    if (filled) {
        AddLetterFill(*sprite, x, y, size);
        color = 0;
    }
    // The box is centred on the origin, with the margin added only right and below. A width of 21
    // gives -10 to 21: halving drops the odd pixel, and adding the full width restores it.
    const TRectI box{-(size.Width / 2), -(size.Height / 2),
                     -(size.Width / 2) + size.Width + kLetterBoxMargin,
                     -(size.Height / 2) + size.Height + kLetterBoxMargin};
    const std::string text = Utf16ToUtf8(letter);
    TFlashFont* font = fonts_.FontFor(movie, letter);
    TFlashText* glyph = movie.AddText(text, color, box, font);
    TFlashPlaceObject* glyphPlacement = sprite->PlaceObject(glyph, kLetterDepth);
    // The glyph at 1000 clips everything up to 1001, so the fill shows only inside the letter's
    // outline.
    if (filled)
        glyphPlacement->SetClipDepth(kFillDepth);
    const int32_t border = settings_.BorderWidth;
    if (border > 0) {
        TFlashText* outline = movie.AddText(text, Opaque(settings_.BorderColor), box, font);
        // One text object placed four times, shifted diagonally and beneath the glyph; what sticks
        // out around the letter forms the border.
        const std::array<std::array<int32_t, 2>, 4> offsets = {
            {{border, border}, {-border, border}, {-border, -border}, {border, -border}}};
        for (size_t i = 0; i < offsets.size(); ++i) {
            sprite->PlaceObject(outline, static_cast<uint16_t>(kBorderDepth + i))
                ->SetPosition(offsets[i][0], offsets[i][1]);
        }
    }
    sprite->ShowFrame();
    letterCache_[number] = sprite;
    return sprite;
}

void TAnimatedTextBuild::AddLetterFill(TFlashSprite& letterSprite, int32_t x, int32_t y,
                                       TTextSize size) {
    const TAnimatedTextSettings& s = settings_;
    const int32_t halfW = size.Width / 2;
    const int32_t halfH = size.Height / 2;
    if (s.Fill == TLetterFill::Picture) {
        TFlashPlaceObject* placement = letterSprite.PlaceObject(pictureFill_, kFillDepth);
        if (!s.PictureTiled) {
            // Independent of the letter's place in the text, so every letter starts at the same
            // point of the picture, moved by PictureX and PictureY.
            placement->SetPosition(-halfW - s.PictureX, -halfH - s.PictureY);
        } else {
            // One picture across the whole text: the letter at (x, y) of the text block shows
            // the part of the picture that lies there.
            placement->SetPosition(-x - halfW - s.PictureX, -y - halfH - s.PictureY);
        }
        return;
    }
    const bool acrossText = s.GradientKind >= 6;
    const TTextMetrics& metrics = context_.State.TextMetrics;
    TFlashShape* shape = acrossText ? context_.Movie.AddRectangle(0, 0, halfW + metrics.Width,
                                                                  metrics.LastLineHeight)
                                    : context_.Movie.AddRectangle(0, 0, size.Width, size.Height);
    const uint32_t start = Opaque(s.GradientStart);
    const uint32_t end = Opaque(s.GradientEnd);
    // Both groups of kinds share one list of shapes: kind 8 becomes 2, a radial gradient centred
    // at 75, 25 per cent. Out-of-range values are clamped first, so 14 acts as 11 and becomes 5,
    // and the table index stays valid.
    const size_t kind = static_cast<size_t>(std::clamp(s.GradientKind, 0, 11) % 6);
    if (kind == 0) {
        shape->SetLinearGradient(start, end, static_cast<float>(s.GradientRotation));
    } else {
        shape->SetRadialGradient(start, end, kRadialCentres[kind][0], kRadialCentres[kind][1]);
    }
    TFlashPlaceObject* placement = letterSprite.PlaceObject(shape, kFillDepth);
    if (acrossText) {
        // One gradient across the text block, from its left edge.
        placement->SetPosition(-halfW - x, -halfH - y);
    } else {
        placement->SetPosition(-halfW, -halfH);
    }
}

}  // namespace brv
