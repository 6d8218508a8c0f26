#pragma once
// The declarative table of every project control: what a build, a save, a load or the editor
// touches. One row per control, in dialog order; the record controls of each dialog come in the
// order in which the project file writes them. The rows are data (ControlRows.cpp); numbered
// families (buttontext1 to buttontext8, ...) are generated from one row each.
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "project/ControlKind.h"
#include "project/ControlValue.h"

namespace brv {

struct TControlDef {
    std::string Dialog;  // e.g. "TSWFOptionForm"
    std::string Name;    // the control name, which is also the project file's key
    TControlKind Kind = TControlKind::Number;
    TControlStorage Storage = TControlStorage::None;
    TControlValue Default;  // the form default
    // Number: the spin edit's range. Index: -1 (none) to the last item. Font: the size's range
    // in points. Otherwise 0, 0.
    int32_t Min = 0;
    int32_t Max = 0;
    // Radio buttons of one group share a name here: turning one on turns the others off.
    std::string RadioGroup;
};

class TControlTable {
  public:
    explicit TControlTable(std::vector<TControlDef> controls);
    // The name index refers into the rows, so a table is never copied.
    TControlTable(const TControlTable&) = delete;
    TControlTable& operator=(const TControlTable&) = delete;

    const std::vector<TControlDef>& Controls() const { return controls_; }
    size_t Size() const { return controls_.size(); }
    const TControlDef& operator[](size_t index) const { return controls_[index]; }
    // Position of a control (exact, case-sensitive name), or npos.
    size_t Find(std::string_view name) const;
    // Position of a control; throws ProjectError naming an unknown control.
    size_t IndexOf(std::string_view name) const;
    // Positions of the members of a radio group, in table order.
    std::span<const size_t> GroupMembers(const std::string& group) const;

    static constexpr size_t npos = static_cast<size_t>(-1);

  private:
    std::vector<TControlDef> controls_;
    std::unordered_map<std::string_view, size_t> byName_;
    std::unordered_map<std::string, std::vector<size_t>> groups_;
};

// The dialogs in the order in which the project file writes their records.
std::span<const std::string_view> ProjectDialogOrder();
// The table of the product's controls (built once, never changed).
const TControlTable& ProjectControls();

}  // namespace brv
