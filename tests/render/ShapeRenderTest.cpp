// Shapes from the builder's factories shown in the real player: every factory with a solid fill
// and a line, linear and radial gradients, bitmap fills, a translucent fill and a bare outline.
// All movies are rendered in one batch (one browser); the checks read the colour inside, outside
// and on the edge of each shape.
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "PlayerHarness.h"
#include "ScratchFolder.h"
#include "base/Zlib.h"
#include "flash/FlashImage.h"
#include "flash/FlashMovie.h"
#include "flash/FlashShape.h"
#include "swf/SWFColor.h"
#include "swf/chars/bitmaps/SWFDefineBitsLossless.h"
#include "swf/tags/SWFPlaceObject2.h"

namespace brv::test {
namespace {

constexpr uint32_t kWhite = 0xFFFFFF;
constexpr uint32_t kBlack = 0x000000;
constexpr uint32_t kRed = 0xFF0000;
constexpr uint32_t kGreen = 0x00AA00;
constexpr uint32_t kBlue = 0x0000FF;
constexpr uint32_t kYellow = 0xFFCC00;
constexpr uint32_t kMagenta = 0xCC00CC;
constexpr uint32_t kCyan = 0x00CCCC;
constexpr uint32_t kOrange = 0xFF8800;
constexpr uint32_t kGray = 0x808080;

// The colour word of 0xRRGGBB with an alpha.
uint32_t Word(uint32_t rgb, uint8_t alpha = 255) {
    return SWFRGBA(static_cast<uint8_t>(rgb >> 16), static_cast<uint8_t>(rgb >> 8),
                   static_cast<uint8_t>(rgb), alpha);
}

// A 2x2 picture, red and green above blue and yellow, written as a hand-made DefineBitsLossless
// (24-bit format: a pad byte and red, green, blue per pixel, zlib-compressed).
class THandBitmap : public TFlashImage {
  public:
    THandBitmap() { SetSize(2, 2); }

    void WriteToStream(TBitsEngine& be) override {
        const std::vector<uint8_t> pixels = {0xFF, 0xFF, 0x00, 0x00, 0xFF, 0x00, 0xAA, 0x00,
                                             0xFF, 0x00, 0x00, 0xFF, 0xFF, 0xFF, 0xCC, 0x00};
        const std::vector<uint8_t> packed = ZlibCompress(pixels, kZlibBestLevel);
        TSWFDefineBitsLossless tag;
        tag.CharacterID = CharacterID();
        tag.BitmapFormat = TSWFDefineBitsLossless::kRGB24;
        tag.BitmapWidth = Width();
        tag.BitmapHeight = Height();
        tag.SetData(packed);
        tag.WriteToStream(be);
    }
};

// A movie of 400x200 pixels in pixel units on a white background.
class ShapeMovie {
  public:
    ShapeMovie() : movie_(0, 0, 8000, 4000, 12) {
        movie_.SetPixelUnits(true);
        movie_.BackgroundColor().SetRGB(Word(kWhite));
    }

    TFlashMovie& Movie() { return movie_; }

    // Places each shape on its own depth, in order, and writes the one-frame movie.
    void Save(const std::vector<TFlashShape*>& shapes, const std::filesystem::path& file) {
        uint16_t depth = 1;
        for (TFlashShape* shape : shapes) {
            auto place = std::make_unique<TSWFPlaceObject2>();
            place->SetCharacterID(shape->CharacterID());
            place->Depth = depth++;
            movie_.AddObject(std::move(place));
        }
        movie_.ShowFrame();
        movie_.MakeData();
        movie_.SaveToFile(file);
    }

