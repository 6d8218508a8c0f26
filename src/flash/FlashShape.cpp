/*
 * Turns colours, images and line widths into SWF styles and writes them with the shape's records
 * as one tag. Each fill or line call builds a style, appends it to its list and selects it on the
 * first record, so that record has to exist before the call for the selection to take hold.
 * Gradients and image fills compute their matrix from the bounds at the time of the call, so the
 * bounds must be set first. Translucent colours add up in HasAlpha, which picks the tag type at
 * the write.
 */
#include "flash/FlashShape.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>
#include <utility>

#include "base/Rounding.h"
#include "flash/FlashImage.h"
#include "flash/FlashMovie.h"
#include "flash/FlashTwips.h"
#include "swf/Numeric.h"
#include "swf/SwfError.h"
#include "swf/shapes/SWFColorFill.h"
#include "swf/shapes/SWFDefineShape.h"
#include "swf/shapes/SWFGradientFill.h"
#include "swf/shapes/SWFImageFill.h"
#include "swf/shapes/SWFStyleChangeRecord.h"

namespace brv {

namespace {

// The gradient square of a gradient fill spans 32768 twips; its matrix stretches it over the box.
constexpr double kGradientSize = 32768;
// A radial gradient uses at most this many colours.
constexpr size_t kMaxRadialColors = 8;
// Below SWF 8 players show a bitmap fill a little off its box; the builder moves it up and left by
// this many twips and widens a fitted one by this much scale.
constexpr int32_t kImageFillOffset = 5;
constexpr double kImageFitCorrection = 0.0036621094;

bool IsTranslucent(uint32_t color) {
    return ColorAlpha(color) != 255;
}

// Ratio of entry i (0-based) of n: Round(i / (n - 1) * 255), i * 255 being exact.
uint8_t GradientRatio(size_t i, size_t n) {
    // Needs n of at least 2, which AddGradient checks, or the divisor is 0. Three colours give 0,
    // 127.5 rounded to 128, and 255.
    return static_cast<uint8_t>(RoundHalfEven(static_cast<double>(i) * 255 / (n - 1)));
}

// Scale that stretches `pixels` bitmap pixels over `twips`, plus the fit correction.
double FitScale(int32_t twips, uint16_t pixels, double correction) {
    // An image without pixels in this direction would divide by zero, so it gets the largest
    // scale.
    if (pixels == 0) {
        return TFlashShape::kMaxImageScale;
    }
    // 4000 twips over 100 pixels give 40. The correction is added before the cap, so the result
    // never exceeds kMaxImageScale.
    return std::min(static_cast<double>(twips) / pixels + correction, TFlashShape::kMaxImageScale);
}

// The shape's lists, moved into a transient shape tag for one write and back afterwards, also
// when the write throws.
class TLentLists {
  public:
    TLentLists(TSWFDefineShape& tag, TSWFFillStyleList& fills, TSWFLineStyleList& lines,
               TSWFShapeRecordList& records)
        : tag_(tag), fills_(fills), lines_(lines), records_(records) {
        // The same swap serves both ways: here the tag receives the shape's lists and the shape
        // holds the tag's, and the destructor exchanges them again.
        Swap();
    }
    ~TLentLists() { Swap(); }
    // A copy would swap a second time when destroyed and leave the lists on the wrong side.
    TLentLists(const TLentLists&) = delete;
    TLentLists& operator=(const TLentLists&) = delete;

  private:
    void Swap() {
        std::swap(tag_.FillStyles, fills_);
        std::swap(tag_.LineStyles, lines_);
        std::swap(tag_.Records, records_);
    }

