// Filling a template: the template's markup, the page's parts, the user's text as text, the link
// row's targets and the template names that may not leave mc_thumb/html.
#include <gtest/gtest.h>

#include "SiteTestSupport.h"
#include "project/ProjectError.h"
#include "site/PageFiller.h"
#include "site/TopicMovie.h"

namespace brv::test {
namespace {

// Most tests hand the template text straight to FillPageText() through Fill(), so they need no
// template file. Those about missing or refused templates call FillPageTemplate(), which looks the
// name up and writes the page.
class PageFillerTest : public ::testing::Test {
  protected:
    // The template name matters even though the text is given, because relative picture addresses
    // are resolved against that template's folder.
    std::string Fill(std::string_view templateText, int page = 1,
                     std::string_view templateName = "n16") {
        return FillPageText(site.Context(), project, templateName, templateText, page);
    }
    TSiteFixture site;
    TProject project;
};

TEST_F(PageFillerTest, ResolvesTheTemplateMarkup) {
    project.SetNumber("SWFWidth", 550);
    project.SetNumber("SWFHeight", 400);
    const std::string page = Fill(kSmallTemplate);
    // An address relative to the template gets the template's folder in front, as the page is
    // written to another folder. The placeholder flash.swf becomes the built movie, temp.swf.
    EXPECT_NE(page.find("src=\"mc_thumb/html/n16/images/logo.gif\""), std::string::npos);
    EXPECT_NE(page.find("data=\"temp.swf\""), std::string::npos);
    EXPECT_EQ(page.find("flash.swf"), std::string::npos);
    // 600 x 400 / 550 = 436, in place of the template's own height.
    EXPECT_NE(
        page.find("width=\"600\" HEIGHT=\"436\" style=\"aspect-ratio: 600 / 436; height: auto\""),
        std::string::npos);
    EXPECT_EQ(page.find("height=\"401\""), std::string::npos);
    // The credit link's spacer and the player come just before the end of the body.
    EXPECT_NE(page.find("src=\"mc_thumb/html/n16/images/space.gif\""), std::string::npos);
    // A script that is not found gives npos, the largest value, so this comparison also fails when
    // the player is left out.
    EXPECT_LT(page.find("ruffle/ruffle.js"), page.find("</Body>"));
}

TEST_F(PageFillerTest, PutsInTitleTopicsMemosAndLinks) {
    project.SetText("ButtonLocalwebpagetitle2", "Our Work");
    // The numbers in the tag names are the page and the entry, so HtmlMemo2_1 is the first memo of
    // page 2.
    project.SetMemo("HTMLMemoXML2",
                    "<HtmlTopic2_1>First</HtmlTopic2_1>\r\n<HtmlMemo2_1>One\r\ntwo</HtmlMemo2_1>");
    TSiteFixture::GivePage(project, 2, "N16");
    const std::string page = Fill(kSmallTemplate, 2);
    EXPECT_EQ(CountOf(page, "Our Work"), 2u);
    // All five topics get a movie file and one object in the page, though only the first has text.
    for (int k = 1; k <= 5; ++k) {
        EXPECT_EQ(CountOf(page, "data=\"" + TopicMovieFileName(2, k) + "\""), 1u) << k;
        EXPECT_TRUE(std::filesystem::exists(site.Folder().WorkingFile(TopicMovieFileName(2, k))));
    }
    EXPECT_NE(page.find("<p>One<br>two</p>"), std::string::npos);
    // The row marks the link to the page being filled, page 2, as the current one.
    EXPECT_NE(page.find("<a href=\"page2.html\" class=\"current\">Link2</a>"), std::string::npos);
}

// The title, topic and memo contain words that are placeholders in a template: Topic1, [Title] and
// Memo2. They must come out as typed, so inserted text may not be searched for placeholders again.
// A second search would add objects and break the count of six.
TEST_F(PageFillerTest, UserTextIsEscapedAndNeverReadAsAPlaceholder) {
    project.SetText("ButtonLocalwebpagetitle1", "Tom & <b>Jerry</b> Topic1");
    project.SetMemo(
        "HTMLMemoXML1",
        "<HtmlTopic1_1>a<b</HtmlTopic1_1><HtmlMemo1_1>[Title] Memo2 \"x\"</HtmlMemo1_1>");
    const std::string page = Fill(kSmallTemplate);
    EXPECT_NE(page.find("<h1>Tom &amp; &lt;b&gt;Jerry&lt;/b&gt; Topic1</h1>"), std::string::npos);
    EXPECT_NE(page.find("<p>[Title] Memo2 &quot;x&quot;</p>"), std::string::npos);
    EXPECT_NE(page.find("<span class=\"topic-text\">a&lt;b</span>"), std::string::npos);
    EXPECT_EQ(CountOf(page, "<object"), 6u);  // the movie and five topics, no more
}

// The bare word in the template's text is enough to be replaced; no special markup around it is
// needed. topic1_1.swf is page 1, topic 1.
TEST_F(PageFillerTest, TopicWordInOrdinaryTextAlsoGetsTheMovie) {
    const std::string page = Fill("<p>See Topic1 here</p>");
    EXPECT_NE(
        page.find("<p>See <object type=\"application/x-shockwave-flash\" data=\"topic1_1.swf\""),
        std::string::npos);
}

// An address becomes a link only if it is a complete http, https or mailto address or a plain page
// name. For the others the caption stays in the row without a link, so the button does not vanish.
TEST_F(PageFillerTest, LinkRowKeepsOnlySafeAddresses) {
    struct TCase {
        std::string Address;
        // Whether the row should contain a link for this address.
        bool Linked;
    };
    const TCase cases[] = {
        {"http://example.com/a?b=1&c=2", true},
        {"https://example.com", true},
        {"mailto:me@example.com", true},
        {"page3.html", true},
        {"javascript:alert(1)", false},
        {"JaVaScRiPt:alert(1)", false},
        {"data:text/html,<b>x</b>", false},
        {"http:", false},
        {"http://a b", false},
        {"//evil.example", false},
    };
    for (const TCase& c : cases) {
        // A new project for each case, so no address or caption is carried over.
        TProject p;
        p.SetIndex("buttonindex1", 3);
        p.SetText("buttontext1", "Go <now>");
        p.SetText("buttonurl1", c.Address);
        const std::string row = LinkRow(p, 1);
        EXPECT_EQ(row.find("<a href") != std::string::npos, c.Linked) << c.Address << ": " << row;
        // The caption is escaped in both cases, with a link and without.
        EXPECT_NE(row.find("Go &lt;now&gt;"), std::string::npos) << row;
    }
}

// Button 3 shows a memo and button 4 is not set, so both are left out and the row goes from Link2
// to Link5. Button 2 has no address and gets the default one. The & in button 5's address is
// written as &amp;.
TEST_F(PageFillerTest, LinkRowHasPagesLinksAndNoMemoButtons) {
    TSiteFixture::GivePage(project, 1, "_Default");
    project.SetIndex("buttonindex2", 2);
    project.SetIndex("buttonindex3", 2);
    project.SetBool("buttonmemocheckbox3", true);
    project.SetIndex("buttonindex5", 2);
    project.SetText("buttonurl5", "https://example.com/?a=1&b=2");
    EXPECT_EQ(LinkRow(project, 2),
              "<small class=\"site-links\"><a href=\"index.html\">Link1</a>&nbsp;"
              "<a href=\"http://www.brivanta.com\">Link2</a>&nbsp;"
              "<a href=\"https://example.com/?a=1&amp;b=2\">Link5</a>&nbsp;</small>");
}

TEST_F(PageFillerTest, MissingTemplateGivesAnEmptyPageAndStillTheTopicMovies) {
    // A template that does not exist is no error: the page is written empty, and the topic movies
    // are still made.
    FillPageTemplate(site.Context(), project, "n99", "page2.html", 2);
    EXPECT_EQ(ReadText(site.Folder().WorkingFile("page2.html")), "");
    EXPECT_TRUE(std::filesystem::exists(site.Folder().WorkingFile("topic2_5.swf")));
}

// Names with a parent step, a slash, a backslash or a drive letter, and the empty name and the
// single dot, are refused with an AssetError. This happens before anything is written, so no
// index.html appears, unlike with a well-formed name that is merely missing.
TEST_F(PageFillerTest, TemplateNamesCannotLeaveTheTemplateFolder) {
    WriteText(site.Program.Path("secret/index.html"), "secret");
    for (const char* name :
         {"..", "../secret", "../../etc", "/etc", "\\secret", "C:x", "a/b", "", "."}) {
        EXPECT_THROW(FillPageTemplate(site.Context(), project, name, "index.html", 1), AssetError)
            << name;
    }
    EXPECT_FALSE(std::filesystem::exists(site.Folder().WorkingFile("index.html")));
}

// Without a usable width no new height can be worked out, so the template's own one stays. The
// count is two because the text stands once in the FlashReplace note and once on the object.
TEST_F(PageFillerTest, FlashWidthThatIsNoNumberLeavesTheHeight) {
    const std::string page = Fill(
        "<!-- <FlashWidth>wide</FlashWidth><FlashReplace>height=\"9\"</FlashReplace> -->"
        "<object data=\"flash.swf\" height=\"9\"></object>");
    EXPECT_EQ(CountOf(page, "height=\"9\""), 2u);
}

}  // namespace
}  // namespace brv::test
