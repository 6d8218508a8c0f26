// The character-ID tables and TSWFStreamReader::RenumberCharacters, which moves the characters of
// a movie read from a file into a free range of IDs so that its tags can join another movie.
#include "swf/reader/SWFRenumber.h"

#include <algorithm>
#include <unordered_map>

#include "swf/chars/bitmaps/SWFDefineBits.h"
#include "swf/chars/buttons/SWFDefineButton.h"
#include "swf/chars/buttons/SWFDefineButtonCxform.h"
#include "swf/chars/buttons/SWFDefineButtonSound.h"
#include "swf/chars/sounds/SWFDefineSound.h"
#include "swf/chars/sounds/SWFStartSound.h"
#include "swf/chars/text/SWFCSMTextSettings.h"
#include "swf/chars/text/SWFDefineEditText.h"
#include "swf/chars/text/SWFDefineFont.h"
#include "swf/chars/text/SWFDefineFontAlignZones.h"
#include "swf/chars/text/SWFDefineFontInfo.h"
#include "swf/chars/text/SWFDefineText.h"
#include "swf/chars/video/SWFDefineMorphShape.h"
#include "swf/chars/video/SWFDefineVideoStream.h"
#include "swf/chars/video/SWFMorphLineStyle.h"
#include "swf/chars/video/SWFVideoFrame.h"
#include "swf/reader/SWFStreamReader.h"
#include "swf/shapes/SWFDefineShape.h"
#include "swf/shapes/SWFImageFill.h"
#include "swf/shapes/SWFLineStyle2.h"
#include "swf/shapes/SWFStyleChangeRecord.h"
#include "swf/tags/SWFByteCodeTag.h"
#include "swf/tags/SWFDefineSprite.h"
#include "swf/tags/SWFDoAction.h"
#include "swf/tags/SWFExportAssets.h"
#include "swf/tags/SWFPlaceObject.h"
#include "swf/tags/SWFPlaceObject2.h"
#include "swf/tags/SWFRemoveObject.h"
#include "swf/tags/TagCodes.h"