  private:
    TFlashMovie movie_;
};

// A colour expected at a pixel.
struct Probe {
    const char* what;
    int x, y;
    uint32_t rgb;
    int tolerance = 3;
};

void ExpectProbes(const RenderResult& result, const std::vector<Probe>& probes) {
    ASSERT_TRUE(result.ok) << result.error;
    ASSERT_EQ(result.image.width, 400);
    ASSERT_EQ(result.image.height, 200);
    for (const Probe& p : probes) {
        EXPECT_TRUE(PixelNear(result.image, p.x, p.y, Rgba::FromRgb(p.rgb), p.tolerance))
            << p.what << " at (" << p.x << ", " << p.y << ")";
    }
}

// ---- the movies and what they show

// Every factory, filled and outlined with a 4-pixel black line (2 pixels on each side of the
// edge).
std::vector<Probe> SolidShapes(const std::filesystem::path& file) {
    ShapeMovie m;
    TFlashMovie& movie = m.Movie();
    const TPointI triangle[] = {{210, 110}, {290, 110}, {250, 190}};
    const std::vector<std::pair<TFlashShape*, uint32_t>> shapes = {
        {movie.AddRectangle(10, 10, 90, 70), kRed},
        {movie.AddRoundRect(110, 10, 190, 70, 20), kGreen},
        {movie.AddEllipse(210, 10, 290, 70), kBlue},
        {movie.AddCircle(350, 40, 30), kYellow},
        {movie.AddDiamond(10, 110, 90, 190), kMagenta},
        {movie.AddStar(150, 150, 40, 15, 5, false), kCyan},
        {movie.AddPolygon(triangle), kOrange},
        {movie.AddStar(350, 150, 40, 15, 6, true), kGray},
    };
    std::vector<TFlashShape*> placed;
    for (const auto& [shape, colour] : shapes) {
        shape->SetSolidFill(Word(colour));
        shape->SetLineStyle(4, Word(kBlack));
        placed.push_back(shape);
    }
    m.Save(placed, file);
    return {
        {"rectangle inside", 50, 40, kRed},
        {"rectangle edge", 10, 40, kBlack},
        {"rectangle outside", 4, 40, kWhite},
        {"round rectangle inside", 150, 40, kGreen},
        {"round rectangle edge", 150, 10, kBlack},
        {"round rectangle outside its corner", 112, 12, kWhite},
        {"ellipse inside", 250, 40, kBlue},
        {"ellipse edge", 289, 40, kBlack},
        {"ellipse outside", 214, 14, kWhite},
        {"circle inside", 350, 40, kYellow},
        {"circle edge", 379, 40, kBlack},
        {"circle outside", 325, 15, kWhite},
        {"diamond inside", 50, 150, kMagenta},
        {"diamond edge", 70, 130, kBlack},
        {"diamond outside", 15, 115, kWhite},
        {"star inside", 150, 150, kCyan},
        {"star tip", 150, 111, kBlack},
        {"star outside between tips", 168, 126, kWhite},
        {"triangle inside", 250, 135, kOrange},
        {"triangle edge", 250, 110, kBlack},
        {"triangle outside", 215, 180, kWhite},
        {"curved star inside", 350, 150, kGray},
        {"curved star tip", 350, 111, kBlack},
        {"curved star outside", 315, 115, kWhite},
    };
}

// Linear gradients from red to blue across (0 degrees) and down (90 degrees); radial gradients
// from white to black about the middle and about the top-left quarter of their boxes.
std::vector<Probe> Gradients(const std::filesystem::path& file) {
    ShapeMovie m;
    TFlashMovie& movie = m.Movie();
    TFlashShape* across = movie.AddRectangle(0, 0, 200, 50);
    across->SetLinearGradient(Word(kRed), Word(kBlue), 0);
    TFlashShape* down = movie.AddRectangle(0, 60, 200, 110);
    down->SetLinearGradient(Word(kRed), Word(kBlue), 90);
    TFlashShape* square = movie.AddRectangle(110, 120, 190, 200);
    square->SetLinearGradient(Word(kRed), Word(kBlue), 90);
    TFlashShape* middle = movie.AddRectangle(0, 120, 100, 200);
    middle->SetRadialGradient(Word(kWhite), Word(kBlack), 50, 50);
    TFlashShape* quarter = movie.AddRectangle(200, 0, 300, 100);
    quarter->SetRadialGradient(Word(kWhite), Word(kBlack), 25, 25);
    TFlashShape* ellipse = movie.AddEllipse(300, 100, 400, 200);
    ellipse->SetLinearGradient(Word(kRed), Word(kBlue), 0);
    m.Save({across, down, square, middle, quarter, ellipse}, file);
    return {
        {"across: left end", 0, 25, kRed, 6},
        {"across: middle", 100, 25, 0x7F007F, 6},
        {"across: right end", 199, 25, kBlue, 6},
        // Turned by 90 degrees, the gradient still spans the box's width (200 pixels), so the
        // 50-pixel-high box shows only its middle quarter.
        {"down: top", 100, 60, 0x9F0060, 6},
        {"down: bottom", 100, 109, 0x60009F, 6},
        {"down: left and right alike", 2, 85, 0x7F007F, 8},
        {"down, square box: top", 150, 120, kRed, 6},
        {"down, square box: bottom", 150, 199, kBlue, 6},
        {"radial: centre", 50, 160, kWhite, 6},
        {"radial: end of the radius", 99, 160, kBlack, 8},
        {"radial: corner", 1, 121, kBlack, 3},
        {"radial at 25%: centre", 225, 25, kWhite, 6},
        {"radial at 25%: far corner", 299, 99, kBlack, 3},
        {"gradient ellipse: middle", 350, 150, 0x7F007F, 8},
        {"gradient ellipse: outside", 302, 102, kWhite, 3},
    };
}

// The 2x2 picture stretched over a box (fitted) and tiled at ten times its size; the shapes are
// made before the picture, so the movie has to write the picture's definition in front of them.
std::vector<Probe> Bitmaps(const std::filesystem::path& file) {
    ShapeMovie m;
    TFlashMovie& movie = m.Movie();
    TFlashShape* fitted = movie.AddRectangle(0, 0, 100, 100);
    TFlashShape* tiled = movie.AddRectangle(120, 0, 200, 80);
    THandBitmap* bitmap = movie.AddCharacter<THandBitmap>();
    fitted->SetImageFill(*bitmap, TFlashShape::kImageFitted);
    tiled->SetImageFill(*bitmap, TFlashShape::kImageTiled, 10, 10);
    m.Save({fitted, tiled}, file);
    return {
        {"fitted: top left", 25, 25, kRed, 10},
        {"fitted: top right", 75, 25, kGreen, 10},
        {"fitted: bottom left", 25, 75, kBlue, 10},
        {"fitted: bottom right", 75, 75, kYellow, 10},
        {"fitted: outside", 110, 50, kWhite, 3},
        // Texel centres: the fill starts a quarter pixel up and left of the box (the player
        // correction below version 8), each texel is 10 pixels wide.
        {"tiled: first tile", 124, 4, kRed, 10},
        {"tiled: first tile, right", 134, 4, kGreen, 10},
        {"tiled: second tile", 144, 4, kRed, 10},
        {"tiled: first tile, below", 124, 14, kBlue, 10},
        {"tiled: second row of tiles", 154, 34, kYellow, 10},
        {"tiled: outside", 205, 40, kWhite, 3},
    };
}

// A translucent fill (DefineShape3) with its edges on pixel boundaries, and an outline without
// fill.
std::vector<Probe> AlphaAndOutline(const std::filesystem::path& file) {
    ShapeMovie m;
    TFlashMovie& movie = m.Movie();
    TFlashShape* glass = movie.AddRectangle(10, 10, 90, 70);
    glass->SetSolidFill(Word(kRed, 0x80));
    TFlashShape* ring = movie.AddEllipse(110, 10, 190, 70);
    ring->SetLineStyle(2, Word(kBlue));
    m.Save({glass, ring}, file);
    return {
        {"translucent: top left pixel", 10, 10, 0xFF7F7F},
        {"translucent: bottom right pixel", 89, 69, 0xFF7F7F},
        {"translucent: left of it", 9, 40, kWhite},
        {"translucent: below it", 50, 70, kWhite},
        {"outline: inside", 150, 40, kWhite},
        {"outline: right edge", 189, 40, kBlue, 10},
        {"outline: left edge", 110, 40, kBlue, 10},
        {"outline: outside", 105, 40, kWhite},
    };
}

TEST(ShapeRender, FactoriesFillsAndLinesInThePlayer) {
    ScratchFolder folder;
    using MovieMaker = std::vector<Probe> (*)(const std::filesystem::path&);
    const std::vector<std::pair<std::string, MovieMaker>> movies = {
        {"solid", SolidShapes},
        {"gradients", Gradients},
        {"bitmaps", Bitmaps},
        {"alpha", AlphaAndOutline},
    };
    std::vector<RenderJob> jobs;
    std::vector<std::vector<Probe>> probes;
    for (const auto& [name, make] : movies) {
        RenderJob job;
        job.movie = folder / (name + ".swf");
        probes.push_back(make(job.movie));
        jobs.push_back(job);
    }
    const std::vector<RenderResult> results = test::RenderMovies(jobs);
    ASSERT_EQ(results.size(), jobs.size());
    for (size_t i = 0; i < jobs.size(); ++i) {
        SCOPED_TRACE(movies[i].first);
        ExpectProbes(results[i], probes[i]);
    }
}

}  // namespace
}  // namespace brv::test
