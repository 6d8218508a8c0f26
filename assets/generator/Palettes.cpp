// Palettes per family, darkest colour first.
#include "Palettes.h"

#include <cmath>
#include <vector>

namespace brv::gen {
namespace {

using TSet = std::vector<TPalette>;

// Picks the colours one asset is drawn in. FamilyPalette looks up the family's row through
// Colours, which yields a set of palettes and a hue step. The sibling number, or the seed when
// there is no number, then selects one palette from that set, and a copy of it has its hue turned
// by some multiple of the step. The tables are constant and shared by several families, so editing
// one set recolours each family whose row points at it. The sets are vectors built at program
// start, so FamilyPalette must not be called from another source file's static initialisers.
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
// Here the fifth colour is an accent, darker than the fourth, so brightness does not rise through
// to the last slot. In the first palette 0xF1FAEE is the light tone and 0xE63946 the accent.
// Sorting these by brightness would change which slot holds the accent.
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
// Slot order decides who wears what: BuildPeople asks its look for Colour(2) as the top and
// Colour(0) as the lower clothes, and for Colour(3) and Colour(1) to dress the second figure of a
// couple.
const TSet kFigure = {{0x2B2D42, 0xF4A261, 0x2A9D8F, 0xE76F51, 0xFFE8D6},
                      {0x1D3557, 0xE9C46A, 0xE63946, 0x457B9D, 0xFFE8D6},
                      {0x3D405B, 0xF2CC8F, 0x81B29A, 0xE07A5F, 0xFFF1E6}};

// The rows that use this set have a hue step of 0, so its three palettes are the whole range:
// siblings 1 and 4 come out the same. More variety has to come from adding palettes here.
const TSet kFlame = {{0x3D0000, 0xA4161A, 0xE85D04, 0xFFBA08, 0xFFF3B0},
                     {0x2B0505, 0x9D0208, 0xDC2F02, 0xF48C06, 0xFFE8A3},
                     {0x1F0318, 0x6A040F, 0xD00000, 0xFF7B00, 0xFFEFC2}};
const TSet kLeaf = {{0x081C15, 0x2D6A4F, 0x52B788, 0xF4A261, 0xFFF3D6},
                    {0x1B2D0E, 0x55712C, 0xA7C957, 0xF2E8CF, 0xBC4749},
                    {0x132A13, 0x31572C, 0x4F772D, 0xECF39E, 0xFFB703}};
const TSet kFlower = {{0x590D22, 0xC9184A, 0xFF758F, 0xFFCCD5, 0xFFD166},
                      {0x3C096C, 0x7B2CBF, 0xC77DFF, 0xE0AAFF, 0xFFE066},
                      {0x6A040F, 0xD00000, 0xFF5A5F, 0xFFB3B3, 0xFFE5A0},
                      {0x7F4F24, 0xF48C06, 0xFFBA08, 0xFFE66D, 0x5B8E2D}};
// Shared by families with different steps: Fireworks turns it by 47 and Xmas by 0. A change here
// must therefore look right both as written and with its hue moved.
const TSet kParty = {{0x3A0CA3, 0xF72585, 0x4CC9F0, 0xFFD60A, 0xFFFFFF},
                     {0x6A040F, 0xE63946, 0xF1FAEE, 0x2A9D8F, 0xFFD166},
                     {0x1B4332, 0xC1121F, 0xFDF0D5, 0xFFB703, 0x2D6A4F}};
// The second palette holds the same five colours as the first one in kWeb, but with the red moved
// from the last slot to the middle one, so code that draws with slot 2 gets the strong colour.
const TSet kThings = {{0x2B2D42, 0x8D99AE, 0xEF233C, 0xEDF2F4, 0xFFB703},
                      {0x1D3557, 0x457B9D, 0xE63946, 0xF1FAEE, 0xA8DADC},
                      {0x3D405B, 0x81B29A, 0xE07A5F, 0xF4F1DE, 0xF2CC8F}};
const TSet kSpace = {{0x03001C, 0x1B1464, 0x5B21B6, 0xC084FC, 0xFFF3C4},
                     {0x000814, 0x001D3D, 0x0077B6, 0x48CAE4, 0xFFFFFF},
                     {0x10002B, 0x3C096C, 0xE0AAFF, 0xFF9E00, 0xFFFFFF}};
// With two palettes and a step of 0 in its rows, this set repeats on every second sibling: 1 and 3
// match, and so do 2 and 4.
const TSet kFilm = {{0x1A1208, 0x5C4326, 0xA6814C, 0xE8D3A9, 0xFFF6E0},
                    {0x101010, 0x3A3A3A, 0x8A8A8A, 0xD6D6D6, 0xFFFFFF}};
const TSet kCity = {{0x05051A, 0x14143C, 0x3F3D7A, 0xFFC857, 0xFFF5D6},
                    {0x0B0F1A, 0x1F2A44, 0x3E5C76, 0xFF6B6B, 0xF7FFF7},
                    {0x12001F, 0x2D0A4E, 0x6D28D9, 0x22D3EE, 0xFDE68A}};
const TSet kDesert = {{0x3D1308, 0x9C4A1A, 0xE98A15, 0xFCD581, 0xFFF4D6},
                      {0x2E1A47, 0x8E3B46, 0xE0777D, 0xF9C784, 0xFFF1D0},
                      {0x4A2511, 0xB5651D, 0xE9B872, 0xF6E7CB, 0x7EC4CF}};
const TSet kIce = {{0x0D1B2A, 0x1B3A5C, 0x6A9FCB, 0xD6ECFA, 0xFFFFFF},
                   {0x1B1B3A, 0x3F3F7A, 0x9D9DD6, 0xE6E6FA, 0xFFFFFF},
                   {0x0A2239, 0x176087, 0x53A2BE, 0xE0F2FF, 0xFFFFFF}};
const TSet kDeep = {{0x01161E, 0x023E8A, 0x0096C7, 0x90E0EF, 0xFFFFFF},
                    {0x03071E, 0x03396C, 0x005B96, 0x6497B1, 0xE0F4FF},
                    {0x002626, 0x0E4749, 0x2A9D8F, 0x95D5B2, 0xFFFFFF}};
// The first two palettes equal those of kTech; the third is green where kTech has purple and pink.
// The two sets are separate copies, so a change to one does not reach the other.
const TSet kMatrix = {{0x000000, 0x003B00, 0x008F11, 0x00FF41, 0xCCFFCC},
                      {0x020617, 0x0C4A6E, 0x0EA5E9, 0x67E8F9, 0xECFEFF},
                      {0x050A05, 0x143D14, 0x2F9E44, 0xB2F2BB, 0xF4FFF4}};
const TSet kMeadowSky = {{0x1E6091, 0x3A86C8, 0xA9D6E5, 0xFFF3B0, 0xFFFFFF},
                         {0x2E1437, 0x9D4EDD, 0xF8B195, 0xFFD6A5, 0xFFF5E1},
                         {0x005F73, 0x0A9396, 0x94D2BD, 0xE9D8A6, 0xFFFFFF},
                         {0x3D348B, 0x7678ED, 0xF7B801, 0xF18701, 0xFFF1C1}};
const TSet kAurora = {{0x020B1A, 0x06283D, 0x1DE9B6, 0x7C4DFF, 0xE0FFF4},
                      {0x0A0521, 0x1A1446, 0x00F5A0, 0xF72585, 0xFFFFFF},
                      {0x00111C, 0x003B46, 0x7CFC00, 0x00E5FF, 0xF4FFF4}};

// One row of the lookup table, tying a family to its set and to the strength of its hue turn.
struct TFamilyColours {
    TFamily Family;
    // Points at one of the sets above and does not own it. It must not be null or lead to an empty
    // set, because FamilyPalette dereferences it unchecked and divides by the set's size.
    const TSet* Set;
    double HueStep;  // how far each later round of siblings turns the hue (0: never)
};

// Families with a colour of their own keep it: fire stays in fire colours, nature green, water
// blue; abstract families turn their hue further with each round of siblings.
const TFamilyColours kColours[] = {
    {TFamily::Snow, &kIce, 10},         {TFamily::Rain, &kIce, 10},
    {TFamily::Bubbles, &kWater, 25},    {TFamily::Koi, &kWater, 6},
    {TFamily::Sea, &kWater, 8},         {TFamily::Ripples, &kWater, 10},
    {TFamily::Underwater, &kDeep, 8},   {TFamily::Stars, &kNight, 20},
    {TFamily::Clock, &kNight, 40},      {TFamily::Fireflies, &kLeaf, 0},
    {TFamily::Flames, &kFlame, 0},      {TFamily::FireFlag, &kFlame, 0},
    {TFamily::Firecracker, &kFlame, 0}, {TFamily::Smoke, &kFilm, 0},
    {TFamily::Fireworks, &kParty, 47},  {TFamily::Comets, &kSpace, 20},
    {TFamily::Burst, &kBright, 47},     {TFamily::Plasma, &kSpace, 30},
    {TFamily::Laser, &kTech, 40},       {TFamily::Lightning, &kSpace, 0},
    {TFamily::Petals, &kFlower, 10},    {TFamily::Hearts, &kFlower, 0},
    {TFamily::Blossom, &kFlower, 0},    {TFamily::Bloom, &kFlower, 15},
    {TFamily::Sunflower, &kFlower, 0},  {TFamily::Birds, &kNature, 10},
    {TFamily::Trees, &kLeaf, 0},        {TFamily::Autumn, &kDesert, 0},
    {TFamily::Sheep, &kLeaf, 0},        {TFamily::Cabin, &kLeaf, 0},
    {TFamily::Clouds, &kSky, 0},        {TFamily::Rainbow, &kSky, 0},
    {TFamily::Balloon, &kSky, 0},       {TFamily::Digital, &kMatrix, 12},
    {TFamily::Follower, &kTech, 47},    {TFamily::Tv, &kThings, 20},
    {TFamily::Computer, &kTech, 30},    {TFamily::Webcam, &kThings, 20},
    {TFamily::Game, &kParty, 30},       {TFamily::Radar, &kTech, 0},
    {TFamily::Search, &kThings, 30},    {TFamily::Cup, &kThings, 20},
    {TFamily::Book, &kThings, 20},      {TFamily::Umbrella, &kWater, 20},
    {TFamily::Chain, &kThings, 20},     {TFamily::Cube, &kBright, 47},
    {TFamily::Solids, &kBright, 47},    {TFamily::Diamond, &kSpace, 30},
    {TFamily::Tools, &kThings, 30},     {TFamily::Ball, &kBright, 47},
    {TFamily::Dots, &kBright, 47},      {TFamily::Echo, &kBright, 47},
    {TFamily::OldFilm, &kFilm, 0},      {TFamily::People, &kFigure, 25},
    {TFamily::Footprints, &kDesert, 0}, {TFamily::Traffic, &kCity, 20},
    {TFamily::Galaxy, &kSpace, 30},     {TFamily::Ufo, &kSpace, 20},
    {TFamily::Globe, &kDeep, 0},        {TFamily::Map, &kWeb, 20},
    {TFamily::Birthday, &kParty, 30},   {TFamily::Xmas, &kParty, 0},
    {TFamily::Bow, &kFlower, 30},       {TFamily::Smiley, &kParty, 20},
    {TFamily::Scene, &kMeadowSky, 12},  {TFamily::CityNight, &kCity, 15},
    {TFamily::Seaside, &kDeep, 6},      {TFamily::Mountains, &kSky, 15},
    {TFamily::SpaceScene, &kSpace, 25}, {TFamily::AbstractLight, &kTech, 47},
    {TFamily::Office, &kWeb, 20},       {TFamily::StageLights, &kParty, 30},
    {TFamily::Aurora, &kAurora, 15},    {TFamily::Winter, &kIce, 10},
    {TFamily::Desert, &kDesert, 5},     {TFamily::Circuit, &kTech, 25},
    {TFamily::Navigation, &kWeb, 47},   {TFamily::Website, &kWeb, 47},
    {TFamily::MemoPanel, &kWeb, 47},    {TFamily::Button, &kWeb, 47},
    {TFamily::Border, &kWeb, 47},       {TFamily::TopicBg, &kSky, 47},
    {TFamily::TextPreview, &kSky, 47},  {TFamily::AlbumPreview, &kSky, 47},
};

// Scans the table from the top and returns the first match, so a second row for the same family
// would have no effect. The result refers to static data and stays valid after the call.
const TFamilyColours& Colours(TFamily family) {
    // Built once, on the first call, and shared by all families without a row. FamilyPalette reads
    // just Set and HueStep from the result, so it does not matter which family the shared row
    // carries.
    static const TFamilyColours kDefault{family, &kBright, 47};
    for (const TFamilyColours& c : kColours) {
        if (c.Family == family) {
            return c;
        }
    }
    return kDefault;
}

}  // namespace

// A sibling of 0 or less counts as a name without a number, and then the seed alone decides. The
// low part of the seed picks the palette and the bits from 16 upwards give the nudge, so the two
// choices use different parts of it.
TPalette FamilyPalette(TFamily family, int sibling, uint64_t seed) {
    const TFamilyColours& colours = Colours(family);
    const TSet& set = *colours.Set;
    // A name without a number takes one of the palettes as it is; numbered siblings take them in
    // turn, each later round turned a little further.
    const size_t turn = sibling > 0 ? static_cast<size_t>(sibling - 1) : seed % set.size();
    // This is a copy, so the hue turn below leaves the shared set as it was. With three palettes,
    // sibling 5 gives turn 4 and takes the second palette. A turn taken from the seed is already
    // below the set's size.
    TPalette palette = set[turn % set.size()];
    // A name without a number gets a nudge of its own within half a step, so that two such
    // names on the same palette still differ.
    const double nudge = sibling > 0 ? 0 : (static_cast<double>((seed >> 16) % 101) / 100 - 0.5);
    // Later rounds turn the hue by up to two and a half steps either way, by the golden angle
    // round a circle, so that a family keeps near its own colours however many siblings it has
    // and no two rounds turn alike.
    const double round = static_cast<double>(turn / set.size());
    // The division above is on whole numbers, so all siblings of the first pass have round 0, a
    // sine of 0 and no turn. With three palettes and a step of 10, sibling 4 is in round 1 and
    // turns by about 16.9, and sibling 7 is in round 2 and turns by about -24.9.
    const double hue = (2.5 * std::sin(round * 2.39996) + nudge) * colours.HueStep;
    // A zero hue skips the conversion, which keeps first-round siblings and families with a step
    // of 0 on exactly the values in the table.
    if (hue != 0) {
        for (uint32_t& colour : palette) {
            colour = HueShift(colour, hue);
        }
    }
    return palette;
}

}  // namespace brv::gen
