#pragma once
// The item captions of the dialogs' fixed option lists (drop-downs and list boxes whose items are
// part of the program), by control name: the dialogs' own small lists and those that the
// catalogues keep. The effect lists and the button style lists come from their catalogues.
#include <span>
#include <string_view>

namespace brv {

// The captions of the list control `control` in item order; empty for a control without a fixed
// list. Numbered controls share the list of their family ("buttontarget3" as "buttontarget1").
std::span<const std::string_view> OptionListCaptions(std::string_view control);

}  // namespace brv
