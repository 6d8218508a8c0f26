/*
 * Indexes the control rows by name and by radio group once, in the constructor; lookups then
 * return positions in the row list.
 */
#include "project/ControlTable.h"

#include "base/MessageText.h"
#include "project/ProjectError.h"

namespace brv {

// The rows are moved into place before the loop, because byName_ keeps views of their names.
// Changing controls_ afterwards would leave those views dangling.
TControlTable::TControlTable(std::vector<TControlDef> controls) : controls_(std::move(controls)) {
    for (size_t i = 0; i < controls_.size(); ++i) {
        const TControlDef& def = controls_[i];
        if (!byName_.emplace(def.Name, i).second) {
            throw ProjectError("control table: the name \"" + def.Name + "\" is used twice");
        }
        if (!def.RadioGroup.empty()) {
            groups_[def.RadioGroup].push_back(i);
        }
    }
}

size_t TControlTable::Find(std::string_view name) const {
    const auto it = byName_.find(name);
    return it == byName_.end() ? npos : it->second;
}

size_t TControlTable::IndexOf(std::string_view name) const {
    const size_t index = Find(name);
    if (index == npos) {
        throw ProjectError("unknown project control \"" + MessageValue(name) + "\"");
    }
    return index;
}

std::span<const size_t> TControlTable::GroupMembers(const std::string& group) const {
    const auto it = groups_.find(group);
    if (it == groups_.end()) {
        // An unknown group, including the empty name of ungrouped controls, gives an empty span
        // instead of an error.
        return {};
    }
    return it->second;
}

}  // namespace brv
