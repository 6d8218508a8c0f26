// Every HTML page template of the program folder, and a page filled from it, passes the HTML
// checker (Debian tidy) without a warning; each template has its icon and its spacer picture.
#include <gtest/gtest.h>

#include <cstdio>
#include <memory>

#include "SiteTestSupport.h"
#include "site/HtmlTemplates.h"
#include "site/PageFiller.h"
#include "site/SitePage.h"

namespace brv::test {
namespace {

namespace fs = std::filesystem;

// tidy's messages for the file; empty when it is valid.
std::string TidyMessages(const fs::path& file) {
    const std::string command = "tidy -q -e --show-warnings yes '" + file.string() + "' 2>&1";
    std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), pclose);
    std::string output;
    char buffer[512];
    while (pipe && fgets(buffer, sizeof buffer, pipe.get()))
        output += buffer;
    return output;
}

TEST(TemplateValidityTest, EveryTemplateAndItsFilledPageAreValid) {
    if (std::system("tidy -v > /dev/null 2>&1") != 0) {
        GTEST_SKIP() << "tidy is not installed";
    }
    const TProgramFolder app(BRV_APP_DIR);
    TSiteFixture site;
    TProject project;
    project.SetText("ButtonLocalwebpagetitle1", "Fish & Chips <Home>");
    project.SetIndex("buttonindex1", 1);
    project.SetBool("buttoncreatewebpagecheckbox1", true);
    project.SetIndex("buttonindex2", 1);
    for (const std::string_view name : HtmlTemplateNames()) {
        if (name == "_None")
            continue;
        const auto page = TemplatePage(app, LowerCaseName(name));
        ASSERT_TRUE(page.has_value()) << name << " has no page in " << app.Root();
        EXPECT_EQ(TidyMessages(*page), "") << *page;
        EXPECT_TRUE(TemplateIcon(app, name).has_value()) << name;
        EXPECT_TRUE(fs::is_regular_file(page->parent_path() / "images/space.gif")) << name;

        const fs::path filled = site.Program.Path("filled.html");
        WriteText(filled,
                  FillPageText(site.Context(), project, LowerCaseName(name), ReadText(*page), 1));
        EXPECT_EQ(TidyMessages(filled), "") << name << " filled";
    }
}

}  // namespace
}  // namespace brv::test
