// The button style and memo panel lists and the lists of the mouse effect, preloader and sound.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "project/catalogue/ButtonStyles.h"
#include "project/catalogue/LoaderAndSoundLists.h"
#include "project/catalogue/MemoPanels.h"
#include "project/catalogue/MouseEffects.h"

namespace brv {
namespace {

// Index and resource number drift apart because some buttons have variants: 2 to 7 are Button2_1
// to _6, 8 to 15 Button3_1 to _8, and 16 to 19 Button4_1 to _4. From 20 on, the number is the
// index less 15, so 81 is Button66.
TEST(ButtonStylesTest, ItemsNameTheirResources) {
    ASSERT_EQ(ButtonStyles().size(), 82u);
    const std::pair<int32_t, std::string> cases[] = {
        {0, "None"},      {1, "Button1"},    {2, "Button2_1"},  {7, "Button2_6"},
        {8, "Button3_1"}, {15, "Button3_8"}, {16, "Button4_1"}, {19, "Button4_4"},
        {20, "Button5"},  {21, "Button6"},   {81, "Button66"},
    };
    for (const auto& [index, name] : cases) {
        EXPECT_EQ(ButtonStyles()[static_cast<size_t>(index)].Name, name) << "item " << index;
    }
    // A set drops duplicates, so a copied row in the table would make it smaller than 82.
    std::set<std::string> names;
    for (const TButtonStyle& style : ButtonStyles()) {
        names.insert(style.Name);
    }
    EXPECT_EQ(names.size(), 82u) << "every style has its own resource";
}

TEST(ButtonStylesTest, LookDataFollowsTheRunsOfStyles) {
    struct TCase {
        int32_t Index;
        int32_t Width, Height;
        bool HasOver;
        TCaptionPosition Position;
    };
    using enum TCaptionPosition;
    // Samples from different parts of the table, among them the first and last real styles. A row
    // that was lost or added would shift the sizes of those after it.
    const TCase cases[] = {
        {1, 52, 42, true, Right},     {2, 95, 95, false, Bottom},  {7, 95, 95, false, Bottom},
        {15, 69, 55, false, Bottom},  {19, 40, 35, true, Bottom},  {20, 550, 37, false, Center},
        {24, 92, 28, true, Top},      {38, 46, 45, true, Right},   {40, 60, 80, true, Right},
        {52, 175, 40, false, Center}, {56, 9, 9, true, Right},     {63, 82, 70, true, Bottom},
        {77, 287, 250, true, Center}, {81, 160, 30, true, Center},
    };
    for (const TCase& c : cases) {
        const TButtonStyle* style = FindButtonStyle(c.Index);
        ASSERT_NE(style, nullptr) << c.Index;
        EXPECT_EQ(style->Width, c.Width) << c.Index;
        EXPECT_EQ(style->Height, c.Height) << c.Index;
        EXPECT_EQ(style->HasOver, c.HasOver) << c.Index;
        EXPECT_EQ(style->Position, c.Position) << c.Index;
    }
    int overs = 0;
    for (const TButtonStyle& style : ButtonStyles()) {
        overs += style.HasOver ? 1 : 0;
    }
    // A total over the whole list, which also notices a changed flag in a style not sampled above.
    EXPECT_EQ(overs, 63);
    EXPECT_EQ(FindButtonStyle(1)->OverName(), "Button1over");
}

TEST(ButtonStylesTest, NoneAndIndexesOutsideTheListHaveNoStyle) {
    // Item 0 is "None" in the list but has no style to draw, so callers must expect a null pointer
    // for it. The last valid index is 81, which makes 82 the first one past the end.
    for (int32_t index : {-1, 0, 82, 1000}) {
        EXPECT_EQ(FindButtonStyle(index), nullptr) << index;
    }
}

TEST(MemoPanelsTest, CaptionsResourcesAndListLengths) {
    ASSERT_EQ(MemoPanelCaptions().size(), 70u);
    EXPECT_EQ(MemoPanelCaptions()[0], "Shadow Only");
    EXPECT_EQ(MemoPanelCaptions()[29], "Panel29");
    EXPECT_EQ(MemoPanelCaptions()[30], "Page1-5 (1Memo)");
    EXPECT_EQ(MemoPanelCaptions()[46], "Page4-2 (2 Memos)");
    EXPECT_EQ(MemoPanelCaptions()[69], "Page17-3 (1 Memos)");
    EXPECT_EQ(MemoPanelResource(47), "panel47_p");
    // Button 1 may use all 70 panels. The other buttons checked get 47, that is indexes 0 to 46,
    // which ends just before the first panel with a fixed origin.
    EXPECT_EQ(MemoPanelCountOfButton(1), 70);
    EXPECT_EQ(MemoPanelCountOfButton(2), 47);
    EXPECT_EQ(MemoPanelCountOfButton(7), 47);
}

TEST(MemoPanelsTest, FullPagePanelsHaveFixedOriginsExceptFiftyToFiftySix) {
    const std::pair<int32_t, TPointI> fixed[] = {
        {47, {56, 193}}, {49, {56, 193}}, {57, {253, 259}}, {59, {253, 259}}, {60, {42, 145}},
        {64, {42, 145}}, {65, {375, 97}}, {66, {259, 254}}, {67, {240, 40}},  {69, {240, 40}},
    };
    for (const auto& [index, origin] : fixed) {
        // ASSERT, because the next line dereferences the optional.
        ASSERT_TRUE(MemoPanelOrigin(index).has_value()) << index;
        EXPECT_EQ(*MemoPanelOrigin(index), origin) << index;
    }
    // Covers both groups without an origin: indexes below 47, and the gap from 50 to 56 at its
    // ends and middle.
    for (int32_t index : {1, 29, 46, 50, 53, 56}) {
        EXPECT_FALSE(MemoPanelOrigin(index).has_value()) << index;
    }
}

TEST(MovieOptionListsTest, CaptionsAndFiles) {
    ASSERT_EQ(MouseEffectCaptions().size(), 33u);
    // Captions are compared letter for letter, so the spellings here are the ones the lists must
    // keep.
    EXPECT_EQ(MouseEffectCaptions()[11], "Splider");
    EXPECT_EQ(MouseEffectCaptions()[12], "MouseAS1");
    EXPECT_EQ(MouseEffectCaptions()[32], "Box Boun");
    ASSERT_EQ(PreloaderCaptions().size(), 11u);
    EXPECT_EQ(PreloaderCaptions()[10], "Now Loading10");
    EXPECT_EQ(PreloaderFileName(3), "now_loading3.swf");
    ASSERT_EQ(SoundControlCaptions().size(), 8u);
    EXPECT_EQ(SoundControlCaptions()[7], "Sound Control7");
    EXPECT_EQ(SoundControlFileName(7), "sound_control7.swf");
    EXPECT_EQ(SoundOptionCaptions()[2], "Restart At First Frame");
}

}  // namespace
}  // namespace brv
