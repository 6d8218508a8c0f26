// The published web site as a visitor meets it: sample projects with one, three and seven pages
// are published by `brivanta-cli publish` with the program's own asset set, served over
// http://127.0.0.1 and opened page by page in headless Chromium with the bundled player. Every
// page loads without a console error or a missing file, shows its title as text, plays its movie
// and its topic movies (each topic movie shows its title in the topic colour), and its link row
// reaches every page of the site and moves to another one when clicked. A visitor whose browser
// has no GPU (the test's headless Chromium) presses the movie's button of page 2 on the home page
// and goes there: the page's player chooses a renderer that draws without the GPU and no notice
// covers the movie. All three sites are checked in one browser run, as one test.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

#include "PlayerJson.h"
#include "compose/BuildState.h"
#include "compose/buttons/ButtonLayout.h"
#include "project/ProgramFolder.h"
#include "project/Project.h"
#include "project/ProjectReader.h"
#include "project/catalogue/ButtonStyles.h"
#include "render/ScratchFolder.h"

namespace brv::test {
namespace {

namespace fs = std::filesystem;
using player::JsonValue;

constexpr const char* kInk = "d01010";       // the topic colour as the browser reads it
constexpr int kInkWindowsColour = 0x1010D0;  // the same, red in the lowest byte
constexpr double kMinInkPixels = 20;         // a title of a dozen letters shows far more
constexpr double kMinMovieColours = 2;       // the sample movie's gradient background
constexpr const char* kHomeTitle = "Fish & Chips <Daily>";  // stored in the file as typed

struct TSampleSite {
    std::string Name;
    std::vector<std::string> Templates;  // page N uses Templates[N - 1]
};

// Several designs: side bars, headers, columns, the default page.
const std::vector<TSampleSite> kSites = {
    {"one", {"n16"}},
    {"three", {"n22_1", "_default", "n34_2"}},
    {"seven", {"n37_1", "n40_2", "zz~i23", "n28_1", "n44_1", "n50_2", "n17_1"}},
};

std::string PageFile(size_t page) {
    return page == 1 ? "index.html" : "page" + std::to_string(page) + ".html";
}

std::string Row(const std::string& name, const std::string& value) {
    return "<Name>" + name + "</Name><Value>" + value + "</Value>\r\n";
}

// The bundled sample project with a navigation button and a page for each template.
std::string SampleProject(const TSampleSite& site) {
    std::string text;
    for (size_t n = 1; n <= site.Templates.size(); ++n) {
        const std::string number = std::to_string(n);
        text += Row("buttonindex" + number, "1");
        text += Row("buttoncreatewebpagecheckbox" + number, "True");
        text += Row("buttonlinkcheckbox" + number, "False");
        text += Row("ButtonLocalwebpagetemplate" + number, site.Templates[n - 1]);
        text += Row("buttontext" + number, "Page " + number);
    }
    text += Row("ButtonLocalwebpagetitle1", kHomeTitle);
    text += Row("htmltopiccolor", std::to_string(kInkWindowsColour));
    std::ifstream sample(fs::path(BRV_SOURCE_DIR) / "assets/sample/sample.fls", std::ios::binary);
    std::ostringstream rest;
    rest << sample.rdbuf();
    return text + rest.str();
}

int RunCommand(const std::string& command) {
    return std::system(command.c_str());
}

std::string Quoted(const fs::path& path) {
    return "'" + path.string() + "'";
}

// The site whose home page the visitor presses a movie button on, and the button.
constexpr size_t kPressedSite = 1;  // "three"
constexpr int kPressedButton = 2;

// The centre of navigation button `button` in the movie of `project`, laid out as a build does.
std::pair<int, int> ButtonCentre(const fs::path& project, int button) {
    TProject loaded;
    LoadProject(loaded, project, TProgramFolder(BRV_APP_DIR));
    TBuildState state;
    TButtonBox box;
    for (int n = 1; n <= button; ++n) {
        const TButtonStyle* style =
            FindButtonStyle(loaded.GetIndex("buttonindex" + std::to_string(n)));
        box = PlaceNextButton(state, loaded, *style);
    }
    return {box.X + box.Width / 2, box.Y + box.Height / 2};
}

std::string ReadAll(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Publishes the three sites below `folder` and checks all their pages in one browser run; returns
// the browser's report, or an empty string with `error` set.
std::string PublishAndCheck(const ScratchFolder& folder, std::string& error) {
    std::string pages;
    std::string press;
    for (const TSampleSite& site : kSites) {
        const fs::path project = folder / (site.Name + ".fls");
        std::ofstream(project, std::ios::binary) << SampleProject(site);
        const fs::path log = folder / (site.Name + ".log");
        if (RunCommand(Quoted(fs::path(BRV_APP_DIR) / "brivanta-cli") + " publish " +
                       Quoted(project) + " " + Quoted(folder / site.Name) + " > " + Quoted(log) +
                       " 2>&1") != 0) {
            error = "publishing " + site.Name + " failed: " + ReadAll(log);
            return {};
        }
        for (size_t n = 1; n <= site.Templates.size(); ++n) {
            pages += " " + site.Name + "/" + PageFile(n);
        }
        if (&site == &kSites[kPressedSite]) {
            const auto [x, y] = ButtonCentre(project, kPressedButton);
            press = " --press " + site.Name + "/index.html " + std::to_string(x) + " " +
                    std::to_string(y);
        }
    }
    const fs::path results = folder / "results.json";
    const fs::path log = folder / "check.log";
    if (RunCommand("node " + Quoted(fs::path(BRV_SOURCE_DIR) / "tests/support/player/site.mjs") +
                   press + " --ink " + kInk + " " + Quoted(folder / "") + " " + Quoted(results) +
                   pages + " > " + Quoted(log) + " 2>&1") != 0) {
        error = "the browser check failed: " + ReadAll(log);
        return {};
    }
    return ReadAll(results);
}

void ExpectLoadedWithoutErrors(const std::string& name, const JsonValue& page) {
    EXPECT_EQ(page.Find("status")->AsNumber(), 200) << name;
    for (const JsonValue& error : page.Find("errors")->AsArray()) {
        ADD_FAILURE() << name << ": console error " << error.AsString();
    }
    for (const JsonValue& missing : page.Find("missing")->AsArray()) {
        ADD_FAILURE() << name << ": missing " << missing.AsString();
    }
}

// The site's movie first, then the five topic movies of the page, each loaded and showing.
void ExpectMoviesPlay(const std::string& site, const std::string& name, const JsonValue& page) {
    const std::vector<JsonValue>& players = page.Find("players")->AsArray();
    ASSERT_EQ(players.size(), 6u) << name;
    for (size_t i = 0; i < players.size(); ++i) {
        const JsonValue& player = players[i];
        const std::string what = name + " " + player.Find("src")->AsString();
        EXPECT_TRUE(player.Find("ready")->AsBool()) << what << " did not load";
        EXPECT_FALSE(player.Find("panic")->AsBool()) << what << " shows the player's error";
        EXPECT_GT(player.Find("shown")->AsNumber(), 0) << what << " is blank";
        if (i == 0) {
            EXPECT_EQ(player.Find("src")->AsString(), site + ".swf");
            EXPECT_GE(player.Find("colours")->AsNumber(), kMinMovieColours) << what;
        } else {
            EXPECT_NE(player.Find("src")->AsString().find("images/topicflash"), std::string::npos)
                << what;
            EXPECT_GE(player.Find("ink")->AsNumber(), kMinInkPixels)
                << what << " does not show its title in the topic colour";
        }
    }
}

// Every page of the site is in the link row and answers; a click moves to another page.
void ExpectLinkRowMoves(size_t pageCount, const std::string& name, const JsonValue& page) {
    std::set<std::string> reached;
    for (const JsonValue& link : page.Find("links")->AsArray()) {
        EXPECT_EQ(link.Find("status")->AsNumber(), 200)
            << name << " links to " << link.Find("href")->AsString();
        reached.insert(link.Find("href")->AsString());
    }
    for (size_t other = 1; other <= pageCount; ++other) {
        EXPECT_TRUE(reached.contains(PageFile(other)))
            << name << " has no link to " << PageFile(other);
    }
    const std::string target = page.Find("target")->AsString();
    if (pageCount > 1) {
        EXPECT_FALSE(target.empty()) << name << " has no link to another page";
        EXPECT_EQ(page.Find("navigated")->AsString(), target) << name;
    }
}

// One test: the browser run is the costly part, and every check reads its one report.
TEST(PublishedSiteRenderTest, SitesOfOneThreeAndSevenPagesPlayAndLinkUp) {
    const ScratchFolder folder;
    std::string error;
    const std::string report = PublishAndCheck(folder, error);
    ASSERT_TRUE(error.empty()) << error;
    const JsonValue results = JsonValue::Parse(report);
    EXPECT_TRUE(results.Find("missing")->AsArray().empty()) << "the server found files missing";
    std::map<std::string, const JsonValue*> pages;
    for (const JsonValue& page : results.Find("pages")->AsArray()) {
        pages.emplace(page.Find("page")->AsString(), &page);
    }
    for (const TSampleSite& site : kSites) {
        for (size_t n = 1; n <= site.Templates.size(); ++n) {
            const std::string name = site.Name + "/" + PageFile(n);
            ASSERT_TRUE(pages.contains(name)) << name << " was not checked";
            ExpectLoadedWithoutErrors(name, *pages.at(name));
            ExpectMoviesPlay(site.Name, name, *pages.at(name));
            ExpectLinkRowMoves(site.Templates.size(), name, *pages.at(name));
        }
    }
    // The home page's title is the user's text, shown as itself.
    EXPECT_EQ(pages.at("one/index.html")->Find("title")->AsString(), kHomeTitle);

    const std::vector<JsonValue>& presses = results.Find("presses")->AsArray();
    ASSERT_EQ(presses.size(), 1u);
    const JsonValue& press = presses[0];
    EXPECT_EQ(press.Find("renderer")->AsString(), "canvas") << "the player drew without a GPU";
    EXPECT_FALSE(press.Find("notice")->AsBool()) << "a notice covered the movie";
    const std::string target = PageFile(kPressedButton);
    const std::string navigated = press.Find("navigated")->AsString();
    EXPECT_EQ(navigated.substr(navigated.size() - std::min(navigated.size(), target.size())),
              target)
        << "the movie's button of page " << kPressedButton << " went to " << navigated;
}

// The command line without the browser: the player left out on request, and a template name from
// the project file that points outside the template folder refused before anything is written.
class PublishCommandTest : public ::testing::Test {
  protected:
    int Publish(const TSampleSite& site, const std::string& options) {
        const fs::path project = folder / (site.Name + ".fls");
        std::ofstream(project, std::ios::binary) << SampleProject(site);
        return RunCommand(Quoted(fs::path(BRV_APP_DIR) / "brivanta-cli") + " publish " +
                          Quoted(project) + " " + Quoted(folder / "site") + options + " > " +
                          Quoted(folder / "log") + " 2>&1");
    }
    ScratchFolder folder;
};

TEST_F(PublishCommandTest, LeavesThePlayerOutOnRequest) {
    ASSERT_EQ(Publish(kSites[1], " --no-player"), 0) << ReadAll(folder / "log");
    EXPECT_TRUE(fs::is_regular_file(folder / "site/three.swf"));
    EXPECT_TRUE(fs::is_regular_file(folder / "site/page3.html"));
    EXPECT_FALSE(fs::exists(folder / "site/ruffle"));
    EXPECT_EQ(ReadAll(folder / "site/index.html").find("ruffle.js"), std::string::npos);
}

TEST_F(PublishCommandTest, RefusesATemplateOutsideTheTemplateFolder) {
    for (const std::string name : {"../../ruffle", "/etc", "..", "n16/../../../ruffle"}) {
        EXPECT_NE(Publish({"bad", {"n16", name}}, ""), 0) << name;
        EXPECT_NE(ReadAll(folder / "log").find("mc_thumb/html"), std::string::npos)
            << name << ": " << ReadAll(folder / "log");
        EXPECT_FALSE(fs::exists(folder / "site")) << name;
    }
}

}  // namespace
}  // namespace brv::test
