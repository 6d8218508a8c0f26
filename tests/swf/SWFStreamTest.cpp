// The SWF stream: header fields and their rules, plain and compressed output.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "SwfBytes.h"
#include "base/BrvError.h"
#include "base/FileBytes.h"
#include "base/Zlib.h"
#include "swf/BasedSWFStream.h"
#include "swf/BitsEngine.h"
#include "swf/SWFColor.h"
#include "swf/SWFColorTransform.h"
#include "swf/SWFMatrix.h"
#include "swf/SWFRect.h"

namespace brv {
namespace {

using test::Hex;

// A stream with a fixed body; the abstract operations of the movie are not needed here.
class FixedBodyStream : public TBasedSWFStream {
  public:
    using TBasedSWFStream::TBasedSWFStream;
    size_t FindFrame(int) const override { return 0; }
    void MakeData() override {}
    void MoveResource(int, int, int) override {}
};

TEST(SWFStream, PlainFileOfA550By400Movie) {
    FixedBodyStream movie(0, 0, 550, 400, 12, true);
    movie.SetFrameCount(1);
    movie.Body() = Hex("40 00 00 00");  // ShowFrame, End
    EXPECT_EQ(movie.HeaderSize(), 21u);
    std::vector<uint8_t> file;
    movie.SaveToStream(file);
    // FWS, version 5, length 25, RECT (n = 15), 12 fps, 1 frame, body.
    EXPECT_EQ(file, Hex("46 57 53 05 19 00 00 00 78 00 05 5F 00 00 0F A0 00 00 0C 01 00"
                        "40 00 00 00"));
}

TEST(SWFStream, CompressedFileInflatesToThePlainOne) {
    FixedBodyStream movie(0, 0, 100, 100, 24, true);
    movie.Body() = Hex("40 00 00 00");
    std::vector<uint8_t> plain;
    movie.SaveToStream(plain);
    movie.SetCompressed(true);
    std::vector<uint8_t> packed;
    movie.SaveToStream(packed);

    ASSERT_GE(packed.size(), 8u);
    EXPECT_EQ(std::string(packed.begin(), packed.begin() + 3), "CWS");
    EXPECT_EQ(packed[3], 6);  // version raised for compression
    const std::vector<uint8_t> inflated =
        ZlibInflate(std::span(packed).subspan(8), plain.size(), "saved movie");
    EXPECT_EQ(inflated, std::vector<uint8_t>(plain.begin() + 8, plain.end()));
    // The length field is that of the uncompressed file.
    EXPECT_EQ(packed[4] | packed[5] << 8, static_cast<int>(plain.size()));
}

TEST(SWFStream, VersionAndCompressionRules) {
    FixedBodyStream movie;
    EXPECT_EQ(movie.Version(), 5);
    movie.SetCompressed(true);
    EXPECT_EQ(movie.Version(), 6);
    movie.SetVersion(5);
    EXPECT_EQ(movie.Version(), 6);
    movie.SetVersion(8);
    EXPECT_EQ(movie.Version(), 8);
    movie.SetCompressed(false);
    movie.SetVersion(4);
    EXPECT_EQ(movie.Version(), 4);
    movie.SetFrameRate(12.5);
    EXPECT_EQ(movie.Header().FrameRate, 0x0C80);
    EXPECT_DOUBLE_EQ(movie.FrameRate(), 12.5);
}

// Saving replaces the file as a whole: another name for the old file (a hard link, a reader
// holding it open) keeps the old movie, and a failed save leaves the old file as it was.
TEST(SWFStream, SaveToFileReplacesTheFileInsteadOfOverwritingIt) {
    namespace fs = std::filesystem;
    std::string folder = (fs::temp_directory_path() / "brv-stream-XXXXXX").string();
    ASSERT_NE(::mkdtemp(folder.data()), nullptr);
    const fs::path file = fs::path(folder) / "temp.swf";
    const fs::path link = fs::path(folder) / "old.swf";

    FixedBodyStream movie(0, 0, 100, 100, 12, true);
    movie.Body() = Hex("40 00 00 00");
    movie.SaveToFile(file);
    const std::vector<uint8_t> first = ReadFileBytes(file);
    fs::create_hard_link(file, link);
    movie.Body() = Hex("40 00 40 00 00 00");
    movie.SaveToFile(file);
    EXPECT_EQ(ReadFileBytes(link), first);
    EXPECT_EQ(ReadFileBytes(file).size(), first.size() + 2);

    EXPECT_THROW(movie.SaveToFile(fs::path(folder) / "missing" / "temp.swf"), FileError);
    fs::remove_all(folder);
}

TEST(SWFRecords, RectSettersKeepItNormalised) {
    TSWFRect r(0, 100, 0, 50);
    r.SetXMin(300);  // above XMax: the pair swaps
    EXPECT_EQ(r.XMin(), 100);
    EXPECT_EQ(r.XMax(), 300);
    r.SetRect(TRectLTRB{10, 90, 5, 20});
    EXPECT_EQ(r, TSWFRect(5, 10, 20, 90));
}

TEST(SWFRecords, RgbaAlphaFlagRules) {
    TSWFRGBA c;
    c.SetRGBA(SWFRGBA(1, 2, 3, 128));
    EXPECT_TRUE(c.HasAlpha());
    c.SetA(255);  // never turns alpha off
    EXPECT_TRUE(c.HasAlpha());
    c.SetA(7);
    c.SetHasAlpha(false);  // turning it off makes the colour opaque
    EXPECT_EQ(c.A(), 255);
    TSWFRGB plain(SWFRGBA(9, 8, 7, 0));
    c.Assign(plain);
    EXPECT_EQ(c.RGBA(), SWFRGBA(9, 8, 7, 255));
}

TEST(SWFRecords, ColorTransformSettersClampAndFlag) {
    TSWFColorTransform t;
    t.SetMultR(300);
    t.SetAddG(-400);
    EXPECT_EQ(t.MultR(), 256);
    EXPECT_EQ(t.AddG(), -255);
    EXPECT_TRUE(t.HasMult());
    EXPECT_TRUE(t.HasAdd());
    EXPECT_FALSE(t.HasAlpha());
    t.SetAddA(5);
    EXPECT_TRUE(t.HasAlpha());
    TSWFColorTransform copy;
    copy.Assign(t);
    EXPECT_EQ(copy, t);
}

TEST(SWFRecords, RotateByNinetyDegrees) {
    TSWFMatrix m;
    m.SetRotate(90);
    EXPECT_EQ(m.ScaleX, 0);
    EXPECT_EQ(m.ScaleY, 0);
    EXPECT_EQ(m.RotateSkew1, 0x10000);
    EXPECT_EQ(m.RotateSkew0, -0x10000);
    EXPECT_TRUE(m.HasScale && m.HasRotate);
}

}  // namespace
}  // namespace brv
