#pragma once
// TProject holds the value of every project control (ControlTable.h): the state of the property
// dialogs, which loading, saving, the builds and the editor work on. Values are read and written
// by control name with the accessor of the control's kind; an unknown name or an accessor of
// another kind throws ProjectError. A new project holds the form defaults.
//
// Values are kept as given, also outside a spin edit's range: the range belongs to the dialog,
// and a project file's values survive a save and a load unchanged.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "project/ControlTable.h"
#include "project/ControlValue.h"

namespace brv {

class TProject {
  public:
    TProject();

    const TControlTable& Controls() const { return *table_; }

    int32_t GetNumber(std::string_view name) const;  // n
    void SetNumber(std::string_view name, int32_t value);
    bool GetBool(std::string_view name) const;  // b
    // Turning a radio button on turns the other buttons of its group off.
    void SetBool(std::string_view name, bool on);
    int32_t GetIndex(std::string_view name) const;  // i
    void SetIndex(std::string_view name, int32_t index);
    int32_t GetColor(std::string_view name) const;  // c
    void SetColor(std::string_view name, int32_t color);
    const std::string& GetText(std::string_view name) const;  // t
    // A single-line edit holds no line breaks: each CR LF, CR or LF becomes a blank.
    void SetText(std::string_view name, std::string_view text);
    const std::string& GetMemo(std::string_view name) const;
    // Line breaks are kept as CR LF, whichever form they come in.
    void SetMemo(std::string_view name, std::string_view text);
    const TFontValue& GetFont(std::string_view name) const;
    void SetFont(std::string_view name, const TFontValue& font);
    const TItemList& GetItems(std::string_view name) const;
    // Each item is one line: line breaks inside an item become blanks.
    void SetItems(std::string_view name, const TItemList& items);
    const TPreviewPicture& GetPicture(std::string_view name) const;
    void SetPicture(std::string_view name, const TPreviewPicture& picture);

    // Any control by its position in the table; the value must have the kind's alternative.
    const TControlValue& Value(size_t index) const { return values_[index]; }
    void SetValue(size_t index, TControlValue value);

    bool operator==(const TProject& other) const { return values_ == other.values_; }

  private:
    size_t Checked(std::string_view name, TControlKind kind) const;

    const TControlTable* table_;
    std::vector<TControlValue> values_;
};

}  // namespace brv
