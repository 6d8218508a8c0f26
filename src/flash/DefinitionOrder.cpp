#include "flash/DefinitionOrder.h"

#include <algorithm>
#include <array>
#include <unordered_map>

#include "swf/BitsEngine.h"
#include "swf/SwfError.h"
#include "swf/TagFactory.h"
#include "swf/reader/SWFRenumber.h"
#include "swf/tags/TagCodes.h"

namespace brv {

namespace {

constexpr size_t kTagCodes = 1024;  // a tag header has ten bits for the code
constexpr size_t kShortHeader = 2;
constexpr size_t kLongHeader = 6;
constexpr uint32_t kLongLengthMark = 0x3F;

// Definitions and the tags that only add to a definition: what may move forward.
constexpr uint16_t kDefinitionLikeCodes[] = {
    TagCode::DefineShape,         TagCode::DefineShape2,         TagCode::DefineShape3,
    TagCode::DefineShape4,        TagCode::DefineBits,           TagCode::JPEGTables,
    TagCode::DefineBitsJPEG2,     TagCode::DefineBitsJPEG3,      TagCode::DefineBitsLossless,
    TagCode::DefineBitsLossless2, TagCode::DefineButton,         TagCode::DefineButton2,
    TagCode::DefineButtonSound,   TagCode::DefineButtonCxform,   TagCode::DefineFont,
    TagCode::DefineFont2,         TagCode::DefineFont3,          TagCode::DefineFontInfo,
    TagCode::DefineFontInfo2,     TagCode::DefineFontAlignZones, TagCode::CSMTextSettings,
    TagCode::DefineText,          TagCode::DefineText2,          TagCode::DefineEditText,
    TagCode::DefineSound,         TagCode::DefineSprite,         TagCode::DefineMorphShape,
    TagCode::DefineMorphShape2,   TagCode::DefineVideoStream,    TagCode::DefineScalingGrid,
};

using TFieldVisit = void (*)(TSWFObject& tag, const TCharacterIDVisit& visit);

// For each tag code: the reference fields the ID tables list for it, whether its own ID is the
// first field of its body (every definition but the import lists), whether other definitions need
// reading, and whether it may move.
struct TCodeTraits {
    std::array<std::vector<TFieldVisit>, kTagCodes> references;
    std::array<bool, kTagCodes> leadingID{};
    std::array<bool, kTagCodes> readDefinitions{};
    std::array<bool, kTagCodes> movable{};
};

const TCodeTraits& Traits() {
    static const TCodeTraits traits = [] {
        TCodeTraits t;
        for (const TCharacterIDFields& row : CharacterDefinitionFields()) {
            const bool list =
                row.Code == TagCode::ImportAssets || row.Code == TagCode::ImportAssets2;
            (list ? t.readDefinitions : t.leadingID)[row.Code] = true;
        }
        for (const TCharacterIDFields& row : CharacterReferenceFields()) {
            t.references[row.Code].push_back(row.Visit);
        }
        for (uint16_t code : kDefinitionLikeCodes) {
            t.movable[code] = true;
        }
        return t;
    }();
    return traits;
}

struct TTagSpan {
    size_t begin = 0;  // header
    size_t body = 0;
    size_t end = 0;
    uint16_t code = 0;
};

// A run of tags that stays together; the IDs it defines and uses are ranges of the lists that
// TUnits holds.
struct TUnit {
    size_t begin = 0;
    size_t end = 0;
    bool movable = true;
    uint32_t definesFrom = 0, definesTo = 0;
    uint32_t usesFrom = 0, usesTo = 0;
};

struct TUnits {
    std::vector<TUnit> units;
    std::vector<uint16_t> defines;
    std::vector<uint16_t> uses;
};

std::vector<TTagSpan> TagsIn(std::span<const uint8_t> body, size_t begin, size_t end) {
    std::vector<TTagSpan> tags;
    for (size_t at = begin; at < end;) {
        if (end - at < kShortHeader) {
            throw SwfError("ordering definitions: a tag header is cut short at byte " +
                           std::to_string(at));
        }
        const uint16_t head = static_cast<uint16_t>(body[at] | (body[at + 1] << 8));
        uint32_t length = head & kLongLengthMark;
        size_t header = kShortHeader;
        if (length == kLongLengthMark) {
            if (end - at < kLongHeader) {
                throw SwfError("ordering definitions: a tag header is cut short at byte " +
                               std::to_string(at));
            }
            length = body[at + 2] | (body[at + 3] << 8) | (body[at + 4] << 16) |
                     (static_cast<uint32_t>(body[at + 5]) << 24);
            header = kLongHeader;
        }
        if (length > end - at - header) {
            throw SwfError("ordering definitions: " + TagName(head >> 6) + " at byte " +
                           std::to_string(at) + " runs past its object");
        }
        tags.push_back({at, at + header, at + header + length, static_cast<uint16_t>(head >> 6)});
        at += header + length;
    }
    return tags;
}

// The tag read back as its class; nullptr when it cannot be read (its IDs are then not known and
// it keeps its place).
std::unique_ptr<TSWFObject> ReadBack(std::span<const uint8_t> body, const TTagSpan& tag,
                                     int swfVersion) {
    auto object = CreateTagByCode(tag.code);
    object->BodySize = static_cast<int32_t>(tag.end - tag.body);
    object->SetReadOptions(swfVersion, false);
    try {
        TBitsEngine in(body.subspan(tag.body, tag.end - tag.body));
        object->ReadFromStream(in);
    } catch (const SwfError&) {
        return nullptr;
    }
    return object;
}

// The IDs the tag defines (unless it stands in a sprite, where it defines nothing) and uses.
void CollectIDs(std::span<const uint8_t> body, const TTagSpan& tag, int swfVersion, bool inSprite,
                TUnits& into);

// A sprite's uses are those of the tags of its timeline; only they are read back.
void CollectSpriteUses(std::span<const uint8_t> body, const TTagSpan& sprite, int swfVersion,
                       TUnits& into) {
    constexpr size_t kSpriteHead = 4;  // ID and frame count
    if (sprite.end - sprite.body < kSpriteHead) {
        return;
    }
    std::vector<TTagSpan> inner;
    try {
        inner = TagsIn(body, sprite.body + kSpriteHead, sprite.end);
    } catch (const SwfError&) {
        return;  // what a damaged sprite uses is not known
    }
    for (const TTagSpan& tag : inner) {
        if (tag.code != TagCode::DefineSprite) {
            CollectIDs(body, tag, swfVersion, true, into);
        }
    }
}

void CollectIDs(std::span<const uint8_t> body, const TTagSpan& tag, int swfVersion, bool inSprite,
                TUnits& into) {
    const TCodeTraits& traits = Traits();
    if (!inSprite && traits.leadingID[tag.code] && tag.end - tag.body >= 2) {
        into.defines.push_back(static_cast<uint16_t>(body[tag.body] | (body[tag.body + 1] << 8)));
    }
    if (tag.code == TagCode::DefineSprite) {
        CollectSpriteUses(body, tag, swfVersion, into);
        return;
    }
    if (tag.code == TagCode::PlaceObject2) {  // the commonest tag: flags, depth, then the ID
        constexpr uint8_t kHasCharacter = 0x02;
        if (tag.end - tag.body >= 5 && (body[tag.body] & kHasCharacter) != 0) {
            into.uses.push_back(
                static_cast<uint16_t>(body[tag.body + 3] | (body[tag.body + 4] << 8)));
        }
        return;
    }
    const std::vector<TFieldVisit>& references = traits.references[tag.code];
    if (references.empty() && !traits.readDefinitions[tag.code]) {
        return;
    }
    auto object = ReadBack(body, tag, swfVersion);
    if (!object) {
        return;
    }
    if (!inSprite && traits.readDefinitions[tag.code]) {
        VisitCharacterIDs(CharacterDefinitionFields(), tag.code, *object,
                          [&](uint16_t& id) { into.defines.push_back(id); });
    }
    const TCharacterIDVisit use = [&](uint16_t& id) { into.uses.push_back(id); };
    for (TFieldVisit visit : references) {
        visit(*object, use);
    }
}

void AddUnit(std::span<const uint8_t> body, std::span<const TTagSpan> tags, int swfVersion,
             TUnits& into) {
    TUnit unit{tags.front().begin, tags.back().end, true};
    unit.definesFrom = static_cast<uint32_t>(into.defines.size());
    unit.usesFrom = static_cast<uint32_t>(into.uses.size());
    for (const TTagSpan& tag : tags) {
        unit.movable = unit.movable && Traits().movable[tag.code];
        CollectIDs(body, tag, swfVersion, false, into);
    }
    unit.definesTo = static_cast<uint32_t>(into.defines.size());
    unit.usesTo = static_cast<uint32_t>(into.uses.size());
    into.units.push_back(unit);
}

// One unit for an object of definitions only; one unit for each tag of any other object.
TUnits Units(std::span<const uint8_t> body, std::span<const size_t> objectEnds, int swfVersion) {
    TUnits units;
    units.units.reserve(objectEnds.size());
    size_t begin = 0;
    for (size_t end : objectEnds) {
        const std::vector<TTagSpan> tags = TagsIn(body, begin, end);
        begin = end;
        if (tags.empty()) {
            continue;
        }
        const bool definitionsOnly = std::ranges::all_of(
            tags, [](const TTagSpan& tag) { return Traits().movable[tag.code]; });
        if (definitionsOnly) {
            AddUnit(body, tags, swfVersion, units);
            continue;
        }
        for (size_t i = 0; i < tags.size(); ++i) {
            AddUnit(body, std::span(tags).subspan(i, 1), swfVersion, units);
        }
    }
    return units;
}

// The order to write the units in: each as listed, but first the movable units that define what
// it uses and are not written yet (depth first, without recursion: a chain of sprites can be long).
std::vector<size_t> WriteOrder(const TUnits& all) {
    const std::vector<TUnit>& units = all.units;
    std::unordered_map<uint16_t, size_t> definer;
    definer.reserve(all.defines.size());
    for (size_t u = 0; u < units.size(); ++u) {
        for (uint32_t d = units[u].definesFrom; d < units[u].definesTo; ++d) {
            definer.emplace(all.defines[d], u);
        }
    }
    enum : uint8_t { kWaiting, kOpen, kWritten };
    std::vector<uint8_t> state(units.size(), kWaiting);
    std::vector<size_t> order;
    order.reserve(units.size());
    std::vector<std::pair<size_t, uint32_t>> stack;  // unit, next use to look at
    for (size_t start = 0; start < units.size(); ++start) {
        if (state[start] != kWaiting) {
            continue;
        }
        state[start] = kOpen;
        stack.emplace_back(start, units[start].usesFrom);
        while (!stack.empty()) {
            auto& [unit, next] = stack.back();
            if (next == units[unit].usesTo) {
                order.push_back(unit);
                state[unit] = kWritten;
                stack.pop_back();
                continue;
            }
            const auto found = definer.find(all.uses[next++]);
            if (found == definer.end()) {
                continue;
            }
            const size_t needed = found->second;
            if (state[needed] == kWaiting && units[needed].movable) {
                state[needed] = kOpen;
                stack.emplace_back(needed, units[needed].usesFrom);
            }
        }
    }
    return order;
}

}  // namespace

bool OrderDefinitionsBeforeUse(std::vector<uint8_t>& body, std::span<const size_t> objectEnds,
                               int swfVersion) {
    const TUnits units = Units(body, objectEnds, swfVersion);
    const std::vector<size_t> order = WriteOrder(units);
    bool inOrder = true;
    for (size_t i = 0; i < order.size() && inOrder; ++i) {
        inOrder = order[i] == i;
    }
    if (inOrder) {
        return false;
    }
    const size_t written = objectEnds.empty() ? 0 : objectEnds.back();
    std::vector<uint8_t> ordered;
    ordered.reserve(body.size());
    for (size_t u : order) {
        const TUnit& unit = units.units[u];
        ordered.insert(ordered.end(), body.begin() + static_cast<std::ptrdiff_t>(unit.begin),
                       body.begin() + static_cast<std::ptrdiff_t>(unit.end));
    }
    ordered.insert(ordered.end(), body.begin() + static_cast<std::ptrdiff_t>(written), body.end());
    body.assign(ordered.begin(), ordered.end());
    return true;
}

}  // namespace brv
