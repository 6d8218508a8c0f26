/*
 * Holds the templates as constant tables: palettes, font lists and the rows that combine them by
 * index with a layout, a ground pattern and a movie width. TemplateRows gives the rows in table
 * order, and PaletteOf and FontStackOf resolve a row's indexes. Rows refer to palettes and fonts
 * by position, so new entries belong at the end of those tables; one put in the middle would
 * silently restyle the rows that point past it.
 */
#include "TemplateTable.h"

namespace brv::assets {

namespace {

using L = TLayout;

// The colours follow the order of TPalette's fields: ground, surface, accent, text, muted, head
// from, head to. Palettes 1, 5 and 9 have a dark ground and light text.
constexpr TPalette kPalettes[] = {
    // 0 paper white and ink blue
    {{244, 246, 250},
     {255, 255, 255},
     {37, 99, 235},
     {28, 35, 51},
     {92, 104, 128},
     {30, 58, 138},
     {59, 130, 246}},
    // 1 night: slate and cyan
    {{15, 23, 42},
     {30, 41, 59},
     {34, 211, 238},
     {226, 232, 240},
     {148, 163, 184},
     {8, 47, 73},
     {14, 116, 144}},
    // 2 forest
    {{240, 245, 238},
     {255, 255, 252},
     {22, 128, 61},
     {26, 46, 30},
     {87, 110, 92},
     {20, 83, 45},
     {101, 163, 13}},
    // 3 sunset
    {{255, 247, 237},
     {255, 255, 255},
     {234, 88, 12},
     {58, 30, 16},
     {124, 86, 60},
     {190, 18, 60},
     {251, 146, 60}},
    // 4 plum
    {{250, 245, 255},
     {255, 255, 255},
     {147, 51, 234},
     {46, 16, 71},
     {112, 90, 130},
     {88, 28, 135},
     {192, 132, 252}},
    // 5 graphite and gold
    {{28, 25, 23},
     {41, 37, 36},
     {234, 179, 8},
     {245, 240, 230},
     {168, 162, 158},
     {41, 37, 36},
     {120, 113, 108}},
    // 6 ocean
    {{236, 248, 252},
     {255, 255, 255},
     {2, 132, 199},
     {12, 42, 64},
     {71, 105, 128},
     {7, 89, 133},
     {56, 189, 248}},
    // 7 rose
    {{255, 241, 242},
     {255, 255, 255},
     {225, 29, 72},
     {76, 5, 25},
     {136, 84, 98},
     {159, 18, 57},
     {251, 113, 133}},
    // 8 sand and teal
    {{250, 246, 236},
     {255, 253, 248},
     {13, 148, 136},
     {41, 37, 36},
     {120, 113, 108},
     {17, 94, 89},
     {45, 212, 191}},
    // 9 midnight violet
    {{17, 12, 36},
     {32, 24, 62},
     {244, 114, 182},
     {237, 233, 254},
     {167, 160, 200},
     {49, 46, 129},
     {126, 34, 206}},
    // 10 mint
    {{240, 253, 250},
     {255, 255, 255},
     {5, 150, 105},
     {6, 46, 38},
     {75, 112, 100},
     {4, 120, 87},
     {52, 211, 153}},
    // 11 steel
    {{241, 245, 249},
     {255, 255, 255},
     {71, 85, 105},
     {15, 23, 42},
     {100, 116, 139},
     {30, 41, 59},
     {100, 116, 139}},
};

// The text goes into the CSS unchanged, so names with spaces carry their own quotes. The generic
// family at the end is the fallback when no named font is installed.
constexpr std::string_view kFonts[] = {
    "\"Segoe UI\", \"Helvetica Neue\", Arial, sans-serif",
    "Georgia, \"Times New Roman\", serif",
    "Verdana, Geneva, sans-serif",
    "\"Trebuchet MS\", Tahoma, sans-serif",
    "\"Palatino Linotype\", Palatino, \"Book Antiqua\", serif",
};

// The numbers are palette, font, pattern and movie width; swapped ones still compile. N16 takes
// the forest palette, the Georgia list, diagonal lines and a 550 wide movie. Names must differ by
// more than case, because the folders are named in lower case.
constexpr TTemplateRow kRows[] = {
    {"_Default", L::Classic, 0, 0, 0, 600}, {"N16", L::Sidebar, 2, 1, 1, 550},
    {"N22_1", L::Cards, 6, 0, 2, 760},      {"N22_2", L::Cards, 9, 3, 3, 760},
    {"N28_1", L::Magazine, 3, 1, 0, 520},   {"N28_2", L::Magazine, 11, 0, 1, 520},
    {"N31_1", L::Paper, 8, 4, 2, 560},      {"ZZ~N32_1", L::Banner, 1, 0, 3, 700},
    {"ZZ~N32_2", L::Banner, 7, 3, 0, 700},  {"ZZ~N32_3", L::Banner, 10, 2, 1, 700},
    {"N34_1", L::Classic, 5, 1, 2, 640},    {"N34_2", L::Classic, 6, 2, 3, 640},
    {"N34_3", L::Classic, 4, 3, 0, 640},    {"N35_1", L::Sidebar, 1, 0, 1, 600},
    {"N35_2", L::Sidebar, 3, 4, 2, 600},    {"N35_3", L::Sidebar, 11, 2, 3, 600},
    {"N37_1", L::Cards, 2, 1, 0, 720},      {"N37_2", L::Cards, 5, 0, 1, 720},
    {"N37_3", L::Cards, 8, 3, 2, 720},      {"N40_1", L::Magazine, 9, 0, 3, 540},
    {"N40_2", L::Magazine, 10, 4, 0, 540},  {"N41_1", L::Paper, 0, 1, 1, 580},
    {"N41_2", L::Paper, 7, 2, 2, 580},      {"ZZ~I23", L::Banner, 4, 1, 3, 680},
    {"ZZ~N42_1", L::Classic, 1, 3, 0, 660}, {"ZZ~N42_2", L::Classic, 10, 0, 1, 660},
    {"N44_1", L::Sidebar, 6, 3, 2, 620},    {"N44_2", L::Sidebar, 9, 1, 3, 620},
    {"N17_1", L::Paper, 3, 0, 0, 560},      {"N17_2", L::Paper, 5, 4, 1, 560},
    {"N47_1", L::Cards, 7, 2, 2, 740},      {"N47_2", L::Cards, 11, 1, 3, 740},
    {"N50_1", L::Banner, 2, 4, 0, 700},     {"N50_2", L::Magazine, 8, 2, 1, 560},
};

}  // namespace

// The view refers to a constant table, so it stays valid for the whole run.
std::span<const TTemplateRow> TemplateRows() {
    return kRows;
}

const TPalette& PaletteOf(const TTemplateRow& row) {
    // The index is not checked: a row needs a palette from 0 to 11, and for FontStackOf a font
    // from 0 to 4.
    return kPalettes[row.PaletteIndex];
}

std::string_view FontStackOf(const TTemplateRow& row) {
    return kFonts[row.FontIndex];
}

}  // namespace brv::assets
