/*
 * Offers the font pairs and fits texts to a width by measuring them. Measure is the base:
 * WidestLine takes the largest of its widths, FitSize repeats that for falling sizes, and
 * WrapLines measures a line again as each word joins it. BreakInTwo measures nothing, so its
 * caller decides whether a break is needed.
 */
#include "TypeSet.h"

#include <algorithm>
#include <cstdlib>
#include <sstream>

#include "base/TextEncoding.h"
#include "compose/animtext/LetterFonts.h"

namespace brv::templates {
namespace {

constexpr TTypePair kPairs[] = {
    {"Bebas Neue", false, "Open Sans", false}, {"League Spartan", true, "Inter", false},
    {"Manrope", true, "Roboto", false},        {"Comfortaa", true, "Cabin", false},
    {"Bebas Neue", false, "Lato", false},      {"Quicksand", true, "Open Sans", false},
    {"League Spartan", true, "Lato", false},   {"Cabin", true, "Inter", false},
    {"Lobster Two", false, "Lato", true},      {"Dancing Script", true, "Quicksand", true},
    {"Lobster Two", false, "Open Sans", true}, {"Dancing Script", true, "Cabin", true},
};

}  // namespace

std::span<const TTypePair> TypePairs() {
    return kPairs;
}

std::pair<int32_t, int32_t> TTypeSetter::Measure(const TFontValue& font, const std::string& line) {
    // Set up anew in each call, so the loops of FitSize and WrapLines pay for it at every step.
    TLetterFonts fonts(engine_, font);
    const TTextSize size = fonts.Measure(Utf8ToUtf16(line));
    return {size.Width, size.Height};
}

int32_t TTypeSetter::WidestLine(const TFontValue& font, const std::vector<std::string>& lines) {
    int32_t widest = 0;
    for (const std::string& line : lines) {
        widest = std::max(widest, Measure(font, line).first);
    }
    return widest;
}

int32_t TTypeSetter::FitSize(TFontValue font, const std::vector<std::string>& lines, int32_t width,
                             int32_t minPoints) {
    // The font is a copy, so counting its size down leaves the caller's alone. minPoints is
    // returned without being measured: from 20 down to 10, the sizes 20 to 11 are tried and 10 is
    // the answer if none fits.
    for (; font.Size > minPoints; --font.Size) {
        if (WidestLine(font, lines) <= width) {
            return font.Size;
        }
    }
    return minPoints;
}

std::vector<std::string> WrapLines(TTypeSetter& type, const TFontValue& font,
                                   const std::string& text, int32_t width) {
    std::vector<std::string> lines;
    std::string line, word;
    std::stringstream words(text);
    // Reading by words drops line breaks and repeated spaces, and a blank text gives no lines.
    while (words >> word) {
        const std::string longer = line.empty() ? word : line + " " + word;
        // The first word of a line is taken without measuring; otherwise a word wider than the
        // width would push out an empty line.
        if (!line.empty() && type.Measure(font, longer).first > width) {
            lines.push_back(line);
            line = word;
        } else {
            line = longer;
        }
    }
    if (!line.empty()) {
        lines.push_back(line);
    }
    return lines;
}

std::vector<std::string> BreakInTwo(const std::string& text) {
    size_t best = std::string::npos;
    for (size_t i = text.find(' '); i != std::string::npos; i = text.find(' ', i + 1)) {
        // Distances are in bytes, and a tie keeps the earlier space. "Big summer sale now" has 19
        // bytes, so its middle is 9; of the spaces at 3, 10 and 15 the one at 10 wins, giving "Big
        // summer" and "sale now".
        if (best == std::string::npos ||
            std::abs(static_cast<long>(i) - static_cast<long>(text.size() / 2)) <
                std::abs(static_cast<long>(best) - static_cast<long>(text.size() / 2))) {
            best = i;
        }
    }
    if (best == std::string::npos) {
        return {text};
    }
    return {text.substr(0, best), text.substr(best + 1)};
}

}  // namespace brv::templates
