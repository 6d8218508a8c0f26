/*
 * Holds the font engine to FreeType's own numbers, from resolving a face name through opening the
 * face to its metrics, advances and outlines. A second FreeType instance opens the file the engine
 * resolved and serves as the reference, so both sides read the same font data. Other tests cover
 * rounding, caching, fallback names, synthesised styles and unreadable files. The expected family
 * and file names need the Liberation and DejaVu fonts to be installed.
 */
#include <gtest/gtest.h>

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <limits>
#include <string>

#include "media/font/FontEngine.h"
#include "media/font/FontError.h"

namespace brv {
namespace {

// FreeType itself at 1024 pixels per em: the reference for the engine's numbers.
class TFreeTypeReference {
  public:
    // The calls stop at the first failure, as a face needs the library and a size needs the face.
    // A width of 0 means the same as the height, so one pixel equals one unit of the 1024 em in
    // both directions.
    explicit TFreeTypeReference(const std::string& file) {
        if (FT_Init_FreeType(&library_) != 0 ||
            FT_New_Face(library_, file.c_str(), 0, &face_) != 0 ||
            FT_Set_Pixel_Sizes(face_, 0, 1024) != 0) {
            throw std::runtime_error("cannot open " + file);
        }
    }
    // The face goes first: closing the library also destroys its faces, and a later FT_Done_Face
    // would use a dangling pointer.
    ~TFreeTypeReference() {
        FT_Done_Face(face_);
        FT_Done_FreeType(library_);
    }
    // Size metrics are 26.6 fixed point, so shifting by 6 leaves whole pixels.
    int32_t Ascent() const { return face_->size->metrics.ascender >> 6; }
    // FreeType's descender is negative below the baseline. The minus applies before the shift:
    // -13888 becomes 13888, and 13888 >> 6 = 217.
    int32_t Descent() const { return -face_->size->metrics.descender >> 6; }
    // Whole-pixel advance of the hinted glyph.
    int32_t Advance(FT_ULong code) {
        // EXPECT rather than ASSERT, because gtest's fatal assertions need a function that returns
        // void.
        EXPECT_EQ(FT_Load_Char(face_, code, FT_LOAD_DEFAULT), 0);
        return static_cast<int32_t>(face_->glyph->advance.x >> 6);
    }
    // Control box of the unhinted outline, in 16.16 units of the 1024 em.
    FT_BBox ControlBox(FT_ULong code) {
        EXPECT_EQ(FT_Load_Char(face_, code, FT_LOAD_NO_HINTING), 0);
        FT_BBox box;
        FT_Outline_Get_CBox(&face_->glyph->outline, &box);
        // This 1024 is the step from 26.6 to 16.16 (10 more fraction bits), not the em size: one
        // pixel is 64 before and 65536 after.
        return {box.xMin * 1024, box.yMin * 1024, box.xMax * 1024, box.yMax * 1024};
    }

