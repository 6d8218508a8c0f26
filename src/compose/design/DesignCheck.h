#pragma once
// The design check of a finished template: where its texts stand, what covers them, whether each
// is seen at all and can be read against what the player draws behind it, and whether the stage
// is more than one flat colour. The facts come from the project and the effect bounds table of its
// build; the pictures are the player's frames at the moment the design shows (entrances done).
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace brv {

class TProject;
struct TBuildState;

struct TDesignBox {
    int32_t X = 0, Y = 0, Width = 0, Height = 0;
    bool Intersects(const TDesignBox& other) const;
};

struct TDesignText {
    std::string Name;  // the layer list's name, e.g. "Static Text1"
    TDesignBox Box;    // where its glyphs stand, in stage pixels
    uint32_t Rgb = 0;  // 0xRRGGBB
    int32_t PixelSize = 0;
    int32_t Depth = 0;  // its layer's depth in the movie
};

// An effect drawn as a box (buttons, movie clips, pictures) and the depth it is placed at.
struct TDesignCover {
    std::string Name;
    TDesignBox Box;
    int32_t Depth = 0;
    // Placed over the texts on purpose (a banner the animated text places again with each line):
    // what it hides is found by whether each text is seen, not by its box.
    bool OverTexts = false;
};

struct TDesignFacts {
    int32_t StageWidth = 0, StageHeight = 0;
    std::vector<TDesignText> Texts;
    std::vector<TDesignCover> Covers;
};

// A frame as the player drew it: straight RGBA, rows from the top, `Width` x `Height` pixels of
// the stage.
struct TDesignPicture {
    int32_t Width = 0, Height = 0;
    std::span<const uint8_t> Rgba;
};

// What the check asks of a design.
struct TDesignRules {
    int32_t Margin = 16;            // distance of every text from the stage's edges ...
    int32_t ShortBannerMargin = 8;  // ... on stages 60 pixels high or less
    double SmallTextContrast = 4.5;
    double LargeTextContrast = 3.0;  // for text of LargeTextPixels and more
    int32_t LargeTextPixels = 24;
    // The share of a text's box that may fall below its contrast (anti-aliased glyph edges of the
    // background, a star passing behind a letter).
    double ContrastSlack = 0.10;
    // A text is seen when this share of its box or more is drawn in a colour that differs from
    // what lies behind it by SeenColourStep or more in some channel (0..255). Over the gallery's
    // pictures, legible texts change 4% of their box or more (a memo's box is larger than its
    // paragraph; headlines and sublines change 9% and more), hidden ones none; a step of 48 leaves
    // out anti-aliased edges and letters in nearly the colour behind them.
    double SeenShare = 0.02;
    int32_t SeenColourStep = 48;
    double FlatColourShare = 0.60;
    double TwinCorrelation = 0.90;
};

// The texts and covering effects of the last build of `project`.
TDesignFacts DesignFactsOf(const TProject& project, const TBuildState& state);

// Each finding names the text and what is wrong; none when the design passes.
std::vector<std::string> CheckTextPlacement(const TDesignFacts& facts,
                                            const TDesignRules& rules = {});
// `behind` is the frame drawn without the texts (their letters blank), at the same moment.
std::vector<std::string> CheckTextContrast(const TDesignFacts& facts, const TDesignPicture& behind,
                                           const TDesignRules& rules = {});
std::vector<std::string> CheckFlatColour(const TDesignPicture& picture,
                                         const TDesignRules& rules = {});
// Whether every text is seen: `picture` is the frame as designed, `behind` the same moment with
// the texts blank. A text hidden by whatever lies over it, drawn in the colour behind it or not
// drawn at all leaves its box as it is behind.
std::vector<std::string> CheckTextSeen(const TDesignFacts& facts, const TDesignPicture& picture,
                                       const TDesignPicture& behind,
                                       const TDesignRules& rules = {});

// The contrast that all but `slack` of the box's pixels reach against the colour.
double TextContrastInBox(const TDesignPicture& behind, const TDesignBox& box, uint32_t rgb,
                         double slack);
// The share of the box's pixels whose colour differs between the two pictures by `step` or more
// in some channel.
double ChangedShareInBox(const TDesignPicture& picture, const TDesignPicture& behind,
                         const TDesignBox& box, int32_t step);
// The share of the stage covered by its commonest colour (channels to 5 bits).
double FlatColourShare(const TDesignPicture& picture);

// A small luminance thumbnail of a picture (hue ignored): `columns` x `rows` cell means.
std::vector<double> LuminanceThumbnail(const TDesignPicture& picture, int32_t columns,
                                       int32_t rows);
// The correlation (Pearson) of two thumbnails of one size; 0 when either is flat.
double PictureCorrelation(std::span<const double> a, std::span<const double> b);

}  // namespace brv
