// Sprites: their own timeline (placements, removals, labels, frame actions, frames), how they are
// written, their version, and characters placed in a sprite written before it.
#include <gtest/gtest.h>

#include "BuilderTestSupport.h"
#include "SwfBytes.h"
#include "flash/FlashActionScript.h"
#include "flash/FlashMovie.h"
#include "flash/FlashPlaceObject.h"
#include "flash/FlashSprite.h"
#include "swf/SWFAction.h"
#include "swf/tags/SWFFrameLabel.h"
#include "swf/tags/SWFFrameTags.h"
#include "swf/tags/SWFRemoveObject.h"

namespace brv {
namespace {

using test::ToHex;
using test::TPlainCharacter;
using test::WriteObject;

TFlashMovie TwipsMovie() {
    return TFlashMovie(0, 0, 2000, 2000, 12);
}

// The kind of each control object: tag codes, "place" and "actions" for builder objects.
std::vector<std::string> ControlKinds(const TFlashSprite& sprite) {
    std::vector<std::string> kinds;
    for (const auto& object : sprite.ControlTags()) {
        if (dynamic_cast<const TFlashPlaceObject*>(object.get())) {
            kinds.push_back("place");
        } else if (dynamic_cast<const TFlashActionScript*>(object.get())) {
            kinds.push_back("actions");
        } else {
            kinds.push_back(std::to_string(static_cast<const TSWFObject&>(*object).TagID));
        }
    }
    return kinds;
}

TEST(Sprite, WithoutFramesIsWrittenWithOneFrame) {
    TFlashMovie movie = TwipsMovie();
    TFlashSprite* sprite = movie.AddSprite();
    EXPECT_EQ(sprite->CharacterID(), 1);
    EXPECT_EQ(movie.Sprites, std::vector<TFlashSprite*>{sprite});
    EXPECT_EQ(sprite->MinVersion(), 3);
    // DefineSprite (39, 8 bytes): ID 1, one frame, ShowFrame, End.
    EXPECT_EQ(ToHex(WriteObject(*sprite)), "C8 09 01 00 01 00 40 00 00 00");
    EXPECT_EQ(sprite->FrameCount(), 1);
}

TEST(Sprite, TimelineKeepsCallOrderWithLabelAndActionsBeforeTheFrames) {
    TFlashMovie movie = TwipsMovie();
    auto* shape = movie.AddCharacter<TPlainCharacter>();
    TFlashSprite* sprite = movie.AddSprite(shape);  // placed at depth 1
    sprite->SetFrameLabel("go");
    sprite->FrameActions().Stop();
    sprite->ShowFrame(2);
    sprite->RemoveObject(1);
    sprite->RemoveObject(1, shape);
    sprite->ShowFrame(0);  // counts as one
    EXPECT_EQ(sprite->FrameCount(), 3);
    EXPECT_EQ(ControlKinds(*sprite),
              (std::vector<std::string>{"place", "43", "actions", "1", "1", "28", "5", "1"}));
    // The next frame starts with new, empty actions.
    EXPECT_TRUE(sprite->FrameActions().ActionList().empty());

    const auto bytes = WriteObject(*sprite);
    // DefineSprite: ID 2, 3 frames; PlaceObject2 of character 1 at depth 1; FrameLabel "go";
    // DoAction Stop; two ShowFrames; RemoveObject2 depth 1; RemoveObject character 1 depth 1;
    // ShowFrame; End. The pending actions of the open frame are not written.
    EXPECT_EQ(ToHex(bytes),
              "E6 09 02 00 03 00 85 06 02 01 00 01 00 C3 0A 67 6F 00 02 03 07 00 40 00 40 00 "
              "02 07 01 00 44 01 01 00 01 00 40 00 00 00");
}

TEST(Sprite, CharactersCreatedAfterTheSpriteAreWrittenBeforeIt) {
    // The outer sprite comes first; the inner one is made later and places a sprite made after it.
    TFlashMovie movie = TwipsMovie();
    TFlashSprite* outer = movie.AddSprite();
    TFlashSprite* inner = movie.AddSprite();
    TFlashSprite* innermost = movie.AddSprite();
    outer->PlaceObject(inner, 1);
    inner->PlaceObject(innermost, 1);
    EXPECT_EQ(movie.IndexOf(outer), 0);  // the list keeps the order of creation

    // Sprites placing each other end without a loop.
    innermost->PlaceObject(outer, 2);
    movie.MakeData();
    EXPECT_EQ(movie.ObjectList().size(), 3u);
    // innermost (ID 3), inner (2), outer (1), End.
    EXPECT_EQ(ToHex(std::vector<uint8_t>(movie.Body().begin() + 2, movie.Body().begin() + 4)),
              "03 00");
    EXPECT_EQ(test::TagCodes(movie.Body()), (std::vector<uint16_t>{39, 39, 39, 0}));
}

TEST(Sprite, VersionIsTheHighestOfItsControlObjects) {
    TFlashMovie movie = TwipsMovie();
    auto* shape = movie.AddCharacter<TPlainCharacter>();
    TFlashSprite* sprite = movie.AddSprite(shape);
    EXPECT_EQ(sprite->MinVersion(), 3);
    sprite->FrameActions().Push("this");
    sprite->FrameActions().Push(5);
    sprite->ShowFrame();
    EXPECT_EQ(sprite->MinVersion(), 5);  // a push of an integer
    sprite->PlaceObject(shape, 2)->SetBlendMode(3);
    EXPECT_EQ(sprite->MinVersion(), 8);
}

TEST(Sprite, PlacementsAreWrittenForTheMovieVersion) {
    TFlashMovie movie = TwipsMovie();
    movie.SetVersion(7);
    auto* shape = movie.AddCharacter<TPlainCharacter>();
    TFlashSprite* sprite = movie.AddSprite(shape);
    TFlashPlaceObject* place = sprite->PlaceObject(shape, 2);
    WriteObject(*sprite);
    EXPECT_EQ(place->PlaceTag().SWFVersion, 7);
    EXPECT_EQ(place->Owner(), &movie);
}

TEST(Sprite, MovieWritesSpritesBeforeThePlacementsThatUseThem) {
    TFlashMovie movie = TwipsMovie();
    TFlashSprite* sprite = movie.AddSprite();
    sprite->ShowFrame();
    movie.PlaceObject(sprite, 1)->SetName("clip");
    movie.ShowFrame();
    movie.MakeData();
    // DefineSprite, PlaceObject2 named "clip", ShowFrame, End.
    EXPECT_EQ(test::TagCodes(movie.Body()), (std::vector<uint16_t>{39, 26, 1, 0}));
    EXPECT_EQ(movie.Header().FrameCount, 1);
}

TEST(Sprite, AssignCopiesTheTimeline) {
    TFlashMovie movie = TwipsMovie();
    auto* shape = movie.AddCharacter<TPlainCharacter>();
    TFlashSprite* source = movie.AddSprite(shape);
    source->PlaceObject(shape, 2)->SetPosition(1, 2);
    source->FrameActions().Stop();
    source->ShowFrame();
    source->RemoveObject(2);
    source->ShowFrame();

    TFlashSprite copy;
    copy.Assign(*source);
    EXPECT_EQ(copy.CharacterID(), source->CharacterID());
    EXPECT_EQ(copy.Owner(), &movie);
    EXPECT_EQ(copy.FrameCount(), 2);
    EXPECT_EQ(WriteObject(copy), WriteObject(*source));
    // The copy's placements are its own.
    EXPECT_NE(copy.ControlTags()[0].get(), source->ControlTags()[0].get());
}

}  // namespace
}  // namespace brv
