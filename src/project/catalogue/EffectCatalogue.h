#pragma once
// The catalogue of movie-clip effects: what the three movie-clip slots can show, how the build
// places each effect, and the lists the pickers offer.
//
// Slots are numbered 1 to 3 (MC1 to MC3). Each slot has a list of items; item 0 is "None" and the
// item index is what a project file stores, so it is the identity of an effect:
//   slot 1:      items 1..296 are the slot-1 effects, items 297..631 the extended effects 1..335;
//   slots 2, 3:  one shared list, items 1..274 the slot-2/3 effects, 275..609 the extended effects.
// Every function here takes such a slot number and item index. A slot number outside 1..3 is a
// caller's mistake and throws std::invalid_argument; an item index outside the list is treated as
// "no effect" (a damaged project may store one).
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace brv {

inline constexpr int32_t kMovieClipSlotCount = 3;
inline constexpr int32_t kSlotOneEffectCount = 296;
inline constexpr int32_t kSlotTwoThreeEffectCount = 274;
inline constexpr int32_t kExtendedEffectCount = 335;

// The caption of item 0 of every slot list.
inline constexpr std::string_view kNoEffectCaption = "None";

// How the build puts an effect into the movie (the routine an entry names).
enum class EEffectPlacement {
    Single,    // placed once at the slot's position and scale
    Trail,     // ten copies, each a few pixels further
    Ring,      // ten copies in a row along the animated text, randomly rotated
    Follower,  // slot 1: a clip the animated text places during its entrances
    Banner,    // slot 1: a 468 x 60 banner stretched over the movie, placed by the animated text
    Spider,    // the mouse-following spider, darkened
    WaterWave  // slots 2 and 3: a wave mask over a shifted copy of the page background
};

struct TEffectPlacement {
    EEffectPlacement Kind = EEffectPlacement::Single;
    int32_t DepthBase = 500;  // Single and Trail: 500 or 1500
    double Factor = 1.0;      // Single: 1 or 0.5, applied to the slot's scale
    int32_t Range = 0;        // Ring: rotations are random in 0..Range-1 degrees
    int32_t Width = 0;        // Ring, Follower: the clip's size, centred on the holder's origin
    int32_t Height = 0;
};

struct TEffectEntry {
    std::string_view Caption;   // the list item the user sees
    std::string_view Resource;  // the effect movie's name (mc_thumb file or program resource)
    TEffectPlacement Placement;
};

// One item of a slot's list, as a picker shows it.
struct TEffectItem {
    int32_t Index = 0;
    std::string_view Caption;
};

// The three tables, entry 1 first (table position + 1 = entry number).
std::span<const TEffectEntry> SlotOneEffects();
std::span<const TEffectEntry> SlotTwoThreeEffects();
std::span<const TEffectEntry> ExtendedEffects();

// Every distinct resource name of the three tables, in order of first appearance (slot 1, then
// slots 2/3, then extended): one effect movie each.
std::vector<std::string_view> EffectResourceNames();

// Number of items in the slot's list, "None" included: 632 for slot 1, 610 for slots 2 and 3.
int32_t EffectListSize(int32_t slot);

// The entry behind an item, or nullptr for item 0, a negative index or one past the list.
const TEffectEntry* FindEffect(int32_t slot, int32_t index);

// The effect movie's name of an item; empty for item 0 and for an index outside the list.
std::string EffectResourceName(int32_t slot, int32_t index);

// The list item's caption: "None" for item 0 (and any index below it), empty past the list.
std::string_view EffectCaption(int32_t slot, int32_t index);

// Every item of the slot's list in list order, "None" first.
std::vector<TEffectItem> EffectItems(int32_t slot);

// The first item whose caption equals `caption` exactly (case-sensitive), or -1. A thumbnail
// click selects this item, so of two equal captions the first one wins.
int32_t FirstEffectWithCaption(int32_t slot, std::string_view caption);

// The thumbnail file of an item, as a program-folder name: "mc_thumb\mc<resource>.gif", or
// kNoEffectThumbnail for item 0 and an index outside the list. A caller whose file does not
// exist shows kNoEffectThumbnail instead.
inline constexpr std::string_view kNoEffectThumbnail = "mc_thumb\\delete2.gif";
std::string EffectThumbnailName(int32_t slot, int32_t index);

// --- Categories ---------------------------------------------------------------------------------
// The category drop-down of every slot, in its order (24 items):
//   0 " All" lists every item; 1 " Others (None)" lists the items whose caption names none of
//   the categories from 2 on; any other category lists the items whose caption contains it
//   (ASCII case ignored), so "Fly" also lists "Fire Fly". A caption containing "DELETED" is never
//   listed.
inline constexpr int32_t kAllEffectsCategory = 0;
inline constexpr int32_t kOtherEffectsCategory = 1;
std::span<const std::string_view> EffectCategories();

// True when the category (index into EffectCategories) lists an item with this caption; false
// for a category index outside the list.
bool EffectInCategory(std::string_view caption, int32_t category);

// The category filter of a slot's picker: the qualifying items in list order (a view may sort
// them by caption; the item index stays the identity).
std::vector<TEffectItem> EffectItemsInCategory(int32_t slot, int32_t category);

// The first named category (index 2 on) that the caption contains, else kOtherEffectsCategory:
// one category per effect, for the asset set and for grouping.
int32_t EffectCategoryOf(std::string_view caption);

}  // namespace brv
