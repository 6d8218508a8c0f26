#pragma once
// The item captions of the dialogs' fixed option lists (drop-downs and list boxes whose items are
// part of the program, not of a catalogue), by control name. The long catalogues (effects, button
// styles, memo panels) have their own tables.
#include <span>
#include <string_view>

namespace brv {

// The captions of the list control `control` in item order; empty for a control without a fixed
// list. Numbered controls share the list of their family ("buttontarget3" as "buttontarget1").
std::span<const std::string_view> OptionListCaptions(std::string_view control);

}  // namespace brv
