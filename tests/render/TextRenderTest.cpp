// Texts and embedded fonts shown by the real player: a static text keeps its ink inside the box
// that the builder's metrics give, its glyphs cover the pixels that FreeType itself rasterises
// for the same outlines, and HTML edit fields show their lines. All movies render in one batch.
#include <gtest/gtest.h>

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "PlayerHarness.h"
#include "ScratchFolder.h"
#include "flash/FlashFont.h"
#include "flash/FlashMovie.h"
#include "flash/FlashText.h"
#include "media/font/FontEngine.h"
#include "swf/chars/text/SWFDefineText.h"

namespace brv::test {
namespace {

constexpr uint32_t kWhite = 0xFFFFFFFF;
constexpr uint32_t kBlack = 0xFF000000;
constexpr uint32_t kRed = 0xFF0000FF;  // colour word: red in the low byte
constexpr double kTwips = 20;

// ---- the static text: "Rag&" in a 40-pixel embedded Arial at (20, 20)
constexpr int kStaticWidth = 280;
constexpr int kStaticHeight = 100;
constexpr int kFontPixels = 40;
const TRectI kStaticRect{20, 20, 260, 90};
constexpr char kStaticText[] = "Rag&";

// ---- HTML memo fields, each in a movie of its own, 16-pixel Arial
constexpr int kHtmlWidth = 180;
constexpr int kHtmlHeight = 140;
constexpr int kMemoPixels = 16;
const TRectI kDeviceField{10, 10, 170, 130};
const TRectI kEmbeddedField{10, 10, 170, 130};
constexpr char kDeviceText[] = "First line<br>Second line<br>Third line";
constexpr char kWrappedText[] = "one two three four five six seven eight nine ten eleven twelve";

// A pixel of text: far enough from the white background in green (black and red text both have
// none).
bool IsInk(Rgba pixel) {
    return pixel.g < 176;
}

struct PixelRect {
    int left = 0, top = 0, right = 0, bottom = 0;  // right and bottom exclusive

    bool Contains(int x, int y) const { return x >= left && x < right && y >= top && y < bottom; }
    PixelRect Grown(int by) const { return {left - by, top - by, right + by, bottom + by}; }
};

PixelRect RectOf(const TRectI& rect) {
    return {rect.Left, rect.Top, rect.Right, rect.Bottom};
}

int CountInk(const RenderedImage& image, const PixelRect& within) {
    int count = 0;
    for (int y = std::max(within.top, 0); y < std::min(within.bottom, image.height); ++y) {
        for (int x = std::max(within.left, 0); x < std::min(within.right, image.width); ++x) {
            count += IsInk(image.Pixel(x, y)) ? 1 : 0;
        }
    }
    return count;
}

// Ink pixels that lie in none of the boxes.
int CountInkOutside(const RenderedImage& image, const std::vector<PixelRect>& boxes) {
    int count = 0;
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            const bool inside = std::any_of(boxes.begin(), boxes.end(), [&](const PixelRect& box) {
                return box.Contains(x, y);
            });
            count += !inside && IsInk(image.Pixel(x, y)) ? 1 : 0;
        }
    }
    return count;
}

// The runs of rows of a box that hold ink, as (first row, last row); runs shorter than 3 rows
// (specks) are dropped.
std::vector<std::pair<int, int>> InkBands(const RenderedImage& image, const PixelRect& box) {
    std::vector<std::pair<int, int>> bands;
    int start = -1;
    for (int y = box.top; y <= box.bottom; ++y) {
        const bool ink = y < box.bottom && CountInk(image, {box.left, y, box.right, y + 1}) > 0;
        if (ink && start < 0) {
            start = y;
        } else if (!ink && start >= 0) {
            if (y - start >= 3) {
                bands.emplace_back(start, y - 1);
            }
            start = -1;
        }
    }
    return bands;
}

// ---- FreeType's own rendering of the glyphs of a text tag

// Coverage (0 to 255) of every pixel of an image of the given size.
using TCoverage = std::vector<uint8_t>;

