// Renumbering a movie's characters: every kind of definition takes the next ID of the new range,
// and every kind of reference follows the character it names.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "swf/chars/bitmaps/SWFDefineBits.h"
#include "swf/chars/bitmaps/SWFDefineBitsJPEG3.h"
#include "swf/chars/bitmaps/SWFDefineBitsLossless.h"
#include "swf/chars/bitmaps/SWFJPEGTables.h"
#include "swf/chars/buttons/SWFDefineButton.h"
#include "swf/chars/buttons/SWFDefineButton2.h"
#include "swf/chars/buttons/SWFDefineButtonCxform.h"
#include "swf/chars/buttons/SWFDefineButtonSound.h"
#include "swf/chars/sounds/SWFDefineSound.h"
#include "swf/chars/sounds/SWFStartSound.h"
#include "swf/chars/text/SWFCSMTextSettings.h"
#include "swf/chars/text/SWFDefineEditText.h"
#include "swf/chars/text/SWFDefineFont.h"
#include "swf/chars/text/SWFDefineFont2.h"
#include "swf/chars/text/SWFDefineFontAlignZones.h"
#include "swf/chars/text/SWFDefineFontInfo.h"
#include "swf/chars/text/SWFDefineText.h"
#include "swf/chars/video/SWFDefineMorphShape.h"
#include "swf/chars/video/SWFDefineVideoStream.h"
#include "swf/chars/video/SWFMorphLineStyle.h"
#include "swf/chars/video/SWFVideoFrame.h"
#include "swf/reader/SWFStreamReader.h"
#include "swf/shapes/SWFColorFill.h"
#include "swf/shapes/SWFDefineShape.h"
#include "swf/shapes/SWFDefineShape4.h"
#include "swf/shapes/SWFImageFill.h"
#include "swf/shapes/SWFLineStyle2.h"
#include "swf/shapes/SWFStyleChangeRecord.h"
#include "swf/tags/SWFDefineSprite.h"
#include "swf/tags/SWFDoAction.h"
#include "swf/tags/SWFExportAssets.h"
#include "swf/tags/SWFFrameTags.h"
#include "swf/tags/SWFPlaceObject.h"
#include "swf/tags/SWFPlaceObject3.h"
#include "swf/tags/SWFRemoveObject.h"
#include "swf/tags/SWFSetBackgroundColor.h"

