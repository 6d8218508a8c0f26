/*
 * Gathers what a design needs to know of a slot-1 effect by following its caption through the
 * effect list to a movie's asset row, and from that row to the family's information and the look
 * that supplies colours. A failed lookup throws before any facts are filled in.
 */
#include "EffectFacts.h"

#include <stdexcept>

#include "AssetTable.h"
#include "Families.h"
#include "Look.h"

namespace brv::templates {

TEffectFacts EffectFactsOf(const std::string& caption) {
    const int32_t index = FirstEffectWithCaption(1, caption);
    const TEffectEntry* entry = index < 0 ? nullptr : FindEffect(1, index);
    if (entry == nullptr) {
        throw std::runtime_error("slot 1 has no effect named \"" + caption + "\"");
    }
    const gen::TAssetRow* row = gen::FindAssetRow(entry->Resource);
    if (row == nullptr) {
        throw std::runtime_error("the effect \"" + caption +
                                 "\" names a movie the set lacks: " + std::string(entry->Resource));
    }
    const gen::TFamilyInfo& info = gen::FamilyInfo(row->Family);
    const gen::TLook look = gen::MakeLook(*row, info.Styles);
    TEffectFacts facts;
    facts.Index = index;
    facts.Placement = entry->Placement.Kind;
    facts.Width = row->Width;
    facts.Height = row->Height;
    facts.DarkStage = info.DarkStage;
    facts.Palette = look.Palette;
    facts.Ground = info.DarkStage ? gen::Darker(look.Colour(0), 0.3) : look.Colour(0);
    // Must follow the general assignments: an overlay banner has its own colours, which replace
    // the look's palette and the ground set just above.
    if (gen::IsOverlayBanner(*row)) {
        const gen::TOverlayColours colours = gen::OverlayBannerColours(look);
        facts.OverlayBanner = true;
        facts.Palette = colours.Palette;
        facts.GroundStart = colours.Start;
        facts.Ground = colours.End;
    }
    return facts;
}

}  // namespace brv::templates
