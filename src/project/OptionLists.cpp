// The captions of the fixed option lists, one table row per list.
#include "project/OptionLists.h"

#include <array>
#include <cctype>
#include <string>

namespace brv {
namespace {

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
constexpr std::array<std::string_view, 8> kShadowPosition = {
    "Right", "RightBottom", "Bottom", "LeftBottom", "Left", "LeftTop", "Top", "RightTop"};
constexpr std::array<std::string_view, 6> kPageGradients = {
    "Linear",           "RadialTopLeft",     "RadialTopRigth",
    "RadialButtomLeft", "RadialButtomRight", "RadialCenter"};
constexpr std::array<std::string_view, 33> kMouseEffects = {
    "None",      "Bubbles2",  "Fire",      "Zentrova15", "Zentrova2", "Zentrova20", "Zentrova26",
    "Zentrova9", "Heart",     "Light",     "Search2",    "Splider",   "MouseAS1",   "MouseAS2",
    "MouseAS3",  "MouseAS4",  "MouseAS5",  "MouseAS6",   "MouseAS7",  "MouseAS8",   "MouseAS9",
    "MouseAS10", "MouseAS11", "MouseAS12", "MouseAS13",  "MouseAS14", "MouseAS15",  "MouseAS16",
    "MouseAS17", "MouseAS18", "MouseAS19", "Push Away",  "Box Boun"};
constexpr std::array<std::string_view, 11> kPreloaders = {
    "None",         "Now Loading1", "Now Loading2", "Now Loading3", "Now Loading4", "Now Loading5",
    "Now Loading6", "Now Loading7", "Now Loading8", "Now Loading9", "Now Loading10"};
constexpr std::array<std::string_view, 3> kSoundOptions = {"Loop", "Play Once",
                                                           "Restart At First Frame"};
constexpr std::array<std::string_view, 8> kSoundControls = {
    "None",           "Sound Control1", "Sound Control2", "Sound Control3",
    "Sound Control4", "Sound Control5", "Sound Control6", "Sound Control7"};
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
constexpr std::array<std::string_view, 4> kTargets = {"_blank", "_self", "_parent", "_top"};
constexpr std::array<std::string_view, 2> kMemoTriggers = {"On MouseOver", "On Click"};
constexpr std::array<std::string_view, 2> kDirections = {"Horizontal", "Vertical"};
constexpr std::array<std::string_view, 4> kCaptionPositions = {"Center", "Right", "Bottom", "Top"};
constexpr std::array<std::string_view, 24> kClipCategories = {
    " All",    " Others (None)", "Arrow",    "BackGround",     "Ball", "Banner", "Box",
    "Bubbles", "Clock",          "Computer", "Digital Matrix", "Fire", "Flash",  "Flower",
    "Fly",     "Girl",           "Intro",    "Letter",         "Line", "Man",    "Navigation",
    "Panel",   "Snow",           "Website"};
// The memo picture offers the slideshow's borders up to border movie 6.
constexpr std::span<const std::string_view> kImageBorders{kPhotoBorders.data(), 9};

struct TOptionList {
    std::string_view Control;  // the control name, or a family's name without its number
    std::span<const std::string_view> Captions;
};

constexpr auto kLists = std::to_array<TOptionList>({
    {"TextDisplayType", kDisplayType},
    {"TextHorz", kHorizontal},
    {"TextEffectID", kTextEffects},
    {"PageQuality", kQuality},
    {"FontFrontGradientColorType", kLetterGradients},
    {"FontFrontImageType", kImageType},
    {"ShadowPosition", kShadowPosition},
    {"PageBackGroundGradientType", kPageGradients},
    {"MouseASindex", kMouseEffects},
    {"preloadindex", kPreloaders},
    {"bgsoundoption", kSoundOptions},
    {"bgsoundcontrol", kSoundControls},
    {"photoborderindex", kPhotoBorders},
    {"thumbshape", kShapes},
    {"slideshoweffect", kTransitions},
    {"photoposition", kLayers},
    {"buttontarget", kTargets},
    {"buttonmemoon", kMemoTriggers},
    {"buttontextHV", kDirections},
    {"buttontextposition", kCaptionPositions},
    {"buttonimageshape", kShapes},
    {"buttonimagebordereffect", kImageBorders},
    {"suiComboBox", kClipCategories},
});

// "buttontarget3" -> "buttontarget"; names without a trailing number stay.
std::string_view FamilyName(std::string_view control) {
    size_t end = control.size();
    while (end > 0 && std::isdigit(static_cast<unsigned char>(control[end - 1]))) {
        --end;
    }
    return control.substr(0, end);
}

}  // namespace

std::span<const std::string_view> OptionListCaptions(std::string_view control) {
    for (const std::string_view name : {control, FamilyName(control)}) {
        for (const TOptionList& list : kLists) {
            if (list.Control == name) {
                return list.Captions;
            }
        }
    }
    return {};
}

}  // namespace brv
