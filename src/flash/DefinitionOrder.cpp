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

// For each tag code: whether the ID tables list fields of it, and whether it may move.
struct TCodeTraits {
    std::array<bool, kTagCodes> defines{};
    std::array<bool, kTagCodes> uses{};
    std::array<bool, kTagCodes> movable{};
};

const TCodeTraits& Traits() {
    static const TCodeTraits traits = [] {
        TCodeTraits t;
        for (const TCharacterIDFields& row : CharacterDefinitionFields()) {
            t.defines[row.Code] = true;
        }
        for (const TCharacterIDFields& row : CharacterReferenceFields()) {
            t.uses[row.Code] = true;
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

// A run of tags that stays together, with the IDs it defines and uses.
struct TUnit {
    size_t begin = 0;
    size_t end = 0;
    bool movable = true;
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

void CollectIDs(std::span<const uint8_t> body, const TTagSpan& tag, int swfVersion, TUnit& unit) {
    const TCodeTraits& traits = Traits();
    if (!traits.defines[tag.code] && !traits.uses[tag.code]) {
        return;
    }
    auto object = ReadBack(body, tag, swfVersion);
    if (!object) {
        return;
    }
    VisitCharacterIDs(CharacterDefinitionFields(), tag.code, *object,
                      [&](uint16_t& id) { unit.defines.push_back(id); });
    VisitCharacterIDs(CharacterReferenceFields(), tag.code, *object,
                      [&](uint16_t& id) { unit.uses.push_back(id); });
}

TUnit UnitOf(std::span<const uint8_t> body, std::span<const TTagSpan> tags, int swfVersion) {
    TUnit unit{tags.front().begin, tags.back().end, true, {}, {}};
    for (const TTagSpan& tag : tags) {
        unit.movable = unit.movable && Traits().movable[tag.code];
        CollectIDs(body, tag, swfVersion, unit);
    }
    return unit;
}

// One unit for an object of definitions only; one unit for each tag of any other object.
std::vector<TUnit> Units(std::span<const uint8_t> body, std::span<const size_t> objectEnds,
                         int swfVersion) {
    std::vector<TUnit> units;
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
            units.push_back(UnitOf(body, tags, swfVersion));
            continue;
        }
        for (size_t i = 0; i < tags.size(); ++i) {
            units.push_back(UnitOf(body, std::span(tags).subspan(i, 1), swfVersion));
        }
    }
    return units;
}

// The order to write the units in: each as listed, but first the movable units that define what
// it uses and are not written yet (depth first, without recursion: a chain of sprites can be long).
std::vector<size_t> WriteOrder(const std::vector<TUnit>& units) {
    std::unordered_map<uint16_t, size_t> definer;
    for (size_t u = 0; u < units.size(); ++u) {
        for (uint16_t id : units[u].defines) {
            definer.emplace(id, u);
        }
    }
    enum : uint8_t { kWaiting, kOpen, kWritten };
    std::vector<uint8_t> state(units.size(), kWaiting);
    std::vector<size_t> order;
    order.reserve(units.size());
    std::vector<std::pair<size_t, size_t>> stack;  // unit, next use to look at
    for (size_t start = 0; start < units.size(); ++start) {
        if (state[start] != kWaiting) {
            continue;
        }
        state[start] = kOpen;
        stack.emplace_back(start, 0);
        while (!stack.empty()) {
            auto& [unit, next] = stack.back();
            if (next == units[unit].uses.size()) {
                order.push_back(unit);
                state[unit] = kWritten;
                stack.pop_back();
                continue;
            }
            const auto found = definer.find(units[unit].uses[next++]);
            if (found == definer.end()) {
                continue;
            }
            const size_t needed = found->second;
            if (state[needed] == kWaiting && units[needed].movable) {
                state[needed] = kOpen;
                stack.emplace_back(needed, 0);
            }
        }
    }
    return order;
}

}  // namespace

bool OrderDefinitionsBeforeUse(std::vector<uint8_t>& body, std::span<const size_t> objectEnds,
                               int swfVersion) {
    const std::vector<TUnit> units = Units(body, objectEnds, swfVersion);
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
        ordered.insert(ordered.end(), body.begin() + static_cast<std::ptrdiff_t>(units[u].begin),
                       body.begin() + static_cast<std::ptrdiff_t>(units[u].end));
    }
    ordered.insert(ordered.end(), body.begin() + static_cast<std::ptrdiff_t>(written), body.end());
    body.assign(ordered.begin(), ordered.end());
    return true;
}

}  // namespace brv