// Rasterises every glyph of the text's record with FreeType, unhinted, at the text height, each
// at the pen position and baseline that the record gives (fractions of pixels included).
TCoverage FreeTypeCoverage(const std::string& fontFile, const TSWFDefineText& tag,
                           const std::u16string& codes, int width, int height) {
    FT_Library library = nullptr;
    FT_Face face = nullptr;
    const TSWFTextRecord& record = tag.TextRecords.at(0);
    if (FT_Init_FreeType(&library) != 0 || FT_New_Face(library, fontFile.c_str(), 0, &face) != 0 ||
        FT_Set_Pixel_Sizes(face, 0, record.TextHeight() / kTwips) != 0) {
        throw std::runtime_error("FreeType cannot open " + fontFile);
    }
    TCoverage coverage(static_cast<size_t>(width) * height, 0);
    double penX = record.XOffset() / kTwips;
    const double baseline = record.YOffset() / kTwips;
    for (size_t i = 0; i < codes.size(); ++i) {
        const double left = std::floor(penX);
        const double top = std::floor(baseline);
        if (FT_Load_Char(face, codes[i], FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0) {
            throw std::runtime_error("FreeType cannot load a glyph");
        }
        // The fraction of the pen position moves the outline; FreeType's y grows upwards.
        FT_Outline_Translate(&face->glyph->outline, std::lround((penX - left) * 64),
                             -std::lround((baseline - top) * 64));
        FT_Render_Glyph(face->glyph, FT_RENDER_MODE_NORMAL);
        const FT_Bitmap& bitmap = face->glyph->bitmap;
        for (unsigned row = 0; row < bitmap.rows; ++row) {
            for (unsigned column = 0; column < bitmap.width; ++column) {
                const int x = static_cast<int>(left) + face->glyph->bitmap_left + column;
                const int y = static_cast<int>(top) - face->glyph->bitmap_top + row;
                if (x >= 0 && y >= 0 && x < width && y < height) {
                    uint8_t& cell = coverage[static_cast<size_t>(y) * width + x];
                    cell = std::max(cell, bitmap.buffer[row * bitmap.pitch + column]);
                }
            }
        }
        penX += record.GlyphEntries.at(i).GlyphAdvance / kTwips;
    }
    FT_Done_Face(face);
    FT_Done_FreeType(library);
    return coverage;
}

// Intersection over union of the pixels that are at least half covered in both renderings.
double InkOverlap(const RenderedImage& image, const TCoverage& coverage) {
    int both = 0;
    int either = 0;
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            const Rgba pixel = image.Pixel(x, y);
            const bool player = 255 - (pixel.r + pixel.g + pixel.b) / 3 >= 128;
            const bool freetype = coverage[static_cast<size_t>(y) * image.width + x] >= 128;
            both += player && freetype ? 1 : 0;
            either += player || freetype ? 1 : 0;
        }
    }
    return either == 0 ? 0 : static_cast<double>(both) / either;
}

// ---- the movies, built and rendered once for all tests

// Pixel units, SWF 6, a white background.
void PrepareMovie(TFlashMovie& movie) {
    movie.SetPixelUnits(true);
    movie.SetVersion(6);
    movie.BackgroundColor().SetRGB(kWhite);
}

void Save(TFlashMovie& movie, const std::filesystem::path& file) {
    movie.ShowFrame();
    movie.MakeData();
    movie.SaveToFile(file);
}

TFlashFont* Arial(TFlashMovie& movie, TFontEngine& engine, int pixels, bool asDevice) {
    TFontDescription description;
    description.Height = pixels;
    return movie.AddFont(engine, description, asDevice);
}

TFlashText* Memo(TFlashMovie& movie, TFlashFont* font, const char* text, const TRectI& rect) {
    TFlashText* memo = movie.AddDynamicText("", text, rect, font, kRed);
    memo->SetHTML(true);
    memo->ReadOnly = true;
    memo->Multiline = true;
    memo->WordWrap = true;
    return memo;
}

class TextRender : public ::testing::Test {
  protected:
    static constexpr size_t kStaticJob = 0;
    static constexpr size_t kDeviceJob = 1;
    static constexpr size_t kEmbeddedJob = 2;

    static void SetUpTestSuite() {
        folder_ = std::make_unique<ScratchFolder>();
        TFontEngine engine;
        fontFile_ = engine.Resolve(BuildLogFont("Arial", false, false)).File;

        TFlashMovie staticMovie(0, 0, kStaticWidth * 20, kStaticHeight * 20, 12);
        PrepareMovie(staticMovie);
        TFlashFont* font = Arial(staticMovie, engine, kFontPixels, false);
        TFlashText* text = staticMovie.AddText(kStaticText, kBlack, kStaticRect, font);
        staticMovie.PlaceObject(text, 1);
        Save(staticMovie, *folder_ / "static.swf");
        staticTag_ = text->MakeStaticTextTag();
        ascent_ = font->Ascent;
        descent_ = font->Descent;

        // The two memo fields go into movies of their own: the player resolves the face name
        // of HTML text to the first font of that name in the movie, whether it has glyphs or
        // not, so a device Arial would hide an embedded one.
        TFlashMovie deviceMovie(0, 0, kHtmlWidth * 20, kHtmlHeight * 20, 12);
        PrepareMovie(deviceMovie);
        TFlashFont* device = Arial(deviceMovie, engine, kMemoPixels, true);
        deviceMovie.PlaceObject(Memo(deviceMovie, device, kDeviceText, kDeviceField), 1);
        Save(deviceMovie, *folder_ / "device.swf");

        TFlashMovie embeddedMovie(0, 0, kHtmlWidth * 20, kHtmlHeight * 20, 12);
        PrepareMovie(embeddedMovie);
        TFlashFont* embedded = Arial(embeddedMovie, engine, kMemoPixels, false);
        embeddedMovie.PlaceObject(Memo(embeddedMovie, embedded, kWrappedText, kEmbeddedField), 1);
        Save(embeddedMovie, *folder_ / "embedded.swf");
        memoAscent_ = embedded->Ascent;
        memoDescent_ = embedded->Descent;

        std::vector<RenderJob> jobs(3);
        jobs[kStaticJob].movie = *folder_ / "static.swf";
        jobs[kDeviceJob].movie = *folder_ / "device.swf";
        jobs[kEmbeddedJob].movie = *folder_ / "embedded.swf";
        results_ = test::RenderMovies(jobs);
    }
    static void TearDownTestSuite() {
        staticTag_.reset();
        folder_.reset();
    }

