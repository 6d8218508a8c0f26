// Palettes per family, darkest colour first.
#include "Palettes.h"

#include <map>
#include <vector>

namespace brv::gen {
namespace {

using TSet = std::vector<TPalette>;

// Holds the colour schemes and picks one for a family member. FamilySet maps the family to a set,
// then FamilyPalette uses the sibling number, or the seed when there is none, to choose a palette
// in it. Numbers beyond the set's size start again at its first palette with the hue turned. Sets
// and palettes must not be empty, because both the choice here and TLook::Colour take a remainder
// by their size.
const TSet kNight = {{0x0B1030, 0x27306B, 0x6A5ACD, 0xF4D35E, 0xFFF8E1},
                     {0x06141B, 0x11325A, 0x2E86AB, 0xA8E0FF, 0xFFFFFF},
                     {0x1A0B2E, 0x4B1D6B, 0xB5179E, 0xF72585, 0xFFE3F1}};
const TSet kFire = {{0x3D0000, 0xA4161A, 0xE85D04, 0xFFBA08, 0xFFF3B0},
                    {0x2B0A3D, 0x7B1E7A, 0xE0115F, 0xFF8C42, 0xFFF1C1},
                    {0x031A2E, 0x0B3D91, 0x1E90FF, 0x7FDBFF, 0xF0FFFF}};
const TSet kWater = {{0x03045E, 0x0077B6, 0x00B4D8, 0x90E0EF, 0xFFFFFF},
                     {0x053B06, 0x1B998B, 0x2EC4B6, 0xCBF3F0, 0xFFFFFF},
                     {0x240046, 0x5A189A, 0x9D4EDD, 0xE0AAFF, 0xFFFFFF}};
const TSet kNature = {{0x1B4332, 0x40916C, 0x95D5B2, 0xFFB4A2, 0xFFF1E6},
                      {0x590D22, 0xC9184A, 0xFF758F, 0xFFCCD5, 0xFFF0F3},
                      {0x3C1518, 0xA44200, 0xF4A259, 0xF6E27F, 0xFFFCF2},
                      {0x22223B, 0x4A4E69, 0xC9ADA7, 0xF2E9E4, 0xFFFFFF}};
const TSet kBright = {{0x073B4C, 0x118AB2, 0x06D6A0, 0xFFD166, 0xEF476F},
                      {0x22223B, 0x3A86FF, 0x8338EC, 0xFF006E, 0xFFBE0B},
                      {0x264653, 0x2A9D8F, 0xE9C46A, 0xF4A261, 0xE76F51},
                      {0x0D1B2A, 0x1B263B, 0x415A77, 0x778DA9, 0xE0E1DD}};
const TSet kTech = {{0x000000, 0x003B00, 0x008F11, 0x00FF41, 0xCCFFCC},
                    {0x020617, 0x0C4A6E, 0x0EA5E9, 0x67E8F9, 0xECFEFF},
                    {0x0A0A0A, 0x3A0CA3, 0x7209B7, 0xF72585, 0xFFD6FF}};
// The last colour in these palettes is a strong accent rather than the lightest shade, so
// Colour(4) stands out against the pale entries before it.
const TSet kWeb = {{0x1D3557, 0x457B9D, 0xA8DADC, 0xF1FAEE, 0xE63946},
                   {0x2B2D42, 0x8D99AE, 0xEDF2F4, 0xFFFFFF, 0xEF233C},
                   {0x283618, 0x606C38, 0xFEFAE0, 0xDDA15E, 0xBC6C25},
                   {0x14213D, 0x1F3A93, 0xE5E5E5, 0xFFFFFF, 0xFCA311},
                   {0x3D405B, 0x81B29A, 0xF4F1DE, 0xF2CC8F, 0xE07A5F},
                   {0x2D0F41, 0x6A2C70, 0xF9ED69, 0xFFFFFF, 0xF08A5D}};
const TSet kSky = {{0x0F2027, 0x203A43, 0x2C5364, 0x9BC7D6, 0xFFFFFF},
                   {0x2E1437, 0x948E99, 0xF8B195, 0xF67280, 0xFFE5D9},
                   {0x004E92, 0x0082C8, 0x7FC8F8, 0xFFE45E, 0xFFFFFF},
                   {0x141E30, 0x243B55, 0x5C7AEA, 0xC8B6FF, 0xFFFFFF},
                   {0x134E5E, 0x3A7F5F, 0x71B280, 0xF9F7D9, 0xFFFFFF},
                   {0x42275A, 0x734B6D, 0xE6A4B4, 0xF3D7CA, 0xFFF8E3}};
// Only the first entry is the darkest here; the middle three are contrasting colours in no order
// of brightness.
const TSet kFigure = {{0x2B2D42, 0xF4A261, 0x2A9D8F, 0xE76F51, 0xFFE8D6},
                      {0x1D3557, 0xE9C46A, 0xE63946, 0x457B9D, 0xFFE8D6},
                      {0x3D405B, 0xF2CC8F, 0x81B29A, 0xE07A5F, 0xFFF1E6}};

const TSet& FamilySet(TFamily family) {
    switch (family) {
        case TFamily::Snow:
        case TFamily::Rain:
        case TFamily::Bubbles:
        case TFamily::Fish:
            return kWater;
        case TFamily::Stars:
        case TFamily::Clock:
            return kNight;
        case TFamily::Flames:
        case TFamily::Fireworks:
        case TFamily::Comets:
            return kFire;
        case TFamily::Petals:
        case TFamily::Hearts:
        case TFamily::Birds:
            return kNature;
        case TFamily::Digital:
        case TFamily::Follower:
            return kTech;
        case TFamily::Navigation:
        case TFamily::Website:
        case TFamily::MemoPanel:
        case TFamily::Button:
        case TFamily::Border:
            return kWeb;
        case TFamily::Scene:
        case TFamily::TopicBg:
        case TFamily::TextPreview:
        case TFamily::AlbumPreview:
            return kSky;
        case TFamily::People:
        case TFamily::Objects:
            return kFigure;
        default:
            // A family without a case of its own ends up here, so a new enum value gets this set
            // until it is listed above.
            return kBright;
    }
}

}  // namespace

// Sibling 8 in a set of three gives turn 7: palette 7 % 3 = 1 and hue 7 / 3 = 2 rounds, or 94
// degrees. Without a number the turn is 0 to 6, from the seed.
TPalette FamilyPalette(TFamily family, int sibling, uint64_t seed) {
    const TSet& set = FamilySet(family);
    const size_t turn =
        sibling > 0 ? static_cast<size_t>(sibling - 1) : static_cast<size_t>(seed % 7);
    // Takes a copy, so turning the hue below leaves the shared set untouched.
    TPalette palette = set[turn % set.size()];
    // The division is done in whole numbers before the cast, so the hue stays at 0 for the whole
    // first round and then moves in steps of 47 degrees.
    const double hue = static_cast<double>(turn / set.size()) * 47.0;  // later rounds turn the hue
    if (hue != 0) {
        for (uint32_t& colour : palette) {
            // HueShift keeps greys as they are, so white and black entries survive each round and
            // only the tinted ones change.
            colour = HueShift(colour, hue);
        }
    }
    return palette;
}

}  // namespace brv::gen
