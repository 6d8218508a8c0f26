#pragma once
// The logical font: what the font engine is asked for (face name, weight and style).
//
// Every font is used at an em square of 1024 units (a character height of 1024), so the
// logical font carries no size. Output quality and character set only matter to a raster
// device, not to outlines and metrics, so it carries neither.
#include <string>
#include <string_view>

namespace brv {

inline constexpr int FontWeightNormal = 400;
inline constexpr int FontWeightBold = 700;

struct TLogFont {
    std::string FaceName;           // UTF-8; empty for a font nobody filled in
    int Weight = FontWeightNormal;  // 1..1000, 400 normal, 700 bold
    bool Italic = false;

    bool Empty() const { return FaceName.empty(); }
    bool operator==(const TLogFont&) const = default;
};

// The logical font of a font with the given face name and style: weight 700 when bold,
// else 400. The face name is kept as given; one that no installed font has is matched to a
// substitute when the font is resolved (FontResolver.h).
TLogFont BuildLogFont(std::string_view faceName, bool bold, bool italic);

}  // namespace brv
