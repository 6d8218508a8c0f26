/*
 * Resolves a slot number and item index to an effect entry and derives names, captions and lists
 * from it. ListOfSlot picks the slot's own table and rejects a bad slot; FindEffect then maps the
 * index into that table or the extended one behind it. The other lookups by slot build on these
 * two, so they share the same bounds and the same exception.
 */
#include "project/catalogue/EffectCatalogue.h"

#include <stdexcept>
#include <unordered_set>

#include "project/catalogue/EffectTables.h"

namespace brv {

namespace {

// A slot list: "None", the slot's own table, then the extended table.
struct TSlotList {
    std::span<const TEffectEntry> Own;
    // The 1 stands for "None", which has no table entry: slot 1 gives 1 + 296 + 335 = 632.
    int32_t Size() const { return 1 + static_cast<int32_t>(Own.size()) + kExtendedEffectCount; }
};

// The one place where a slot number is validated; callers rely on its exception.
TSlotList ListOfSlot(int32_t slot) {
    if (slot == 1) {
        return {kSlotOneEffects};
    }
    if (slot == 2 || slot == 3) {
        return {kSlotTwoThreeEffects};
    }
    throw std::invalid_argument("movie-clip slot " + std::to_string(slot) + " does not exist");
}

}  // namespace

std::span<const TEffectEntry> SlotOneEffects() {
    return kSlotOneEffects;
}
std::span<const TEffectEntry> SlotTwoThreeEffects() {
    return kSlotTwoThreeEffects;
}
std::span<const TEffectEntry> ExtendedEffects() {
    return kExtendedEffects;
}

std::vector<std::string_view> EffectResourceNames() {
    std::vector<std::string_view> names;
    std::unordered_set<std::string_view> seen;
    for (std::span<const TEffectEntry> table :
         {SlotOneEffects(), SlotTwoThreeEffects(), ExtendedEffects()}) {
        for (const TEffectEntry& entry : table) {
            // insert reports true only for a name not seen before, so repeats are dropped and the
            // order of first appearance is kept.
            if (seen.insert(entry.Resource).second) {
                names.push_back(entry.Resource);
            }
        }
    }
    return names;
}

int32_t EffectListSize(int32_t slot) {
    return ListOfSlot(slot).Size();
}

const TEffectEntry* FindEffect(int32_t slot, int32_t index) {
    const TSlotList list = ListOfSlot(slot);
    const int32_t ownCount = static_cast<int32_t>(list.Own.size());
    if (index <= 0 || index >= list.Size()) {
        return nullptr;
    }
    // Items count from 1 because of "None", table positions from 0. In slot 1, item 296 is the
    // last own entry and item 297 becomes 297 - 296 - 1 = 0, the first extended one.
    if (index <= ownCount) {
        return &list.Own[index - 1];
    }
    return &kExtendedEffects[index - ownCount - 1];
}

std::string EffectResourceName(int32_t slot, int32_t index) {
    const TEffectEntry* entry = FindEffect(slot, index);
    return entry ? std::string(entry->Resource) : std::string();
}

std::string_view EffectCaption(int32_t slot, int32_t index) {
    if (index <= 0) {
        // Called only for its exception, so that a bad slot throws here as well instead of getting
        // "None".
        ListOfSlot(slot);
        return kNoEffectCaption;
    }
    const TEffectEntry* entry = FindEffect(slot, index);
    return entry ? entry->Caption : std::string_view();
}

std::vector<TEffectItem> EffectItems(int32_t slot) {
    const int32_t size = EffectListSize(slot);
    std::vector<TEffectItem> items;
    items.reserve(size);
    for (int32_t index = 0; index < size; ++index) {
        items.push_back({index, EffectCaption(slot, index)});
    }
    return items;
}

int32_t FirstEffectWithCaption(int32_t slot, std::string_view caption) {
    const int32_t size = EffectListSize(slot);
    // Starts at item 0, so searching for "None" gives 0, not -1.
    for (int32_t index = 0; index < size; ++index) {
        if (EffectCaption(slot, index) == caption) {
            return index;
        }
    }
    return -1;
}

std::string EffectThumbnailName(int32_t slot, int32_t index) {
    // A null entry covers "None" and indexes outside the list alike; a bad slot has already
    // thrown.
    const TEffectEntry* entry = FindEffect(slot, index);
    if (!entry) {
        return std::string(kNoEffectThumbnail);
    }
    return "mc_thumb\\mc" + std::string(entry->Resource) + ".gif";
}

}  // namespace brv
