// The captions of the fixed option lists, one table row per list.
#include "project/OptionLists.h"

#include <array>
#include <cctype>
#include <string>
#include <vector>

#include "project/catalogue/ButtonDialogLists.h"
#include "project/catalogue/ButtonStyles.h"
#include "project/catalogue/EffectCatalogue.h"
#include "project/catalogue/LoaderAndSoundLists.h"
#include "project/catalogue/MemoPanels.h"
#include "project/catalogue/MouseEffects.h"

namespace brv {
namespace {

// In this array and those below, a caption's position is the item index the control works with, so
// inserting or reordering entries shifts the meaning of the indexes after it. The stated length
// matters too: a string too many does not compile, while one too few leaves an empty caption at
// the end.
constexpr std::array<std::string_view, 2> kDisplayType = {"Line By Line", "Show All"};
constexpr std::array<std::string_view, 3> kHorizontal = {"Left", "Right", "Center"};
constexpr std::array<std::string_view, 11> kTextEffects = {"None",
                                                           "Round 360x3",
                                                           "Round 360x3 & Zoom",
                                                           "Zoom",
                                                           "Fly Right to Left",
                                                           "Fly Bottom to Top",
                                                           "Fly Left to Right",
                                                           "Fly Top to Bottom",
                                                           "Transparence",
                                                           "Step By Step",
                                                           "Round Step By Step"};
constexpr std::array<std::string_view, 4> kQuality = {"VeryHigh", "High", "Medium", "Low"};
// Two runs of six in the same order, first per letter, then for the whole text. An entry's
// counterpart is six further on: index 1 is "Letter RadialTopLeft" and index 7 "Text
// RadialTopLeft".
constexpr std::array<std::string_view, 12> kLetterGradients = {"Letter Linear",
                                                               "Letter RadialTopLeft",
                                                               "Letter RadialTopRigth",
                                                               "Letter RadialBottomLeft",
                                                               "Letter RadialBottomRight",
                                                               "Letter RadialCenter",
                                                               "Text Linear",
                                                               "Text RadialTopLeft",
                                                               "Text RadialTopRigth",
                                                               "Text RadialBottomLeft",
                                                               "Text RadialBottomRight",
                                                               "Text RadialCenter"};
constexpr std::array<std::string_view, 2> kImageType = {"Same", "Tile"};
// The directions run clockwise from the right in steps of an eighth turn, so index 2 is "Bottom"
// and the opposite side is always four entries away: 0 "Right", 4 "Left".
constexpr std::array<std::string_view, 8> kShadowPosition = {
    "Right", "RightBottom", "Bottom", "LeftBottom", "Left", "LeftTop", "Top", "RightTop"};
constexpr std::array<std::string_view, 6> kPageGradients = {
    "Linear",           "RadialTopLeft",     "RadialTopRigth",
    "RadialButtomLeft", "RadialButtomRight", "RadialCenter"};
// Three entries come before the numbered ones, so "Border n" sits at index n + 2: "Border 1" at 3,
// "Border 11" at 13.
constexpr std::array<std::string_view, 14> kPhotoBorders = {
    "None",      "Color Border", "Random Color Border",
    "Border 1",  "Border 2",     "Border 3",
    "Border 4",  "Border 5",     "Border 6",
    "Border 7",  "Border 8",     "Border 9",
    "Border 10", "Border 11"};
constexpr std::array<std::string_view, 5> kShapes = {"Round Rect", "Circle", "Ellipse", "Star",
                                                     "Diamond"};
constexpr std::array<std::string_view, 8> kTransitions = {
    "None",     "Transparence", "Random Line",       "Random Box",
    "Move Fly", "Move Fly2",    "Transparency Line", "Transparency Line2"};
constexpr std::array<std::string_view, 2> kLayers = {"Front", "Back"};

// A row owns nothing: both members are views. The arrays above last for the whole program, and the
// captions that the catalogue functions return must outlive the table in the same way.
struct TOptionList {
    std::string_view Control;  // the control name, or a family's name without its number
    std::span<const std::string_view> Captions;
};

// The lists of this file and those that the catalogues keep beside their tables.
const std::vector<TOptionList>& Lists() {
    // Built on the first call and kept from then on, so the catalogue functions run at first use
    // and not during static initialisation, when their own tables might not be ready. The language
    // makes this first construction thread-safe.
    static const std::vector<TOptionList> lists = {
        {"TextDisplayType", kDisplayType},
        {"TextHorz", kHorizontal},
        {"TextEffectID", kTextEffects},
        {"PageQuality", kQuality},
        {"FontFrontGradientColorType", kLetterGradients},
        {"FontFrontImageType", kImageType},
        {"ShadowPosition", kShadowPosition},
        {"PageBackGroundGradientType", kPageGradients},
        {"MouseASindex", MouseEffectCaptions()},
        {"preloadindex", PreloaderCaptions()},
        {"bgsoundoption", SoundOptionCaptions()},
        {"bgsoundcontrol", SoundControlCaptions()},
        {"photoborderindex", kPhotoBorders},
        {"thumbshape", kShapes},
        {"slideshoweffect", kTransitions},
        {"photoposition", kLayers},
        {"buttontarget", LinkTargetCaptions()},
        {"buttonmemoon", MemoTriggerCaptions()},
        {"buttontextHV", ButtonDirectionCaptions()},
        {"buttontextposition", CaptionPositionCaptions()},
        {"buttonimageshape", MemoPictureShapeCaptions()},
        {"buttonimagebordereffect", MemoPictureBorderCaptions()},
        {"buttonmemoeffect", MemoPanelCaptions()},
        {"suiComboBox", EffectCategories()},
    };
    return lists;
}

// "buttontarget3" -> "buttontarget"; names without a trailing number stay.
std::string_view FamilyName(std::string_view control) {
    // Walks back from the end over the digits: for "buttontarget12" the end moves from 14 to 12.
    // Digits inside a name stay, and a name made of digits alone gives an empty view.
    size_t end = control.size();
    // The cast is needed because isdigit is undefined for negative values, which a plain char can
    // hold for non-ASCII text.
    while (end > 0 && std::isdigit(static_cast<unsigned char>(control[end - 1]))) {
        --end;
    }
    // The result points into the caller's characters, so it is valid only as long as they are.
    return control.substr(0, end);
}

}  // namespace

// Looks the name up as given first and by its family second, so a row for one numbered control
// would win over the family's row. "buttonmemoeffect3" matches nothing in the first pass and finds
// "buttonmemoeffect" in the second.
std::span<const std::string_view> OptionListCaptions(std::string_view control) {
    for (const std::string_view name : {control, FamilyName(control)}) {
        for (const TOptionList& list : Lists()) {
            // The comparison is exact, including case, and the first matching row wins.
            if (list.Control == name) {
                return list.Captions;
            }
        }
    }
    return {};
}

}  // namespace brv