    TSWFDefineShape& tag_;
    TSWFFillStyleList& fills_;
    TSWFLineStyleList& lines_;
    TSWFShapeRecordList& records_;
};

}  // namespace

// The pen is bound to this object's own record list, which is declared before it and therefore
// already constructed. That binding is also why the class cannot be copied.
TFlashShape::TFlashShape() : edges_(records_) {}

void TFlashShape::Assign(const TBasedSWFObject& source) {
    // The style indices are copied as plain numbers; the first record of this shape is not changed
    // to match them.
    const auto& shape = AssignSource<TFlashShape>(source);
    TFlashIDObject::Assign(shape);
    fillStyle0_ = shape.fillStyle0_;
    fillStyle1_ = shape.fillStyle1_;
    lineStyle_ = shape.lineStyle_;
    HasAlpha = shape.HasAlpha;
}

void TFlashShape::ChangeOwner() {
    edges_.SetOwner(Owner());
}

void TFlashShape::SetBounds(int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
    // Corners may come in any order. With a factor of 20, the corners (10, 0) and (0, 5) become x
    // 0 to 200 and y 0 to 100.
    const auto twips = [f = UnitsFactor()](int32_t v) {
        return UnitsToTwips(v, f, "a shape edge at");
    };
    bounds_ = TSWFRect(twips(std::min(x1, x2)), twips(std::max(x1, x2)), twips(std::min(y1, y2)),
                       twips(std::max(y1, y2)));
}

int32_t TFlashShape::Width(bool inTwips) const {
    const int32_t twips = bounds_.XMax() - bounds_.XMin();
    // The division drops the remainder: 30 twips at a factor of 20 count as 1 unit. Callers that
    // compute matrices ask for twips to avoid this loss.
    return inTwips ? twips : twips / UnitsFactor();
}

int32_t TFlashShape::Height(bool inTwips) const {
    const int32_t twips = bounds_.YMax() - bounds_.YMin();
    return inTwips ? twips : twips / UnitsFactor();
}

// ---- style indices

uint16_t TFlashShape::SetFirstRecordIndex(uint16_t index,
                                          void (*set)(TSWFStyleChangeRecord&, uint16_t)) {
    // Guards the cast below. The 0 returned here becomes the stored index, so the getters report
    // no style when none could be selected; the style itself stays in its list.
    if (records_.empty() || records_.front()->ShapeRecType != kStyleChangeRecord) {
        return 0;
    }
    set(static_cast<TSWFStyleChangeRecord&>(*records_.front()), index);
    return index;
}

void TFlashShape::SetFillStyle0Index(uint16_t index) {
    fillStyle0_ = SetFirstRecordIndex(
        index, [](TSWFStyleChangeRecord& r, uint16_t i) { r.SetFillStyle0(i); });
}

void TFlashShape::SetFillStyle1Index(uint16_t index) {
    fillStyle1_ = SetFirstRecordIndex(
        index, [](TSWFStyleChangeRecord& r, uint16_t i) { r.SetFillStyle1(i); });
}

void TFlashShape::SetLineStyleIndex(uint16_t index) {
    lineStyle_ =
        SetFirstRecordIndex(index, [](TSWFStyleChangeRecord& r, uint16_t i) { r.SetLineStyle(i); });
}

TSWFFillStyle& TFlashShape::AddFillStyle(std::unique_ptr<TSWFFillStyle> fill) {
    // `fill` must not be null. The reference is taken before the move and stays valid, since only
    // the owning pointer changes hands.
    TSWFFillStyle& added = *fill;
    fillStyles_.push_back(std::move(fill));
    // Style indices count from 1 and 0 means no style, so the size after the append is the index
    // of the new style.
    SetFillStyle1Index(static_cast<uint16_t>(fillStyles_.size()));
    return added;
}

TSWFLineStyle& TFlashShape::AddLineStyle(std::unique_ptr<TSWFLineStyle> style) {
    if (!style) {
        style = std::make_unique<TSWFLineStyle>();
    }
    TSWFLineStyle& added = *style;
    lineStyles_.push_back(std::move(style));
    SetLineStyleIndex(static_cast<uint16_t>(lineStyles_.size()));
    return added;
}

// ---- fills and lines

TSWFColorFill& TFlashShape::SetSolidFill(uint32_t color) {
    auto fill = std::make_unique<TSWFColorFill>();
    fill->Color.SetRGBA(color);
    fill->HasAlpha = IsTranslucent(color);
    // Only ever switched on, so a later opaque fill cannot take the alpha away from an earlier
    // translucent one.
    HasAlpha = HasAlpha || fill->HasAlpha;
    return static_cast<TSWFColorFill&>(AddFillStyle(std::move(fill)));
}

TSWFGradientFill& TFlashShape::AddGradient(uint8_t type, std::span<const uint32_t> colors) {
    // Checked before anything is appended, so a failed call leaves the shape as it was.
    if (colors.size() < 2) {
        throw SwfError("a gradient fill needs at least two colours, shape " +
                       std::to_string(CharacterID()) + " has " + std::to_string(colors.size()));
    }
    auto fill = std::make_unique<TSWFGradientFill>();
    fill->FillStyleType = type;
    for (size_t i = 0; i < colors.size(); ++i) {
        fill->AddRecord(GradientRatio(i, colors.size()), colors[i]);
        fill->HasAlpha = fill->HasAlpha || IsTranslucent(colors[i]);
    }
    HasAlpha = HasAlpha || fill->HasAlpha;
    return static_cast<TSWFGradientFill&>(AddFillStyle(std::move(fill)));
}

TSWFGradientFill& TFlashShape::SetLinearGradient(std::span<const uint32_t> colors, float angle) {
    TSWFGradientFill& fill = AddGradient(kLinearGradientFill, colors);
    // Twips, not units, because the matrix maps the gradient square to twips.
    const int32_t w = Width(true);
    const int32_t h = Height(true);
    const double t = static_cast<double>(angle) * std::numbers::pi / 180;
    // The gradient square stretched over the box and turned by the angle about its centre.
    fill.Matrix.SetScaleX(std::cos(t) * w / kGradientSize);
    // For a box of 4000 by 2000 twips, angle 0 gives scales of about 0.122 and 0.061 and no skew.
    // At 90 degrees the scales fall to about 0, RotateSkew0 becomes 0.122 and RotateSkew1 -0.061.
    fill.Matrix.SetScaleY(std::cos(t) * h / kGradientSize);
    fill.Matrix.SetRotateSkew0(std::sin(t) * w / kGradientSize);
    fill.Matrix.SetRotateSkew1(-std::sin(t) * h / kGradientSize);
    fill.Matrix.SetTranslate(bounds_.XMin() + w / 2, bounds_.YMin() + h / 2);
    return fill;
}

TSWFGradientFill& TFlashShape::SetLinearGradient(uint32_t color1, uint32_t color2, float angle) {
    const uint32_t colors[] = {color1, color2};
    return SetLinearGradient(colors, angle);
}

TSWFGradientFill& TFlashShape::SetRadialGradient(std::span<const uint32_t> colors, uint8_t centreX,
                                                 uint8_t centreY) {
    // The cut comes before the ratios are computed: of 12 colours the first 8 are spread over the
    // full range, the eighth getting ratio 255. Taking the smaller count also keeps first() within
    // a shorter span.
    TSWFGradientFill& fill =
        AddGradient(kRadialGradientFill, colors.first(std::min(colors.size(), kMaxRadialColors)));
    const int32_t w = Width(true);
    const int32_t h = Height(true);
    // The centre is an offset from the top left corner: 25 per cent of a width of 4000 twips lies
    // 1000 twips right of XMin, and 50 per cent of 3 twips is 1.5, rounded to 2.
    fill.Matrix.SetScale(w / kGradientSize, h / kGradientSize);
    // W / 100 * centre, with W * centre exact so that halves round to even.
    fill.Matrix.SetTranslate(
        static_cast<int32_t>(bounds_.XMin() +
                             RoundHalfEven(static_cast<double>(w) * centreX / 100)),
        static_cast<int32_t>(bounds_.YMin() +
                             RoundHalfEven(static_cast<double>(h) * centreY / 100)));
    return fill;
}

TSWFGradientFill& TFlashShape::SetRadialGradient(uint32_t color1, uint32_t color2, uint8_t centreX,
                                                 uint8_t centreY) {
    const uint32_t colors[] = {color1, color2};
    return SetRadialGradient(colors, centreX, centreY);
}

TSWFImageFill& TFlashShape::SetImageFill(TFlashImage& image, TImageFillMode mode, float scaleX,
                                         float scaleY) {
    auto fill = std::make_unique<TSWFImageFill>();
    // The ID is copied now and no link to the image is kept, so a later change of the image's ID
    // does not reach this fill.
    fill->BitmapID = image.CharacterID();
    const bool corrected = Owner() != nullptr && Owner()->ImageFillCorrection();
    const int32_t offset = corrected ? kImageFillOffset : 0;
    const double fit = corrected ? kImageFitCorrection : 0;
    TSWFMatrix& matrix = fill->Matrix;
    if (mode == kImageClipped || mode == kImageTiled) {
        fill->FillStyleType = mode == kImageTiled ? kRepeatingBitmapFill : kClippedBitmapFill;
        // Bitmap fills map one pixel to one twip at scale 1, so a factor of 1 needs 20 to show the
        // image at its pixel size, whatever the movie's units are.
        matrix.SetScale(double{scaleX} * 20, double{scaleY} * 20);
    } else if (mode == kImageFitted) {
        // The given factors are ignored here. An image 100 pixels wide over 4000 twips gets 40, or
        // 40.0036621094 with the correction.
        matrix.SetScale(FitScale(Width(true), image.Width(), fit),
                        FitScale(Height(true), image.Height(), fit));
    }
    if (mode == kImageClipped || mode == kImageFitted || mode == kImageTiled) {
        matrix.SetTranslate(bounds_.XMin() - offset, bounds_.YMin() - offset);
    }
    return static_cast<TSWFImageFill&>(AddFillStyle(std::move(fill)));
}

TSWFLineStyle& TFlashShape::SetLineStyle(uint16_t width, uint32_t color) {
    auto style = std::make_unique<TSWFLineStyle>();
    // Multiplied in 32 bits and then capped, since the field holds 16: 4000 units at a factor of
    // 20 make 80000 and are stored as 65535 instead of wrapping round.
    style->Width = static_cast<uint16_t>(std::min<int32_t>(int32_t{width} * UnitsFactor(), 0xFFFF));
    style->Color.SetRGBA(color);
    HasAlpha = HasAlpha || IsTranslucent(color);
    return AddLineStyle(std::move(style));
}

// ---- writing

void TFlashShape::WriteToStream(TBitsEngine& be) {
    // A transient tag on the stack: DefineShape3 when a colour has alpha, else DefineShape2.
    if (HasAlpha) {
        TSWFDefineShape3 tag;
        WriteAsTag(be, tag);
    } else {
        TSWFDefineShape2 tag;
        WriteAsTag(be, tag);
    }
}

void TFlashShape::WriteAsTag(TBitsEngine& be, TSWFDefineShape& tag) {
    tag.ShapeID = CharacterID();
    tag.HasAlpha = HasAlpha;
    uint16_t widest = 0;
    // Must run before the lists are lent below, as lineStyles_ no longer holds the shape's styles
    // after that.
    for (const auto& style : lineStyles_) {
        widest = std::max(widest, style->Width);
    }
    // A line is centred on its path, so half its width lies outside the box: a width of 25 grows
    // each side by 12. Only the tag's rectangle grows; bounds_ stays as it is and repeated writes
    // give the same box.
    const int32_t grow = widest >> 1;
    tag.ShapeBounds = TSWFRect(bounds_.XMin() - grow, bounds_.XMax() + grow, bounds_.YMin() - grow,
                               bounds_.YMax() + grow);
    // Has to be a named local that lives until the write is over. Nothing may use the shape's own
    // lists in between.
    TLentLists lent(tag, fillStyles_, lineStyles_, records_);
    tag.WriteToStream(be);
}

}  // namespace brv
