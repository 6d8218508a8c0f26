// Importing a movie: the IDs it takes in the host, the tags each import mode writes, the sprite
// that stands for it, merged frames, and the write hook.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <vector>

#include "BuilderTestSupport.h"
#include "ImportTestMovies.h"
#include "MovieStructureCheck.h"
#include "flash/FlashExternalMovie.h"
#include "flash/FlashMovie.h"
#include "flash/FlashSprite.h"

namespace brv {
namespace {

using test::EffectMovie;
using test::TagCodes;
using test::WriteObject;
using TCodes = std::vector<uint16_t>;

std::unique_ptr<TFlashMovie> Host(uint16_t nextID = 1) {
    auto host = std::make_unique<TFlashMovie>(0, 0, 2000, 1600, 12);
    host->CurrentID = nextID;
    host->Random = [] { return 4711u; };
    return host;
}

// The object of the first record of `code` in the imported movie.
template <class T>
const T& Imported(const TFlashExternalMovie& movie, uint16_t code, int nth = 0) {
    for (const TSWFTagInfo& record : movie.Reader().TagList) {
        if (record.TagID == code && nth-- == 0) {
            return dynamic_cast<const T&>(*record.TagObject);
        }
    }
    throw std::runtime_error("no such tag");
}

TCodes ControlCodes(const TFlashSprite& sprite) {
    TCodes codes;
    for (const auto& object : sprite.ControlTags()) {
        codes.push_back(dynamic_cast<const TSWFObject&>(*object).TagID);
    }
    return codes;
}

// The effect movie defines 1, 2 and 5 and places 5 and 1. Imported into a host whose next ID is
// 10: as a sprite the movie takes 10 and its characters 11 to 13; otherwise they take 10 to 12.
// One ID after the range stays unused.
TEST(ImportMovie, CharactersMoveIntoTheHostsFreeRange) {
    struct Case {
        TImportMode mode;
        uint16_t shape1, shape2, sprite, next;
    };
    for (const Case& c :
         {Case{kImportSprite, 11, 12, 13, 15}, Case{kImportDefinitions, 10, 11, 12, 14},
          Case{kImportMerge, 10, 11, 12, 14}}) {
        SCOPED_TRACE(c.mode);
        auto host = Host(10);
        TFlashExternalMovie* movie = host->ImportMovieStream(EffectMovie(), c.mode, true);
        EXPECT_EQ(movie->CharacterID(), 10);
        EXPECT_EQ(movie->Owner(), host.get());
        EXPECT_EQ(host->IndexOf(movie), 0);
        EXPECT_EQ(movie->CountCharacters(), 3u);
        EXPECT_EQ(Imported<TSWFDefineShape>(*movie, 32, 0).ShapeID, c.shape1);
        EXPECT_EQ(Imported<TSWFDefineShape>(*movie, 32, 1).ShapeID, c.shape2);
        const auto& sprite = Imported<TSWFDefineSprite>(*movie, 39);
        EXPECT_EQ(sprite.SpriteID, c.sprite);
        EXPECT_EQ(dynamic_cast<const TSWFPlaceObject2&>(*sprite.Tags[0]).CharacterID, c.shape2);
        EXPECT_EQ(Imported<TSWFPlaceObject2>(*movie, 26).CharacterID, c.sprite);
        EXPECT_EQ(Imported<TSWFPlaceObject>(*movie, 4).CharacterID, c.shape1);
        EXPECT_EQ(Imported<TSWFStartSound>(*movie, 15).SoundID, 77);  // never defined: kept
        EXPECT_EQ(host->CurrentID, c.next);
    }
}

TEST(ImportMovie, SpriteModeMakesTheVisualSprite) {
    auto host = Host(10);
    TFlashExternalMovie* movie = host->ImportMovieStream(EffectMovie(), kImportSprite, true);
    TFlashSprite* visual = movie->Visual();
    ASSERT_NE(visual, nullptr);
    EXPECT_EQ(visual->CharacterID(), 10);
    EXPECT_EQ(visual->Owner(), host.get());
    EXPECT_EQ(visual->FrameCount(), 2);
    EXPECT_EQ(host->Sprites, std::vector<TFlashSprite*>{visual});
    EXPECT_EQ(host->ObjectList().size(), 1u);  // the sprite belongs to the imported movie

    EXPECT_EQ(host->ImportMovieStream(EffectMovie(), kImportMerge, true)->Visual(), nullptr);
}

TEST(ImportMovie, WithoutRenumberingIDsStayAndTheRangeIsStillTaken) {
    auto host = Host(10);
    TFlashExternalMovie* movie = host->ImportMovieStream(EffectMovie(), kImportSprite, false);
    EXPECT_EQ(Imported<TSWFDefineShape>(*movie, 32, 0).ShapeID, 1);
    EXPECT_EQ(Imported<TSWFPlaceObject2>(*movie, 26).CharacterID, 5);
    EXPECT_EQ(host->CurrentID, 15);
}

// What each mode writes of the effect movie; whole-file tags never reach the host-> In sprite mode
// the timeline goes into the sprite, which is written after the definitions.
TEST(ImportMovie, EachModeWritesItsTags) {
    struct Case {
        TImportMode mode;
        TCodes written;
        TCodes inSprite;
    };
    const Case cases[] = {
        {kImportMerge, {32, 32, 39, 26, 12, 43, 1, 28, 4, 15, 45, 1}, {}},
        {kImportDefinitions, {32, 32, 39, 12, 43, 45}, {}},
        {kImportNoFrames, {32, 32, 39, 26, 12, 43, 28, 4, 15, 45}, {}},
        {kImportSprite, {32, 32, 39, 39}, {26, 12, 43, 1, 28, 4, 15, 45, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        auto host = Host();
        TFlashExternalMovie* movie = host->ImportMovieStream(EffectMovie(), c.mode, true);
        EXPECT_EQ(TagCodes(WriteObject(*movie)), c.written);
        if (c.mode == kImportSprite) {
            EXPECT_EQ(ControlCodes(*movie->Visual()), c.inSprite);
            EXPECT_EQ(movie->Visual()->FrameCount(), 2);
        }
    }
}

// Every write rebuilds the sprite from the imported tags rather than adding to it.
TEST(ImportMovie, WritingAgainGivesTheSameBytes) {
    auto host = Host();
    TFlashExternalMovie* movie = host->ImportMovieStream(EffectMovie(), kImportSprite, true);
    const std::vector<uint8_t> first = WriteObject(*movie);
    EXPECT_EQ(WriteObject(*movie), first);
    EXPECT_EQ(movie->Visual()->FrameCount(), 2);
}

// Merged frames count in the host: its own frame after the import's two gives three.
TEST(ImportMovie, MergedFramesJoinTheHostsTimeline) {
    auto host = Host();
    host->ImportMovieStream(EffectMovie(), kImportMerge, true);
    host->ShowFrame();
    host->MakeData();
    EXPECT_EQ(host->Header().FrameCount, 3);
    TCodes codes = TagCodes(host->Body());
    EXPECT_EQ(std::count(codes.begin(), codes.end(), 1), 3);

    auto spriteHost = Host();
    spriteHost->ImportMovieStream(EffectMovie(), kImportSprite, true);
    spriteHost->ShowFrame();
    spriteHost->MakeData();
    EXPECT_EQ(spriteHost->Header().FrameCount, 1);
}

// The hook sees only tags that could be written, and drops those it clears.
TEST(ImportMovie, WriteHookDropsTags) {
    auto host = Host();
    TFlashExternalMovie* movie = host->ImportMovieStream(EffectMovie(), kImportMerge, true);
    TCodes seen;
    movie->OnWriteTag = [&](TSWFObject& tag, bool& write) {
        seen.push_back(tag.TagID);
        write = tag.TagID != 12 && tag.TagID != 4;
    };
    EXPECT_EQ(TagCodes(WriteObject(*movie)), (TCodes{32, 32, 39, 26, 43, 1, 28, 15, 45, 1}));
    EXPECT_EQ(seen, (TCodes{32, 32, 39, 26, 12, 43, 1, 28, 4, 15, 45, 1}));
}

// A record left without an object is copied from the imported body as it stood.
TEST(ImportMovie, RecordsWithoutObjectAreCopiedAsBytes) {
    auto host = Host();
    TFlashExternalMovie* movie = host->ImportMovieStream(EffectMovie(), kImportMerge, false);
    const std::vector<uint8_t> withObjects = WriteObject(*movie);
    movie->Reader().OnReadTag = [](TSWFTagInfo& info, bool& create) {
        create = info.TagID == 9 || info.TagID == 69;  // whole-file tags keep their objects
    };
    movie->Reader().ReadBody();
    EXPECT_EQ(movie->Reader().TagInfo(4).TagObject, nullptr);
    // Without objects nothing is dropped or rebuilt: the file's other tags pass unchanged.
    const std::vector<uint8_t> bare = WriteObject(*movie);
    EXPECT_EQ(TagCodes(bare), (TCodes{77, 24, 64, 32, 32, 39, 26, 12, 43, 1, 28, 4, 15, 45, 1, 0}));
    const std::vector<uint8_t> tail(
        bare.end() - static_cast<std::ptrdiff_t>(withObjects.size()) - 2, bare.end() - 2);
    EXPECT_EQ(tail, withObjects);
}

}  // namespace
}  // namespace brv

namespace brv {
namespace {

// A movie of another tool whose font has a DefineFontName (a tag the library keeps as bytes):
// imported in each mode behind a character of the host, the name follows its font to the new ID.
TEST(ImportMovie, FontNameFollowsItsRenumberedFont) {
    const std::string file = std::string(BRV_CORPUS_DIR) + "/DefineFont2-CS6.swf";
    for (TImportMode mode : {kImportSprite, kImportDefinitions, kImportMerge}) {
        SCOPED_TRACE(mode);
        auto host = Host();
        host->AddSprite();  // takes ID 1, the imported font's own ID
        TFlashExternalMovie* movie = host->ImportMovieFile(file, mode, true);
        if (mode == kImportSprite) {
            host->PlaceObject(movie->Visual(), 1);
        }
        host->ShowFrame();
        host->MakeData();
        std::vector<uint8_t> bytes;
        host->SaveToStream(bytes);
        EXPECT_TRUE(test::MovieStructureIsValid(bytes));
    }
}

}  // namespace
}  // namespace brv
