// Writes the gallery's template projects: one .fls per row of templates.tsv, through the
// program's own project writer.
//   brv-make-templates TABLE.tsv OUTPUT_FOLDER
// A row names the template, its gallery page, its kind, the movie size, the slot-1 effect (by its
// list caption) and the animated text. The kind adds what such a design needs: navigation
// buttons for web sites, a picture border for albums.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "project/Project.h"
#include "project/ProjectWriter.h"
#include "project/catalogue/EffectCatalogue.h"

namespace {

struct TTemplateRow {
    std::string Name, Page, Kind;
    int Width = 0, Height = 0;
    std::string Effect, Text;
};

struct TKindSettings {
    const char* Kind;
    int Buttons;      // navigation buttons with the captions below
    int ButtonStyle;  // their style
    int TextY;        // where the animated text stands
    int AlbumBorder;  // picture border of the slideshow, -1 for none
};

constexpr TKindSettings kKinds[] = {
    {"intro", 0, 0, 150, -1},
    {"banner", 0, 0, 12, -1},
    {"website", 5, 3, 40, -1},
    {"album", 0, 0, 20, 1},
};
constexpr const char* kButtonCaptions[] = {"Home", "About", "Products", "Gallery", "Contact"};

std::vector<std::string> SplitTabs(const std::string& line) {
    std::vector<std::string> fields;
    std::stringstream stream(line);
    std::string field;
    while (std::getline(stream, field, '\t')) {
        fields.push_back(field);
    }
    return fields;
}

std::vector<TTemplateRow> ReadTable(const std::filesystem::path& file) {
    std::ifstream in(file);
    if (!in) {
        throw std::runtime_error(file.string() + ": cannot be read");
    }
    std::vector<TTemplateRow> rows;
    std::string line;
    for (int number = 1; std::getline(in, line); ++number) {
        if (line.empty() || line[0] == '#') {
            continue;
        }
        const auto f = SplitTabs(line);
        if (f.size() != 7) {
            throw std::runtime_error(file.string() + ":" + std::to_string(number) +
                                     ": expected 7 fields");
        }
        rows.push_back({f[0], f[1], f[2], std::stoi(f[3]), std::stoi(f[4]), f[5], f[6]});
    }
    return rows;
}

const TKindSettings& Kind(const TTemplateRow& row) {
    for (const TKindSettings& kind : kKinds) {
        if (row.Kind == kind.Kind) {
            return kind;
        }
    }
    throw std::runtime_error(row.Name + ": unknown kind " + row.Kind);
}

brv::TProject MakeProject(const TTemplateRow& row) {
    brv::TProject project;
    const TKindSettings& kind = Kind(row);
    project.SetNumber("SWFWidth", row.Width);
    project.SetNumber("SWFHeight", row.Height);
    const int32_t effect = brv::FirstEffectWithCaption(1, row.Effect);
    if (effect < 0) {
        throw std::runtime_error(row.Name + ": no effect named " + row.Effect);
    }
    project.SetIndex("PageEffectID", effect);
    project.SetMemo("InputText", row.Text);
    project.SetNumber("TextPosY", kind.TextY);
    for (int i = 1; i <= kind.Buttons; ++i) {
        project.SetIndex("buttonindex" + std::to_string(i), kind.ButtonStyle);
        project.SetText("buttontext" + std::to_string(i), kButtonCaptions[i - 1]);
    }
    if (kind.AlbumBorder >= 0) {
        project.SetIndex("photoborderindex", kind.AlbumBorder);
    }
    return project;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fputs("usage: brv-make-templates TABLE.tsv OUTPUT_FOLDER\n", stderr);
        return 2;
    }
    try {
        const std::filesystem::path output = argv[2];
        std::filesystem::create_directories(output);
        const auto rows = ReadTable(argv[1]);
        for (const TTemplateRow& row : rows) {
            brv::SaveProject(MakeProject(row), output / (row.Name + ".fls"));
        }
        std::printf("%zu template projects written to %s\n", rows.size(), argv[2]);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "brv-make-templates: %s\n", e.what());
        return 1;
    }
    return 0;
}
