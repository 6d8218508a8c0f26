/*
 * Checks how names turn into files under a program folder built in a temporary directory: asset
 * lookup that ignores case, user files and pictures, compressed .dat files and effect movies.
 * Tests write small marker files, then compare the path found or the bytes loaded, so the content
 * tells which of several candidates won. Two kinds of failure are kept apart: a lookup for a file
 * that is not there gives nullopt, while a refused name, a damaged .dat or a missing effect throws
 * AssetError. Effect lookup builds on the others, reading a loose file, a .dat or a resource in
 * that order.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TestFolder.h"
#include "base/Zlib.h"
#include "project/DatFile.h"
#include "project/EffectMovie.h"
#include "project/ProgramFolder.h"
#include "project/ProjectError.h"
#include "project/UserFiles.h"

namespace brv {
namespace {

// Copies the characters without a closing zero, so the result can be compared directly with loaded
// file content.
std::vector<uint8_t> Bytes(std::string_view text) {
    return {text.begin(), text.end()};
}

class AssetLookupTest : public ::testing::Test {
  protected:
    // Joins the name exactly as given, with no lookup on disk, so it can serve as the expected
    // spelling in a test that ignores case.
    std::filesystem::path In(TAssetFolder folder, const std::string& name) const {
        return folder_.Folder(folder) / name;
    }

    // Must stay declared before folder_, which is initialised from its path; members are built in
    // order of declaration.
    test::TTestFolder temp_;
    TProgramFolder folder_{temp_.Path()};
};

TEST_F(AssetLookupTest, FoldersHaveTheirInstalledNames) {
    // The names are compared letter for letter, "albumboader" included, because they must match
    // the folders on disk.
    const std::pair<TAssetFolder, const char*> names[] = {
        {TAssetFolder::DefaultTemplate, "default_template"},
        {TAssetFolder::McThumb, "mc_thumb"},
        {TAssetFolder::Resources, "resources"},
        {TAssetFolder::AlbumBorder, "albumboader"},
        {TAssetFolder::PrevSwf, "prevswf"},
        {TAssetFolder::Photos, "photos"},
        {TAssetFolder::Sound, "sound"},
        {TAssetFolder::Temp, "temp"},
        {TAssetFolder::Images, "images"},
    };
    for (const auto& [folder, name] : names) {
        EXPECT_EQ(folder_.Folder(folder), temp_.Path() / name);
    }
    EXPECT_EQ(folder_.WorkingFile("temp.swf"), temp_.Path() / "temp.swf");
    folder_.EnsureTempFolder();
    EXPECT_TRUE(std::filesystem::is_directory(temp_.Path() / "temp"));
}

TEST_F(AssetLookupTest, FindsAssetsWithBackslashesAndWithoutRegardToCase) {
    const std::filesystem::path page = In(TAssetFolder::McThumb, "Html/N16/Index.HTML");
    test::WriteFile(page, "<html>");
    // The result carries the spelling on disk, not the one asked for, so it can be opened on a
    // file system that tells case apart.
    EXPECT_EQ(folder_.FindAsset(TAssetFolder::McThumb, "html\\n16\\index.html"), page);
    EXPECT_EQ(folder_.FindAsset(TAssetFolder::McThumb, "Html/N16/Index.HTML"), page);
    EXPECT_EQ(folder_.FindAsset(TAssetFolder::McThumb, "html\\n16\\missing.html"), std::nullopt);
    EXPECT_EQ(folder_.FindAsset(TAssetFolder::McThumb, "html\\n16"), std::nullopt);  // a folder
    // AssetPath differs from FindAsset when nothing matches: an existing file comes back in its
    // own spelling, and a new name comes back joined to the folder, ready to be written.
    EXPECT_EQ(folder_.AssetPath(TAssetFolder::McThumb, "HTML\\N16\\INDEX.html"), page);
    EXPECT_EQ(folder_.AssetPath(TAssetFolder::McThumb, "new.dat"),
              In(TAssetFolder::McThumb, "new.dat"));
}

TEST_F(AssetLookupTest, RefusesNamesThatLeaveTheirFolder) {
    // This file really exists one level above the asset folder, so a lookup that followed ".."
    // would find it instead of merely missing.
    test::WriteFile(temp_.Path() / "secret.txt", "outside");
    // The rule is about the form of the name, not where it ends up: "a\..\b" would stay inside the
    // folder and is still refused. Roots, drive letters and server names are refused in either
    // slash style, and so are names that stand for the folder itself, such as "" and "./".
    const char* names[] = {"..",
                           "../secret.txt",
                           "html/../../secret.txt",
                           "a\\..\\b",
                           "/etc/passwd",
                           "\\etc\\passwd",
                           "C:\\Windows",
                           "c:secret.txt",
                           "\\\\server\\share\\x",
                           "",
                           "./",
                           "html//.."};
    for (const char* name : names) {
        try {
            folder_.FindAsset(TAssetFolder::McThumb, name);
            // Records the failure and goes on, so the remaining names are still tried.
            ADD_FAILURE() << "accepted \"" << name << "\"";
        } catch (const AssetError& e) {
            EXPECT_NE(std::string(e.what()).find("refused"), std::string::npos) << e.what();
        }
    }
}

TEST_F(AssetLookupTest, FindsUserFilesAsNamedOrInTheirFolder) {
    const std::filesystem::path inPhotos = In(TAssetFolder::Photos, "Summer/A.jpg");
    const std::filesystem::path elsewhere = temp_.Path() / "outside" / "b.jpg";
    const std::filesystem::path inRoot = temp_.Path() / "logo.bmp";
    test::WriteFile(inPhotos, "a");
    test::WriteFile(elsewhere, "b");
    test::WriteFile(inRoot, "c");

    // Three places in turn: the Photos folder, the full path as named, and the program folder
    // itself. "None" and the empty name mean that no file was chosen.
    EXPECT_EQ(FindUserFile(folder_, "summer\\a.jpg", TAssetFolder::Photos), inPhotos);
    EXPECT_EQ(FindUserFile(folder_, elsewhere.string(), TAssetFolder::Photos), elsewhere);
    EXPECT_EQ(FindUserFile(folder_, "logo.bmp", TAssetFolder::Photos), inRoot);
    EXPECT_EQ(FindUserFile(folder_, "None", TAssetFolder::Photos), std::nullopt);
    EXPECT_EQ(FindUserFile(folder_, "", TAssetFolder::Photos), std::nullopt);
    // The file exists in Photos, but only the folder passed in is searched.
    EXPECT_EQ(FindUserFile(folder_, "summer\\a.jpg", TAssetFolder::Sound), std::nullopt);
    // A drive path merely counts as not found here, whereas FindAsset throws for one. A stored
    // name may be such a full path, so it has to be accepted as input; the relative ".." below
    // still throws.
    EXPECT_EQ(FindUserFile(folder_, "C:\\My Photos\\a.jpg", TAssetFolder::Photos), std::nullopt);
    EXPECT_THROW(FindUserFile(folder_, "..\\outside\\b.jpg", TAssetFolder::Photos), AssetError);
}

TEST_F(AssetLookupTest, PreviewPicturesLookInPhotosFirst) {
    test::WriteFile(temp_.Path() / "pic.jpg", "root");
    test::WriteFile(In(TAssetFolder::Photos, "pic.jpg"), "photos");
    // With the same name in both places the two functions choose differently: the preview takes
    // the copy in Photos, FindUserFile the one in the program folder. Merging them would change
    // one of the results.
    EXPECT_EQ(FindPreviewPicture(folder_, "pic.jpg"), In(TAssetFolder::Photos, "pic.jpg"));
    EXPECT_EQ(FindUserFile(folder_, "pic.jpg", TAssetFolder::Photos), temp_.Path() / "pic.jpg");
}

TEST_F(AssetLookupTest, KeepsChosenFilesRelativeToTheirFolder) {
    const std::string photos = folder_.Folder(TAssetFolder::Photos).string();
    // Works on the text of the path alone; none of these files is created.
    EXPECT_EQ(StoreUserFileName(folder_, photos + "/summer/a.jpg", TAssetFolder::Photos),
              "summer/a.jpg");
    EXPECT_EQ(StoreUserFileName(folder_, "/home/me/a.jpg", TAssetFolder::Photos), "/home/me/a.jpg");
    // "photos2" begins with the text of the photos folder but is another folder, so the match has
    // to end at a separator. A plain prefix test would cut this name wrongly.
    EXPECT_EQ(StoreUserFileName(folder_, photos + "2/a.jpg", TAssetFolder::Photos),
              photos + "2/a.jpg");
    EXPECT_EQ(StoreUserFileName(folder_, photos + "/x.mp3", TAssetFolder::Sound),
              photos + "/x.mp3");
}

TEST_F(AssetLookupTest, DatFilesRoundTripAsOneZlibStream) {
    std::vector<uint8_t> swf = Bytes("FWS\x06");
    // Fills the file with a pattern that repeats after 251 bytes (0, 31, 62 and so on), giving
    // 5004 bytes with the header, so a lost or shifted byte shows up in the comparison.
    for (int i = 0; i < 5000; ++i) {
        swf.push_back(static_cast<uint8_t>(i * 31 % 251));
    }
    const std::filesystem::path dat = In(TAssetFolder::McThumb, "fx.dat");
    // Nothing else in this test creates the folder the .dat is saved into.
    std::filesystem::create_directories(dat.parent_path());
    SaveDatFile(swf, dat);
    const std::string stored = test::ReadFile(dat);
    ASSERT_GE(stored.size(), 2u);
    // The two bytes are checked because they fix the format on disk. Read as one number they are
    // 0x7801 = 30721 = 31 * 991, and zlib requires a multiple of 31.
    EXPECT_EQ(static_cast<uint8_t>(stored[0]), 0x78);  // zlib header, fastest level
    EXPECT_EQ(static_cast<uint8_t>(stored[1]), 0x01);
    EXPECT_EQ(LoadDatFile(dat), swf);
}

TEST_F(AssetLookupTest, ADamagedDatFileGivesAnErrorNamingIt) {
    const std::filesystem::path good = temp_.Path() / "good.dat";
    SaveDatFile(Bytes(std::string(20000, 'x') + "FWS tail"), good);
    // A valid stream to cut in half below: its start inflates normally and only the end is
    // missing, which must be told apart from data that is no zlib stream at all.
    const std::string packed = test::ReadFile(good);

    struct TCase {
        const char* Label;
        std::string Bytes;
        const char* Message;
    };
    // "GIF" fails at the first byte: 'G' is 0x47, and its low four bits are 7 where a zlib header
    // has 8. An empty file counts as one that ends early, not as an empty movie.
    const TCase cases[] = {
        {"not zlib", "GIF89a this is no zlib stream", "damaged"},
        {"cut short", packed.substr(0, packed.size() / 2), "ends early"},
        {"empty", "", "ends early"},
    };
    for (const TCase& c : cases) {
        const std::filesystem::path dat = temp_.Path() / "bad.dat";
        test::WriteFile(dat, c.Bytes);
        try {
            LoadDatFile(dat);
            ADD_FAILURE() << c.Label << ": loaded";
        } catch (const AssetError& e) {
            const std::string message = e.what();
            // The full path must be in the message, so that a user can tell which of many .dat
            // files is at fault.
            EXPECT_NE(message.find(dat.string()), std::string::npos) << message;
            EXPECT_NE(message.find(c.Message), std::string::npos) << c.Label << ": " << message;
        }
    }
}

TEST_F(AssetLookupTest, ADatFileThatInflatesBeyondReasonIsRefused) {
    const std::filesystem::path bomb = temp_.Path() / "bomb.dat";
    // 8 MiB of zeros shrink to a few kilobytes, far beyond the ratio of a real movie.
    const std::vector<uint8_t> packed = ZlibCompress(std::vector<uint8_t>(8u << 20, 0), 9);
    // Pointer and size are passed together because the packed bytes may contain zeros, which would
    // end a plain C string.
    test::WriteFile(bomb, {reinterpret_cast<const char*>(packed.data()), packed.size()});
    // The limit grows with the packed size. If it were not below the real 8 MiB, the exception
    // below would not show that the limit works.
    ASSERT_LT(MaxDatInflatedSize(packed.size()), size_t{8} << 20);
    EXPECT_THROW(LoadDatFile(bomb), AssetError);
}

TEST_F(AssetLookupTest, EffectMoviesComeFromTheLooseFileThenTheDatThenTheResource) {
    // The sources are added from the lowest rank to the highest, so at each step the newest one
    // must win over those already there. The differing case of the file names also shows that
    // lookup ignores case.
    test::WriteFile(In(TAssetFolder::Resources, "Spider.SWF"), "resource spider");
    EXPECT_EQ(LoadEffectMovie(folder_, "spider"), Bytes("resource spider"));

    std::filesystem::create_directories(folder_.Folder(TAssetFolder::McThumb));
    SaveDatFile(Bytes("dat spider"), In(TAssetFolder::McThumb, "spider.dat"));
    EXPECT_EQ(LoadEffectMovie(folder_, "spider"), Bytes("dat spider"));

    test::WriteFile(In(TAssetFolder::McThumb, "SPIDER.swf"), "loose spider");
    EXPECT_EQ(LoadEffectMovie(folder_, "spider"), Bytes("loose spider"));
    // Asking for the resource directly passes over the loose file and the .dat.
    EXPECT_EQ(LoadProgramResource(folder_, "SPIDER"), Bytes("resource spider"));
}

TEST_F(AssetLookupTest, AMissingOrUnsafeEffectNameFailsClearly) {
    try {
        LoadEffectMovie(folder_, "website3");
        // FAIL leaves the test at once, unlike ADD_FAILURE in the loops above.
        FAIL() << "found a missing effect";
    } catch (const AssetError& e) {
        const std::string message = e.what();
        EXPECT_NE(message.find("\"website3\""), std::string::npos) << message;
        EXPECT_NE(message.find("mc_thumb/website3.dat"), std::string::npos) << message;
    }
    EXPECT_THROW(LoadProgramResource(folder_, "mouseover"), AssetError);
    // An effect name is a single part: "a/b" is refused even though FindAsset accepts subfolders.
    for (const char* name : {"../spider", "a/b", "a\\b", "", "..", "C:x"}) {
        EXPECT_THROW(LoadEffectMovie(folder_, name), AssetError) << name;
    }
}

TEST_F(AssetLookupTest, ALooseEffectFileIsConvertedToDat) {
    test::WriteFile(In(TAssetFolder::McThumb, "snow.swf"), "loose snow");
    // An older .dat is already there and must be replaced by the loose content, not kept.
    SaveDatFile(Bytes("stale dat"), In(TAssetFolder::McThumb, "snow.dat"));
    EXPECT_TRUE(ConvertLooseEffectToDat(folder_, "snow"));
    // The loose file has to go, since it ranks above the .dat and would go on hiding it.
    EXPECT_FALSE(std::filesystem::exists(In(TAssetFolder::McThumb, "snow.swf")));
    EXPECT_EQ(LoadDatFile(In(TAssetFolder::McThumb, "snow.dat")), Bytes("loose snow"));
    // With no loose file left there is nothing to convert, which gives false and no exception.
    EXPECT_FALSE(ConvertLooseEffectToDat(folder_, "snow"));
}

}  // namespace
}  // namespace brv
