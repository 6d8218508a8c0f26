#pragma once
// The text sections of a project file, which follow the records: font sizes, styles and names,
// the photo list and the memo texts, in the order in which the file writes them.
#include <string>
#include <string_view>
#include <vector>

namespace brv {

enum class TSectionPart {
    FontSize,   // "<FontSize" Tag ">" size "</FontSize" Tag ">"
    FontStyle,  // "<FontBold" Tag ">True</FontBold" Tag ">" when bold, the same for italic, and
                // "<FontName" Tag ">" name "</FontName" Tag ">"
    Lines,      // "<" Tag ">" each line followed by CR LF "</" Tag ">"
    Memo,       // "<" Tag ">" text "</" Tag ">"
};

struct TProjectSection {
    TSectionPart Part;
    std::string Tag;      // the tag's name or, for the font parts, its suffix ("", "2", ...)
    std::string Control;  // the project control the section holds
    // Lines and Memo parts: a load empties the control when the section is missing (otherwise
    // the control keeps its value).
    bool ClearWhenMissing = false;
};

// The sections in file order; each is followed by CR LF.
const std::vector<TProjectSection>& ProjectSections();

// A font's sections as a load reads them: the size when its tag is missing (0: the tag is
// required), by the font parts' tag suffix.
struct TFontSectionRule {
    std::string_view Tag;
    std::string_view Control;
    int MissingSize;
};
const std::vector<TFontSectionRule>& ProjectFontRules();

}  // namespace brv
