// Renumbering a movie's characters: the rules around the tables (an empty movie, records without
// objects, a definition passed over by the hook, IDs defined twice) and a real movie.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>

#include "swf/chars/buttons/SWFDefineButton.h"
#include "swf/chars/buttons/SWFDefineButtonCxform.h"
#include "swf/chars/buttons/SWFDefineButtonSound.h"
#include "swf/chars/sounds/SWFDefineSound.h"
#include "swf/reader/SWFStreamReader.h"
#include "swf/shapes/SWFDefineShape.h"
#include "swf/tags/SWFDefineScalingGrid.h"
#include "swf/tags/SWFPlaceObject.h"
#include "swf/tags/SWFPlaceObject2.h"

namespace brv {
namespace {

void AddRecord(TSWFStreamReader& reader, std::unique_ptr<TSWFObject> tag) {
    TSWFTagInfo info;
    info.TagID = tag->HeaderCode();
    info.TagObject = tag.get();
    info.OwnedObject = std::move(tag);
    reader.TagList.push_back(std::move(info));
}

void AddShape(TSWFStreamReader& reader, uint16_t id) {
    auto shape = std::make_unique<TSWFDefineShape>();
    shape->ShapeID = id;
    AddRecord(reader, std::move(shape));
}

void AddPlacement(TSWFStreamReader& reader, uint16_t id) {
    auto place = std::make_unique<TSWFPlaceObject2>();
    place->SetCharacterID(id);
    AddRecord(reader, std::move(place));
}

uint16_t ShapeID(const TSWFStreamReader& reader, size_t index) {
    return dynamic_cast<const TSWFDefineShape&>(*reader.TagInfo(index).TagObject).ShapeID;
}

uint16_t PlacedID(const TSWFStreamReader& reader, size_t index) {
    return dynamic_cast<const TSWFPlaceObject2&>(*reader.TagInfo(index).TagObject).CharacterID;
}

TEST(RenumberCharacters, EmptyMovieReturnsTheStart) {
    TSWFStreamReader reader;
    EXPECT_EQ(reader.RenumberCharacters(42), 42);
}

TEST(RenumberCharacters, RecordsWithoutObjectTakeNoID) {
    TSWFStreamReader reader;
    TSWFTagInfo bare;
    bare.TagID = TSWFDefineShape::kCode;
    reader.TagList.push_back(std::move(bare));
    AddShape(reader, 3);
    AddPlacement(reader, 3);
    EXPECT_EQ(reader.RenumberCharacters(100), 101);
    EXPECT_EQ(ShapeID(reader, 1), 100);
    EXPECT_EQ(PlacedID(reader, 2), 100);
}

// Both definitions take new IDs; a reference goes to the first.
TEST(RenumberCharacters, FirstDefinitionOfAnIDWins) {
    TSWFStreamReader reader;
    AddShape(reader, 3);
    AddShape(reader, 3);
    AddPlacement(reader, 3);
    EXPECT_EQ(reader.RenumberCharacters(100), 102);
    EXPECT_EQ(ShapeID(reader, 0), 100);
    EXPECT_EQ(ShapeID(reader, 1), 101);
    EXPECT_EQ(PlacedID(reader, 2), 100);
}

// The hook sees every tag; a definition it passes over keeps its ID, takes no place in the range,
// and references to it stay.
TEST(RenumberCharacters, HookPassesDefinitionsOver) {
    TSWFStreamReader reader;
    AddShape(reader, 1);
    AddShape(reader, 2);
    AddShape(reader, 3);
    AddPlacement(reader, 2);
    AddPlacement(reader, 3);
    int calls = 0;
    reader.OnRenumberTag = [&](TSWFObject& tag, bool& renumber) {
        ++calls;
        const auto* shape = dynamic_cast<const TSWFDefineShape*>(&tag);
        renumber = shape == nullptr || shape->ShapeID != 2;
    };
    EXPECT_EQ(reader.RenumberCharacters(100), 102);
    EXPECT_EQ(calls, 5);
    EXPECT_EQ(ShapeID(reader, 0), 100);
    EXPECT_EQ(ShapeID(reader, 1), 2);
    EXPECT_EQ(ShapeID(reader, 2), 101);
    EXPECT_EQ(PlacedID(reader, 3), 2);
    EXPECT_EQ(PlacedID(reader, 4), 101);
}

// A field that no table lists keeps its value even when it names a defined character.
TEST(RenumberCharacters, FieldsOutsideTheTablesStay) {
    TSWFStreamReader reader;
    AddShape(reader, 3);
    auto grid = std::make_unique<TSWFDefineScalingGrid>();
    grid->CharacterID = 3;
    AddRecord(reader, std::move(grid));
    reader.RenumberCharacters(100);
    EXPECT_EQ(dynamic_cast<const TSWFDefineScalingGrid&>(*reader.TagInfo(1).TagObject).CharacterID,
              3);
}

// A real movie: shape 1, sound 2 and button 3 (whose record shows the shape), the button's colour
// transform and sound, and its placement, all follow the definitions into the new range; the
// rebuilt body reads back to the same IDs.
TEST(RenumberCharacters, RealMovieKeepsItsLinks) {
    TSWFStreamReader reader(std::filesystem::path(BRV_CORPUS_DIR) /
                            "DefineButtonCxformSound-MX.swf");
    reader.ReadBody();
    ASSERT_EQ(reader.RenumberCharacters(1000), 1003);
    const auto tag = [&](uint16_t code) -> TSWFObject& {
        for (const TSWFTagInfo& record : reader.TagList) {
            if (record.TagID == code) {
                return *record.TagObject;
            }
        }
        throw std::runtime_error("no tag " + std::to_string(code));
    };
    const auto check = [&] {
        EXPECT_EQ(dynamic_cast<TSWFDefineShape&>(tag(2)).ShapeID, 1000);
        EXPECT_EQ(dynamic_cast<TSWFDefineSound&>(tag(14)).SoundID, 1001);
        const auto& button = dynamic_cast<TSWFDefineButton&>(tag(7));
        EXPECT_EQ(button.ButtonID, 1002);
        ASSERT_FALSE(button.ButtonRecords.empty());
        for (const TSWFButtonRecord& record : button.ButtonRecords) {
            EXPECT_EQ(record.CharacterID, 1000);
        }
        EXPECT_EQ(dynamic_cast<TSWFDefineButtonCxform&>(tag(23)).ButtonID, 1002);
        const auto& sounds = dynamic_cast<TSWFDefineButtonSound&>(tag(17));
        EXPECT_EQ(sounds.ButtonID, 1002);
        int present = 0;
        for (int event = 0; event < 4; ++event) {
            if (const auto* sound = sounds.FindSound(static_cast<TButtonSoundEvent>(event))) {
                EXPECT_EQ(sound->SoundID, 1001);
                ++present;
            }
        }
        EXPECT_GT(present, 0);
        EXPECT_EQ(dynamic_cast<TSWFPlaceObject&>(tag(4)).CharacterID, 1002);
    };
    check();
    reader.MakeStream();
    reader.ReadBody();
    check();
}

}  // namespace
}  // namespace brv
