/*
 * Fills a project from a saved file by searching its text for tags. LoadProject sets the order:
 * resets, the text brought to one form, then fonts, text sections and records, and last the
 * preview pictures and load rules. One reader object serves the three middle steps; they share its
 * text, which none of them changes, and write straight into the caller's project, so a throw
 * midway leaves the values set earlier in place. Control kinds and ranges come from the project's
 * control table, the font and section tags from the ProjectSections lists.
 */
#include "project/ProjectReader.h"

#include <algorithm>
#include <array>
#include <string_view>
#include <vector>

#include "base/FileBytes.h"
#include "base/MessageText.h"
#include "base/TextEncoding.h"
#include "project/FormatTagEscape.h"
#include "project/IntegerText.h"
#include "project/Project.h"
#include "project/ProjectError.h"
#include "project/ProjectLoadRules.h"
#include "project/ProjectResets.h"
#include "project/ProjectSections.h"
#include "project/TextFunctions.h"
#include "project/UserFiles.h"

namespace brv {
namespace {

constexpr std::string_view kDefaultFontName = "Arial";
constexpr int32_t kTopicFontResetSize = 10;

// Edit is the control whose text names the picture file; Picture is the control name passed to the
// preview hook.
struct TPreviewBox {
    std::string_view Edit;
    std::string_view Picture;
};
constexpr std::array<TPreviewBox, 3> kPreviewBoxes = {{
    {"PageBackGroundImageEdit", "PageBackGroundImageBitmap"},
    {"StaticImageText", "staticimageprev"},
    {"FontFrontImageEditBox", "FontFrontImageBitmap"},
}};

// The file's text with every line ending in CR LF, after the replacements of old names.
std::string ReadProjectText(const std::filesystem::path& fileName,
                            const TProductSettings& product) {
    const std::vector<uint8_t> bytes = ReadFileBytes(fileName);
    const std::string decoded =
        DecodeFileText({reinterpret_cast<const char*>(bytes.data()), bytes.size()});
    std::string text;
    text.reserve(decoded.size() + decoded.size() / 16);
    // SplitLines takes CR LF, CR or LF, so joining its lines again leaves CR LF as the only line
    // break. LineAt counts just that pair and would misnumber lines without this step.
    for (const std::string& line : SplitLines(decoded)) {
        text += line;
        text += "\r\n";
    }
    if (!product.OldHostName.empty()) {
        text = ReplaceAll(text, product.OldHostName, product.HostName);
    }
    return ReplaceAll(text, kFormerProductName, kProductName);
}

class TProjectFileReader {
  public:
    TProjectFileReader(TProject& project, const std::filesystem::path& fileName, std::string text)
        : project_(project), fileName_(fileName.string()), text_(std::move(text)) {}

    // Works in three passes over the same rules: every font is reset, then all sizes are read,
    // then all styles. A bad size throws in the second pass, so by then no font still has its old
    // name, but no style has been read either.
    void ReadFonts() {
        for (const TFontSectionRule& rule : ProjectFontRules()) {
            TFontValue font{std::string(kDefaultFontName), project_.GetFont(rule.Control).Size};
            if (rule.Control == "HTMLTopic1Font") {
                font.Size = kTopicFontResetSize;
            }
            project_.SetFont(rule.Control, font);
        }
        for (const TFontSectionRule& rule : ProjectFontRules()) {
            ReadFontSize(rule);
        }
        for (const TFontSectionRule& rule : ProjectFontRules()) {
            ReadFontStyle(rule.Tag, rule.Control);
        }
    }

    void ReadTextSections() {
        for (const TProjectSection& section : ProjectSections()) {
            if (section.Part != TSectionPart::Lines && section.Part != TSectionPart::Memo) {
                continue;
            }
            const std::string open = "<" + section.Tag + ">";
            // With ClearWhenMissing set, a missing section goes on to ExtractBetween, which
            // returns empty text and so empties the control.
            if (!section.ClearWhenMissing && !Contains(open)) {
                continue;
            }
            // Marks come off only after the section is cut out. Unescaping first would turn a
            // stored "<~/Memo>" back into "</Memo>" and end the memo early.
            const std::string content =
                UnescapeFormatTags(ExtractBetween(text_, open, "</" + section.Tag + ">"));
            if (section.Part == TSectionPart::Lines) {
                project_.SetItems(section.Control, SplitLines(content));
            } else {
                project_.SetMemo(section.Control, content);
            }
        }
    }

