#pragma once
// Definitions before use: whatever order the builders created their objects in, a character's
// definition must come before the first tag that uses it (a placement, in the movie or inside a
// sprite, a button record, a button sound, a bitmap fill, a text's font...). The movie writes its
// objects as they are listed and then hands the written tags to OrderDefinitionsBeforeUse, which
// moves a definition forward to just before its first use when it comes later. Tags already in
// order keep their bytes and places.
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace brv {

// `body` holds whole tags; `objectEnds` the offset where each object's tags end (ascending, the
// last one the body's size). The tags one object wrote move together when none of them belongs to
// the timeline (a button with its sound tag, a font with its align zones); otherwise only its
// definition tags move. A definition that is never written, or that only a timeline object writes
// later, stays where it is. Returns whether the body changed.
bool OrderDefinitionsBeforeUse(std::vector<uint8_t>& body, std::span<const size_t> objectEnds,
                               int swfVersion);

}  // namespace brv
