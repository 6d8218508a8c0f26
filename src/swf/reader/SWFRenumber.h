#pragma once
// The character-ID fields of the tags, as tables: which fields of which tag code define a
// character and which refer to one. TSWFStreamReader::RenumberCharacters walks a movie with them.
#include <cstdint>
#include <functional>
#include <span>

#include "swf/SWFObject.h"

namespace brv {

// Called with each ID field found; it may change the field.
using TCharacterIDVisit = std::function<void(uint16_t& id)>;

// One kind of ID field of one tag code: `Visit` calls the visitor with every such field of a tag
// of that code (for example every button record's character), in the order they are stored.
struct TCharacterIDFields {
    uint16_t Code;
    void (*Visit)(TSWFObject& tag, const TCharacterIDVisit& visit);
};

// The fields that give a tag's own character IDs (shape, bitmap, font, sprite, import entries...).
std::span<const TCharacterIDFields> CharacterDefinitionFields();
// The fields that refer to characters defined elsewhere (placements, bitmap fills, fonts of texts,
// the timeline inside sprites, export entries...).
std::span<const TCharacterIDFields> CharacterReferenceFields();

// Calls `visit` with every field of `tag` that the rows of `table` for `code` list.
void VisitCharacterIDs(std::span<const TCharacterIDFields> table, uint16_t code, TSWFObject& tag,
                       const TCharacterIDVisit& visit);

}  // namespace brv
