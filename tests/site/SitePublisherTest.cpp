// Publishing: the published layout and its references, shared templates copied once, the
// player in or out, other files left alone, and a failure that leaves no page behind.
#include <gtest/gtest.h>

#include "SiteTestSupport.h"
#include "base/BrvError.h"
#include "project/ProjectError.h"
#include "site/SitePages.h"
#include "site/SitePublisher.h"

namespace brv::test {
namespace {

namespace fs = std::filesystem;

// Publishes small projects from a scratch program folder into a scratch output folder and checks
// the files that land there. A test may first shape the project, the program folder or the output
// folder; Publish then regenerates the pages and hands the same project to PublishSite. The last
// three tests put an obstacle in the way and check that the error comes before any page has
// changed.
class SitePublisherTest : public ::testing::Test {
  protected:
    // Regeneration runs first so that the pages match what the test has just set in the project.
    // The space in the movie name makes references to it need %20.
    TPublishResult Publish(bool player = true) {
        RegenerateSitePages(project, site.Context());
        return PublishSite(project, site.Folder(), {out.Path("site/My Movie.swf"), player});
    }
    fs::path Out(const std::string& relative) const { return out.Path("site/" + relative); }
    TSiteFixture site;
    TProgramFolderFixture out;
    TProject project;
};

TEST_F(SitePublisherTest, WithoutPagesPublishesTheDefaultHomePage) {
    const TPublishResult result = Publish();
    EXPECT_EQ(result.Pages, std::vector<int>{1});
    EXPECT_TRUE(fs::is_regular_file(Out("My Movie.swf")));
    EXPECT_TRUE(fs::is_regular_file(Out("images/_default/index.html")));
    EXPECT_TRUE(fs::is_regular_file(Out("images/_default/images/logo.gif")));
    EXPECT_TRUE(fs::is_regular_file(Out("images/topicflash1_5.swf")));
    EXPECT_TRUE(fs::is_regular_file(Out("ruffle/ruffle.js")));
    const std::string page = ReadText(Out("index.html"));
    EXPECT_NE(page.find("data=\"My%20Movie.swf\""), std::string::npos);
    EXPECT_NE(page.find("src=\"images/_default/images/logo.gif\""), std::string::npos);
    EXPECT_NE(page.find("data=\"images/topicflash1_1.swf\""), std::string::npos);
    EXPECT_EQ(page.find("temp.swf"), std::string::npos);
    EXPECT_EQ(page.find("mc_thumb"), std::string::npos);
}

TEST_F(SitePublisherTest, EveryReferenceOfEveryPageExists) {
    TSiteFixture::GivePage(project, 1, "N16");
    TSiteFixture::GivePage(project, 2, "N16");
    TSiteFixture::GivePage(project, 3, "_Default");
    const TPublishResult result = Publish();
    EXPECT_EQ(result.Pages, (std::vector<int>{1, 2, 3}));
    // The shared template was copied once: its page and its two pictures.
    EXPECT_EQ(std::count_if(result.Files.begin(), result.Files.end(),
                            [](const fs::path& f) {
                                // The project says N16 but the published folder is lower case.
                                // Pages 1 and 2 share it, so a copy for each page would list 6
                                // files instead of 3.
                                return f.string().find("/images/n16/") != std::string::npos;
                            }),
              3);
    for (const int n : result.Pages) {
        const std::string page = ReadText(Out(n == 1 ? "index.html" : WithNumber("page#.html", n)));
        for (const std::string attribute : {"src=\"", "data=\"", "href=\""}) {
            for (size_t at = page.find(attribute); at != std::string::npos;
                 at = page.find(attribute, at + 1)) {
                // For src="a.gif" found at 0, start is 5 and the closing quote is at 10, so the
                // target is the 5 characters a.gif.
                const size_t start = at + attribute.size();
                std::string target = page.substr(start, page.find('"', start) - start);
                if (target.starts_with("http"))
                    continue;
                // The reference is URL-escaped but the file on disk is not: My%20Movie.swf is
                // looked up as My Movie.swf.
                target = ReplaceAll(target, "%20", " ");
                EXPECT_TRUE(fs::exists(Out(target))) << "page " << n << " refers to " << target;
            }
        }
    }
}

TEST_F(SitePublisherTest, LeavesOtherFilesAloneAndThePlayerOutOnRequest) {
    WriteText(Out("notes.txt"), "mine");
    // This one lies in a folder that publishing itself fills, so that folder must be added to, not
    // emptied.
    WriteText(Out("images/photo.jpg"), "mine too");
    Publish(false);
    EXPECT_EQ(ReadText(Out("notes.txt")), "mine");
    EXPECT_EQ(ReadText(Out("images/photo.jpg")), "mine too");
    EXPECT_FALSE(fs::exists(Out("ruffle")));
    EXPECT_EQ(ReadText(Out("index.html")).find("ruffle"), std::string::npos);
}

TEST_F(SitePublisherTest, FailureNamesTheFileAndWritesNoPage) {
    TSiteFixture::GivePage(project, 1, "N16");
    // A file where the picture folder must go: nothing of the site can be written below it.
    WriteText(Out("images"), "not a folder");
    // EXPECT_THROW would not do, because the message has to be checked too. An exception of
    // another type escapes and fails the test.
    try {
        Publish();
        ADD_FAILURE() << "publishing succeeded with a file in place of the picture folder";
    } catch (const ProjectError& error) {
        EXPECT_NE(std::string(error.what()).find("images"), std::string::npos) << error.what();
    }
    EXPECT_FALSE(fs::exists(Out("index.html")));
}

TEST_F(SitePublisherTest, PageThatCannotBeWrittenLeavesEveryPageAsItWas) {
    for (const int n : {1, 2, 3}) {
        TSiteFixture::GivePage(project, n, "N16");
    }
    // Plays the part of an earlier publication. Only page 3 is blocked, so writing the pages one
    // by one would already have replaced this one.
    WriteText(Out("index.html"), "the old home page");
    // A folder where page 3 goes: it cannot be replaced by a file.
    fs::create_directories(Out("page3.html"));
    try {
        Publish();
        ADD_FAILURE() << "publishing succeeded with a folder in place of page 3";
    } catch (const FileError& error) {
        EXPECT_NE(std::string(error.what()).find("page3.html"), std::string::npos) << error.what();
    }
    // The pages link to each other: none of them is written, and no temporary file is left.
    EXPECT_EQ(ReadText(Out("index.html")), "the old home page");
    EXPECT_FALSE(fs::exists(Out("page2.html")));
    for (const auto& entry : fs::directory_iterator(Out(""))) {
        // A temporary file is recognised by a further ending after the page name, as in
        // page2.html.tmp; a plain page2.html does not match.
        EXPECT_EQ(entry.path().filename().string().find(".html."), std::string::npos)
            << entry.path();
    }
}

TEST_F(SitePublisherTest, MissingPlayerIsAnErrorBeforeAnyPage) {
    fs::remove_all(site.Program.Path("ruffle"));
    EXPECT_THROW(Publish(), ProjectError);
    EXPECT_FALSE(fs::exists(Out("index.html")));
    // The same program folder still publishes without the player, so its absence matters only when
    // the player is asked for.
    EXPECT_NO_THROW(Publish(false));
}

}  // namespace
}  // namespace brv::test
