/*
 * Turns a tab-separated recipe file into TRecipe records and pairs them with the gallery's items.
 * ReadRecipes takes the file line by line, SplitTabs cuts a line into fields and ReadRecipe fills
 * the record; the first bad line ends the reading with an exception that names the file and line.
 * MatchGallery instead gathers its mismatches and throws once with the whole list. Its result
 * holds pointers into the vector it is given, so that vector must outlive the result and stay
 * unchanged meanwhile.
 */
#include "Recipes.h"

#include <fstream>
#include <map>
#include <sstream>
#include <stdexcept>

namespace brv::templates {
namespace {

// Every field, the empty ones at the end too.
std::vector<std::string> SplitTabs(const std::string& line) {
    std::vector<std::string> fields;
    size_t start = 0;
    // Two tabs in a row give an empty field, so later fields keep their positions: "a", tab, tab,
    // "b" gives "a", "" and "b".
    for (size_t tab = line.find('\t'); tab != std::string::npos; tab = line.find('\t', start)) {
        fields.push_back(line.substr(start, tab - start));
        start = tab + 1;
    }
    fields.push_back(line.substr(start));
    return fields;
}

// Leaves Width and Height at 0 for "-". "468x60" is cut at the x into 468 and 60.
void ReadSize(const std::string& text, TRecipe& recipe, const std::string& where) {
    if (text == "-") {
        return;
    }
    const size_t x = text.find('x');
    try {
        if (x == std::string::npos) {
            // Thrown inside the try so that a missing x ends in the same message as a number
            // std::stoi cannot read or hold.
            throw std::invalid_argument(text);
        }
        recipe.Width = std::stoi(text.substr(0, x));
        recipe.Height = std::stoi(text.substr(x + 1));
    } catch (const std::exception&) {
        throw std::runtime_error(where + ": size \"" + text + "\" is not WIDTHxHEIGHT or -");
    }
}

TRecipe ReadRecipe(const std::vector<std::string>& f, const std::string& where) {
    if (f.size() < 7) {
        throw std::runtime_error(where + ": a recipe needs at least 7 fields");
    }
    // The values follow the order of TRecipe's members: the zeros are Variant, Width, Height and
    // Line, while Panel and Split keep their defaults. f[3] is left out here because ReadSize
    // takes it apart.
    TRecipe recipe{f[0], f[1], 0, f[2], 0, 0, f[4], f[5], f[6], {}, 0};
    ReadSize(f[3], recipe, where);
    // The words come off before the "+N" is read: "intro+2 panel" sets Panel and leaves "intro+2",
    // which then gives Variant 2 and the preset "intro".
    if (const size_t space = recipe.Preset.find(' '); space != std::string::npos) {
        std::stringstream words(recipe.Preset.substr(space + 1));
        for (std::string word; words >> word;) {
            if (word == "panel") {
                recipe.Panel = true;
            } else if (word == "split") {
                recipe.Split = true;
            } else {
                throw std::runtime_error(where + ": preset \"" + recipe.Preset +
                                         "\" is not NAME+N followed by panel or split");
            }
        }
        // Cut after the loop, so that the message above can still quote the field in full.
        recipe.Preset.resize(space);
    }
    if (const size_t plus = recipe.Preset.find('+'); plus != std::string::npos) {
        try {
            recipe.Variant = std::stoi(recipe.Preset.substr(plus + 1));
        } catch (const std::exception&) {
            throw std::runtime_error(where + ": preset \"" + recipe.Preset + "\" is not NAME+N");
        }
        recipe.Preset.resize(plus);
    }
    for (size_t i = 7; i < f.size(); ++i) {
        // The first '=' divides the field, so a value may hold more of them: "a=b=c" sets a to
        // "b=c". An empty value is accepted, an empty name is not, and a tab left at the end of a
        // line makes an empty field that is refused here.
        const size_t eq = f[i].find('=');
        if (eq == std::string::npos || eq == 0) {
            throw std::runtime_error(where + ": override \"" + f[i] + "\" is not control=value");
        }
        recipe.Overrides.emplace_back(f[i].substr(0, eq), f[i].substr(eq + 1));
    }
    return recipe;
}

}  // namespace

std::vector<TRecipe> ReadRecipes(const std::filesystem::path& file) {
    std::ifstream in(file);
    if (!in) {
        throw std::runtime_error(file.string() + ": cannot be read");
    }
    std::vector<TRecipe> recipes;
    std::string line;
    // Blank and comment lines are counted too, so the number agrees with what a text editor shows.
    for (int number = 1; std::getline(in, line); ++number) {
        // Comes before the test for an empty line, so a blank line with a Windows line end is
        // still skipped and no '\r' stays in the last field.
        if (!line.empty() && line.back() == '\r') {
            line.pop_back();
        }
        if (line.empty() || line[0] == '#') {
            continue;
        }
        recipes.push_back(
            ReadRecipe(SplitTabs(line), file.string() + ":" + std::to_string(number)));
        recipes.back().Line = number;
    }
    return recipes;
}

std::vector<TGalleryRecipe> MatchGallery(const std::vector<TRecipe>& recipes) {
    std::map<std::string, const TRecipe*> byName;
    std::string faults;
    for (const TRecipe& recipe : recipes) {
        // emplace keeps the first recipe of a name and refuses later ones, so the line reported is
        // that of the repeat.
        if (!byName.emplace(recipe.Name, &recipe).second) {
            faults += "\n  recipe " + recipe.Name + " is given twice (line " +
                      std::to_string(recipe.Line) + ")";
        }
    }
    std::vector<TGalleryRecipe> matched;
    std::map<std::string, bool> used;
    for (const TGalleryPage& page : GalleryPages()) {
        for (const TGalleryItem& item : page.Items) {
            const std::string name = GalleryTemplateName(item);
            const auto found = byName.find(name);
            if (found == byName.end()) {
                faults += "\n  gallery item \"" + std::string(item.Caption) + "\" (" + name +
                          ") on page \"" + std::string(page.Title) + "\" has no recipe";
                continue;
            }
            // Looking up a new name in the map adds it as false, so the first item to use a name
            // passes.
            if (used[name]) {
                faults += "\n  gallery name " + name + " is used by two items";
            }
            used[name] = true;
            matched.push_back({&page, &item, found->second});
        }
    }
    for (const TRecipe& recipe : recipes) {
        // Checked by name, so a repeated recipe whose name is in use is not reported a second time
        // here.
        if (!used[recipe.Name]) {
            faults += "\n  recipe " + recipe.Name + " (line " + std::to_string(recipe.Line) +
                      ") names no gallery item";
        }
    }
    if (!faults.empty()) {
        throw std::runtime_error("the recipes do not match the gallery:" + faults);
    }
    return matched;
}

}  // namespace brv::templates
