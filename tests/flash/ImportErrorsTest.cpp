// Importing bad input: data that is not an SWF gives an empty import; a missing file, a damaged
// body or a bad mode throws SwfError and leaves the host as it was; no damaged movie crashes.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "BuilderTestSupport.h"
#include "ImportTestMovies.h"
#include "SwfBytes.h"
#include "flash/FlashExternalMovie.h"
#include "flash/FlashMovie.h"
#include "flash/FlashSprite.h"
#include "swf/SwfError.h"

namespace brv {
namespace {

using test::Hex;

std::unique_ptr<TFlashMovie> Host() {
    auto host = std::make_unique<TFlashMovie>(0, 0, 2000, 1600, 12);
    host->CurrentID = 10;
    host->Random = [] { return 1u; };
    return host;
}

std::vector<uint8_t> ReadFile(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(file), {});
}

// Not an SWF: the import is added and takes its IDs, but writes nothing, not even its sprite.
TEST(ImportErrors, NotAnSwfGivesAnEmptyImport) {
    for (TImportMode mode : {kImportSprite, kImportDefinitions}) {
        SCOPED_TRACE(mode);
        auto host = Host();
        TFlashExternalMovie* movie =
            host->ImportMovieStream(Hex("46 57 58 06 20 00 00 00"), mode, true);
        EXPECT_FALSE(movie->Reader().IsValid);
        EXPECT_EQ(movie->CountCharacters(), 0u);
        EXPECT_EQ(host->CurrentID, mode == kImportSprite ? 12 : 11);
        EXPECT_EQ(movie->Visual() != nullptr, mode == kImportSprite);
        EXPECT_TRUE(test::WriteObject(*movie).empty());
        host->MakeData();
        EXPECT_EQ(host->Body(), Hex("00 00"));  // only the End tag
    }
}

// Each failure names what failed and leaves the host without the import and with its IDs.
TEST(ImportErrors, FailuresLeaveTheHostUntouched) {
    std::vector<uint8_t> truncatedTag = test::EffectMovie();
    // Without End, ShowFrame and one byte of the SoundStreamHead2 body before them.
    truncatedTag.resize(truncatedTag.size() - 5);
    std::vector<uint8_t> brokenZlib = Hex("43 57 53 06 40 00 00 00 78 9C FF FF FF FF FF FF");
    struct Case {
        const char* name;
        std::function<void(TFlashMovie&)> import;
        std::string message;
    };
    const Case cases[] = {
        {"missing file",
         [](TFlashMovie& host) {
             host.ImportMovieFile("/no/such/folder/snow.swf", kImportSprite, true);
         },
         "snow.swf"},
        {"truncated tag",
         [&](TFlashMovie& host) { host.ImportMovieStream(truncatedTag, kImportSprite, true); },
         "body bytes"},
        {"broken compressed body",
         [&](TFlashMovie& host) { host.ImportMovieStream(brokenZlib, kImportSprite, true); },
         "compressed"},
        {"bad mode",
         [](TFlashMovie& host) {
             host.ImportMovieStream(test::EffectMovie(), static_cast<TImportMode>(4), true);
         },
         "import mode 4"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto host = Host();
        try {
            c.import(*host);
            ADD_FAILURE() << "no exception";
        } catch (const SwfError& e) {
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
        }
        EXPECT_TRUE(host->ObjectList().empty());
        EXPECT_TRUE(host->Sprites.empty());
        EXPECT_EQ(host->CurrentID, 10);
    }
}

// Every sample movie imports and writes; every truncation of it either imports and writes or
// fails with SwfError.
TEST(ImportErrors, DamagedSampleMoviesNeverCrash) {
    int imported = 0;
    for (const auto& entry : std::filesystem::directory_iterator(BRV_CORPUS_DIR)) {
        if (entry.path().extension() != ".swf") {
            continue;
        }
        SCOPED_TRACE(entry.path().filename().string());
        const std::vector<uint8_t> whole = ReadFile(entry.path());
        auto host = Host();
        TFlashExternalMovie* movie =
            host->ImportMovieFile(entry.path().string(), kImportSprite, true);
        EXPECT_FALSE(test::WriteObject(*movie).empty());
        ++imported;
        for (size_t size = 0; size < whole.size(); ++size) {
            auto damagedHost = Host();
            try {
                damagedHost->ImportMovieStream(std::span(whole).first(size), kImportSprite, true);
                damagedHost->MakeData();
            } catch (const SwfError&) {
            }
        }
    }
    EXPECT_GE(imported, 20);
}

}  // namespace
}  // namespace brv