namespace brv {
namespace {

using TIDs = std::vector<uint16_t>;

// Appends a tag to the reader's list as a record that owns its object, so a movie can be built in
// memory without any file bytes. The tag's index in TagList is its place in file order, which
// decides the new IDs. The tag must not be null, since its header code is read at once.
void AddRecord(TSWFStreamReader& reader, std::unique_ptr<TSWFObject> tag) {
    TSWFTagInfo info;
    info.TagID = tag->HeaderCode();
    // The raw pointer has to be taken before the move below, which leaves `tag` null. The object
    // itself stays where it is on the heap, so TagObject remains valid once OwnedObject holds it
    // and after the record is moved into the list.
    info.TagObject = tag.get();
    info.OwnedObject = std::move(tag);
    reader.TagList.push_back(std::move(info));
}

// The object of the most recently added record, as a T. The cast is to a reference, so a record of
// another type throws std::bad_cast instead of being misread. The list must not be empty and its
// last record must have an object.
template <class T>
T& Last(TSWFStreamReader& reader) {
    return dynamic_cast<T&>(*reader.TagList.back().TagObject);
}

// ---- definitions

struct DefinitionCase {
    // Printed when the check of this row fails, since all rows share one test.
    std::string name;
    // Builds a fresh tag of the row's type that carries `id` as its old character ID.
    std::function<std::unique_ptr<TSWFObject>(uint16_t id)> make;
    // Reads the ID back through the base class, so the test can loop over unrelated tag types that
    // keep it in differently named fields.
    std::function<uint16_t(const TSWFObject&)> id;
};

// Builds a table row from a tag type and a pointer to its ID field. Member is a template argument,
// so the lambdas use it without capturing anything. It may point into a base class of T:
// TSWFDefineShape4 is listed with &TSWFDefineShape::ShapeID, and `.*` works on the derived object
// all the same.
template <class T, auto Member>
DefinitionCase Definition(const char* name) {
    return {name,
            [](uint16_t id) {
                auto tag = std::make_unique<T>();
                (*tag).*Member = id;
                // The unique_ptr<T> becomes a unique_ptr<TSWFObject> when std::function converts
                // the result to its declared return type.
                return tag;
            },
            [](const TSWFObject& tag) { return dynamic_cast<const T&>(tag).*Member; }};
}

// One row per kind of definition. The position in this list is the order in the test movie, so row
// i must end up with ID 100 + i. The expected values are computed from the list's size, so a row
// can be added or moved without changing the test below.
std::vector<DefinitionCase> DefinitionCases() {
    return {
        Definition<TSWFDefineShape, &TSWFDefineShape::ShapeID>("DefineShape"),
        Definition<TSWFDefineShape2, &TSWFDefineShape::ShapeID>("DefineShape2"),
        Definition<TSWFDefineShape3, &TSWFDefineShape::ShapeID>("DefineShape3"),
        Definition<TSWFDefineShape4, &TSWFDefineShape::ShapeID>("DefineShape4"),
        Definition<TSWFDefineBits, &TSWFImageTag::CharacterID>("DefineBits"),
        Definition<TSWFDefineBitsLossless, &TSWFImageTag::CharacterID>("DefineBitsLossless"),
        Definition<TSWFDefineBitsJPEG2, &TSWFImageTag::CharacterID>("DefineBitsJPEG2"),
        Definition<TSWFDefineBitsJPEG3, &TSWFImageTag::CharacterID>("DefineBitsJPEG3"),
        Definition<TSWFDefineBitsLossless2, &TSWFImageTag::CharacterID>("DefineBitsLossless2"),
        Definition<TSWFDefineButton, &TSWFBasedButton::ButtonID>("DefineButton"),
        Definition<TSWFDefineButton2, &TSWFBasedButton::ButtonID>("DefineButton2"),
        Definition<TSWFDefineFont, &TSWFDefineFont::FontID>("DefineFont"),
        Definition<TSWFDefineFont2, &TSWFDefineFont::FontID>("DefineFont2"),
        Definition<TSWFDefineFont3, &TSWFDefineFont::FontID>("DefineFont3"),
        Definition<TSWFDefineText, &TSWFDefineText::CharacterID>("DefineText"),
        Definition<TSWFDefineText2, &TSWFDefineText::CharacterID>("DefineText2"),
        Definition<TSWFDefineSound, &TSWFDefineSound::SoundID>("DefineSound"),
        Definition<TSWFDefineEditText, &TSWFDefineEditText::CharacterID>("DefineEditText"),
        Definition<TSWFDefineSprite, &TSWFDefineSprite::SpriteID>("DefineSprite"),
        Definition<TSWFDefineMorphShape, &TSWFDefineMorphShape::CharacterID>("DefineMorphShape"),
        Definition<TSWFDefineMorphShape2, &TSWFDefineMorphShape::CharacterID>("DefineMorphShape2"),
        Definition<TSWFDefineVideoStream, &TSWFDefineVideoStream::CharacterID>("DefineVideoStream"),
    };
}

// The definitions in file order, with old IDs that run backwards, between tags that define
// nothing (frames, the background, JPEG tables, font info): each takes the next new ID.
TEST(RenumberCharacters, EveryDefinitionTakesTheNextIDInFileOrder) {
    const std::vector<DefinitionCase> cases = DefinitionCases();
    TSWFStreamReader reader;
    // TagList index of each row's tag. The tags put in between shift the positions: row 0 is at
    // index 2, but row 1 is at index 5, after a frame tag and a font info tag.
    std::vector<size_t> records;
    AddRecord(reader, std::make_unique<TSWFSetBackgroundColor>());
    AddRecord(reader, std::make_unique<TSWFJPEGTables>());
    for (size_t i = 0; i < cases.size(); ++i) {
        records.push_back(reader.TagList.size());
        // Old IDs are 900, 893, 886 and so on down to 753 for the 22nd row. They are distinct and
        // lie outside the new range that starts at 100, so a definition that was left alone cannot
        // pass by chance. Numbering by old ID instead of by position would give the reverse order
        // and fail.
        AddRecord(reader, cases[i].make(static_cast<uint16_t>(900 - 7 * i)));
        // Adds the pair after rows 0, 5, 10, 15 and 20. If either tag used up an ID, the rows
        // after it would be too high.
        if (i % 5 == 0) {
            AddRecord(reader, std::make_unique<TSWFShowFrame>());
            AddRecord(reader, std::make_unique<TSWFDefineFontInfo>());
        }
    }
    // Import lists define one character per entry, in entry order.
    auto imports = std::make_unique<TSWFImportAssets>();
    // The old IDs fall from 40 to 30 within the list, so sorting the entries by ID would swap the
    // expected results.
    imports->AddAsset(40, "a");
    imports->AddAsset(30, "b");
    AddRecord(reader, std::move(imports));
    auto imports2 = std::make_unique<TSWFImportAssets2>();
    imports2->AddAsset(20, "c");
    AddRecord(reader, std::move(imports2));

    // The return value is the first ID after the new range, which a caller can pass on as the
    // start for another movie.
    const uint16_t next = reader.RenumberCharacters(100);

    const uint16_t count = static_cast<uint16_t>(cases.size());
    // With 22 rows the new IDs are 100 to 121, and the row's name in the message tells which kind
    // failed.
    for (size_t i = 0; i < cases.size(); ++i) {
        EXPECT_EQ(cases[i].id(*reader.TagList[records[i]].TagObject), 100 + i) << cases[i].name;
    }
    // The two import tags were added last, so the first of them is the last record but one. Last()
    // below reads the second.
    const auto& list =
        dynamic_cast<const TSWFImportAssets&>(*reader.TagList[reader.TagList.size() - 2].TagObject);
    // With 22 rows before them, the three imported characters get 122, 123 and 124, which shows
    // that the count runs on across both import tags. The returned ID is then 125.
    EXPECT_EQ(list.Assets[0].ID, 100 + count);
    EXPECT_EQ(list.Assets[1].ID, 101 + count);
    EXPECT_EQ(Last<TSWFImportAssets2>(reader).Assets[0].ID, 102 + count);
    EXPECT_EQ(next, 103 + count);
}

// ---- references

// The characters every reference case can name, defined in this order, so that each one's new
// ID is 100 + its position.
constexpr uint16_t kBitmap = 6, kShape = 5, kFont = 7, kText = 8, kSound = 9, kButton = 10,
                   kSprite = 11, kVideo = 12, kEdit = 13;
// Never defined: references to it keep their value.
constexpr uint16_t kUndefined = 99;
// These must stay in step with the order of the calls in AddDefinitions. The bitmap has a higher
// old ID than the shape (6 against 5) but is defined first, so it gets 100 and the shape 101:
// position counts, not the old value.
constexpr uint16_t kNewBitmap = 100, kNewShape = 101, kNewFont = 102, kNewText = 103,
                   kNewSound = 104, kNewButton = 105, kNewSprite = 106, kNewVideo = 107,
                   kNewEdit = 108;

// Fills the reader with one definition for each old ID above except kUndefined. Adding, removing
// or swapping a call here changes the new IDs of the definitions after it, and the kNew constants
// have to change with it.
void AddDefinitions(TSWFStreamReader& reader) {
    const auto add = [&](std::unique_ptr<TSWFObject> tag) { AddRecord(reader, std::move(tag)); };
    // Takes the unique_ptr by value and hands it back with the ID set, so each definition below
    // stays a single expression. `member` may belong to a base class, as with the bitmap's
    // TSWFImageTag::CharacterID.
    const auto make = [](auto tag, uint16_t id, auto member) {
        (*tag).*member = id;
        return tag;
    };
    add(make(std::make_unique<TSWFDefineBitsLossless>(), kBitmap, &TSWFImageTag::CharacterID));
    add(make(std::make_unique<TSWFDefineShape>(), kShape, &TSWFDefineShape::ShapeID));
    add(make(std::make_unique<TSWFDefineFont2>(), kFont, &TSWFDefineFont::FontID));
    add(make(std::make_unique<TSWFDefineText>(), kText, &TSWFDefineText::CharacterID));
    add(make(std::make_unique<TSWFDefineSound>(), kSound, &TSWFDefineSound::SoundID));
    add(make(std::make_unique<TSWFDefineButton2>(), kButton, &TSWFBasedButton::ButtonID));
    add(make(std::make_unique<TSWFDefineSprite>(), kSprite, &TSWFDefineSprite::SpriteID));
    add(make(std::make_unique<TSWFDefineVideoStream>(), kVideo,
             &TSWFDefineVideoStream::CharacterID));
    add(make(std::make_unique<TSWFDefineEditText>(), kEdit, &TSWFDefineEditText::CharacterID));
}

// One tag whose references are checked. `make` builds it with old IDs, and `ids` collects the same
// fields after the renumbering, to be compared as a whole list with `expected`.
struct ReferenceCase {
    std::string name;
    std::function<std::unique_ptr<TSWFObject>()> make;
    // The reference fields of the tag, in a fixed order.
    std::function<TIDs(TSWFObject&)> ids;
    // Has to follow the order in which `ids` collects the fields. The comparison covers the length
    // too, so a reference that was lost or added also fails.
    TIDs expected;
};

// A case for a tag with a single plain ID field. The old ID is captured by value because the tag
// is built later, after this function has returned. Passing kUndefined as both `id` and `expected`
// checks that a reference to no defined character is left alone.
template <class T, auto Member>
ReferenceCase OneReference(const char* name, uint16_t id, uint16_t expected) {
    return {name,
            [id] {
                auto tag = std::make_unique<T>();
                (*tag).*Member = id;
                return tag;
            },
            [](TSWFObject& tag) { return TIDs{dynamic_cast<T&>(tag).*Member}; },
            {expected}};
}

// A bitmap fill with the given style type and old bitmap ID. The type varies between cases so that
// more than one of the bitmap fill codes is covered.
std::unique_ptr<TSWFImageFill> BitmapFill(uint8_t type, uint16_t bitmap) {
    auto fill = std::make_unique<TSWFImageFill>();
    fill->FillStyleType = type;
    fill->BitmapID = bitmap;
    return fill;
}

// Collects the bitmap IDs in list order and skips fills of other types, for which the pointer cast
// gives null. A list of bitmap, solid and bitmap fills therefore gives two IDs, not three.
TIDs ImageFillIDs(const TSWFFillStyleList& fills) {
    TIDs ids;
    for (const auto& fill : fills) {
        if (const auto* image = dynamic_cast<const TSWFImageFill*>(fill.get())) {
            ids.push_back(image->BitmapID);
        }
    }
    return ids;
}

// Fills: clipped bitmap, solid, repeating bitmap of an undefined ID; a style change with a new
// non-smoothed bitmap fill.
template <class Shape>
ReferenceCase ShapeFills(const char* name) {
    // The tag keeps fills in two places: its own list and the new styles of a record among its
    // edges. Both are read into one list, the shape's own first. Old IDs 6, 99 and 6 must come
    // back as 100, 99 and 100.
    return {name,
            [] {
                auto shape = std::make_unique<Shape>();
                shape->FillStyles.push_back(BitmapFill(0x41, kBitmap));
                // Stands between the two bitmap fills, so the walk has to get past a fill without
                // a bitmap to reach the next one.
                shape->FillStyles.push_back(std::make_unique<TSWFColorFill>());
                shape->FillStyles.push_back(BitmapFill(0x40, kUndefined));
                auto change = std::make_unique<TSWFStyleChangeRecord>();
                change->NewFillStyles().push_back(BitmapFill(0x43, kBitmap));
                // The change is the shape's single record, which is why the reading side can take
                // Records[0].
                shape->Records.push_back(std::move(change));
                return shape;
            },
            [](TSWFObject& tag) {
                auto& shape = dynamic_cast<Shape&>(tag);
                TIDs ids = ImageFillIDs(shape.FillStyles);
                const auto& change = dynamic_cast<TSWFStyleChangeRecord&>(*shape.Records[0]);
                for (uint16_t id : ImageFillIDs(change.GetNewFillStyles())) {
                    ids.push_back(id);
                }
                return ids;
            },
            {kNewBitmap, kUndefined, kNewBitmap}};
}

// A DefineShape4 line style filled with a bitmap, in the shape's styles and in new styles.
ReferenceCase LineStyleFills() {
    return {"DefineShape4 line fills",
            [] {
                auto shape = std::make_unique<TSWFDefineShape4>();
                auto line = std::make_unique<TSWFLineStyle2>();
                // FillStyle with a type gives the line's fill for that type, and the later call
                // without arguments reads it back. The reference cast throws if the fill for 0x41
                // is not a bitmap fill, so a wrong setup cannot go unnoticed.
                dynamic_cast<TSWFImageFill&>(*line->FillStyle(0x41)).BitmapID = kBitmap;
                shape->LineStyles.push_back(std::move(line));
                auto change = std::make_unique<TSWFStyleChangeRecord>();
                auto newLine = std::make_unique<TSWFLineStyle2>();
                dynamic_cast<TSWFImageFill&>(*newLine->FillStyle(0x42)).BitmapID = kBitmap;
                change->NewLineStyles().push_back(std::move(newLine));
                shape->Records.push_back(std::move(change));
                return shape;
            },
            [](TSWFObject& tag) {
                auto& shape = dynamic_cast<TSWFDefineShape4&>(tag);
                const auto& change = dynamic_cast<TSWFStyleChangeRecord&>(*shape.Records[0]);
                // The lists hold line styles by their base type, so the line is cast to
                // TSWFLineStyle2 before its fill can be reached.
                const auto bitmap = [](const TSWFLineStyle& line) {
                    const auto& line2 = dynamic_cast<const TSWFLineStyle2&>(line);
                    return dynamic_cast<const TSWFImageFill&>(*line2.FillStyle()).BitmapID;
                };
                return TIDs{bitmap(*shape.LineStyles[0]), bitmap(*change.GetNewLineStyles()[0])};
            },
            {kNewBitmap, kNewBitmap}};
}

// The colour fill comes first and puts the bitmap fill at index 1, where the reading side looks
// for it. A walk that stopped at the first fill without a bitmap would leave the old ID 6 there
// instead of 100.
template <class Morph>
ReferenceCase MorphFills(const char* name) {
    return {name,
            [] {
                auto morph = std::make_unique<Morph>();
                morph->MorphFillStyles.push_back(std::make_unique<TSWFMorphColorFill>());
                auto fill = std::make_unique<TSWFMorphImageFill>(0x42);
                fill->BitmapID = kBitmap;
                morph->MorphFillStyles.push_back(std::move(fill));
                return morph;
            },
            [](TSWFObject& tag) {
                auto& morph = dynamic_cast<Morph&>(tag);
                return TIDs{dynamic_cast<TSWFMorphImageFill&>(*morph.MorphFillStyles[1]).BitmapID};
            },
            {kNewBitmap}};
}

ReferenceCase MorphLineFill() {
    return {"DefineMorphShape2 line fill",
            [] {
                auto morph = std::make_unique<TSWFDefineMorphShape2>();
                auto line = std::make_unique<TSWFMorphLineStyle2>();
                // The flag and the fill are separate fields, so both are set to describe a line
                // that is drawn with a fill.
                line->HasFillFlag = true;
                auto fill = std::make_unique<TSWFMorphImageFill>(0x40);
                fill->BitmapID = kBitmap;
                line->FillStyle = std::move(fill);
                morph->MorphLineStyles.push_back(std::move(line));
                return morph;
            },
            [](TSWFObject& tag) {
                auto& morph = dynamic_cast<TSWFDefineMorphShape2&>(tag);
                auto& line = dynamic_cast<TSWFMorphLineStyle2&>(*morph.MorphLineStyles[0]);
                return TIDs{dynamic_cast<TSWFMorphImageFill&>(*line.FillStyle).BitmapID};
            },
            {kNewBitmap}};
}

// A placement that names a character, and a move that keeps an old ID without HasCharacter.
template <class Place>
ReferenceCase Placements(const char* name, uint16_t id, uint16_t expected) {
    // OneReference does not suit these tags because it writes the field directly. SetCharacterID
    // makes the record one that names a character, while a bare write to CharacterID gives the
    // stale value tested in MoveWithoutCharacter.
    return {name,
            [id] {
                auto place = std::make_unique<Place>();
                place->SetCharacterID(id);
                return place;
            },
            [](TSWFObject& tag) { return TIDs{dynamic_cast<Place&>(tag).CharacterID}; },
            {expected}};
}

// The stale ID 5 belongs to a defined shape whose new ID is 101, yet 5 is expected back. With an
// undefined ID the case would prove nothing, since that value stays in any event.
ReferenceCase MoveWithoutCharacter() {
    return {"PlaceObject2 move",
            [] {
                auto place = std::make_unique<TSWFPlaceObject2>();
                place->CharacterID = kShape;  // stale: HasCharacter is clear
                place->PlaceFlagMove = true;
                return place;
            },
            [](TSWFObject& tag) { return TIDs{dynamic_cast<TSWFPlaceObject2&>(tag).CharacterID}; },
            {kShape}};
}

// Three records in one button: 5 and 11 become 101 and 106, and 99 stays. This shows that the walk
// goes beyond the first record and looks up every ID separately.
template <class Button>
ReferenceCase ButtonRecords(const char* name) {
    return {name,
            [] {
                auto button = std::make_unique<Button>();
                for (uint16_t id : {kShape, kSprite, kUndefined}) {
                    TSWFButtonRecord record;
                    record.CharacterID = id;
                    button->ButtonRecords.push_back(record);
                }
                return button;
            },
            [](TSWFObject& tag) {
                TIDs ids;
                for (const auto& record : dynamic_cast<Button&>(tag).ButtonRecords) {
                    ids.push_back(record.CharacterID);
                }
                return ids;
            },
            {kNewShape, kNewSprite, kUndefined}};
}

// The font of a record that selects one follows; a record without a font change keeps none.
template <class Text>
ReferenceCase TextFonts(const char* name) {
    return {name,
            [] {
                auto text = std::make_unique<Text>();
                text->TextRecords.resize(2);
                text->TextRecords[0].SetFontID(kFont);
                // Gives the second record some content without selecting a font.
                text->TextRecords[1].SetXOffset(10);
                return text;
            },
            [](TSWFObject& tag) {
                const auto& records = dynamic_cast<Text&>(tag).TextRecords;
                // HasFont is put in the list as 0 or 1 so that one comparison covers it. An ID of
                // 0 alone would not show whether the renumbering had wrongly marked the record as
                // having a font.
                return TIDs{records[0].FontID(), records[1].FontID(),
                            static_cast<uint16_t>(records[1].HasFont())};
            },
            {kNewFont, 0, 0}};
}

// Covers two kinds of reference in one tag: the button it belongs to and the sounds of its events.
// Two of the four events are given a sound, one defined and one not, and the other two stay empty.
ReferenceCase ButtonSounds() {
    return {"DefineButtonSound",
            [] {
                auto sounds = std::make_unique<TSWFDefineButtonSound>();
                sounds->ButtonID = kButton;
                sounds->Sound(TButtonSoundEvent::IdleToOverUp).SoundID = kSound;
                sounds->Sound(TButtonSoundEvent::OverDownToOverUp).SoundID = kUndefined;
                return sounds;
            },
            [](TSWFObject& tag) {
                const auto& sounds = dynamic_cast<TSWFDefineButtonSound&>(tag);
                TIDs ids{sounds.ButtonID};
                for (int event = 0; event < 4; ++event) {
                    // An absent sound stays absent.
                    const auto* sound = sounds.FindSound(static_cast<TButtonSoundEvent>(event));
                    // An absent sound is listed as 0, which keeps the list at five entries: the
                    // button, then events 0 to 3. The expected 105, 0, 104, 0, 99 thus also shows
                    // that sounds did not move between events.
                    ids.push_back(sound ? sound->SoundID : 0);
                }
                return ids;
            },
            {kNewButton, 0, kNewSound, 0, kUndefined}};
}

ReferenceCase EditTextFont() {
    return {"DefineEditText",
            [] {
                auto edit = std::make_unique<TSWFDefineEditText>();
                edit->FontID = kFont;
                return edit;
            },
            [](TSWFObject& tag) {
                // FontID is optional. A font that got lost reads as 0 and fails the comparison
                // with 102, where reading an empty optional directly would not be valid.
                return TIDs{dynamic_cast<TSWFDefineEditText&>(tag).FontID.value_or(0)};
            },
            {kNewFont}};
}

// The timeline inside a sprite: placements, removals and sounds.
ReferenceCase SpriteTimeline() {
    return {"DefineSprite timeline",
            [] {
                // The sprite has its own tag list, but the characters it names are defined in the
                // movie's main list. The renumbering therefore has to go down into the sprite with
                // the same old-to-new mapping.
                auto sprite = std::make_unique<TSWFDefineSprite>();
                auto place = std::make_unique<TSWFPlaceObject>();
                place->CharacterID = kShape;
                sprite->Add(std::move(place));
                auto remove = std::make_unique<TSWFRemoveObject>();
                remove->CharacterID = kShape;
                sprite->Add(std::move(remove));
                auto sound = std::make_unique<TSWFStartSound>();
                sound->SoundID = kSound;
                sprite->Add(std::move(sound));
                auto place2 = std::make_unique<TSWFPlaceObject2>();
                place2->SetCharacterID(kText);
                sprite->Add(std::move(place2));
                auto place3 = std::make_unique<TSWFPlaceObject3>();
                place3->SetCharacterID(kEdit);
                sprite->Add(std::move(place3));
                auto move = std::make_unique<TSWFPlaceObject2>();
                // Writes the field without SetCharacterID, so this record names no character and
                // must keep 5 inside a sprite as well, although the first placement's 5 becomes
                // 101.
                move->CharacterID = kShape;
                sprite->Add(std::move(move));
                sprite->Add(std::make_unique<TSWFShowFrame>());
                return sprite;
            },
            [](TSWFObject& tag) {
                // The indices follow the order of the Add calls above. The frame tag at index 6
                // has no ID to check.
                const auto& tags = dynamic_cast<TSWFDefineSprite&>(tag).Tags;
                return TIDs{dynamic_cast<TSWFPlaceObject&>(*tags[0]).CharacterID,
                            dynamic_cast<TSWFRemoveObject&>(*tags[1]).CharacterID,
                            dynamic_cast<TSWFStartSound&>(*tags[2]).SoundID,
                            dynamic_cast<TSWFPlaceObject2&>(*tags[3]).CharacterID,
                            dynamic_cast<TSWFPlaceObject3&>(*tags[4]).CharacterID,
                            dynamic_cast<TSWFPlaceObject2&>(*tags[5]).CharacterID};
            },
            {kNewShape, kNewShape, kNewSound, kNewText, kNewEdit, kShape}};
}

// Unlike the import lists, export entries name characters and define none. The undefined entry
// sits in the middle, so an entry that is left alone must not stop the ones after it: 11, 99 and 5
// become 106, 99 and 101.
ReferenceCase ExportEntries() {
    return {"ExportAssets",
            [] {
                auto exports = std::make_unique<TSWFExportAssets>();
                exports->AddAsset(kSprite, "clip");
                exports->AddAsset(kUndefined, "missing");
                exports->AddAsset(kShape, "shape");
                return exports;
            },
            [](TSWFObject& tag) {
                TIDs ids;
                for (const auto& entry : dynamic_cast<TSWFExportAssets&>(tag).Assets) {
                    ids.push_back(entry.ID);
                }
                return ids;
            },
            {kNewSprite, kUndefined, kNewShape}};
}

// The order of the rows does not matter, since each case runs in a movie of its own. Where a tag
// type appears more than once, the names differ so that a failure can be traced to its row.
std::vector<ReferenceCase> ReferenceCases() {
    return {
        ShapeFills<TSWFDefineShape>("DefineShape fills"),
        ShapeFills<TSWFDefineShape2>("DefineShape2 fills"),
        ShapeFills<TSWFDefineShape3>("DefineShape3 fills"),
        ShapeFills<TSWFDefineShape4>("DefineShape4 fills"),
        LineStyleFills(),
        MorphFills<TSWFDefineMorphShape>("DefineMorphShape fills"),
        MorphFills<TSWFDefineMorphShape2>("DefineMorphShape2 fills"),
        MorphLineFill(),
        OneReference<TSWFPlaceObject, &TSWFPlaceObject::CharacterID>("PlaceObject", kShape,
                                                                     kNewShape),
        OneReference<TSWFPlaceObject, &TSWFPlaceObject::CharacterID>("PlaceObject undefined",
                                                                     kUndefined, kUndefined),
        OneReference<TSWFRemoveObject, &TSWFRemoveObject::CharacterID>("RemoveObject", kShape,
                                                                       kNewShape),
        Placements<TSWFPlaceObject2>("PlaceObject2", kSprite, kNewSprite),
        Placements<TSWFPlaceObject2>("PlaceObject2 undefined", kUndefined, kUndefined),
        Placements<TSWFPlaceObject3>("PlaceObject3", kButton, kNewButton),
        MoveWithoutCharacter(),
        ButtonRecords<TSWFDefineButton>("DefineButton"),
        ButtonRecords<TSWFDefineButton2>("DefineButton2"),
        TextFonts<TSWFDefineText>("DefineText"),
        TextFonts<TSWFDefineText2>("DefineText2"),
        OneReference<TSWFDefineFontInfo, &TSWFDefineFontInfo::FontID>("DefineFontInfo", kFont,
                                                                      kNewFont),
        OneReference<TSWFDefineFontInfo2, &TSWFDefineFontInfo::FontID>("DefineFontInfo2", kFont,
                                                                       kNewFont),
        OneReference<TSWFStartSound, &TSWFStartSound::SoundID>("StartSound", kSound, kNewSound),
        ButtonSounds(),
        OneReference<TSWFDefineButtonCxform, &TSWFDefineButtonCxform::ButtonID>(
            "DefineButtonCxform", kButton, kNewButton),
        EditTextFont(),
        SpriteTimeline(),
        ExportEntries(),
        OneReference<TSWFDoInitAction, &TSWFDoInitAction::SpriteID>("DoInitAction", kSprite,
                                                                    kNewSprite),
        OneReference<TSWFVideoFrame, &TSWFVideoFrame::StreamID>("VideoFrame", kVideo, kNewVideo),
        OneReference<TSWFDefineFontAlignZones, &TSWFDefineFontAlignZones::FontID>(
            "DefineFontAlignZones", kFont, kNewFont),
        OneReference<TSWFCSMTextSettings, &TSWFCSMTextSettings::TextID>("CSMTextSettings", kText,
                                                                        kNewText),
    };
}

// Every case gets a new reader, so no case sees the tags or the new IDs of another. A wrong ID is
// reported under the case's name and the loop goes on, but a failed cast in `make` or `ids` throws
// and ends the test.
TEST(RenumberCharacters, ReferencesFollowTheCharactersTheyName) {
    for (const ReferenceCase& c : ReferenceCases()) {
        SCOPED_TRACE(c.name);
        TSWFStreamReader reader;
        AddDefinitions(reader);
        // The tag under test must come after the definitions. Some of these tags, such as shapes,
        // buttons and sprites, are definitions themselves and take an ID too. In last place they
        // get 109 and cannot shift the kNew values.
        AddRecord(reader, c.make());
        // The start has to be 100 because the kNew constants are counted from it.
        reader.RenumberCharacters(100);
        // The renumbering changes the tags in place, so the last record is still the one added
        // above.
        EXPECT_EQ(c.ids(*reader.TagList.back().TagObject), c.expected);
    }
}

}  // namespace
}  // namespace brv
