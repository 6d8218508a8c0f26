#pragma once
// TFlashShape: a vector shape character. It owns its shape records (drawn with its pen), its fill
// and line styles and its bounds, and writes itself as one DefineShape2 tag, or DefineShape3 when
// any of its colours is translucent.
#include <cstdint>
#include <memory>
#include <span>

#include "flash/FlashEdges.h"
#include "flash/FlashObject.h"
#include "swf/SWFRect.h"
#include "swf/shapes/SWFFillStyle.h"
#include "swf/shapes/SWFLineStyle.h"
#include "swf/shapes/SWFShapeRecord.h"

namespace brv {

class TSWFDefineShape;

class TFlashImage;
class TSWFColorFill;
class TSWFGradientFill;
class TSWFImageFill;

class TFlashShape : public TFlashVisualObject {
  public:
    // Image fill modes.
    // How an image fill shows its image.
    enum TImageFillMode : uint8_t {
        kImageClipped = 0,  // clipped, scaled by the given factors
        kImageFitted = 1,   // clipped, stretched over the bounds
        kImageTiled = 2,    // repeating, scaled by the given factors
    };
    // The largest scale of a fitted image fill.
    static constexpr double kMaxImageScale = 16383;

    TFlashShape();
    TFlashShape(const TFlashShape&) = delete;
    TFlashShape& operator=(const TFlashShape&) = delete;

    // Copies the character ID, the three style indices and HasAlpha (not records, styles or
    // bounds).
    void Assign(const TBasedSWFObject& source) override;
    // 2, or 3 once a translucent colour was used.
    int MinVersion() const override { return HasAlpha ? 3 : 2; }
    // A DefineShape2 or DefineShape3 tag; bounds grown by half the widest line.
    void WriteToStream(TBitsEngine& be) override;
    // Points the pen at the new owner's units.
    void ChangeOwner() override;

    // ---- bounds: the box of two corners, in units; stored normalised in twips
    void SetBounds(int32_t x1, int32_t y1, int32_t x2, int32_t y2);
    const TSWFRect& Bounds() const { return bounds_; }
    int32_t Width(bool inTwips = false) const;
    int32_t Height(bool inTwips = false) const;

    // ---- fills; each adds a new fill style and makes it FillStyle1. Colours are colour words.
    TSWFColorFill& SetSolidFill(uint32_t color);
    // `angle` in degrees, clockwise on the screen; 2 to 15 colours spread evenly.
    TSWFGradientFill& SetLinearGradient(std::span<const uint32_t> colors, float angle);
    TSWFGradientFill& SetLinearGradient(uint32_t color1, uint32_t color2, float angle);
    // The centre in per cent of the bounds; 2 colours or more, of which the first 8 are used.
    TSWFGradientFill& SetRadialGradient(std::span<const uint32_t> colors, uint8_t centreX,
                                        uint8_t centreY);
    TSWFGradientFill& SetRadialGradient(uint32_t color1, uint32_t color2, uint8_t centreX,
                                        uint8_t centreY);
    // Shows `image` (the movie writes the image first, wherever it was created).
    TSWFImageFill& SetImageFill(TFlashImage& image, TImageFillMode mode, float scaleX = 1,
                                float scaleY = 1);
    // `width` in units.
    TSWFLineStyle& SetLineStyle(uint16_t width, uint32_t color);

    // Appends a fill style and makes it FillStyle1; returns it.
    TSWFFillStyle& AddFillStyle(std::unique_ptr<TSWFFillStyle> fill);
    // Appends a line style (a new one when none is given) and makes it the LineStyle.
    TSWFLineStyle& AddLineStyle(std::unique_ptr<TSWFLineStyle> style = nullptr);

    // Set an index on the first record when it is a style-change record (else it counts as 0).
    void SetFillStyle0Index(uint16_t index);
    void SetFillStyle1Index(uint16_t index);
    void SetLineStyleIndex(uint16_t index);
    uint16_t FillStyle0Index() const { return fillStyle0_; }
    uint16_t FillStyle1Index() const { return fillStyle1_; }
    uint16_t LineStyleIndex() const { return lineStyle_; }

    TFlashEdges& Edges() { return edges_; }
    const TSWFShapeRecordList& Records() const { return records_; }
    const TSWFFillStyleList& FillStyles() const { return fillStyles_; }
    const TSWFLineStyleList& LineStyles() const { return lineStyles_; }

    // Set once any fill or line colour with alpha below 255 was used; never cleared.
    bool HasAlpha = false;

  private:
    // Writes the shape as `tag`, lending it the shape's lists for the write.
    void WriteAsTag(TBitsEngine& be, TSWFDefineShape& tag);
    TSWFGradientFill& AddGradient(uint8_t type, std::span<const uint32_t> colors);
    // Sets one index on the first record when it is a style-change record.
    uint16_t SetFirstRecordIndex(uint16_t index, void (*set)(TSWFStyleChangeRecord&, uint16_t));

    TSWFShapeRecordList records_;
    TSWFRect bounds_;
    TFlashEdges edges_;
    uint16_t fillStyle0_ = 0;
    uint16_t fillStyle1_ = 0;
    uint16_t lineStyle_ = 0;
    TSWFFillStyleList fillStyles_;
    TSWFLineStyleList lineStyles_;
};

}  // namespace brv
