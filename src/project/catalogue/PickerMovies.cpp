/*
 * Maps picker items to their movies and pictures through two constant tables. One table holds a
 * row of counts and sizes per kind, the other ties dialog control names to a kind. A dialog goes
 * from control name to kind, then from kind and item index to a movie or picture file. The counts
 * in the first table also bound the index in the movie lookup.
 */
#include "project/catalogue/PickerMovies.h"

#include <array>
#include <stdexcept>

#include "project/catalogue/ButtonStyles.h"
#include "project/catalogue/MemoPanels.h"

namespace brv {
namespace {

constexpr int32_t kBorderCount = 14;
// Border item 3 plays "1.swf" and the last one, item 13, plays "11.swf".
constexpr int32_t kFirstBorderMovie = 3;  // after "None", "Color Border", "Random Color Border"
constexpr int32_t kTransitionCount = 8;
constexpr int32_t kTextEffectCount = 11;

// Each TPickerKind needs a row here, since PickerInfo throws for a kind without one.
constexpr std::array kKinds = {
    TPickerInfo{TPickerKind::ButtonStyle, "pickers/buttonstyles", kButtonStyleCount, 64, 40, 2,
                0.1},
    TPickerInfo{TPickerKind::MemoPanel, "pickers/memopanels", kMemoPanelCount, 52, 36, 2, 0.9},
    TPickerInfo{TPickerKind::Border, "pickers/borders", kBorderCount, 64, 48, 2, 0.5},
    TPickerInfo{TPickerKind::Transition, "pickers/transitions", kTransitionCount, 84, 56, 2, 0.45},
    TPickerInfo{TPickerKind::TextEffect, "pickers/texteffects", kTextEffectCount, 120, 48, 2, 0.55},
};

struct TListKind {
    std::string_view Stem;  // the control name, or its stem before a button number
    bool Numbered;
    TPickerKind Kind;
};

// The stem "buttonmemoeffect" appears twice because the control exists both with a button number
// and without.
constexpr std::array kLists = {
    TListKind{"buttonindex", true, TPickerKind::ButtonStyle},
    TListKind{"buttonmemoeffect", true, TPickerKind::MemoPanel},
    TListKind{"buttonmemoeffect", false, TPickerKind::MemoPanel},
    TListKind{"photoborderindex", false, TPickerKind::Border},
    TListKind{"buttonimagebordereffect", false, TPickerKind::Border},
    TListKind{"slideshoweffect", false, TPickerKind::Transition},
    TListKind{"TextEffectID", false, TPickerKind::TextEffect},
};

// Exactly one digit from 1 to 8, so "buttonindex3" matches while "buttonindex", "buttonindex0" and
// "buttonindex12" do not.
bool IsButtonNumber(std::string_view rest) {
    return rest.size() == 1 && rest[0] >= '1' && rest[0] <= '8';
}

}  // namespace

std::span<const TPickerInfo> PickerKinds() {
    return kKinds;
}

const TPickerInfo& PickerInfo(TPickerKind kind) {
    for (const TPickerInfo& info : kKinds) {
        if (info.Kind == kind) {
            return info;
        }
    }
    throw std::logic_error("picker kind without a row");
}

std::optional<TPickerKind> PickerKindOfList(std::string_view control) {
    for (const TListKind& list : kLists) {
        if (!control.starts_with(list.Stem)) {
            continue;
        }
        const std::string_view rest = control.substr(list.Stem.size());
        // A stem whose remainder does not fit must not end the search: plain "buttonmemoeffect"
        // fails the numbered row and is matched by the next one.
        if (list.Numbered ? IsButtonNumber(rest) : rest.empty()) {
            return list.Kind;
        }
    }
    return std::nullopt;
}

std::optional<TPickerMovie> PickerItemMovie(TPickerKind kind, int32_t index) {
    // Count is that of the kind's longest list, so an index past the end of a shorter list of the
    // same kind still gets a movie.
    if (index < 0 || index >= PickerInfo(kind).Count) {
        return std::nullopt;
    }
    switch (kind) {
        case TPickerKind::ButtonStyle:
            if (const TButtonStyle* style = FindButtonStyle(index)) {
                return TPickerMovie{TAssetFolder::Resources, style->Name + ".swf"};
            }
            return std::nullopt;
        case TPickerKind::MemoPanel:
            if (index == 0) {
                return std::nullopt;
            }
            return TPickerMovie{TAssetFolder::Resources, MemoPanelResource(index) + ".swf"};
        case TPickerKind::Border:
            if (index < kFirstBorderMovie) {
                return std::nullopt;
            }
            return TPickerMovie{TAssetFolder::AlbumBorder,
                                std::to_string(index - kFirstBorderMovie + 1) + ".swf"};
        case TPickerKind::Transition:
            // Unlike the kinds above, transitions and text effects have a movie for item 0 too:
            // "album0.swf" to "album7.swf" and "text0.swf" to "text10.swf".
            return TPickerMovie{TAssetFolder::PrevSwf, "album" + std::to_string(index) + ".swf"};
        case TPickerKind::TextEffect:
            return TPickerMovie{TAssetFolder::PrevSwf, "text" + std::to_string(index) + ".swf"};
    }
    return std::nullopt;
}

// Builds the name only, also for items without a movie: Border item 0 gives
// "mc_thumb/pickers/borders/0.png".
std::string PickerPictureFile(TPickerKind kind, int32_t index) {
    return "mc_thumb/" + std::string(PickerInfo(kind).PictureFolder) + "/" + std::to_string(index) +
           ".png";
}

}  // namespace brv
