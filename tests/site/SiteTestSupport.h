#pragma once
// A program folder for the site's tests: small templates of their own, stand-in effect movies
// for the topic backgrounds, the player's files, and a project whose buttons make pages.
#include <string>
#include <string_view>

#include "compose/BuildReporter.h"
#include "compose/ComposeTestSupport.h"
#include "media/font/FontEngine.h"
#include "project/Project.h"
#include "project/TextFunctions.h"
#include "site/SiteContext.h"

namespace brv::test {

inline void WriteText(const std::filesystem::path& file, std::string_view text) {
    std::filesystem::create_directories(file.parent_path());
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << text;
}

inline std::string ReadText(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

inline size_t CountOf(std::string_view text, std::string_view part) {
    size_t count = 0;
    for (size_t at = text.find(part); at != std::string_view::npos; at = text.find(part, at + 1)) {
        ++count;
    }
    return count;
}

// A template page with every placeholder once and a picture of its own folder.
inline constexpr std::string_view kSmallTemplate =
    "<!DOCTYPE html>\n<html lang=\"en\"><head><meta charset=\"utf-8\"><title>[Title]</title>"
    "<!-- <FlashWidth>600</FlashWidth><FlashReplace>height=\"401\"</FlashReplace> --></head>\n"
    "<body><h1>[Title]</h1><img src=\"images/logo.gif\" alt=\"\">\n"
    "<object type=\"application/x-shockwave-flash\" data=\"flash.swf\" width=\"600\" "
    "height=\"401\"></object>\n"
    "<h2>Topic1</h2><p>Memo1</p><h2>Topic2</h2><p>Memo2</p><h2>Topic3</h2><p>Memo3</p>"
    "<h2>Topic4</h2><p>Memo4</p><h2>Topic5</h2><p>Memo5</p>\n<nav>BottomString</nav>\n</body>"
    "</html>\n";

class TSiteFixture {
  public:
    TSiteFixture() : context_{Program.Folder(), Fonts, Reporter, {}, Random} {
        Random.Seed(1);
        // n16 has the spacer picture of the credit link, _default does not.
        WriteTemplate("_default", kSmallTemplate);
        WriteTemplate("n16", kSmallTemplate);
        WriteText(Program.Path("mc_thumb/html/n16/images/space.gif"), "GIF89a");
        // The default topic background (effect 12) and effect 1, a thin line.
        WriteStandInMovie(Program.Path("resources/line34.swf"), 400, 100, 0x3366CC);
        WriteStandInMovie(Program.Path("resources/texteffect1.swf"), 200, 6, 0xCC3333);
        WriteText(Program.Path("ruffle/ruffle.js"), "// player\n");
        WriteText(Program.Path("ruffle/core.wasm"), "wasm");
        WriteStandInMovie(Program.Path("temp.swf"), 550, 400, 0x224466);
    }

    void WriteTemplate(const std::string& name, std::string_view page) {
        WriteText(Program.Path("mc_thumb/html/" + name + "/index.html"), page);
        WriteText(Program.Path("mc_thumb/html/" + name + "/images/logo.gif"), "GIF89a");
    }

    // Button N gets a style and a page from `templateName`.
    static void GivePage(TProject& project, int n, const std::string& templateName) {
        project.SetIndex(WithNumber("buttonindex#", n), 1);
        project.SetBool(WithNumber("buttoncreatewebpagecheckbox#", n), true);
        project.SetText(WithNumber("ButtonLocalwebpagetemplate#", n), templateName);
    }

    const TSiteContext& Context() const { return context_; }
    const TProgramFolder& Folder() const { return Program.Folder(); }

    TProgramFolderFixture Program;
    TFontEngine Fonts;
    TCollectingReporter Reporter;
    TRandomSource Random;

  private:
    TSiteContext context_;
};

}  // namespace brv::test