    void ReadRecords() {
        const std::vector<std::string> lines = SplitLines(text_);
        // Goes through the section lines as well. A record typed into a memo is stored as
        // "<~Name>", which ReadRecord's search for "<Name>" does not match.
        for (size_t i = 0; i < lines.size(); ++i) {
            ReadRecord(lines[i], i + 1);
        }
    }

  private:
    bool Contains(std::string_view part) const { return text_.find(part) != std::string::npos; }

    // 1-based line of a position in the text; 0 for a tag that is missing.
    size_t LineAt(size_t pos) const {
        if (pos == std::string::npos) {
            return 0;
        }
        size_t line = 1;
        for (size_t at = text_.find("\r\n"); at != std::string::npos && at < pos;
             at = text_.find("\r\n", at + 2)) {
            ++line;
        }
        return line;
    }

    [[noreturn]] void BadInteger(size_t line, std::string_view value, std::string_view what) const {
        const std::string where = line == 0 ? "" : "line " + std::to_string(line) + ": ";
        throw ProjectError(fileName_, where + "\"" + MessageValue(value) +
                                          "\" is not a valid integer (" + std::string(what) + ")");
    }

    void ReadFontSize(const TFontSectionRule& rule) {
        const std::string open = "<FontSize" + std::string(rule.Tag) + ">";
        TFontValue font = project_.GetFont(rule.Control);
        // A rule with MissingSize 0 falls through even without its tag: the extracted value is
        // empty, ParseInt32 rejects it, and the error carries no line because LineAt returns 0.
        if (rule.MissingSize != 0 && !Contains(open)) {
            font.Size = rule.MissingSize;
        } else {
            const std::string value =
                ExtractBetween(text_, open, "</FontSize" + std::string(rule.Tag) + ">");
            const std::optional<int32_t> size = ParseInt32(value);
            if (!size) {
                BadInteger(LineAt(text_.find(open)), value, "the font size " + open);
            }
            font.Size =
                HeldToRange(*size, project_.Controls()[project_.Controls().IndexOf(rule.Control)]);
        }
        project_.SetFont(rule.Control, font);
    }

    void ReadFontStyle(std::string_view tag, std::string_view control) {
        const std::string suffix(tag);
        TFontValue font = project_.GetFont(control);
        // The ">" closes the tag name, so the empty suffix does not match "<FontBold2>True". An
        // absent tag means not bold, while an absent name tag keeps the default font name.
        font.Bold = Contains("<FontBold" + suffix + ">True");
        font.Italic = Contains("<FontItalic" + suffix + ">True");
        const std::string nameOpen = "<FontName" + suffix + ">";
        if (Contains(nameOpen)) {
            font.Name =
                UnescapeFormatTags(ExtractBetween(text_, nameOpen, "</FontName" + suffix + ">"));
        }
        project_.SetFont(control, font);
    }

    // A font size or item index as its control takes it: a size is held to the sizes the font
    // dialog offers, an index past either end of its list selects no item, as in a combo box.
    static int32_t HeldToRange(int32_t value, const TControlDef& def) {
        // Min not below Max means the control has no range. This also keeps std::clamp from
        // getting a low bound above its high one, which is undefined.
        if (def.Min >= def.Max) {
            return value;
        }
        // With Min 0 and Max 5, an index of 6 becomes -1, not 5. ApplyLoadRules later raises a
        // negative index to 0 for the three PageEffectID controls.
        if (def.Kind == TControlKind::Index) {
            return value < def.Min || value > def.Max ? -1 : value;
        }
        return std::clamp(value, def.Min, def.Max);
    }

