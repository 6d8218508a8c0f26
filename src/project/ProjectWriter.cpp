/*
 * Turns a project into the text of its file and saves it. ProjectFileText first writes the record
 * controls, grouped by dialog, and then walks the section list, where the kind of each section
 * decides how its control is fetched and tagged. SaveProject encodes that text and hands the bytes
 * to the file writer. Free text is escaped before it is put between tags.
 */
#include "project/ProjectWriter.h"

#include "base/TextEncoding.h"
#include "project/FormatTagEscape.h"
#include "project/Project.h"
#include "project/ProjectSections.h"

namespace brv {
namespace {

constexpr std::string_view kLineEnd = "\r\n";

// The stored value must hold the type that the control's kind promises, as std::get throws
// otherwise. Every kind other than Bool and Text is read as an integer.
std::string RecordValue(const TControlDef& def, const TControlValue& value) {
    if (def.Kind == TControlKind::Bool) {
        return std::get<bool>(value) ? "True" : "False";
    }
    if (def.Kind == TControlKind::Text) {
        return EscapeFormatTags(std::get<std::string>(value));
    }
    return std::to_string(std::get<int32_t>(value));
}

// Scans the whole table once per dialog, so records come out in dialog order and, within a dialog,
// in table order. A record control whose dialog is not in the dialog order is not written.
void AppendRecords(std::string& text, const TProject& project) {
    const TControlTable& table = project.Controls();
    for (const std::string_view dialog : ProjectDialogOrder()) {
        for (size_t i = 0; i < table.Size(); ++i) {
            const TControlDef& def = table[i];
            if (def.Dialog == dialog && def.Storage == TControlStorage::Record) {
                text += "<Name>" + def.Name + "</Name><Value>" +
                        RecordValue(def, project.Value(i)) + "</Value>";
                text += kLineEnd;
            }
        }
    }
}

// Inserts the content as it is, so a caller must escape free text first. Numbers and "True" need
// no escaping.
std::string Tagged(std::string_view tag, std::string_view content) {
    return "<" + std::string(tag) + ">" + std::string(content) + "</" + std::string(tag) + ">";
}

void AppendSection(std::string& text, const TProject& project, const TProjectSection& section) {
    switch (section.Part) {
        case TSectionPart::FontSize:
            text += Tagged("FontSize" + section.Tag,
                           std::to_string(project.GetFont(section.Control).Size));
            break;
        case TSectionPart::FontStyle: {
            const TFontValue& font = project.GetFont(section.Control);
            // Bold and italic are written only when set; a plain font leaves no trace of them, and
            // the absence of the tag stands for false.
            if (font.Bold) {
                text += Tagged("FontBold" + section.Tag, "True");
                // The line end after the switch closes only the last element of a section, so
                // these optional elements bring their own.
                text += kLineEnd;
            }
            if (font.Italic) {
                text += Tagged("FontItalic" + section.Tag, "True");
                text += kLineEnd;
            }
            text += Tagged("FontName" + section.Tag, EscapeFormatTags(font.Name));
            break;
        }
        case TSectionPart::Lines: {
            std::string lines;
            // Each item is escaped by itself and then gets its line end, the last one included. An
            // empty list still writes an opening and a closing tag with nothing between them.
            for (const std::string& item : project.GetItems(section.Control)) {
                lines += EscapeFormatTags(item);
                lines += kLineEnd;
            }
            text += Tagged(section.Tag, lines);
            break;
        }
        case TSectionPart::Memo:
            text += Tagged(section.Tag, EscapeFormatTags(project.GetMemo(section.Control)));
            break;
    }
    text += kLineEnd;
}

}  // namespace

std::string ProjectFileText(const TProject& project) {
    std::string text;
    AppendRecords(text, project);
    for (const TProjectSection& section : ProjectSections()) {
        AppendSection(text, project, section);
    }
    return text;
}

void SaveProject(const TProject& project, const std::filesystem::path& fileName,
                 const TWriteBytes& write) {
    // The complete text is built and encoded before the file is touched, so an exception up to
    // here leaves the old file alone. The span below only points into this string, which must live
    // until the write returns.
    const std::string bytes = EncodeFileText(ProjectFileText(project));
    WriteFileReplacing(fileName, {reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()},
                       write);
}

}  // namespace brv
