// The HTML editor page's decisions and the page radio captions of a regeneration.
#include <gtest/gtest.h>

#include "SiteTestSupport.h"
#include "site/HtmlEditorView.h"
#include "site/HtmlTemplates.h"
#include "site/SitePages.h"

namespace brv::test {
namespace {

// Checks both results of a regeneration: the view it returns and the page files it writes to the
// working folder. Pages count from 1 and the arrays from 0, so Radios[1] and TopicTabs[1] belong
// to page 2.
TEST(SitePagesTest, RegenerationGivesCaptionsTabsAndAlwaysAHomePage) {
    TSiteFixture site;
    TProject project;
    TSiteFixture::GivePage(project, 2, "N16");
    project.SetIndex("buttonindex3", 4);  // a link button
    const TSitePagesView view = RegenerateSitePages(project, site.Context());
    // Button 1 has no page here, so its radio button is hidden, yet index.html is still written,
    // from the _default template.
    EXPECT_FALSE(view.Radios[0].Visible);
    EXPECT_EQ(view.Radios[1].Caption, "B2-page2.html[N16]");
    EXPECT_TRUE(view.Radios[1].Visible);
    EXPECT_EQ(view.Radios[2].Caption, "Button3-NonePage");
    EXPECT_TRUE(view.Radios[2].Visible);
    EXPECT_EQ(view.TopicTabs,
              (std::array<bool, 7>{false, true, false, false, false, false, false}));
    // The template is chosen as N16, but its folder appears in the page in lower case.
    EXPECT_NE(ReadText(site.Folder().WorkingFile("page2.html")).find("mc_thumb/html/n16/"),
              std::string::npos);
    EXPECT_NE(ReadText(site.Folder().WorkingFile("index.html")).find("mc_thumb/html/_default/"),
              std::string::npos);
    // Button 3 is a link: it has a visible radio button but no tab of its own and no page file.
    EXPECT_FALSE(std::filesystem::exists(site.Folder().WorkingFile("page3.html")));
}

// Every test gets a new program folder and an empty project. None of them regenerates the site, so
// the page file checked is only a path worked out from the project.
class HtmlEditorViewTest : public ::testing::Test {
  protected:
    TProgramFolderFixture program;
    TProject project;
};

TEST_F(HtmlEditorViewTest, ShowsThePageOfTheSelectedRadioButton) {
    TSiteFixture::GivePage(project, 2, "N16");
    project.SetText("ButtonLocalwebpagetitle2", "Gallery");
    // The flag with the page's number marks the selected radio button, and the number leads to
    // page2.html and to the title set for page 2.
    project.SetBool("htmleditorpage2", true);
    const THtmlEditorPage page = HtmlEditorPage(project, program.Folder());
    EXPECT_EQ(page.TabCaption, "HTML Editor - Gallery");
    EXPECT_EQ(page.PageFile, program.Folder().WorkingFile("page2.html"));
    EXPECT_EQ(page.TemplateItem, HtmlTemplateItem("N16"));
}

TEST_F(HtmlEditorViewTest, LinkButtonShowsABlankPageAndNone) {
    project.SetIndex("buttonindex3", 4);
    project.SetBool("htmleditorpage3", true);
    const THtmlEditorPage page = HtmlEditorPage(project, program.Folder());
    EXPECT_EQ(page.TabCaption, "HTML Editor - Outlink or Flash Action");
    // No file means that the editor shows a blank page. The selected template item is then 1, not
    // the template of some other page.
    EXPECT_FALSE(page.PageFile.has_value());
    EXPECT_EQ(page.TemplateItem, 1);
}

TEST_F(HtmlEditorViewTest, UnknownTemplateKeepsTheSelectionAndNoRadioShowsTheHomePage) {
    TSiteFixture::GivePage(project, 4, "Gone");
    project.SetBool("htmleditorpage4", true);
    // An empty result means that the name is in no list item, so the list should stay as it is.
    // That differs from item 0, which the home page selects below.
    EXPECT_FALSE(HtmlEditorPage(project, program.Folder()).TemplateItem.has_value());
    project.SetBool("htmleditorpage4", false);
    const THtmlEditorPage home = HtmlEditorPage(project, program.Folder());
    EXPECT_EQ(home.TabCaption, "HTML Editor");
    EXPECT_EQ(home.PageFile, program.Folder().WorkingFile("index.html"));
    EXPECT_EQ(home.TemplateItem, 0);
}

// Follows one button through four choices. Turning on its page option or its link option calls for
// a rebuild; a change of template alone only regenerates the pages.
TEST_F(HtmlEditorViewTest, TemplateChoiceRebuildsOnlyWhenAnOptionChanges) {
    project.SetIndex("buttonindex2", 1);
    project.SetBool("htmleditorpage2", true);
    const int n16 = *HtmlTemplateItem("N16");
    EXPECT_EQ(SelectPageTemplate(project, n16), TTemplateChoiceResult::Rebuild);
    EXPECT_TRUE(project.GetBool("buttoncreatewebpagecheckbox2"));
    EXPECT_EQ(project.GetText("ButtonLocalwebpagetemplate2"), "N16");
    // The page option is already on after the first choice, so only the template name changes
    // here.
    EXPECT_EQ(SelectPageTemplate(project, n16 + 1), TTemplateChoiceResult::Regenerate);
    EXPECT_EQ(SelectPageTemplate(project, kNoPageTemplateItem), TTemplateChoiceResult::Rebuild);
    EXPECT_TRUE(project.GetBool("buttonlinkcheckbox2"));
    // Without a selected page there is nothing to apply the choice to.
    project.SetBool("htmleditorpage2", false);
    EXPECT_EQ(SelectPageTemplate(project, n16), TTemplateChoiceResult::Nothing);
}

}  // namespace
}  // namespace brv::test