    // A number as the control's spin box takes it: held to its range, widened to the value the
    // control holds before the record (a reset value may lie outside the range, and a saved
    // project must load back unchanged). A value that is no number reads as the lowest.
    int32_t SpinValue(size_t index, const TControlDef& def, std::string_view value) const {
        // A number too large for 32 bits also fails to parse and so reads as Min, not Max.
        const int32_t number = ParseInt32(value).value_or(def.Min);
        if (def.Min >= def.Max) {
            return number;
        }
        const auto* held = std::get_if<int32_t>(&project_.Value(index));
        // With range 0 to 100 and 150 held, the limits become 0 to 150: a record of 150 stays, 200
        // becomes 150, and "abc" reads as 0.
        const int32_t low = held ? std::min(def.Min, *held) : def.Min;
        const int32_t high = held ? std::max(def.Max, *held) : def.Max;
        return std::clamp(number, low, high);
    }

    void ReadRecord(const std::string& line, size_t lineNumber) {
        const std::string name = ExtractBetween(line, "<Name>", "</Name>");
        const TControlTable& table = project_.Controls();
        const size_t index = table.Find(name);
        // The npos test must come first, since the table may be indexed only with a found
        // position. Unknown names and controls stored outside the records are skipped without an
        // error.
        if (index == TControlTable::npos || table[index].Storage != TControlStorage::Record) {
            return;
        }
        const TControlDef& def = table[index];
        // A missing value tag gives empty text: a number takes its lowest value, a Bool turns off
        // and a text empties, but an index or colour throws.
        const std::string value = ExtractBetween(line, "<Value>", "</Value>");
        switch (def.Kind) {
            case TControlKind::Number:
                project_.SetValue(index, SpinValue(index, def, value));
                break;
            case TControlKind::Bool:
                project_.SetValue(index, value == "True");
                break;
            case TControlKind::Index: {
                const std::optional<int32_t> item = ParseInt32(value);
                if (!item) {
                    BadInteger(lineNumber, value, "the item index of " + name);
                }
                project_.SetValue(index, HeldToRange(*item, def));
                break;
            }
            case TControlKind::Color: {
                // A colour written as unsigned, such as 4294967295, exceeds int32_t but parses
                // here, and its low 32 bits give -1.
                const std::optional<int64_t> color = ParseInt64(value);
                if (!color) {
                    BadInteger(lineNumber, value, "the colour of " + name);
                }
                // Read as 64 bits, kept as the low 32 bits.
                project_.SetValue(index, static_cast<int32_t>(static_cast<uint32_t>(*color)));
                break;
            }
            case TControlKind::Text:
                project_.SetValue(index, UnescapeFormatTags(value));
                break;
            default:
                break;
        }
    }

    TProject& project_;
    std::string fileName_;
    // Still holds the '~' marks; each method unescapes only the piece it has extracted.
    std::string text_;
};

void LoadPreviewPictures(TProject& project, const TProgramFolder& folder,
                         const TLoadOptions& options) {
    if (!options.LoadPreviewPicture) {
        return;
    }
    for (const TPreviewBox& box : kPreviewBoxes) {
        std::optional<std::filesystem::path> file;
        // Only AssetError is swallowed, leaving `file` empty and the box untouched; any other
        // exception ends the load.
        try {
            file = FindPreviewPicture(folder, project.GetText(box.Edit));
        } catch (const AssetError&) {
            // A refused name shows no preview; the build reports it.
        }
        if (file) {
            options.LoadPreviewPicture(project, std::string(box.Picture), *file);
        }
    }
}

}  // namespace

void LoadProject(TProject& project, const std::filesystem::path& fileName,
                 const TProgramFolder& folder, const TLoadOptions& options) {
    // Must precede the records, which overwrite these values, and SpinValue widens its range by
    // them.
    ApplyLoadResets(project);
    TProjectFileReader reader(project, fileName, ReadProjectText(fileName, options.Product));
    reader.ReadFonts();
    reader.ReadTextSections();
    reader.ReadRecords();
    // Needs the records read, as the file names come from the edit controls they fill.
    LoadPreviewPictures(project, folder, options);
    // Runs last because the rules test and combine loaded values: a gallerythumbwidth still at 1,
    // with photowidth 640 and gallerythumbscale 25, becomes 160. A load that throws earlier never
    // gets here.
    ApplyLoadRules(project);
}

}  // namespace brv
