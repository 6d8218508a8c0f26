#pragma once
// DefineEditText (37): a dynamic or input text field, optionally with HTML text.
#include <cstdint>
#include <string>

#include "swf/SWFColor.h"
#include "swf/SWFObject.h"
#include "swf/SWFRect.h"
#include "swf/tags/TagCodes.h"

namespace brv {

class TSWFDefineEditText : public TSWFObject {
  public:
    static constexpr uint16_t kCode = TagCode::DefineEditText;

    TSWFDefineEditText() : TSWFObject(kCode) { TextColor.SetHasAlpha(true); }

    void Assign(const TBasedSWFObject& source) override;
    // 6 with AutoSize, otherwise 4.
    int MinVersion() const override { return AutoSize ? 6 : 4; }
    // A font class (HasFontClass) is read and kept but never written. The initial text goes to
    // InitialText, decoded as it would have been encoded (see WriteTagBody).
    void ReadFromStream(TBitsEngine& be) override;
    // HasFontClass and WasStatic are written as 0; the colour always as RGBA; the variable name as
    // UTF-8 from SWF 6 on. With HasText: WideInitialText as UTF-8 when it is not empty, else
    // InitialText, as UTF-8 only when HTML is off and the version is 6 or more (8-bit otherwise).
    void WriteTagBody(TBitsEngine& be) override;
    std::string Summary() const override;

    uint16_t CharacterID = 0;
    TSWFRect Bounds;
    bool HasText = false;
    bool WordWrap = false;
    bool Multiline = false;
    bool Password = false;
    bool ReadOnly = false;
    bool HasTextColor = false;
    bool HasMaxLength = false;
    bool HasFont = false;
    bool HasFontClass = false;
    bool AutoSize = false;
    bool HasLayout = false;
    bool NoSelect = false;
    bool Border = false;
    bool WasStatic = false;
    bool HTML = false;
    bool UseOutlines = false;
    uint16_t FontID = 0;
    std::string FontClass;
    uint16_t FontHeight = 0;  // twips
    TSWFRGBA TextColor;
    uint16_t MaxLength = 0;
    uint8_t Align = 0;  // 0 left, 1 right, 2 center, 3 justify
    uint16_t LeftMargin = 0;
    uint16_t RightMargin = 0;
    uint16_t Indent = 0;
    int16_t Leading = 0;
    std::string VariableName;        // UTF-8
    std::string InitialText;         // UTF-8; the "8-bit" text, encoded by the version and HTML
    std::u16string WideInitialText;  // always written as UTF-8
    int SWFVersion = 0;
};

}  // namespace brv