  private:
    FT_Library library_ = nullptr;
    FT_Face face_ = nullptr;
};

// Tests compare the bare file name, since the font folders differ between systems.
std::string FileName(const std::string& path) {
    return std::filesystem::path(path).filename().string();
}

// gtest builds a new fixture for each test, so every test starts with an engine that has resolved
// and cached nothing.
class FontEngineTest : public ::testing::Test {
  protected:
    TFontEngine engine;
};

struct TResolveCase {
    const char* Name;
    bool Bold, Italic;
    const char* Family;
    const char* File;
};

TEST_F(FontEngineTest, WindowsFaceNamesResolveToMetricCompatibleFaces) {
    // The lower-case "arial" row requires the lookup to ignore case. The DejaVu row expects an
    // oblique file to satisfy an italic request.
    const TResolveCase cases[] = {
        {"Arial", false, false, "Liberation Sans", "LiberationSans-Regular.ttf"},
        {"Arial", true, false, "Liberation Sans", "LiberationSans-Bold.ttf"},
        {"Arial", false, true, "Liberation Sans", "LiberationSans-Italic.ttf"},
        {"Arial", true, true, "Liberation Sans", "LiberationSans-BoldItalic.ttf"},
        {"arial", false, false, "Liberation Sans", "LiberationSans-Regular.ttf"},
        {"Times New Roman", false, false, "Liberation Serif", "LiberationSerif-Regular.ttf"},
        {"Courier New", true, false, "Liberation Mono", "LiberationMono-Bold.ttf"},
        {"DejaVu Sans", false, true, "DejaVu Sans", "DejaVuSans-Oblique.ttf"},
    };
    for (const TResolveCase& c : cases) {
        const TResolvedFont& resolved = engine.Resolve(BuildLogFont(c.Name, c.Bold, c.Italic));
        EXPECT_EQ(resolved.Family, c.Family) << c.Name << " " << c.Bold << c.Italic;
        EXPECT_EQ(FileName(resolved.File), c.File) << c.Name << " " << c.Bold << c.Italic;
        EXPECT_FALSE(resolved.Embolden) << c.Name;  // real faces, nothing synthesised
        EXPECT_EQ(resolved.XY, 0) << c.Name;
        EXPECT_FALSE(resolved.Fallback) << c.Name;  // the face stands for the name
    }
    EXPECT_FALSE(engine.ReplacementFor("Arial"));
    EXPECT_FALSE(engine.ReplacementFor("DejaVu Sans"));
}

TEST_F(FontEngineTest, UnknownFaceNameResolvesToTheConfiguredSubstitute) {
    const TResolvedFont& unknown =
        engine.Resolve(BuildLogFont("Brivanta No Such Face", false, false));
    // `unknown` is read after this second call, so a reference from Resolve must survive later
    // lookups. Comparing with what "sans-serif" gives avoids naming a file that depends on the
    // system's configuration.
    const TResolvedFont& sans = engine.Resolve(BuildLogFont("sans-serif", false, false));
    EXPECT_FALSE(unknown.File.empty());
    EXPECT_EQ(unknown.File, sans.File);
    EXPECT_NE(unknown.Family, "Brivanta No Such Face");
    // The substitute is a usable font like any other.
    TFontFace& face = engine.Face("Brivanta No Such Face", false, false);
    EXPECT_GT(face.Advance(u'W'), 0);
    EXPECT_FALSE(face.Glyph(u'W').Outline.Empty());
}

// A face name no font has gives the face used in its place; names that resolve to themselves,
// to their metric-compatible faces or to what a generic name stands for do not.
TEST_F(FontEngineTest, AFaceNameResolvedToAFallbackNamesTheFaceUsed) {
    // "Arial Black" (the animated text's default) and "MS Sans Serif" (the page bar's face) have
    // sans stand-ins that are no surprise to warn of.
    for (const char* name : {"Arial", "Times New Roman", "DejaVu Sans", "sans-serif", "Arial Black",
                             "MS Sans Serif"}) {
        engine.Face(name, false, false);
        EXPECT_FALSE(engine.ReplacementFor(name)) << name;
    }
    EXPECT_FALSE(engine.ReplacementFor("Brivanta No Such Face"));  // not asked for yet
    engine.Face("Brivanta No Such Face", true, false);
    // The name was requested in bold but is checked against the regular face: the replacement is
    // reported as a family name, which the styles share.
    EXPECT_EQ(engine.ReplacementFor("Brivanta No Such Face"),
              engine.Resolve(BuildLogFont("sans-serif", false, false)).Family);
}

TEST_F(FontEngineTest, MetricsMatchFreeTypeAtTheEmOf1024) {
    for (const char* name : {"Liberation Sans", "Liberation Serif", "DejaVu Sans"}) {
        TFontFace& face = engine.Face(name, false, false);
        TFreeTypeReference reference(face.Resolved().File);
        const TFontMetrics& metrics = face.Metrics();
        EXPECT_EQ(metrics.Ascent, reference.Ascent()) << name;
        EXPECT_EQ(metrics.Descent, reference.Descent()) << name;
        // Internal leading is the part of the line height beyond the em: 927 + 217 - 1024 = 120 in
        // the Arial values below.
        EXPECT_EQ(metrics.InternalLeading, metrics.Ascent + metrics.Descent - 1024) << name;
    }
    // The values Windows reports for the face Liberation Sans stands in for.
    EXPECT_EQ(engine.Face("Arial", false, false).Metrics(), (TFontMetrics{927, 217, 120}));
}

TEST_F(FontEngineTest, AdvancesMatchFreeTypesWholeUnitAdvances) {
    // Accented letters, the euro sign, the ellipsis and a curly quote extend the printable ASCII
    // range added by the loop, so codes above 127 are looked up too.
    std::u16string codes = u"\u00e9\u00c5\u00df\u20ac\u2026\u201c";
    for (char16_t c = 32; c < 127; ++c) {
        codes += c;
    }
    for (bool bold : {false, true}) {
        TFontFace& face = engine.Face("Liberation Sans", bold, false);
        TFreeTypeReference reference(face.Resolved().File);
        for (char16_t c : codes) {
            EXPECT_EQ(face.Advance(c), reference.Advance(c)) << "U+" << std::hex << int(c);
            EXPECT_EQ(face.Glyph(c).Advance, face.Advance(c)) << "U+" << std::hex << int(c);
        }
    }
}

// Every contour ends at its start; the outline's points span FreeType's control box (within
// 1/8 unit: the matrix of the outline rules moves points by at most (|x| + |y|) / 65536).
TEST_F(FontEngineTest, GlyphOutlinesAreClosedAndSpanFreeTypesControlBox) {
    TFontFace& face = engine.Face("Liberation Sans", false, false);
    TFreeTypeReference reference(face.Resolved().File);
    constexpr TFixed tolerance = FixedOne / 8;
    for (char16_t c : std::u16string(u"AgQ@8%&\u00e9\u20ac")) {
        const TGlyphOutline outline = face.Glyph(c).Outline;
        ASSERT_FALSE(outline.Empty()) << "U+" << std::hex << int(c);
        TFixed xMin = std::numeric_limits<TFixed>::max(), yMin = xMin;
        // For an integer type min() is the most negative value, so the first point included
        // replaces all four bounds.
        TFixed xMax = std::numeric_limits<TFixed>::min(), yMax = xMax;
        // Control points count as well as points on the curve, because FreeType's control box
        // bounds both.
        auto include = [&](const TFixedPoint& p) {
            xMin = std::min(xMin, p.X), xMax = std::max(xMax, p.X);
            yMin = std::min(yMin, p.Y), yMax = std::max(yMax, p.Y);
        };
        for (const TGlyphContour& contour : outline.Contours) {
            ASSERT_FALSE(contour.Curves.empty());
            EXPECT_EQ(contour.Curves.back().Points.back(), contour.Start)
                << "U+" << std::hex << int(c);
            include(contour.Start);
            for (const TGlyphCurve& curve : contour.Curves) {
                // A QSpline record needs at least a control and an end point; a line record needs
                // just an end.
                EXPECT_GE(curve.Points.size(), curve.Kind == TGlyphCurveKind::QSpline ? 2u : 1u);
                std::for_each(curve.Points.begin(), curve.Points.end(), include);
            }
        }
        const FT_BBox box = reference.ControlBox(c);
        EXPECT_NEAR(xMin, box.xMin, tolerance) << "U+" << std::hex << int(c);
        EXPECT_NEAR(yMin, box.yMin, tolerance) << "U+" << std::hex << int(c);
        EXPECT_NEAR(xMax, box.xMax, tolerance) << "U+" << std::hex << int(c);
        EXPECT_NEAR(yMax, box.yMax, tolerance) << "U+" << std::hex << int(c);
        // In range: within the em square's neighbourhood, y up (so above the baseline
        // is positive, and only descenders go below -Descent).
        EXPECT_GE(xMin, -FixedOne * 128);
        EXPECT_LE(xMax, FixedOne * 1024 * 2);
        EXPECT_GE(yMin, -FixedOne * face.Metrics().Descent);
        EXPECT_LE(yMax, FixedOne * face.Metrics().Ascent);
        EXPECT_GT(yMax, 0);
    }
}

TEST_F(FontEngineTest, SpaceHasNoOutlineButAnAdvance) {
    TFontFace& face = engine.Face("Arial", false, false);
    const TGlyph space = face.Glyph(u' ');
    // An empty outline is a valid result here, not a failed load, and the advance must still move
    // the pen.
    EXPECT_TRUE(space.Outline.Empty());
    EXPECT_GT(space.Advance, 0);
}

TEST_F(FontEngineTest, CodesTheFontLacksGetTheMissingGlyph) {
    TFontFace& face = engine.Face("Liberation Sans", false, false);
    const TGlyph missing = face.Glyph(0x4E00);  // a CJK ideograph
    // Two different ideographs with the same outline show that both codes fell back to one glyph.
    EXPECT_EQ(face.Glyph(0x4E01).Outline, missing.Outline);
    EXPECT_EQ(face.Glyph(0xD800).Outline, missing.Outline);  // a lone surrogate
    EXPECT_EQ(face.Glyph(0xD800).Advance, missing.Advance);
    EXPECT_GT(missing.Advance, 0);
}

TEST_F(FontEngineTest, TextExtentIsTheSumOfAdvancesByAscentPlusDescent) {
    TFontFace& face = engine.Face("Arial", false, false);
    const int32_t height = face.Metrics().Ascent + face.Metrics().Descent;
    // The empty string has width 0 but keeps the full line height.
    for (std::u16string text : {u"", u"Hello, World", u"AV", u"To\u00e9 \u20ac"}) {
        int32_t width = 0;
        for (char16_t c : text) {
            width += face.Advance(c);  // pairs like "AV" are not kerned
        }
        EXPECT_EQ(face.TextExtent(text), (TTextExtent{width, height}));
        // The sum is scaled once, not each advance. At size 512, two advances of 1 would each
        // round from 0.5 to 0, while their sum of 2 scales to 1.
        EXPECT_EQ(face.TextExtent(text, 240),
                  (TTextExtent{ScaleFromEm(width, 240), ScaleFromEm(height, 240)}));
    }
    EXPECT_EQ(face.TextExtent(u"W", 1024).Width, face.Advance(u'W'));
}

// The two conversions break ties differently. 1025 at 2048 units per em is 512.5 and gives 513,
// and -3 is -1.5 and gives -1, so half goes towards positive infinity. ScaleFromEm takes 3 at size
// 512 (1.5) to 2, but also 5 (2.5) to 2.
TEST(FontScaleTest, FontUnitsRoundHalfUpAndEmExtentsRoundHalfToEven) {
    struct TCase {
        int64_t Value;
        int UnitsPerEm;
        int32_t Expected;
    };
    for (const TCase& c : {TCase{1139, 2048, 570}, TCase{1025, 2048, 513}, TCase{1024, 2048, 512},
                           TCase{1000, 1000, 1024}, TCase{1, 1000, 1}, TCase{-3, 2048, -1}}) {
        EXPECT_EQ(FontUnitsToEm(c.Value, c.UnitsPerEm), c.Expected)
            << c.Value << "/" << c.UnitsPerEm;
    }
    struct TScale {
        int32_t Value, Size, Expected;
    };
    // The product needs 64 bits before the division by 1024: INT32_MAX times 16777216 still
    // exceeds 32 bits afterwards and must clamp to the limit of its sign.
    for (const TScale& c :
         {TScale{1024, 240, 240}, TScale{100, 512, 50}, TScale{1, 512, 0}, TScale{3, 512, 2},
          TScale{5, 512, 2}, TScale{1144, 12, 13},
          // beyond 32 bits: the widest extent, never a wrapped one
          TScale{INT32_MAX, INT32_MAX, INT32_MAX}, TScale{INT32_MAX, 16777216, INT32_MAX},
          TScale{-INT32_MAX, 16777216, INT32_MIN}}) {
        EXPECT_EQ(ScaleFromEm(c.Value, c.Size), c.Expected) << c.Value << " at " << c.Size;
    }
}

TEST_F(FontEngineTest, FacesAreCachedPerResolvedFile) {
    // The reference is used after further Face calls, so adding faces to the cache must not move
    // the existing ones.
    TFontFace& arial = engine.Face("Arial", false, false);
    EXPECT_EQ(&engine.Face("Arial", false, false), &arial);
    EXPECT_EQ(&engine.Face("Liberation Sans", false, false), &arial);  // the same file
    EXPECT_NE(&engine.Face("Arial", true, false), &arial);
    EXPECT_EQ(&engine.Resolve(BuildLogFont("Arial", false, false)),
              &engine.Resolve(BuildLogFont("Arial", false, false)));
    TFontEngine other;  // engines share nothing
    EXPECT_NE(&other.Face("Arial", false, false), &arial);
    EXPECT_EQ(other.Face("Arial", false, false).Glyph(u'a').Outline, arial.Glyph(u'a').Outline);
}

TEST(FontFaceTest, UnreadableFontFileRaisesFontErrorNamingTheFile) {
    const std::filesystem::path notFont =
        std::filesystem::temp_directory_path() / "brv_font_test_not_a_font.ttf";
    {
        // The inner scope closes the stream, so the bytes are on disk before FreeType opens the
        // file.
        std::ofstream out(notFont, std::ios::binary);
        out << "this is not a font";
    }
    FT_Library library = nullptr;
    ASSERT_EQ(FT_Init_FreeType(&library), 0);
    // Two distinct failures: a file that exists but holds no font, and a path where no file is
    // expected.
    for (const std::filesystem::path& file : {notFont, notFont.parent_path() / "brv_missing.ttf"}) {
        TResolvedFont resolved;
        resolved.File = file.string();
        try {
            // The face borrows the caller's library, so it has to be destroyed before
            // FT_Done_FreeType below; the try block's scope ensures that.
            TFontFace face(library, resolved);
            ADD_FAILURE() << "opened " << file;
        } catch (const FontError& error) {
            EXPECT_NE(std::string(error.what()).find(file.string()), std::string::npos);
        }
    }
    FT_Done_FreeType(library);
    std::filesystem::remove(notFont);
}

// A family with one upright regular face: bold and italic are synthesised.
TEST_F(FontEngineTest, MissingBoldAndItalicFacesAreSynthesised) {
    const char* family = "DejaVu Math TeX Gyre";
    // An absent family resolves to some other one, so a differing name means the font is not
    // installed and the test is skipped, not failed.
    if (engine.Resolve(BuildLogFont(family, false, false)).Family != family) {
        GTEST_SKIP() << family << " is not installed (Debian fonts-dejavu-extra)";
    }
    TFontFace& regular = engine.Face(family, false, false);
    TFontFace& boldItalic = engine.Face(family, true, true);
    // Both requests lead to one file, yet the checks below need different glyphs, so a face cache
    // must tell synthesised styles apart as well as files.
    EXPECT_EQ(boldItalic.Resolved().File, regular.Resolved().File);
    EXPECT_TRUE(boldItalic.Resolved().Embolden);
    EXPECT_GT(boldItalic.Resolved().XY, 0);
    EXPECT_GT(boldItalic.Advance(u'l'), regular.Advance(u'l'));
    // Synthesised styles widen advances but leave the line metrics alone, so changing the style
    // does not change the line height.
    EXPECT_EQ(boldItalic.Metrics(), regular.Metrics());
    // The top of the slanted 'l' lies further right than the upright one's.
    auto rightmost = [](const TGlyphOutline& outline) {
        TFixed x = std::numeric_limits<TFixed>::min();
        for (const TGlyphContour& contour : outline.Contours) {
            for (const TGlyphCurve& curve : contour.Curves) {
                for (const TFixedPoint& p : curve.Points) {
                    x = std::max(x, p.X);
                }
            }
        }
        return x;
    };
    // The slant shifts a point by XY times its height: with a slant of 0.2, a point 700 units up
    // moves 140 to the right, well past the margin of 50.
    EXPECT_GT(rightmost(boldItalic.Glyph(u'l').Outline),
              rightmost(regular.Glyph(u'l').Outline) + 50 * FixedOne);
}

}  // namespace
}  // namespace brv
