/*
 * Builds two fixed lists: the text sections of a project file in file order, and the rules for
 * reading its font sections. Both are made on first use and then shared by reference, so a caller
 * always sees the same order.
 */
#include "project/ProjectSections.h"

#include <array>

namespace brv {
namespace {

using P = TSectionPart;

// Numbered memo sections: tag and control name with the number appended, numbers 1 to Count.
struct TMemoFamily {
    std::string_view Tag;
    std::string_view Control;
    int Count;
};

// Appends one Memo section per number, with the same number in the tag and the control name:
// ButtonMemo3 belongs to buttonmemo3. The final false means that a missing section leaves the
// control as it was.
void AppendFamily(std::vector<TProjectSection>& sections, const TMemoFamily& family) {
    for (int n = 1; n <= family.Count; ++n) {
        sections.push_back({P::Memo, std::string(family.Tag) + std::to_string(n),
                            std::string(family.Control) + std::to_string(n), false});
    }
}

// The order of the entries is the file order, so moving one changes the saved file. Sizes and
// styles of a font are separate sections, and except for HtmlEditFont the sizes stand near the
// start and the styles at the end.
std::vector<TProjectSection> BuildSections() {
    std::vector<TProjectSection> s = {
        {P::FontSize, "", "BFont"},           {P::FontSize, "2", "Description1Font"},
        {P::FontSize, "3", "buttonfont"},     {P::FontSize, "4", "buttonmemofont"},
        {P::FontSize, "5", "staticmemofont"}, {P::Lines, "Photos", "photogallerygrid", true},
        {P::Memo, "Memo", "InputText", true},
    };
    AppendFamily(s, {"ButtonMemo", "buttonmemo", 7});
    AppendFamily(s, {"HtmlXML", "HTMLMemoXML", 7});
    s.push_back({P::FontSize, "HtmlEditFont", "HTMLTopic1Font"});
    s.push_back({P::FontStyle, "HtmlEditFont", "HTMLTopic1Font"});
    AppendFamily(s, {"StaticMemo", "staticmemoedit", 5});
    // The suffixes run "", 5, 4, 3, 2 here, unlike the ascending order of the sizes above.
    const std::array<TProjectSection, 5> styles = {{
        {P::FontStyle, "", "BFont"},
        {P::FontStyle, "5", "staticmemofont"},
        {P::FontStyle, "4", "buttonmemofont"},
        {P::FontStyle, "3", "buttonfont"},
        {P::FontStyle, "2", "Description1Font"},
    }};
    s.insert(s.end(), styles.begin(), styles.end());
    return s;
}

}  // namespace

// A function-local static is initialised once, even with several threads, and the returned
// reference stays valid until the program ends.
const std::vector<TProjectSection>& ProjectSections() {
    static const std::vector<TProjectSection> sections = BuildSections();
    return sections;
}

// BFont has the missing size 0, which makes its size tag a required one; the other fonts fall back
// to 10 or 12.
const std::vector<TFontSectionRule>& ProjectFontRules() {
    static const std::vector<TFontSectionRule> rules = {
        {"", "BFont", 0},
        {"2", "Description1Font", 10},
        {"3", "buttonfont", 10},
        {"4", "buttonmemofont", 10},
        {"5", "staticmemofont", 10},
        {"HtmlEditFont", "HTMLTopic1Font", 12},
    };
    return rules;
}

}  // namespace brv
