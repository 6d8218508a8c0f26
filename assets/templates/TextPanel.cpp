/*
 * Puts a dark panel behind the texts of a project. TextsOf joins the places of the texts into one
 * rectangle, and AddTextPanel widens it and writes it into the controls of two blank memos. The
 * rectangle comes from the project as it stands, so texts, fonts and positions must be set before
 * AddTextPanel is called. PanelColour makes a colour that can be passed to it.
 */
#include "TextPanel.h"

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "Look.h"
#include "Overrides.h"
#include "compose/design/TextContrast.h"

namespace brv::templates {
namespace {

// The memos that carry the panel (memo 1 holds a site's welcome); each adds its panel's alpha.
constexpr int kPanelMemos[] = {4, 5};
constexpr int32_t kLargestMemo = 1000;  // the memo dialog's spin edits

// The smallest rectangle around the boxes added so far. Empty marks that there is none yet;
// without it the starting zeros would pull the rectangle to the stage's corner. Adding 30 x 40 at
// (10, 20) and then 10 x 10 at (5, 50) gives (5, 20) to (40, 60).
struct TTextBox {
    int32_t X0 = 0, Y0 = 0, X1 = 0, Y1 = 0;
    bool Empty = true;
    void Add(int32_t x, int32_t y, int32_t w, int32_t h) {
        if (w <= 0 || h <= 0) {
            return;
        }
        X0 = Empty ? x : std::min(X0, x);
        Y0 = Empty ? y : std::min(Y0, y);
        X1 = Empty ? x + w : std::max(X1, x + w);
        Y1 = Empty ? y + h : std::max(Y1, y + h);
        Empty = false;
    }
};

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::stringstream stream(text);
    for (std::string line; std::getline(stream, line);) {
        if (!line.empty() && line.back() == '\r') {
            line.pop_back();
        }
        lines.push_back(line);
    }
    return lines;
}

bool Blank(const std::string& text) {
    return text.find_first_not_of(" \r\n") == std::string::npos;
}

TTextBox TextsOf(const TProject& p, TTypeSetter& type) {
    TTextBox box;
    if (const std::string& head = p.GetMemo("InputText"); !Blank(head)) {
        const std::vector<std::string> lines = Lines(head);
        const TFontValue& font = p.GetFont("BFont");
        // A head that is not blank has at least one line, so front() is valid. The height is that
        // of the first line times the number of lines, blank ones included.
        box.Add(p.GetNumber("TextPosX"), p.GetNumber("TextPosY"), type.WidestLine(font, lines),
                type.Measure(font, lines.front()).second * static_cast<int32_t>(lines.size()));
    }
    for (int n = 1; n <= 5; ++n) {
        const std::string line = "Description" + std::to_string(n);
        if (const std::string& text = p.GetText(line + "edit"); !Blank(text)) {
            // The five descriptions are all measured in the font of the first.
            const auto [w, h] = type.Measure(p.GetFont("Description1Font"), text);
            box.Add(p.GetNumber(line + "PosX"), p.GetNumber(line + "PosY"), w, h);
        }
    }
    // The memo counts with its whole box, however little of it the text fills.
    if (!Blank(p.GetMemo("staticmemoedit1"))) {
        box.Add(p.GetNumber("staticmemoposx1"), p.GetNumber("staticmemoposy1"),
                p.GetNumber("staticmemowidth1"), p.GetNumber("staticmemoheight1"));
    }
    return box;
}

}  // namespace

uint32_t PanelColour(uint32_t deepest) {
    uint32_t colour = gen::Darker(deepest, 0.55);
    // The first darkening may not be enough for a bright palette, so the colour is darkened
    // further until its luminance is at most 0.02.
    while (RelativeLuminance(colour) > 0.02) {
        colour = gen::Darker(colour, 0.3);
    }
    return colour;
}

void AddTextPanel(TProject& p, TTypeSetter& type, const TPanelStage& stage, uint32_t colour) {
    const TTextBox box = TextsOf(p, type);
    // With no text to stand behind, the project is left as it is.
    if (box.Empty) {
        return;
    }
    const int32_t pad = stage.Height <= 90 ? 4 : 14;
    // Flush with the stage's left edge when the texts stand near it, as a scrim from that edge.
    int32_t x = std::max(0, box.X0 - pad);
    if (x < stage.Width / 10) {
        x = 0;
    }
    const int32_t y = std::max(0, box.Y0 - pad);
    // The texts end at two fifths of the panel, where its shadow is still near its full strength.
    const int32_t width = std::min(kLargestMemo, (box.X1 + pad - x) * 5 / 2);
    // Limited to what is left of the stage below y.
    const int32_t height = std::min({kLargestMemo, stage.Height - y, box.Y1 - box.Y0 + 2 * pad});
    // Set once, outside the loop, because this control has no memo number in its name.
    p.SetColor("staticmemoshadowcolor", WindowsColour(colour));
    // Both memos get the same rectangle, so their panels lie exactly over each other. Whatever
    // text and place they had is replaced.
    for (const int n : kPanelMemos) {
        const std::string k = std::to_string(n);
        p.SetMemo("staticmemoedit" + k, " ");
        p.SetBool("staticmemoshadow" + k, true);
        p.SetNumber("staticmemoposx" + k, x);
        p.SetNumber("staticmemoposy" + k, y);
        p.SetNumber("staticmemowidth" + k, width);
        p.SetNumber("staticmemoheight" + k, height);
    }
}

}  // namespace brv::templates
