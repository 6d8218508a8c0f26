/*
 * Keeps one value per control in a vector that runs parallel to the control table, so a control's
 * table index is also its value's index. The named accessors turn a name into that index through
 * Checked, which also compares the kind. Kinds whose input needs adjusting, such as text, item
 * lists and radio buttons, are written through SetValue; the others are stored directly. Callers
 * that already have an index use SetValue too, so the adjustments belong there and not in the
 * named setters.
 */
#include "project/Project.h"

#include "project/ProjectError.h"
#include "project/TextFunctions.h"

namespace brv {
namespace {

// The alternative of TControlValue that holds a kind's values.
size_t Alternative(TControlKind kind) {
    // The results are positions in the TControlValue variant and must change with its order.
    // Number, Index and Color share the integer alternative, so this check alone cannot tell them
    // apart; Checked can, because it compares kinds.
    switch (kind) {
        case TControlKind::Number:
        case TControlKind::Index:
        case TControlKind::Color:
            return 0;
        case TControlKind::Bool:
            return 1;
        case TControlKind::Text:
        case TControlKind::Memo:
            return 2;
        case TControlKind::Font:
            return 3;
        case TControlKind::ItemList:
            return 4;
        case TControlKind::Picture:
            return 5;
    }
    return 0;
}

// Only a CR directly before an LF is dropped, so "a\r\nb" gives "a b", while "a\n\nb" gives two
// blanks.
std::string OneLine(std::string_view text) {
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') {
            continue;  // the LF that follows becomes the blank
        }
        out += text[i] == '\r' || text[i] == '\n' ? ' ' : text[i];
    }
    return out;
}

}  // namespace

// Pushing the defaults in table order sets up the index match between values_ and the table. The
// table is not owned, and holding it by pointer keeps projects assignable.
TProject::TProject() : table_(&ProjectControls()) {
    values_.reserve(table_->Size());
    for (const TControlDef& def : table_->Controls()) {
        values_.push_back(def.Default);
    }
}

// Guards the std::get calls of the accessors: once the kinds agree, the stored value has the
// expected alternative. The kind must match exactly, so GetNumber on a colour throws although both
// are integers. An unknown name has to be refused inside IndexOf, because its result indexes the
// table at once.
size_t TProject::Checked(std::string_view name, TControlKind kind) const {
    const size_t index = table_->IndexOf(name);
    const TControlDef& def = (*table_)[index];
    if (def.Kind != kind) {
        throw ProjectError("project control \"" + def.Name + "\" of " + def.Dialog + " is a " +
                           std::string(KindName(def.Kind)) + ", not a " +
                           std::string(KindName(kind)));
    }
    return index;
}

int32_t TProject::GetNumber(std::string_view name) const {
    return std::get<int32_t>(values_[Checked(name, TControlKind::Number)]);
}
void TProject::SetNumber(std::string_view name, int32_t value) {
    values_[Checked(name, TControlKind::Number)] = value;
}

bool TProject::GetBool(std::string_view name) const {
    return std::get<bool>(values_[Checked(name, TControlKind::Bool)]);
}
void TProject::SetBool(std::string_view name, bool on) {
    SetValue(Checked(name, TControlKind::Bool), on);
}

int32_t TProject::GetIndex(std::string_view name) const {
    return std::get<int32_t>(values_[Checked(name, TControlKind::Index)]);
}
void TProject::SetIndex(std::string_view name, int32_t index) {
    values_[Checked(name, TControlKind::Index)] = index;
}

int32_t TProject::GetColor(std::string_view name) const {
    return std::get<int32_t>(values_[Checked(name, TControlKind::Color)]);
}
void TProject::SetColor(std::string_view name, int32_t color) {
    values_[Checked(name, TControlKind::Color)] = color;
}

// The reference points into values_, so a later change of this control shows through it; copy the
// text to keep the old one.
const std::string& TProject::GetText(std::string_view name) const {
    return std::get<std::string>(values_[Checked(name, TControlKind::Text)]);
}
void TProject::SetText(std::string_view name, std::string_view text) {
    SetValue(Checked(name, TControlKind::Text), std::string(text));
}

const std::string& TProject::GetMemo(std::string_view name) const {
    return std::get<std::string>(values_[Checked(name, TControlKind::Memo)]);
}
void TProject::SetMemo(std::string_view name, std::string_view text) {
    SetValue(Checked(name, TControlKind::Memo), std::string(text));
}

const TFontValue& TProject::GetFont(std::string_view name) const {
    return std::get<TFontValue>(values_[Checked(name, TControlKind::Font)]);
}
void TProject::SetFont(std::string_view name, const TFontValue& font) {
    values_[Checked(name, TControlKind::Font)] = font;
}

const TItemList& TProject::GetItems(std::string_view name) const {
    return std::get<TItemList>(values_[Checked(name, TControlKind::ItemList)]);
}
void TProject::SetItems(std::string_view name, const TItemList& items) {
    SetValue(Checked(name, TControlKind::ItemList), items);
}

const TPreviewPicture& TProject::GetPicture(std::string_view name) const {
    return std::get<TPreviewPicture>(values_[Checked(name, TControlKind::Picture)]);
}
void TProject::SetPicture(std::string_view name, const TPreviewPicture& picture) {
    values_[Checked(name, TControlKind::Picture)] = picture;
}

// The index is not range-checked and must come from this project's table. The value is taken by
// copy so that it can be adjusted in place before it is stored.
void TProject::SetValue(size_t index, TControlValue value) {
    const TControlDef& def = (*table_)[index];
    if (value.index() != Alternative(def.Kind)) {
        throw ProjectError("project control \"" + def.Name + "\" of " + def.Dialog +
                           " cannot take this value: it is a " + std::string(KindName(def.Kind)));
    }
    if (def.Kind == TControlKind::Text) {
        value = OneLine(std::get<std::string>(value));
    } else if (def.Kind == TControlKind::Memo) {
        value = NormalizeLineBreaks(std::get<std::string>(value));
    } else if (def.Kind == TControlKind::ItemList) {
        for (std::string& item : std::get<TItemList>(value)) {
            item = OneLine(item);
        }
    } else if (def.Kind == TControlKind::Bool && std::get<bool>(value) && !def.RadioGroup.empty()) {
        // The group is cleared before the new value is stored; the other way round, a group list
        // that includes this control would switch it off again. Turning a button off skips this
        // step, so a group can end up with none on.
        for (const size_t member : table_->GroupMembers(def.RadioGroup)) {
            values_[member] = false;
        }
    }
    values_[index] = std::move(value);
}

}  // namespace brv
