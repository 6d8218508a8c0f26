/*
 * Turns a recipe's text into a typed value and stores it in the project under a control's name.
 * The control table decides the kind, the kind picks the parser, and the parsers report bad text
 * with standard exceptions. ApplyOverride catches these and rethrows them with the control's name,
 * so the helpers needn't know which control they serve.
 */
#include "Overrides.h"

#include <sstream>
#include <stdexcept>

namespace brv::templates {
namespace {

int32_t Integer(const std::string& value) {
    size_t used = 0;
    const long long n = std::stoll(value, &used);
    // stoll stops quietly at the first character that isn't a digit, so "12px" would pass as 12;
    // comparing the consumed length, 2 of 4, refuses it.
    if (used != value.size()) {
        throw std::invalid_argument(value);
    }
    return static_cast<int32_t>(n);
}

bool Boolean(const std::string& value) {
    if (value == "True" || value == "False") {
        return value == "True";
    }
    throw std::invalid_argument(value);
}

int32_t Colour(const std::string& value) {
    // A '#' value of another length falls through to Integer, which refuses it.
    if (value.size() == 7 && value[0] == '#') {
        return WindowsColour(static_cast<uint32_t>(std::stoul(value.substr(1), nullptr, 16)));
    }
    return Integer(value);
}

std::string MemoText(const std::string& value) {
    std::string text;
    for (size_t i = 0; i < value.size(); ++i) {
        // Only a backslash followed by n becomes a line break; any other backslash, including one
        // at the very end, is kept as it stands.
        if (value[i] == '\\' && i + 1 < value.size() && value[i + 1] == 'n') {
            text += "\r\n";
            ++i;
        } else {
            text += value[i];
        }
    }
    return text;
}

std::vector<std::string> Split(const std::string& value, char separator) {
    std::vector<std::string> parts;
    std::stringstream stream(value);
    std::string part;
    // An empty value gives no parts, and a trailing separator adds no empty one, but "a||b" keeps
    // its empty middle part.
    while (std::getline(stream, part, separator)) {
        parts.push_back(part);
    }
    return parts;
}

TFontValue Font(const std::string& value) {
    const auto parts = Split(value, ',');
    if (parts.size() < 2 || parts[0].empty()) {
        throw std::invalid_argument(value);
    }
    TFontValue font{parts[0], Integer(parts[1]), false, false};
    // Styles may come in either order but must match exactly: "bold" is accepted, " bold" with a
    // space throws.
    for (size_t i = 2; i < parts.size(); ++i) {
        if (parts[i] == "bold") {
            font.Bold = true;
        } else if (parts[i] == "italic") {
            font.Italic = true;
        } else {
            throw std::invalid_argument(value);
        }
    }
    return font;
}

void Apply(TProject& project, const TControlDef& control, const std::string& value) {
    switch (control.Kind) {
        case TControlKind::Number:
            return project.SetNumber(control.Name, Integer(value));
        case TControlKind::Index:
            return project.SetIndex(control.Name, Integer(value));
        case TControlKind::Bool:
            return project.SetBool(control.Name, Boolean(value));
        case TControlKind::Color:
            return project.SetColor(control.Name, Colour(value));
        case TControlKind::Text:
            return project.SetText(control.Name, value);
        case TControlKind::Memo:
            return project.SetMemo(control.Name, MemoText(value));
        case TControlKind::Font:
            return project.SetFont(control.Name, Font(value));
        case TControlKind::ItemList:
            return project.SetItems(control.Name, Split(value, '|'));
        case TControlKind::Picture:
            break;
    }
    throw std::invalid_argument("a preview picture is loaded, not set");
}

}  // namespace

int32_t WindowsColour(uint32_t rgb) {
    // Swaps red and blue and clears the top byte: 0xFF8000 becomes 0x0080FF, decimal 33023.
    return static_cast<int32_t>((rgb >> 16 & 0xFF) | (rgb & 0xFF00) | (rgb & 0xFF) << 16);
}

void ApplyOverride(TProject& project, const std::string& name, const std::string& value) {
    const TControlTable& table = project.Controls();
    const size_t index = table.Find(name);
    if (index == TControlTable::npos) {
        throw std::runtime_error("no control is named " + name);
    }
    const TControlDef& control = table[index];
    try {
        Apply(project, control, value);
    } catch (const std::invalid_argument&) {
        throw std::runtime_error(name + " (" + std::string(KindName(control.Kind)) +
                                 ") cannot take \"" + value + "\"");
    } catch (const std::out_of_range&) {
        throw std::runtime_error(name + " (" + std::string(KindName(control.Kind)) +
                                 ") cannot take \"" + value + "\"");
    }
}

}  // namespace brv::templates
