#pragma once
// The HTML page templates as data: each row names a template of the editor's list and gives its
// layout, colours, type and movie width. Adding a template is adding a row.
#include <array>
#include <cstdint>
#include <span>
#include <string_view>

namespace brv::assets {

enum class TLayout {
    Classic,   // header, link bar, movie, topics in two columns, footer
    Sidebar,   // title and links in a side column, movie and topics beside it
    Cards,     // movie in a wide band, topics as cards in three columns
    Magazine,  // movie beside the first topic, the other four in a row below
    Paper,     // one narrow column on a sheet, everything stacked
    Banner,    // a tall coloured banner with the title, the movie over its edge, topics in rows
};

struct TRgb {
    uint8_t R = 0, G = 0, B = 0;
};

// Roles of a palette: page ground, surface of panels, accent, text, muted text, the two colours of
// the header's gradient.
struct TPalette {
    TRgb Ground, Surface, Accent, Text, Muted, HeadFrom, HeadTo;
};

struct TTemplateRow {
    std::string_view Name;  // as the list shows it; the folder is its lower case
    TLayout Layout;
    int PaletteIndex;
    int FontIndex;
    int TextureIndex;  // the tile pattern of the ground
    int MovieWidth;    // the width at which the page shows the movie
};

std::span<const TTemplateRow> TemplateRows();
const TPalette& PaletteOf(const TTemplateRow& row);
std::string_view FontStackOf(const TTemplateRow& row);

}  // namespace brv::assets
