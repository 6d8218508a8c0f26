// Writes the HTML page templates into the mc_thumb folder given as the argument:
// html/<name>/index.html with images/space.gif and images/texture.gif, and the list icon
// html<name>.bmp of every template.
#include <cstdio>
#include <exception>
#include <filesystem>
#include <stdexcept>
#include <string>

#include "Pictures.h"
#include "TemplatePage.h"
#include "TemplateTable.h"
#include "base/FileBytes.h"

namespace fs = std::filesystem;
using namespace brv::assets;

namespace {

// Only A to Z change, so the result does not depend on the locale: "ZZ~N32_1" gives "zz~n32_1",
// with the digits and punctuation kept.
std::string LowerCase(std::string_view name) {
    std::string lower(name);
    for (char& c : lower) {
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    }
    return lower;
}

void WriteText(const fs::path& file, const std::string& text) {
    brv::WriteWorkingFile(file, text);
}

// The folders come first because the page and the GIF files are written into them;
// create_directories also makes missing parents and accepts folders that already exist. The page
// folder is lower case, while the icon's file name keeps the case of the row's name.
void WriteTemplate(const fs::path& mcThumb, const TTemplateRow& row) {
    const fs::path folder = mcThumb / "html" / LowerCase(row.Name);
    fs::create_directories(folder / "images");
    WriteText(folder / "index.html", TemplatePageHtml(row));
    WriteGif(folder / "images" / "space.gif", SpacerPicture());
    WriteGif(folder / "images" / "texture.gif", TexturePicture(row));
    WriteBmp(mcThumb / ("html" + std::string(row.Name) + ".bmp"), IconPicture(row));
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: brv_html_templates MC_THUMB_FOLDER\n");
        return 2;
    }
    // The first failure ends the run with 1, and templates written before it stay on disk. A wrong
    // argument count gives 2.
    try {
        for (const TTemplateRow& row : TemplateRows()) {
            WriteTemplate(argv[1], row);
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "brv_html_templates: %s\n", e.what());
        return 1;
    }
    return 0;
}
