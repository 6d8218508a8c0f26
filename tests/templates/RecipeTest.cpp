// The recipes of the gallery's templates: joined with the gallery's one list, and overriding any
// control by its name, checked against the control table.
#include <gtest/gtest.h>

#include <fstream>

#include "Designs.h"
#include "Overrides.h"
#include "Recipes.h"
#include "TypeSet.h"
#include "compose/design/TextContrast.h"
#include "media/font/FontEngine.h"
#include "project/GalleryTemplates.h"

namespace brv::templates {
namespace {

// Builds a minimal valid set straight from the gallery's pages: one recipe per item, all with the
// same filler and line number 1. Since the names come from the gallery itself, the tests below can
// break one thing at a time and know that the resulting error comes from that change.
std::vector<TRecipe> GalleryRecipes() {
    std::vector<TRecipe> recipes;
    for (const TGalleryPage& page : GalleryPages()) {
        for (const TGalleryItem& item : page.Items) {
            recipes.push_back(
                {GalleryTemplateName(item), "intro", 0, "Snow", 0, 0, "A", "B", "C", {}, 1});
        }
    }
    return recipes;
}

// Turns the outcome of the match into text: the exception's message, or an empty string when
// nothing is thrown. A match that wrongly succeeds therefore fails the callers' searches, as no
// message is found in an empty string.
std::string MatchError(const std::vector<TRecipe>& recipes) {
    try {
        MatchGallery(recipes);
    } catch (const std::exception& e) {
        return e.what();
    }
    return "";
}

TEST(RecipeTest, CommittedRecipesMatchEveryGalleryItemOnce) {
    const auto recipes = ReadRecipes(BRV_RECIPES_FILE);
    const auto matched = MatchGallery(recipes);
    EXPECT_EQ(matched.size(), GalleryItemCount());
    // The fixed count catches what the comparison with the gallery's own count cannot: an item and
    // its recipe vanishing together. Adding or removing a gallery item means changing this number
    // and the one below.
    EXPECT_EQ(matched.size(), 368u);
    EXPECT_EQ(recipes.size(), 368u);
}

TEST(RecipeTest, GalleryNameWithoutRecipeFails) {
    auto recipes = GalleryRecipes();
    recipes.erase(recipes.begin() + 5);
    EXPECT_NE(MatchError(recipes).find("has no recipe"), std::string::npos);
}

// Puts two faults into one list and looks for both in a single message, so the match has to gather
// its errors and not stop at the first.
TEST(RecipeTest, RecipeWithoutGalleryNameAndTwiceGivenNameFail) {
    auto recipes = GalleryRecipes();
    recipes.push_back({"navigaton1", "site", 0, "Snow", 0, 0, "A", "B", "C", {}, 400});
    recipes.push_back(recipes.front());
    const std::string error = MatchError(recipes);
    EXPECT_NE(error.find("recipe navigaton1 (line 400) names no gallery item"), std::string::npos)
        << error;
    EXPECT_NE(error.find("is given twice"), std::string::npos) << error;
}

TEST(RecipeTest, ReadsFieldsSizeAndOverridesAndRejectsBadLines) {
    const auto file = std::filesystem::temp_directory_path() / "brv-recipes-test.tsv";
    std::ofstream(file) << "# comment\nsnow\tshowcase\tSnow\t300x250\tWinter\tOpen\tGo\t"
                           "SpeedFPS=20\tInputText=a\\nb\nbad\tintro\tSnow\n";
    try {
        ReadRecipes(file);
        // FAIL records the failure and returns from the test without throwing, so the catch below
        // cannot swallow it.
        FAIL() << "a short line is accepted";
    } catch (const std::exception& e) {
        EXPECT_NE(std::string(e.what()).find(":3: a recipe needs"), std::string::npos) << e.what();
    }
    // Opening the file again truncates it, so each round reads only its own line.
    std::ofstream(file) << "snow\tshowcase+3 pane\tSnow\t-\tWinter\tOpen\tGo\n";
    try {
        ReadRecipes(file);
        FAIL() << "a misspelt panel word is accepted";
    } catch (const std::exception& e) {
        EXPECT_NE(std::string(e.what()).find("is not NAME+N followed by panel or split"),
                  std::string::npos)
            << e.what();
    }
    // Two tabs in a row leave the action empty. The empty field must keep its place, or
    // SpeedFPS=20 would be taken for the action and not for an override.
    std::ofstream(file) << "snow\tshowcase+3 panel\tSnow\t300x250\tWinter\tOpen\t\tSpeedFPS=20\n";
    const auto recipes = ReadRecipes(file);
    // An assertion that ends the test, because the lines below index the first recipe.
    ASSERT_EQ(recipes.size(), 1u);
    EXPECT_EQ(recipes[0].Preset, "showcase");
    EXPECT_EQ(recipes[0].Variant, 3);
    EXPECT_TRUE(recipes[0].Panel);
    EXPECT_EQ(recipes[0].Width, 300);
    EXPECT_EQ(recipes[0].Height, 250);
    EXPECT_EQ(recipes[0].Action, "");
    ASSERT_EQ(recipes[0].Overrides.size(), 1u);
    EXPECT_EQ(recipes[0].Overrides[0].first, "SpeedFPS");
    std::filesystem::remove(file);
}

TEST(OverrideTest, SetsEveryKindByName) {
    TProject project;
    ApplyOverride(project, "SpeedFPS", "20");
    ApplyOverride(project, "thumbenabled", "True");
    ApplyOverride(project, "Description1color", "#102030");
    // The value holds a backslash and an n, as a recipe file would; the memo stores them as a
    // carriage return and line feed.
    ApplyOverride(project, "InputText", "Happy\\nNew Year");
    ApplyOverride(project, "BFont", "Lobster Two,40,bold");
    ApplyOverride(project, "photogallerygrid", "a.jpg|b.jpg");
    ApplyOverride(project, "LetterWaterwave", "True");
    EXPECT_EQ(project.GetNumber("SpeedFPS"), 20);
    EXPECT_TRUE(project.GetBool("thumbenabled"));
    // Colours are written with red first but stored with red in the lowest byte: #102030 becomes
    // 0x10 + 0x20 * 256 + 0x30 * 65536 = 0x302010.
    EXPECT_EQ(project.GetColor("Description1color"), 0x302010);
    EXPECT_EQ(project.GetMemo("InputText"), "Happy\r\nNew Year");
    EXPECT_EQ(project.GetFont("BFont"), (TFontValue{"Lobster Two", 40, true, false}));
    EXPECT_EQ(project.GetItems("photogallerygrid"), (TItemList{"a.jpg", "b.jpg"}));
    EXPECT_FALSE(project.GetBool("letternone"));  // its radio group
}

TEST(OverrideTest, MisspeltNameOrUnreadableValueFails) {
    struct TCase {
        const char* Name;
        const char* Value;
        const char* Message;
    };
    const TCase cases[] = {
        {"SpeedFSP", "20", "no control is named SpeedFSP"},
        {"SpeedFPS", "fast", "SpeedFPS (spin edit (n)) cannot take \"fast\""},
        {"thumbenabled", "yes", "cannot take \"yes\""},
        {"BFont", "Lobster Two", "cannot take"},
        {"Description1color", "#12", "cannot take"},
    };
    for (const TCase& c : cases) {
        // A fresh project for each case, so no earlier override can affect it.
        TProject project;
        try {
            ApplyOverride(project, c.Name, c.Value);
            // Unlike FAIL, this records the failure and lets the loop go on to the remaining
            // cases.
            ADD_FAILURE() << c.Name << "=" << c.Value << " is accepted";
        } catch (const std::exception& e) {
            EXPECT_NE(std::string(e.what()).find(c.Message), std::string::npos) << e.what();
        }
    }
}

TEST(DesignTest, RecipeOverrideWinsAndMisspeltOverrideNamesTheRecipe) {
    // Declared before the type setter that is built on it, so it is destroyed after it.
    TFontEngine engine;
    TTypeSetter type(engine);
    TRecipe recipe{"snow",
                   "showcase",
                   0,
                   "Snow",
                   0,
                   0,
                   "Winter Opening Hours",
                   "Open 9 to 4",
                   "See the hours",
                   {{"SpeedFPS", "18"}},
                   7};
    const TProject project = MakeDesign({recipe, 0}, type);
    EXPECT_EQ(project.GetNumber("SpeedFPS"), 18);
    EXPECT_EQ(project.GetMemo("InputText"), "Winter Opening Hours");
    // The recipe does not set this control, so the value has to come from the design itself.
    EXPECT_GE(project.GetNumber("photoquality"), 80);
    // Replaces the whole list, leaving the misspelt name as the only override; the error must add
    // the recipe's name and line to the message about the control.
    recipe.Overrides = {{"Descripton1edit", "x"}};
    try {
        MakeDesign({recipe, 0}, type);
        FAIL() << "a misspelt control is accepted";
    } catch (const std::exception& e) {
        EXPECT_NE(std::string(e.what()).find("recipe snow (line 7): no control is named "
                                             "Descripton1edit"),
                  std::string::npos)
            << e.what();
    }
}

// A panel design lays two blank memos' shadow panels over the box of its texts, in a colour its
// light texts read on.
TEST(DesignTest, PanelLiesUnderEveryTextAndItsTextsReadOnIt) {
    TFontEngine engine;
    TTypeSetter type(engine);
    TRecipe recipe{"snow",        "showcase",      1,  "Snow", 0, 0, "Winter Opening Hours",
                   "Open 9 to 4", "See the hours", {}, 7};
    recipe.Panel = true;
    const TProject p = MakeDesign({recipe, 1}, type);
    // Swaps red and blue, since the project stores red in the lowest byte while the luminance is
    // taken from a colour with red in the highest. A stored 0x302010 gives 0x102030; without the
    // swap red and blue would be weighted wrongly.
    const auto rgb = [&](std::string_view name) {
        const auto c = static_cast<uint32_t>(p.GetColor(name));
        return (c & 0xFF) << 16 | (c & 0xFF00) | (c >> 16 & 0xFF);
    };
    const uint32_t panel = rgb("staticmemoshadowcolor");
    for (const char* text : {"FontFrontSolidColor", "Description1color", "Description2color"}) {
        EXPECT_GE(ContrastRatio(RelativeLuminance(rgb(text)), RelativeLuminance(panel)), 7.0)
            << text;
    }
    for (const char* memo : {"4", "5"}) {
        const std::string k = memo;
        // A blank memo holds one space, not an empty string.
        EXPECT_EQ(p.GetMemo("staticmemoedit" + k), " ");
        EXPECT_TRUE(p.GetBool("staticmemoshadow" + k));
        const int32_t x = p.GetNumber("staticmemoposx" + k), y = p.GetNumber("staticmemoposy" + k);
        // Only the left half of the width counts as cover, while the height counts in full: a
        // panel at x 10 and 500 wide must hold its texts by x 260.
        const int32_t right = x + p.GetNumber("staticmemowidth" + k) / 2,
                      bottom = y + p.GetNumber("staticmemoheight" + k);
        for (const char* line : {"Description1", "Description2"}) {
            const std::string l = line;
            const auto [w, h] = type.Measure(p.GetFont("Description1Font"), p.GetText(l + "edit"));
            // These four checks together place the measured box of each text inside the panel:
            // left and top here, right and bottom below. Both panels must pass for both lines.
            EXPECT_LE(x, p.GetNumber(l + "PosX")) << l;
            EXPECT_LE(y, p.GetNumber(l + "PosY")) << l;
            // The texts stand in the panel's strong half (their ends at two fifths).
            EXPECT_GE(right, p.GetNumber(l + "PosX") + w) << l;
            EXPECT_GE(bottom, p.GetNumber(l + "PosY") + h) << l;
        }
    }
}

}  // namespace
}  // namespace brv::templates