    static const RenderedImage& Image(size_t job) {
        const RenderResult& result = results_.at(job);
        if (!result.ok) {
            throw std::runtime_error("the player failed: " + result.error);
        }
        return result.image;
    }

    static inline std::unique_ptr<ScratchFolder> folder_;
    static inline std::string fontFile_;
    static inline std::vector<RenderResult> results_;
    static inline std::unique_ptr<TSWFDefineText> staticTag_;
    static inline int ascent_ = 0, descent_ = 0, memoAscent_ = 0, memoDescent_ = 0;
};

TEST_F(TextRender, AStaticTextKeepsItsInkInsideTheBoxOfItsMetrics) {
    ASSERT_TRUE(results_.at(kStaticJob).ok) << results_.at(kStaticJob).error;
    const RenderedImage& image = Image(kStaticJob);
    ASSERT_EQ(image.width, kStaticWidth);
    // The box: from the left of the bounds over the sum of the advances, from the top of the
    // bounds over ascent + descent at the text height.
    const TSWFTextRecord& record = staticTag_->TextRecords.at(0);
    int32_t advances = 0;
    for (const TSWFGlyphEntry& entry : record.GlyphEntries) {
        advances += entry.GlyphAdvance;
    }
    const double emPixels = record.TextHeight() / kTwips / 1024;
    const PixelRect box{
        kStaticRect.Left, kStaticRect.Top,
        kStaticRect.Left + static_cast<int>(std::ceil(advances / kTwips)),
        kStaticRect.Top + static_cast<int>(std::ceil((ascent_ + descent_) * emPixels))};
    EXPECT_EQ(CountInkOutside(image, {box.Grown(1)}), 0);
    // Every glyph leaves ink in its own quarter of the box, and the descender of the g reaches
    // below the baseline.
    const int quarter = (box.right - box.left) / 4;
    for (int i = 0; i < 4; ++i) {
        EXPECT_GT(CountInk(image, {box.left + i * quarter, box.top, box.left + (i + 1) * quarter,
                                   box.bottom}),
                  40)
            << "quarter " << i;
    }
    const int baseline = static_cast<int>(std::lround(record.YOffset() / kTwips));
    EXPECT_GT(CountInk(image, {box.left, baseline + 2, box.right, box.bottom}), 20);
}

TEST_F(TextRender, GlyphOutlinesCoverWhatFreeTypeRendersForTheSameGlyphs) {
    ASSERT_TRUE(results_.at(kStaticJob).ok) << results_.at(kStaticJob).error;
    const RenderedImage& image = Image(kStaticJob);
    const std::u16string codes = u"Rag&";
    const TCoverage reference =
        FreeTypeCoverage(fontFile_, *staticTag_, codes, image.width, image.height);
    const double overlap = InkOverlap(image, reference);
    RecordProperty("ink_overlap", std::to_string(overlap));
    EXPECT_GT(overlap, 0.9);
}

TEST_F(TextRender, AnHtmlMemoInADeviceFontShowsItsLines) {
    ASSERT_TRUE(results_.at(kDeviceJob).ok) << results_.at(kDeviceJob).error;
    const RenderedImage& image = Image(kDeviceJob);
    ASSERT_EQ(image.width, kHtmlWidth);
    const PixelRect box = RectOf(kDeviceField);
    EXPECT_EQ(CountInkOutside(image, {box}), 0);
    // Known player gap: a device font is drawn with the player's own sans face, not the
    // installed Arial, so only the three lines of the <br> breaks are checked, not the glyphs.
    RecordProperty("known_player_gap", "device fonts fall back to the player's own sans face");
    EXPECT_EQ(InkBands(image, box).size(), 3u);
}

TEST_F(TextRender, AnHtmlMemoInAnEmbeddedFontWrapsItsWordsIntoLines) {
    ASSERT_TRUE(results_.at(kEmbeddedJob).ok) << results_.at(kEmbeddedJob).error;
    const RenderedImage& image = Image(kEmbeddedJob);
    const PixelRect box = RectOf(kEmbeddedField);
    EXPECT_EQ(CountInkOutside(image, {box}), 0);
    const auto bands = InkBands(image, box);
    ASSERT_GE(bands.size(), 3u);
    // Lines lie one ascent + descent of the embedded font apart.
    const double lineHeight = (memoAscent_ + memoDescent_) * kMemoPixels / 1024.0;
    for (size_t i = 1; i < bands.size(); ++i) {
        EXPECT_NEAR(bands[i].first - bands[i - 1].first, lineHeight, 1.5) << "line " << i;
    }
}

}  // namespace
}  // namespace brv::test