namespace brv {

namespace {

// ---- field visitors, one per kind of field

// A plain ID member of the tag class.
template <class Tag, auto Member>
void Field(TSWFObject& tag, const TCharacterIDVisit& visit) {
    // The cast accepts derived classes too, so one class can serve several codes, as
    // TSWFDefineShape does for 2, 22, 32 and 83. An object of another class is skipped without an
    // error.
    if (auto* typed = dynamic_cast<Tag*>(&tag)) {
        visit(typed->*Member);
    }
}

// Every entry of an export or import list.
void AssetEntries(TSWFObject& tag, const TCharacterIDVisit& visit) {
    if (auto* assets = dynamic_cast<TSWFExportAssets*>(&tag)) {
        for (TSWFAssetEntry& entry : assets->Assets) {
            visit(entry.ID);
        }
    }
}

// Both ends are included, so this relies on the bitmap fill types having consecutive values.
bool IsBitmapFill(uint8_t type) {
    return type >= kRepeatingBitmapFill && type <= kNonSmoothedClippedBitmapFill;
}

// A null fill is allowed: dynamic_cast of a null pointer gives null, and nothing is visited. The
// type is checked as well as the class, so BitmapID is only touched when the fill is marked as a
// bitmap.
void BitmapFill(TSWFFillStyle* fill, const TCharacterIDVisit& visit) {
    auto* image = dynamic_cast<TSWFImageFill*>(fill);
    if (image != nullptr && IsBitmapFill(image->FillStyleType)) {
        visit(image->BitmapID);
    }
}

// The bitmaps of the fill styles, then of the fills of DefineShape4 line styles.
void StyleBitmapFills(const TSWFFillStyleList& fills, const TSWFLineStyleList& lines,
                      const TCharacterIDVisit& visit) {
    for (const auto& fill : fills) {
        BitmapFill(fill.get(), visit);
    }
    for (const auto& line : lines) {
        // Only TSWFLineStyle2 lines are looked at for a fill; other line styles are passed over.
        if (auto* line2 = dynamic_cast<TSWFLineStyle2*>(line.get())) {
            BitmapFill(line2->FillStyle(-1), visit);
        }
    }
}

// The bitmaps of the shape's styles and of the new styles of its style-change records.
void ShapeBitmapFills(TSWFObject& tag, const TCharacterIDVisit& visit) {
    auto* shape = dynamic_cast<TSWFDefineShape*>(&tag);
    if (shape == nullptr) {
        return;
    }
    StyleBitmapFills(shape->FillStyles, shape->LineStyles, visit);
    for (const auto& record : shape->Records) {
        // The record and its lists are const here, but the fills are reached through pointers, so
        // the visitor can still change their BitmapID in place.
        if (const auto* change = dynamic_cast<const TSWFStyleChangeRecord*>(record.get())) {
            StyleBitmapFills(change->GetNewFillStyles(), change->GetNewLineStyles(), visit);
        }
    }
}

// The same test as BitmapFill for the separate class of morph fills. A morph fill has a single
// BitmapID, so there is one visit per fill.
void MorphBitmapFill(TSWFMorphFillStyle* fill, const TCharacterIDVisit& visit) {
    auto* image = dynamic_cast<TSWFMorphImageFill*>(fill);
    if (image != nullptr && IsBitmapFill(image->FillStyleType)) {
        visit(image->BitmapID);
    }
}

// The bitmaps of the morph fill styles, then of the fills of MORPHLINESTYLE2 line styles.
void MorphBitmapFills(TSWFObject& tag, const TCharacterIDVisit& visit) {
    auto* morph = dynamic_cast<TSWFDefineMorphShape*>(&tag);
    if (morph == nullptr) {
        return;
    }
    for (const auto& fill : morph->MorphFillStyles) {
        MorphBitmapFill(fill.get(), visit);
    }
    for (const auto& line : morph->MorphLineStyles) {
        if (auto* line2 = dynamic_cast<TSWFMorphLineStyle2*>(line.get())) {
            MorphBitmapFill(line2->FillStyle.get(), visit);
        }
    }
}

// Tags kept as bytes (no class of their own) whose body starts with the character ID:
// DefineFontName names a font, DefineBinaryData defines a character.
void LeadingID(TSWFObject& tag, const TCharacterIDVisit& visit) {
    auto* bytes = dynamic_cast<TSWFByteCodeTag*>(&tag);
    if (bytes == nullptr || bytes->Data.size() < 2) {
        return;
    }
    uint16_t id = static_cast<uint16_t>(bytes->Data[0] | (bytes->Data[1] << 8));
    visit(id);
    bytes->Data[0] = static_cast<uint8_t>(id & 0xFF);
    bytes->Data[1] = static_cast<uint8_t>(id >> 8);
}

// PlaceObject2 and PlaceObject3 name a character only when HasCharacter is set.
void PlacedCharacter(TSWFObject& tag, const TCharacterIDVisit& visit) {
    auto* place = dynamic_cast<TSWFPlaceObject2*>(&tag);
    // Without the flag CharacterID is not a reference, and renumbering whatever value it holds
    // could make it look like one.
    if (place != nullptr && place->HasCharacter) {
        visit(place->CharacterID);
    }
}

// These are the characters the button is built from. The button's own ID is a definition and is
// handled by the other table.
void ButtonRecordCharacters(TSWFObject& tag, const TCharacterIDVisit& visit) {
    if (auto* button = dynamic_cast<TSWFBasedButton*>(&tag)) {
        for (TSWFButtonRecord& record : button->ButtonRecords) {
            visit(record.CharacterID);
        }
    }
}

// The font of every text record that selects one.
void TextRecordFonts(TSWFObject& tag, const TCharacterIDVisit& visit) {
    auto* text = dynamic_cast<TSWFDefineText*>(&tag);
    if (text == nullptr) {
        return;
    }
    for (TSWFTextRecord& record : text->TextRecords) {
        if (record.HasFont()) {
            // The font ID is reached through accessors, so the visitor works on a local copy.
            // Without the SetFontID call below, its change would be lost.
            uint16_t id = record.FontID();
            visit(id);
            record.SetFontID(id);
        }
    }
}

// The font of a text field that names one.
void EditTextFont(TSWFObject& tag, const TCharacterIDVisit& visit) {
    auto* edit = dynamic_cast<TSWFDefineEditText*>(&tag);
    // FontID is optional; a field without one has nothing to visit.
    if (edit != nullptr && edit->FontID) {
        visit(*edit->FontID);
    }
}

// The button, then the sound of each of the four transitions that has one.
void ButtonSounds(TSWFObject& tag, const TCharacterIDVisit& visit) {
    auto* sounds = dynamic_cast<TSWFDefineButtonSound*>(&tag);
    if (sounds == nullptr) {
        return;
    }
    // The button is defined by its own tag, so here its ID is a reference like the sound IDs.
    visit(sounds->ButtonID);
    for (size_t i = 0; i < TSWFDefineButtonSound::kEventCount; ++i) {
        const auto event = static_cast<TButtonSoundEvent>(i);
        // Transitions without a sound are skipped, so Sound is asked only for events that
        // FindSound knows.
        if (sounds->FindSound(event) != nullptr) {
            visit(sounds->Sound(event).SoundID);
        }
    }
}

// The placements, removals and sound starts of the sprite's own timeline.
void SpriteTimeline(TSWFObject& tag, const TCharacterIDVisit& visit) {
    // The sprite's own code is not in this list, so the call below goes one level down and does
    // not recurse further.
    static constexpr uint16_t kTimelineCodes[] = {TagCode::PlaceObject, TagCode::RemoveObject,
                                                  TagCode::StartSound, TagCode::PlaceObject2,
                                                  TagCode::PlaceObject3};
    auto* sprite = dynamic_cast<TSWFDefineSprite*>(&tag);
    if (sprite == nullptr) {
        return;
    }
    for (const auto& object : sprite->Tags) {
        auto* inner = dynamic_cast<TSWFObject*>(object.get());
        if (inner != nullptr &&
            std::ranges::find(kTimelineCodes, inner->TagID) != std::end(kTimelineCodes)) {
            // Inner tags go through the same reference table as main-timeline tags. The table is
            // fetched through its function because kReferenceFields is defined further down and
            // itself names SpriteTimeline.
            VisitCharacterIDs(CharacterReferenceFields(), inner->TagID, *inner, visit);
        }
    }
}

// ---- the tables

const TCharacterIDFields kDefinitionFields[] = {
    {2, Field<TSWFDefineShape, &TSWFDefineShape::ShapeID>},
    {22, Field<TSWFDefineShape, &TSWFDefineShape::ShapeID>},
    {32, Field<TSWFDefineShape, &TSWFDefineShape::ShapeID>},
    {83, Field<TSWFDefineShape, &TSWFDefineShape::ShapeID>},
    {6, Field<TSWFImageTag, &TSWFImageTag::CharacterID>},
    {20, Field<TSWFImageTag, &TSWFImageTag::CharacterID>},
    {21, Field<TSWFImageTag, &TSWFImageTag::CharacterID>},
    {35, Field<TSWFImageTag, &TSWFImageTag::CharacterID>},
    {36, Field<TSWFImageTag, &TSWFImageTag::CharacterID>},
    {7, Field<TSWFBasedButton, &TSWFBasedButton::ButtonID>},
    {34, Field<TSWFBasedButton, &TSWFBasedButton::ButtonID>},
    {10, Field<TSWFDefineFont, &TSWFDefineFont::FontID>},
    {48, Field<TSWFDefineFont, &TSWFDefineFont::FontID>},
    {75, Field<TSWFDefineFont, &TSWFDefineFont::FontID>},
    {11, Field<TSWFDefineText, &TSWFDefineText::CharacterID>},
    {33, Field<TSWFDefineText, &TSWFDefineText::CharacterID>},
    {14, Field<TSWFDefineSound, &TSWFDefineSound::SoundID>},
    {37, Field<TSWFDefineEditText, &TSWFDefineEditText::CharacterID>},
    {39, Field<TSWFDefineSprite, &TSWFDefineSprite::SpriteID>},
    {46, Field<TSWFDefineMorphShape, &TSWFDefineMorphShape::CharacterID>},
    {84, Field<TSWFDefineMorphShape, &TSWFDefineMorphShape::CharacterID>},
    {57, AssetEntries},
    {71, AssetEntries},
    {60, Field<TSWFDefineVideoStream, &TSWFDefineVideoStream::CharacterID>},
    {87, LeadingID},
};

const TCharacterIDFields kReferenceFields[] = {
    {2, ShapeBitmapFills},
    {22, ShapeBitmapFills},
    {32, ShapeBitmapFills},
    {83, ShapeBitmapFills},
    {46, MorphBitmapFills},
    {84, MorphBitmapFills},
    {4, Field<TSWFBasedPlaceObject, &TSWFBasedPlaceObject::CharacterID>},
    {5, Field<TSWFRemoveObject, &TSWFRemoveObject::CharacterID>},
    {26, PlacedCharacter},
    {70, PlacedCharacter},
    {7, ButtonRecordCharacters},
    {34, ButtonRecordCharacters},
    {11, TextRecordFonts},
    {33, TextRecordFonts},
    {13, Field<TSWFDefineFontInfo, &TSWFDefineFontInfo::FontID>},
    {62, Field<TSWFDefineFontInfo, &TSWFDefineFontInfo::FontID>},
    {15, Field<TSWFStartSound, &TSWFStartSound::SoundID>},
    {17, ButtonSounds},
    {23, Field<TSWFDefineButtonCxform, &TSWFDefineButtonCxform::ButtonID>},
    {37, EditTextFont},
    {39, SpriteTimeline},
    {56, AssetEntries},
    {59, Field<TSWFDoInitAction, &TSWFDoInitAction::SpriteID>},
    {61, Field<TSWFVideoFrame, &TSWFVideoFrame::StreamID>},
    {73, Field<TSWFDefineFontAlignZones, &TSWFDefineFontAlignZones::FontID>},
    {74, Field<TSWFCSMTextSettings, &TSWFCSMTextSettings::TextID>},
    {88, LeadingID},
};

}  // namespace

// The span points at a static table, so it stays valid for the life of the program.
std::span<const TCharacterIDFields> CharacterDefinitionFields() {
    return kDefinitionFields;
}

std::span<const TCharacterIDFields> CharacterReferenceFields() {
    return kReferenceFields;
}

void VisitCharacterIDs(std::span<const TCharacterIDFields> table, uint16_t code, TSWFObject& tag,
                       const TCharacterIDVisit& visit) {
    // The walk goes on after a match, so a code could have several rows, visited in table order;
    // at present each code has one row per table. A code without a row makes no call.
    for (const TCharacterIDFields& row : table) {
        if (row.Code == code) {
            row.Visit(tag, visit);
        }
    }
}

// Pass 1 gives each definition the next ID of the range and remembers where its old ID went
// (the first definition of an ID wins); pass 2 moves every reference to a remembered old ID.
// References to IDs that the movie never defines keep their values.
uint16_t TSWFStreamReader::RenumberCharacters(uint16_t startID) {
    // Maps old ID to new ID. It is filled completely in the first pass and only read in the
    // second.
    std::unordered_map<uint16_t, uint16_t> newIDs;
    uint16_t next = startID;
    // Example with startID 100: a movie defining 5, 9 and 5 again gets 100, 101 and 102.
    // References to 5 become 100, references to 9 become 101, and the result is 103.
    for (TSWFTagInfo& record : TagList) {
        if (record.TagObject == nullptr) {
            continue;
        }
        // Without a handler every tag with an object is renumbered. A handler sees the tag while
        // its own definitions still have their old IDs. Definitions it refuses take no ID from the
        // range and are not put in the map.
        bool renumber = true;
        if (OnRenumberTag) {
            OnRenumberTag(*record.TagObject, renumber);
        }
        if (renumber) {
            VisitCharacterIDs(CharacterDefinitionFields(), record.TagID, *record.TagObject,
                              [&](uint16_t& id) {
                                  // The old value has to be stored before it is overwritten on the
                                  // next line. emplace leaves an existing entry alone, so a
                                  // repeated ID gets a new number of its own without redirecting
                                  // the references.
                                  newIDs.emplace(id, next);
                                  id = next++;
                              });
        }
    }
    // This needs a pass of its own because a reference may come before the definition it names.
    // Tags refused by OnRenumberTag are included: their references must still follow the
    // characters that moved.
    for (TSWFTagInfo& record : TagList) {
        if (record.TagObject == nullptr) {
            continue;
        }
        VisitCharacterIDs(CharacterReferenceFields(), record.TagID, *record.TagObject,
                          [&](uint16_t& id) {
                              // Each visit does one lookup, so a new ID that equals some other old
                              // ID is not mapped again. With startID 5 and definitions 9 and 5,
                              // the map is 9 to 5 and 5 to 6; a reference to 9 becomes 5 and stays
                              // 5.
                              if (const auto found = newIDs.find(id); found != newIDs.end()) {
                                  id = found->second;
                              }
                          });
    }
    // One past the last ID given out, or startID itself when nothing was renumbered, so a caller
    // can pass it on as the start for the next movie.
    return next;
}

}  // namespace brv
