#pragma once
// The value of one project control. Spin edits, item indexes and colours are integers; check
// boxes booleans; edits and memos UTF-8 text.
#include <cstdint>
#include <filesystem>
#include <string>
#include <variant>
#include <vector>

namespace brv {

// A font as the project keeps it; colour, underline and strike-out are not part of it.
struct TFontValue {
    std::string Name;
    int32_t Size = 10;  // points
    bool Bold = false;
    bool Italic = false;

    bool operator==(const TFontValue&) const = default;
};

// A preview picture box: the file shown and the picture's size and top-left pixel, which builds
// read (the static image, the page background and the letter picture fill). Whoever loads the
// picture fills it in; an empty file means no picture.
struct TPreviewPicture {
    std::filesystem::path File;
    int32_t Width = 0;
    int32_t Height = 0;
    uint32_t TopLeftColor = 0;  // colour word of pixel (0, 0), red in the lowest byte

    bool operator==(const TPreviewPicture&) const = default;
};

using TItemList = std::vector<std::string>;

// Alternatives by kind: int32_t (Number, Index, Color), bool (Bool), std::string (Text, Memo),
// TFontValue (Font), TItemList (ItemList), TPreviewPicture (Picture).
using TControlValue =
    std::variant<int32_t, bool, std::string, TFontValue, TItemList, TPreviewPicture>;

}  // namespace brv
