#pragma once
// DefineEditText (37): a dynamic or input text field, optionally with HTML text.
#include <cstdint>
#include <optional>
#include <string>

#include "swf/SWFObject.h"
#include "swf/SWFRect.h"
#include "swf/tags/TagCodes.h"

namespace brv {

// The paragraph layout of a text field.
struct TSWFEditTextLayout {
    uint8_t Align = 0;  // 0 left, 1 right, 2 center, 3 justify
    uint16_t LeftMargin = 0;
    uint16_t RightMargin = 0;
    uint16_t Indent = 0;
    int16_t Leading = 0;

    bool operator==(const TSWFEditTextLayout&) const = default;
};

class TSWFDefineEditText : public TSWFObject {
  public:
    static constexpr uint16_t kCode = TagCode::DefineEditText;

    TSWFDefineEditText() : TSWFObject(kCode) {}

    void Assign(const TBasedSWFObject& source) override;
    // 6 with AutoSize, otherwise 4.
    int MinVersion() const override { return AutoSize ? 6 : 4; }
    // A font class is read and kept but never written. The initial text goes to InitialText,
    // decoded as it would have been encoded (see WriteTagBody).
    void ReadFromStream(TBitsEngine& be) override;
    // Each optional part is flagged and written exactly when present, except the font class and
    // WasStatic, written as 0. The colour is always RGBA; the variable name UTF-8 from SWF 6 on.
    // The initial text: WideInitialText as UTF-8 when it is not empty, else InitialText, as UTF-8
    // only when HTML is off and the version is 6 or more (8-bit otherwise).
    void WriteTagBody(TBitsEngine& be) override;
    std::string Summary() const override;
    bool operator==(const TSWFDefineEditText&) const = default;

    bool HasText() const { return InitialText.has_value() || !WideInitialText.empty(); }

    uint16_t CharacterID = 0;
    TSWFRect Bounds;
    bool WordWrap = false;
    bool Multiline = false;
    bool Password = false;
    bool ReadOnly = false;
    bool AutoSize = false;
    bool NoSelect = false;
    bool Border = false;
    bool WasStatic = false;
    bool HTML = false;
    bool UseOutlines = false;
    std::optional<uint16_t> FontID;
    std::optional<std::string> FontClass;
    uint16_t FontHeight = 0;            // twips; written with FontID, read with FontID or FontClass
    std::optional<uint32_t> TextColor;  // RGBA
    std::optional<uint16_t> MaxLength;
    std::optional<TSWFEditTextLayout> Layout;
    std::string VariableName;                // UTF-8
    std::optional<std::string> InitialText;  // UTF-8; the "8-bit" text, encoded by version, HTML
    std::u16string WideInitialText;          // always written as UTF-8
    int SWFVersion = 0;
};

}  // namespace brv
