// The animated text's timeline in whole builds, read back from the written movie: the frame count
// each entrance, hold and exit takes, the frames the quality setting skips, the frames that a
// hold without effect shows again unchanged, the shadow band, the bounds row, and letters that
// the chosen font lacks.
#include <gtest/gtest.h>

#include <algorithm>

#include "ComposeTestSupport.h"
#include "swf/chars/text/SWFDefineFont2.h"

namespace brv::test {
namespace {

constexpr int kClosingFrames = 2;
constexpr uint16_t kTextDepth = 1000;

class AnimatedTextTest : public ::testing::Test {
  protected:
    TProgramFolderFixture home;
    TBuildRun run{home.Folder()};
    TProject project;

    void SetText(const std::string& text, int effect) {
        project.SetMemo("InputText", text);
        project.SetIndex("TextEffectID", effect);
        project.SetBool("letternone", true);
    }
    TMovieSeen Build() {
        const TBuildResult result = run.Run(project);
        EXPECT_TRUE(result.Succeeded)
            << (run.Reporter.Messages.empty() ? std::string() : run.Reporter.Messages.back());
        return ReadMovie(result.MovieFile);
    }
    static int TextPlacements(const TMovieSeen& movie, int firstFrame, int lastFrame) {
        return static_cast<int>(std::count_if(
            movie.Placements.begin(), movie.Placements.end(), [&](const TPlacementSeen& p) {
                return p.Depth == kTextDepth && p.Frame >= firstFrame && p.Frame <= lastFrame;
            }));
    }
};

struct TimelineCase {
    const char* name;
    const char* text;
    int effect;
    int fps;
    int enterMs;
    int delayMs;
    bool showAll;
    int textFrames;
};

// N = enter × fps div 1000, A = N div 2, D = delay × fps div 1000; per line N + 1 + D frames,
// A + 1 + D + A + 1 for the zoom, A + 1 + 6 + D + A + 1 for the fly effects.
const TimelineCase kTimelines[] = {
    {"NoneTwoLines", "Hello\r\nWorld", 0, 12, 2500, 2500, false, 2 * (31 + 30)},
    {"RoundOneLine", "Hello", 1, 12, 2500, 2500, false, 31 + 30},
    {"ZoomEntersAndLeaves", "Hello", 3, 12, 2500, 2500, false, 16 + 30 + 16},
    {"FlyRightToLeftSettles", "Hello", 4, 12, 2500, 2500, false, 16 + 6 + 30 + 16},
    {"FlyTopToBottomTwoLines", "A\r\nB", 7, 12, 2500, 2500, false, 2 * (16 + 6 + 30 + 16)},
    {"ShowAllIsOneBlock", "One\r\nTwo\r\nThree", 0, 12, 2500, 2500, true, 31 + 30},
    {"TransparenceAt20Fps", "Hi", 8, 20, 1200, 3000, false, 25 + 60},
    {"StepByStepTrailingBreak", "Hi\r\n", 9, 12, 2500, 1200, false, 31 + 14},
};

class AnimatedTextTimelineTest : public AnimatedTextTest,
                                 public ::testing::WithParamInterface<TimelineCase> {};

TEST_P(AnimatedTextTimelineTest, FrameCountFollowsTheTimingRules) {
    const TimelineCase& c = GetParam();
    SetText(c.text, c.effect);
    project.SetNumber("SpeedFPS", c.fps);
    project.SetNumber("suiSpinEdit9", c.enterMs);
    project.SetNumber("PageDelayTime", c.delayMs);
    project.SetIndex("TextDisplayType", c.showAll ? 1 : 0);
    const TMovieSeen movie = Build();
    EXPECT_EQ(movie.FrameCount, c.textFrames + kClosingFrames);
    EXPECT_EQ(DepthsInFrame(movie, 1).back(), kTextDepth);
    EXPECT_NE(std::find(run.State.LayerList.begin(), run.State.LayerList.end(), "Animated Text"),
              run.State.LayerList.end());
}

INSTANTIATE_TEST_SUITE_P(Effects, AnimatedTextTimelineTest, ::testing::ValuesIn(kTimelines),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(AnimatedTextTest, LowQualityBuildsEverySixthEntranceFrame) {
    SetText("Hello", 1);  // "Round 360x3": N = 2500 × 30 div 1000 = 75, step 75 div 12 = 6
    project.SetNumber("SpeedFPS", 30);
    project.SetIndex("PageQuality", 3);
    const TMovieSeen movie = Build();
    EXPECT_EQ(TextPlacements(movie, 1, 76), 13);  // j = 0, 6, ..., 72

    project.SetIndex("PageQuality", 0);  // "VeryHigh": every frame
    EXPECT_EQ(TextPlacements(Build(), 1, 76), 76);
}

TEST_F(AnimatedTextTest, FramesThatLookTheSameAreBuiltOnce) {
    SetText("Hello", 0);  // no entrance movement, no hold effect, no jitter
    const TMovieSeen still = Build();
    EXPECT_EQ(TextPlacements(still, 1, still.FrameCount), 2);  // entrance, hold

    project.SetBool("LetterWaterwave", true);  // the wave moves every hold frame
    const TMovieSeen wave = Build();
    EXPECT_EQ(TextPlacements(wave, 1, wave.FrameCount), 1 + 30);

    project.SetBool("letternone", true);
    project.SetNumber("LetterDitheringX", 3);  // jitter differs in every frame
    const TMovieSeen jitter = Build();
    EXPECT_EQ(TextPlacements(jitter, 1, jitter.FrameCount), 31 + 30);
}

TEST_F(AnimatedTextTest, ShadowBandLiesBehindTheTextForTheWholeMovie) {
    SetText("Hello", 0);
    project.SetBool("lettershadowpanel", true);
    const TMovieSeen movie = Build();
    const std::vector<uint16_t> first = DepthsInFrame(movie, 1);
    EXPECT_NE(std::find(first.begin(), first.end(), 999), first.end());
    EXPECT_EQ(std::count(movie.RemovedDepths.begin(), movie.RemovedDepths.end(), 999), 0);

    project.SetNumber("letterSpace", -1);  // a negative spacing leaves the band out
    const std::vector<uint16_t> without = DepthsInFrame(Build(), 1);
    EXPECT_EQ(std::find(without.begin(), without.end(), 999), without.end());
}

TEST_F(AnimatedTextTest, BoundsRowIsTheTextBlock) {
    SetText("Wide line here\r\nNarrow", 0);
    project.SetNumber("letterSpace", 2);
    Build();
    const TTextMetrics metrics = run.State.TextMetrics;
    EXPECT_GT(metrics.Width, 14 * 2);
    EXPECT_GT(metrics.LastLineHeight, 20);  // 26 points of "Arial Black" are 35 pixels
    EXPECT_EQ(run.State.Bounds[TEffectRow::AnimatedText],
              (TEffectBox{metrics.Width, metrics.LastLineHeight}));

    project.SetIndex("TextDisplayType", 1);  // "Show All": two lines and the letter spacing
    Build();
    EXPECT_EQ(run.State.Bounds[TEffectRow::AnimatedText],
              (TEffectBox{metrics.Width, 2 * metrics.LastLineHeight + 2}));
}

TEST_F(AnimatedTextTest, EmptyTextWritesNoTextFrames) {
    SetText("", 3);
    const TMovieSeen movie = Build();
    EXPECT_EQ(movie.FrameCount, 7);
    EXPECT_EQ(TextPlacements(movie, 1, movie.FrameCount), 0);
}

// The names of the fonts written and, for each, whether it has a glyph for `code`.
std::vector<std::pair<std::string, bool>> FontsWith(const std::filesystem::path& file,
                                                    char16_t code) {
    TSWFStreamReader reader{file};
    reader.ReadBody({.ParseActions = true});
    std::vector<std::pair<std::string, bool>> fonts;
    for (const TSWFTagInfo& tag : reader.TagList) {
        if (auto* font = dynamic_cast<TSWFDefineFont2*>(tag.TagObject)) {
            const bool has = std::find(font->CodeTable.begin(), font->CodeTable.end(), code) !=
                             font->CodeTable.end();
            fonts.emplace_back(font->FontName, has);
        }
    }
    return fonts;
}

TEST_F(AnimatedTextTest, LettersTheFontLacksComeFromAFallbackFace) {
    SetText("A\xE2\x98\xBA\xD0\x96", 0);  // "A", a smiley, a Cyrillic letter
    project.SetFont("BFont", TFontValue{"Liberation Sans", 26, false, false});
    const TBuildResult result = run.Run(project);
    ASSERT_TRUE(result.Succeeded);
    const auto fonts = FontsWith(result.MovieFile, u'\u263A');
    ASSERT_FALSE(fonts.empty());
    bool smileyDrawn = false;
    for (const auto& [name, has] : fonts)
        smileyDrawn = smileyDrawn || has;
    EXPECT_TRUE(smileyDrawn) << "no font of the movie draws the smiley";
    const auto cyrillic = FontsWith(result.MovieFile, u'\u0416');
    EXPECT_TRUE(cyrillic.front().second) << "the chosen font has Cyrillic and draws it itself";
}

TEST_F(AnimatedTextTest, ThousandsOfLettersBuild) {
    std::string text;
    for (int line = 0; line < 40; ++line)
        text += std::string(60, 'a' + line % 26) + "\r\n";
    SetText(text, 0);
    project.SetIndex("TextDisplayType", 1);
    project.SetNumber("PageDelayTime", 1200);
    const TMovieSeen movie = Build();
    EXPECT_GT(movie.FrameCount, kClosingFrames);
}

}  // namespace
}  // namespace brv::test
