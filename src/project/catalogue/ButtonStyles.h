#pragma once
// The button styles of the navigation buttons: item i of a style list names the program resource
// of the normal look ("None" for item 0, which builds no button), and that name is also the item's
// caption. Each style has a base size, may have a rolled-over look (the resource of its name +
// "over") and places its caption at one side.
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace brv {

// Item indexes of the caption position list ("Center", "Right", "Bottom", "Top").
enum class TCaptionPosition : int32_t { Center = 0, Right = 1, Bottom = 2, Top = 3 };

struct TButtonStyle {
    std::string Name;  // resource name and list caption
    int32_t Width = 0;
    int32_t Height = 0;
    bool HasOver = false;
    TCaptionPosition Position = TCaptionPosition::Center;

    std::string OverName() const { return Name + "over"; }
};

inline constexpr int32_t kButtonStyleCount = 82;

// The 82 items of a style list, item 0 "None".
std::span<const TButtonStyle> ButtonStyles();
// The style of item `index` (1 to 81), or nullptr for "None" and an index outside the list.
const TButtonStyle* FindButtonStyle(int32_t index);

// The captions of the caption position list, by TCaptionPosition.
std::span<const std::string_view> CaptionPositionCaptions();

}  // namespace brv
