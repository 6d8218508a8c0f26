// Every generated movie: readable by our own reader, written back byte for byte, valid in its
// structure, with its frame rectangle at the design size from (0, 0), within SWF 6 to 8; and the
// set as written to a program folder.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>

#include <unistd.h>

#include "AssetTable.h"
#include "Families.h"
#include "Generate.h"
#include "MovieStructureCheck.h"
#include "Script.h"
#include "media/sound/WaveReader.h"
#include "project/DatFile.h"
#include "swf/reader/SWFStreamReader.h"

namespace brv::gen {
namespace {

namespace fs = std::filesystem;

// Builds each movie of the asset table in memory and judges it from its bytes, then has the
// generator fill a temporary folder and inspects the files there. WriteBack supplies the round
// trip: the reader loads the body with action parsing on, MakeStream comes before SaveToStream,
// and the compression and version of the input are set again in between, so the result can be
// compared with the input byte for byte. Compression is told from the first byte, 'C' for a zlib
// body. The script test needs no movie and checks jump offsets in assembled bytecode.
std::vector<uint8_t> WriteBack(std::span<const uint8_t> file) {
    TSWFStreamReader reader(file);
    EXPECT_TRUE(reader.IsValid);
    reader.ReadBody({.ParseActions = true});
    reader.MakeStream();
    const bool compressed = file[0] == 'C';
    const int version = reader.Version();
    reader.SetCompressed(compressed);
    reader.SetVersion(version);
    std::vector<uint8_t> out;
    reader.SaveToStream(out);
    return out;
}

TEST(GeneratedMovies, EveryMovieReadsAndWritesBackByteForByte) {
    for (const TAssetRow& row : AssetRows()) {
        SCOPED_TRACE(row.Name);
        const std::vector<uint8_t> movie = BuildMovie(row);
        // Stops the test on a stub of a movie, since the checks below index its first byte.
        ASSERT_GT(movie.size(), 20u);
        EXPECT_EQ(WriteBack(movie), movie);
        TSWFStreamReader reader(movie);
        EXPECT_GE(reader.Version(), 6);
        EXPECT_LE(reader.Version(), 8);
        const auto& header = reader.Header();
        EXPECT_EQ(header.Left, 0);
        EXPECT_EQ(header.Top, 0);
        // The frame rectangle counts in twips, 20 to the pixel: a movie 100 pixels wide has Right
        // = 2000.
        EXPECT_EQ(header.Right, row.Width * 20);
        EXPECT_EQ(header.Bottom, row.Height * 20);
        // The equality binds both ways: a row shipped as .dat must start with 'F' (uncompressed),
        // and a row shipped otherwise must not.
        EXPECT_EQ(row.Ship == TShip::Dat, movie[0] == 'F') << "a .dat holds the plain movie";
        EXPECT_TRUE(test::MovieStructureIsValid(movie, row.Name));
    }
}

TEST(GeneratedMovies, NumberedSiblingsDiffer) {
    std::set<std::vector<uint8_t>> seen;
    for (const TAssetRow& row : AssetRows()) {
        // Placeholders are left out, so two of them may be identical.
        if (row.Family == TFamily::Placeholder)
            continue;
        EXPECT_TRUE(seen.insert(BuildMovie(row)).second) << row.Name << " repeats another movie";
    }
}

TEST(GeneratedMovies, GenerationIsReproducible) {
    for (const char* name :
         {"snow", "line14", "clock", "mouseas3", "Button4_1over", "now_loading7"}) {
        const TAssetRow* row = FindAssetRow(name);
        ASSERT_NE(row, nullptr) << name;
        // Two builds in one process must agree, so a movie cannot depend on state left by the
        // previous build.
        EXPECT_EQ(BuildMovie(*row), BuildMovie(*row)) << name;
    }
}

TEST(ActionScript, JumpsLandOnTheirLabels) {
    TScript s;
    const int skip = s.NewLabel(), back = s.NewLabel();
    s.Mark(back).Int(1).If(skip).Stop().Jump(back).Mark(skip).Play();
    // Int push (8 bytes) then If at 8..12: forward over Stop (1) and Jump (5) = +6; Jump at
    // 14..18 back to 0 = -19.
    const std::vector<uint8_t> bytes = s.Bytes();
    ASSERT_EQ(bytes.size(), 20u);
    EXPECT_EQ(bytes[8], 0x9D);
    // Offsets are little-endian and count from the end of the jump instruction: If ends at 13, and
    // 13 + 6 = 19 is Play, the last byte.
    EXPECT_EQ(bytes[11] | bytes[12] << 8, 6);
    EXPECT_EQ(bytes[14], 0x99);
    EXPECT_EQ(static_cast<int16_t>(bytes[17] | bytes[18] << 8), -19);
    TScript unplaced;
    // A label that was created but never marked has no position, so assembling the bytes throws.
    unplaced.Jump(unplaced.NewLabel());
    EXPECT_THROW(unplaced.Bytes(), std::logic_error);
}

class ProgramFolderTest : public ::testing::Test {
  protected:
    void SetUp() override {
        root_ = fs::temp_directory_path() / ("brv-assets-" + std::to_string(::getpid()));
        // Clears leftovers of an earlier process with the same id; the folder is not created here,
        // so GenerateSet starts without it.
        fs::remove_all(root_);
    }
    void TearDown() override { fs::remove_all(root_); }
    fs::path root_;
};

TEST_F(ProgramFolderTest, TheSetLandsWhereTheProgramLooksAndASecondRunChangesNothing) {
    const TGenerateStats first = GenerateSet(root_, 2);
    EXPECT_EQ(first.Movies, AssetRows().size());
    // Three files come on top of one per movie.
    EXPECT_EQ(first.Written, first.Movies + 3);
    for (const char* file :
         {"resources/snow.swf", "resources/Button1over.swf", "albumboader/nail.swf",
          "albumboader/now_loading1.swf", "prevswf/album7.swf", "demo.swf", "mc_thumb/delete2.gif",
          "sound/dee.wav", "dee.wav"}) {
        EXPECT_TRUE(fs::exists(root_ / file)) << file;
    }
    // A catalogue entry without a program resource ships as one zlib stream of the movie.
    const auto dat = LoadDatFile(root_ / "mc_thumb/website3.dat");
    TSWFStreamReader reader(dat);
    EXPECT_TRUE(reader.IsValid);
    EXPECT_FALSE(fs::exists(root_ / "resources/website3.swf"));
    // The roll-over sound reads as a short PCM sound.
    const TWaveReader wav(root_ / "sound/dee.wav");
    EXPECT_EQ(wav.FormatTag, 1);
    EXPECT_EQ(wav.SamplesPerSec, 22050u);
    EXPECT_GT(wav.Duration, 0.05);
    EXPECT_LT(wav.Duration, 0.5);
    // The "None" picture is a 100 x 40 GIF.
    std::ifstream gif(root_ / "mc_thumb/delete2.gif", std::ios::binary);
    const std::vector<uint8_t> g(std::istreambuf_iterator<char>(gif), {});
    // A file that failed to open gives an empty vector, which stops here before the header bytes
    // up to index 9 are read.
    ASSERT_GT(g.size(), 10u);
    EXPECT_EQ(std::string(g.begin(), g.begin() + 6), "GIF89a");
    EXPECT_EQ(g[6] | g[7] << 8, 100);
    EXPECT_EQ(g[8] | g[9] << 8, 40);

    const TGenerateStats second = GenerateSet(root_, 2);
    EXPECT_EQ(second.Written, 0u);
    // Bytes stays equal although nothing was written, so it measures the whole set and not the
    // writes of one run.
    EXPECT_EQ(second.Bytes, first.Bytes);
}

}  // namespace
}  // namespace brv::gen
