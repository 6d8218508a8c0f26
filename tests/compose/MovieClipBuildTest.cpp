// The movie-clip slots in built movies: the depths of every placement routine in each slot, the
// scale, position, rotation, colour transform and mask they write, the bounds rows, the clip
// character, which files each routine reads, and the errors of missing or damaged effect movies.
#include <gtest/gtest.h>

#include "compose/slideshow/PhotoCache.h"

#include <cmath>
#include <numeric>

#include "base/FileBytes.h"
#include "compose/CompositionSteps.h"
#include "compose/MovieClipTestSupport.h"
#include "compose/movieclip/MovieClipPlacement.h"
#include "compose/slideshow/PhotoCache.h"
#include "flash/FlashMovie.h"
#include "flash/FlashPlaceObject.h"
#include "flash/FlashSprite.h"
#include "media/font/FontEngine.h"

namespace brv::test {
namespace {

// Differs from the default 550 x 400, and is smaller than the 400 x 400 water wave in both
// directions, which gives the centred mask negative positions.
constexpr int kMovieWidth = 300;
constexpr int kMovieHeight = 200;

// Item indexes of the lists (slot 1's list; slots 2 and 3 share theirs).
constexpr int32_t kSlot1Snow = 3;        // trail
constexpr int32_t kSlot1Fire = 2;        // follower 120 x 200
// The ring tests expect half of this size as a negative offset: 450 x 400 gives -225, -200.
constexpr int32_t kSlot1Bubbles = 6;     // ring 360, 450 x 400
constexpr int32_t kSlot1Search = 7;      // single, base 1500
constexpr int32_t kSlot1Cloud = 8;       // single
constexpr int32_t kSlot1Petal = 10;      // ring 0, 100 x 0
constexpr int32_t kSlot1Spider = 13;     // spider
constexpr int32_t kSlot1CometLine = 17;  // single, factor 0.5
constexpr int32_t kSlot1Banner1 = 95;    // banner
// Placed like a single entry, at the same depth as the cloud.
constexpr int32_t kSlot1FirstExtended = 297;
constexpr int32_t kSlot23Snow = 1;
constexpr int32_t kSlot23WaterWave = 4;
constexpr int32_t kSlot23Cloud = 5;
constexpr int32_t kSlot23Spider = 9;
constexpr int32_t kSlot23FirstExtended = 275;

// Indexed by slot - 1, since slots count from 1. The first slot's control carries no number.
const char* const kEffectLists[] = {"PageEffectID", "PageEffectID2", "PageEffectID3"};

// Follows the same naming as the lists: slot 1 uses the bare name and slot 2 gives, for example,
// "PageBackGroundPosX2".
std::string SlotControl(const char* name, int slot) {
    return slot == 1 ? name : name + std::to_string(slot);
}

// The defaults let a case name just the slot and the item, as in {1, kSlot1Cloud}, which is then
// shown at full size at the origin. Scale is a percentage and X and Y are pixels.
struct TSlotSetting {
    int Slot = 1;
    int32_t Index = 0;
    int32_t Scale = 100;
    int32_t X = 0;
    int32_t Y = 0;
};

// The slot must be 1 to 3, as it indexes the list names without a check. All four controls are
// written, so a second call for a slot leaves nothing of the first.
void SetSlot(TProject& project, const TSlotSetting& s) {
    project.SetIndex(kEffectLists[s.Slot - 1], s.Index);
    project.SetNumber(SlotControl("PageBackGroundScalewidth", s.Slot), s.Scale);
    project.SetNumber(SlotControl("PageBackGroundPosX", s.Slot), s.X);
    project.SetNumber(SlotControl("PageBackGroundPosY", s.Slot), s.Y);
}

// Every effect movie the tests use, as a program resource of its own colour.
void WriteEffectResources(const TProgramFolderFixture& home) {
    // An effect whose movie is missing fails the build, so a test that selects another effect
    // needs its name added here.
    for (const char* name : {"snow", "fire", "bubbles", "search", "cloud", "petal", "spider",
                             "cometline", "banner1", "matrixrandomchars", "waterwave"}) {
        WriteEffectResource(home, name, 200, 100, 0x3060A0);
    }
}

// Runs the whole build driver, then reads the movie back. Tests that expect success use
// BuildAndRead(), while those that expect a failure call Build() and look at the result and
// LastMessage().
class MovieClipBuild : public ::testing::Test {
  protected:
    MovieClipBuild() {
        WriteEffectResources(home_);
        project_.SetNumber("SWFWidth", kMovieWidth);
        project_.SetNumber("SWFHeight", kMovieHeight);
    }
    TBuildResult Build() { return run_.Run(project_); }
    TClipMovie BuildAndRead() {
        const TBuildResult result = Build();
        EXPECT_TRUE(result.Succeeded)
            << (run_.Reporter.Messages.empty() ? "" : run_.Reporter.Messages.back());
        return ReadClipMovie(result.MovieFile);
    }
    std::string LastMessage() const {
        return run_.Reporter.Messages.empty() ? std::string() : run_.Reporter.Messages.back();
    }
    // Reads the state of the latest build, so call it after the build in question.
    TEffectBox Row(TEffectRow row) const { return run_.State.Bounds[row]; }

    // Must come before `run_`, which refers to this folder.
    TProgramFolderFixture home_;
    TProject project_;
    TBuildRun run_{home_.Folder()};
};

// ---- depths

struct TDepthCase {
    // Becomes part of the test's name, so GoogleTest accepts just letters, digits and underscores
    // here, and no duplicates within the suite.
    const char* Name;
    TSlotSetting Slot;
    // In the order of the placement tags, without the fixed layers that each movie has.
    std::vector<uint16_t> Depths;
};

// Both ends are included: Range(401, 410) gives ten depths. `first` must not be greater than
// `last`.
std::vector<uint16_t> Range(uint16_t first, uint16_t last) {
    std::vector<uint16_t> depths(last - first + 1);
    std::iota(depths.begin(), depths.end(), first);
    return depths;
}

class MovieClipDepths : public MovieClipBuild, public ::testing::WithParamInterface<TDepthCase> {};

// Slots 1, 2 and 3 work from the bases 500, 400 and 300. A spider sits on the base itself and the
// ten copies of a trail or ring take base + 1 to base + 10. Single entries do not follow that
// pattern: they use 505, 504 and 503.
TEST_P(MovieClipDepths, EachRoutineInEachSlot) {
    SetSlot(project_, GetParam().Slot);
    EXPECT_EQ(BuildAndRead().Depths(), GetParam().Depths);
}

// The follower and banner cases expect no depths because those routines just define a character,
// which the ClipCharacterStep tests below examine.
INSTANTIATE_TEST_SUITE_P(
    Routines, MovieClipDepths,
    ::testing::Values(TDepthCase{"SingleMC1", {1, kSlot1Cloud}, {505}},
                      TDepthCase{"SingleMC2", {2, kSlot23Cloud}, {504}},
                      TDepthCase{"SingleMC3", {3, kSlot23Cloud}, {503}},
                      // "Search" also makes the page-background step put its backdrop at 100.
                      TDepthCase{"SingleHighMC1", {1, kSlot1Search}, {100, 1505}},
                      TDepthCase{"ExtendedMC1", {1, kSlot1FirstExtended}, {505}},
                      TDepthCase{"ExtendedMC2", {2, kSlot23FirstExtended}, {504}},
                      TDepthCase{"TrailMC1", {1, kSlot1Snow}, Range(501, 510)},
                      TDepthCase{"TrailMC2", {2, kSlot23Snow}, Range(401, 410)},
                      TDepthCase{"TrailMC3", {3, kSlot23Snow}, Range(301, 310)},
                      TDepthCase{"RingMC1", {1, kSlot1Bubbles}, Range(501, 510)},
                      TDepthCase{"SpiderMC1", {1, kSlot1Spider}, {500}},
                      TDepthCase{"SpiderMC3", {3, kSlot23Spider}, {300}},
                      TDepthCase{"FollowerPlacesNothing", {1, kSlot1Fire}, {}},
                      TDepthCase{"BannerPlacesNothing", {1, kSlot1Banner1}, {}},
                      TDepthCase{"NoneAnywhere", {1, 0}, {}}),
    [](const auto& info) { return std::string(info.param.Name); });

// Slots are built in the order 1, 2, 3, so the depths fall from slot to slot while the copies of a
// trail rise. The cloud is imported once per slot, which gives the two placements different
// characters.
TEST_F(MovieClipBuild, ThreeSlotsInOrderAndTheSameEffectTwiceIsTwoSprites) {
    SetSlot(project_, {1, kSlot1Cloud});
    SetSlot(project_, {2, kSlot23Cloud});
    SetSlot(project_, {3, kSlot23Snow});
    const TClipMovie movie = BuildAndRead();
    std::vector<uint16_t> expected = {505, 504};
    for (uint16_t d : Range(301, 310)) {
        expected.push_back(d);
    }
    EXPECT_EQ(movie.Depths(), expected);
    EXPECT_NE(movie.AtDepth(505)->CharacterID, movie.AtDepth(504)->CharacterID);
    const std::vector<std::string>& layers = run_.State.LayerList;
    // Protects the `begin() + 3` below from a shorter list.
    ASSERT_GE(layers.size(), 3u);
    EXPECT_EQ(std::vector<std::string>(layers.begin(), layers.begin() + 3),
              (std::vector<std::string>{"[MC1] Cloud", "[MC2] Cloud", "[MC3] Snow"}));
}

// An unused slot has a 0 x 0 row, in contrast to the 200 x 200 row of a trail or ring.
TEST_F(MovieClipBuild, EmptySlotsLeaveTheirRowsEmpty) {
    for (int slot = 1; slot <= 3; ++slot) {
        SetSlot(project_, {slot, 0});
    }
    BuildAndRead();
    for (TEffectRow row :
         {TEffectRow::MovieClip1, TEffectRow::MovieClip2, TEffectRow::MovieClip3}) {
        EXPECT_EQ(Row(row), (TEffectBox{0, 0}));
    }
}

// ---- single

struct TSingleCase {
    const char* Name;
    TSlotSetting Slot;
    int ClipWidth;
    int ClipHeight;
    double Scale;  // of the placement
    // The expected bounds row: the clip's size times Scale, rounded to whole pixels.
    TEffectBox Box;
};

class SinglePlacement : public MovieClipBuild, public ::testing::WithParamInterface<TSingleCase> {};

// The fixture has already written a 200 x 100 movie under this name, and the test overwrites it
// with the size of the case. The row must then follow the size of the file that was read.
TEST_P(SinglePlacement, ScalePositionAndBoundsRow) {
    const TSingleCase& c = GetParam();
    const std::string name = EffectResourceName(c.Slot.Slot, c.Slot.Index);
    WriteEffectResource(home_, name, c.ClipWidth, c.ClipHeight, 0x102030);
    SetSlot(project_, c.Slot);
    const TClipMovie movie = BuildAndRead();
    // Also guards the access to element 0 below.
    ASSERT_EQ(movie.MainPlacements.size(), 1u);
    const TPlacedClip& clip = movie.MainPlacements[0];
    // The matrix holds scales as fixed-point numbers, so they are compared with a small tolerance.
    EXPECT_NEAR(clip.Matrix.ScaleXf(), c.Scale, 1e-4);
    EXPECT_NEAR(clip.Matrix.ScaleYf(), c.Scale, 1e-4);
    EXPECT_EQ(clip.X(), c.Slot.X);
    EXPECT_EQ(clip.Y(), c.Slot.Y);
    const TEffectRow rows[] = {TEffectRow::MovieClip1, TEffectRow::MovieClip2,
                               TEffectRow::MovieClip3};
    EXPECT_EQ(Row(rows[c.Slot.Slot - 1]), c.Box);
}

// "Plain" at 150 % turns 120 x 80 into 180 x 120. "HalfFactor" multiplies 200 % by the entry's
// 0.5, so the clip and its row stay at 200 x 100.
INSTANTIATE_TEST_SUITE_P(
    Cases, SinglePlacement,
    ::testing::Values(
        // Half the slot's scale for a factor-0.5 entry: 200 % shows it at its own size.
        TSingleCase{"HalfFactor", {1, kSlot1CometLine, 200, 15, -7}, 200, 100, 1.0, {200, 100}},
        TSingleCase{"Plain", {2, kSlot23Cloud, 150, -40, 60}, 120, 80, 1.5, {180, 120}},
        // Halves round to the even neighbour: 2.5 -> 2, 3.5 -> 4.
        TSingleCase{"HalvesToEven", {3, kSlot23Cloud, 50, 0, 0}, 5, 7, 0.5, {2, 4}}),
    [](const auto& info) { return std::string(info.param.Name); });

// The three-step lookup of a single entry: loose file, then packed file, then resource.
TEST_F(MovieClipBuild, SingleReadsLooseThenPackedThenResource) {
    // Each source gets its own size, so the bounds row tells which file was read. The files are
    // added from the last place looked to the first and the earlier ones stay, so each new file
    // has to win over those already there.
    SetSlot(project_, {1, kSlot1Cloud});
    WriteEffectResource(home_, "cloud", 10, 10, 0x111111);
    BuildAndRead();
    EXPECT_EQ(Row(TEffectRow::MovieClip1), (TEffectBox{10, 10}));
    WritePackedEffect(home_, "cloud", 20, 20, 0x222222);
    BuildAndRead();
    EXPECT_EQ(Row(TEffectRow::MovieClip1), (TEffectBox{20, 20}));
    WriteLooseEffect(home_, "cloud", 30, 30, 0x333333);
    BuildAndRead();
    EXPECT_EQ(Row(TEffectRow::MovieClip1), (TEffectBox{30, 30}));
}

// ---- trail and ring

TEST_F(MovieClipBuild, TrailStepsPerSlotAndKeepsTheResetRow) {
    // Dx and Dy are the pixels by which each copy moves on from the one before.
    struct TStep {
        int Slot;
        int32_t Index;
        int Dx;
        int Dy;
        TEffectRow Row;
    };
    for (const TStep& s : {TStep{1, kSlot1Snow, 2, 2, TEffectRow::MovieClip1},
                           TStep{2, kSlot23Snow, 3, 3, TEffectRow::MovieClip2},
                           TStep{3, kSlot23Snow, 2, 3, TEffectRow::MovieClip3}}) {
        SCOPED_TRACE(s.Slot);
        // A copy for each pass keeps the other slots empty. With a shared project the trails of
        // earlier passes would stay, and the count of ten would not hold.
        TProject project = project_;
        SetSlot(project, {s.Slot, s.Index, 300, 40, 50});
        const TClipMovie movie = ReadClipMovie(run_.Run(project).MovieFile);
        ASSERT_EQ(movie.MainPlacements.size(), 10u);
        // Counting starts at 1 because the first copy is already one step away from the set
        // position. In slot 2 the copies run from 43, 53 to 70, 80.
        for (int i = 1; i <= 10; ++i) {
            const TPlacedClip& copy = movie.MainPlacements[i - 1];
            EXPECT_EQ(copy.X(), 40 + s.Dx * i);
            EXPECT_EQ(copy.Y(), 50 + s.Dy * i);
            EXPECT_NEAR(copy.Matrix.ScaleXf(), 3.0, 1e-4);
            // The clip is imported once and placed ten times.
            EXPECT_EQ(copy.CharacterID, movie.MainPlacements[0].CharacterID);
        }
        // The row does not follow the clip: 200 x 100 at 300 % would be 600 x 300, but the row
        // stays at 200 x 200.
        EXPECT_EQ(run_.State.Bounds[s.Row], (TEffectBox{200, 200}));
    }
}

// The holder sprite shifts the clip by half of the entry's 450 x 400, which puts its middle at the
// holder's origin, so the copies turn about that point. With no animated text to spread along, all
// ten share one position.
TEST_F(MovieClipBuild, RingCopiesOfACentredHolderWithoutTextStackAtThePosition) {
    SetSlot(project_, {1, kSlot1Bubbles, 80, 100, 90});
    const TClipMovie movie = BuildAndRead();
    ASSERT_EQ(movie.MainPlacements.size(), 10u);
    const uint16_t holder = movie.MainPlacements[0].CharacterID;
    const std::vector<TPlacedClip>& inside = movie.SpritePlacements.at(holder);
    ASSERT_EQ(inside.size(), 1u);
    EXPECT_EQ(inside[0].Depth, 1);
    EXPECT_EQ(inside[0].X(), -225);
    EXPECT_EQ(inside[0].Y(), -200);
    for (const TPlacedClip& copy : movie.MainPlacements) {
        EXPECT_EQ(copy.CharacterID, holder);
        EXPECT_EQ(copy.X(), 100);
        EXPECT_EQ(copy.Y(), 90);
        EXPECT_TRUE(copy.Matrix.HasRotate);
        // So 0.8 is expected whatever the angle of the copy.
        EXPECT_NEAR(copy.Matrix.ScaleXf(), 0.8, 1e-4);  // the scale replaces the diagonal
    }
    EXPECT_EQ(Row(TEffectRow::MovieClip1), (TEffectBox{200, 200}));
}

// A rotation range of 0 leaves both skew terms at 0 and the scale at exactly the slot's 100 %. The
// entry's width of 100 shows in the holder, where the clip sits at -50.
TEST_F(MovieClipBuild, RingOfRangeZeroWritesUnrotatedTerms) {
    SetSlot(project_, {1, kSlot1Petal});
    const TClipMovie movie = BuildAndRead();
    ASSERT_EQ(movie.MainPlacements.size(), 10u);
    for (const TPlacedClip& copy : movie.MainPlacements) {
        EXPECT_EQ(copy.Matrix.RotateSkew0, 0);
        EXPECT_EQ(copy.Matrix.RotateSkew1, 0);
        EXPECT_NEAR(copy.Matrix.ScaleXf(), 1.0, 1e-4);
    }
    EXPECT_EQ(movie.SpritePlacements.at(movie.MainPlacements[0].CharacterID)[0].X(), -50);
}

// ---- spider and water wave

TEST_F(MovieClipBuild, SpiderIsDarkenedScaledAndNotPositioned) {
    // A position is set on purpose, to show below that the spider ignores it while still taking
    // the 60 % scale.
    SetSlot(project_, {2, kSlot23Spider, 60, 120, 130});
    const TClipMovie movie = BuildAndRead();
    const TPlacedClip* spider = movie.AtDepth(400);
    ASSERT_NE(spider, nullptr);
    EXPECT_TRUE(spider->HasColorTransform);
    EXPECT_EQ(spider->AddR, -128);
    EXPECT_EQ(spider->AddG, -128);
    EXPECT_EQ(spider->AddB, -128);
    EXPECT_NEAR(spider->Matrix.ScaleXf(), 0.6, 1e-4);
    EXPECT_EQ(spider->X(), 0);
    EXPECT_EQ(spider->Y(), 0);
}

// The wave shows a second placement of the background's own character, moved by 1, -1 and by the
// negated picture position: 1 - 7 = -6 and -1 - 9 = -10. The mask at 300 clips the depths above it
// up to 305, which takes in the copy at 301 but not the background at 100.
TEST_F(MovieClipBuild, WaterWaveMasksAShiftedCopyOfTheBackground) {
    project_.SetBool("PageBackGroundTranspartentEnabled", false);
    project_.SetBool("PageBackGroundSolidEnabled", true);
    project_.SetNumber("PageBackGroundImagePosX", 7);
    project_.SetNumber("PageBackGroundImagePosY", 9);
    SetSlot(project_, {3, kSlot23WaterWave});
    const TClipMovie movie = BuildAndRead();
    EXPECT_EQ(movie.Depths(), (std::vector<uint16_t>{100, 301, 300}));
    const TPlacedClip* copy = movie.AtDepth(301);
    EXPECT_EQ(copy->CharacterID, movie.AtDepth(100)->CharacterID);
    EXPECT_EQ(copy->X(), 1 - 7);
    EXPECT_EQ(copy->Y(), -1 - 9);
    const TPlacedClip* mask = movie.AtDepth(300);
    EXPECT_EQ(mask->ClipDepth, 305);
    // The centring uses a fixed size of 400 and not that of the file, which is 200 x 100 here. The
    // results are -50 across and -100 down.
    EXPECT_EQ(mask->X(), (kMovieWidth - 400) / 2);
    EXPECT_EQ(mask->Y(), (kMovieHeight - 400) / 2);
}

// With no background there is nothing to copy, so depth 301 stays empty. Slot 3 does not make the
// page add a backdrop, unlike slot 2 in DriverBuildTest.
TEST_F(MovieClipBuild, WaterWaveWithoutABackgroundPlacesTheMaskAlone) {
    SetSlot(project_, {3, kSlot23WaterWave});
    const TClipMovie movie = BuildAndRead();
    EXPECT_EQ(movie.Depths(), (std::vector<uint16_t>{300}));
    EXPECT_EQ(movie.AtDepth(300)->ClipDepth, 305);
}

// ---- clip character (follower and banner): defined, never placed by this step

class ClipCharacterStep : public ::testing::Test {
  protected:
    // Twice the width and one and a half times the height of a 468 x 60 banner, so the two stretch
    // factors differ.
    ClipCharacterStep() {
        WriteEffectResources(home_);
        project_.SetNumber("SWFWidth", 936);
        project_.SetNumber("SWFHeight", 90);
    }
    // Calls the movie-clip step alone, so the tests can look at the state and the movie as that
    // step leaves them. The movie must exist before the context that takes `*movie_`. Apart from
    // the bounds, the state is not reset, so a test can prepare it before the call.
    void Run() {
        movie_ = CreateMainMovie(project_);
        TBuildContext context{project_, home_.Folder(), product_, reporter_, random_,
                              state_,   *movie_,        fonts_,   photos_};
        state_.Bounds.Reset(project_);
        BuildMovieClips(context);
    }
    // The cast gives null when the tag is not a placement, which is why callers assert the result
    // before using it.
    const TFlashPlaceObject* OnlyPlacementIn(const TFlashSprite& sprite) {
        EXPECT_EQ(sprite.ControlTags().size(), 1u);
        return dynamic_cast<const TFlashPlaceObject*>(sprite.ControlTags().front().get());
    }

    TProgramFolderFixture home_;
    TProject project_;
    TProductSettings product_;
    TCollectingReporter reporter_;
    // A fixed seed, so that repeated runs draw the same numbers.
    TRandomSource random_{7};
    TBuildState state_;
    TFontEngine fonts_;
    TPhotoCache photos_;
    std::unique_ptr<TFlashMovie> movie_;
};

TEST_F(ClipCharacterStep, FollowerCentresTheClipInTheCharacter) {
    SetSlot(project_, {1, kSlot1Fire});
    Run();
    ASSERT_NE(state_.ClipCharacter, nullptr);
    const TFlashPlaceObject* inner = OnlyPlacementIn(*state_.ClipCharacter);
    ASSERT_NE(inner, nullptr);
    EXPECT_EQ(inner->Depth(), 1);
    EXPECT_EQ(inner->PlaceTag().MatrixIfAny()->TranslateX, -60 * 20);
    EXPECT_EQ(inner->PlaceTag().MatrixIfAny()->TranslateY, -100 * 20);
    EXPECT_EQ(state_.Bounds[TEffectRow::MovieClip1], (TEffectBox{200, 200}));
}

// The factors are 936 / 468 = 2 and 90 / 60 = 1.5, set separately for each direction. The row
// keeps the unstretched 468 x 60.
TEST_F(ClipCharacterStep, BannerStretchesOverTheMovie) {
    SetSlot(project_, {1, kSlot1Banner1});
    Run();
    ASSERT_NE(state_.ClipCharacter, nullptr);
    const TFlashPlaceObject* inner = OnlyPlacementIn(*state_.ClipCharacter);
    ASSERT_NE(inner, nullptr);
    EXPECT_NEAR(inner->PlaceTag().MatrixIfAny()->ScaleXf(), 936.0 / 468, 1e-4);
    EXPECT_NEAR(inner->PlaceTag().MatrixIfAny()->ScaleYf(), 90.0 / 60, 1e-4);
    EXPECT_EQ(inner->PlaceTag().MatrixIfAny()->TranslateX, 0);
    EXPECT_EQ(state_.Bounds[TEffectRow::MovieClip1], (TEffectBox{468, 60}));
}

TEST_F(ClipCharacterStep, OtherEntriesMakeNoCharacter) {
    SetSlot(project_, {1, kSlot1Cloud});
    Run();
    EXPECT_EQ(state_.ClipCharacter, nullptr);
}

// The text width is divided among the ten copies in whole pixels: 305 / 10 gives 30. Starting from
// X = 10, the first copy is one step on at 40 and the tenth at 10 + 10 * 30 = 310.
TEST_F(ClipCharacterStep, RingCopiesSpreadAlongTheAnimatedText) {
    state_.TextMetrics.Width = 305;  // 30 pixels per copy
    SetSlot(project_, {1, kSlot1Bubbles, 100, 10, 20});
    Run();
    std::vector<int32_t> xs;
    // The movie has not been written here, so the placements are taken from its object list and
    // turned from twips back into pixels.
    for (const auto& object : movie_->ObjectList()) {
        if (auto* place = dynamic_cast<const TFlashPlaceObject*>(object.get())) {
            xs.push_back(place->PlaceTag().MatrixIfAny()->TranslateX / 20);
        }
    }
    EXPECT_EQ(xs, (std::vector<int32_t>{40, 70, 100, 130, 160, 190, 220, 250, 280, 310}));
}

// ---- failures

TEST_F(MovieClipBuild, MissingMovieNamesTheSlotAndEffectAndKeepsThePreviousMovie) {
    // The first build supplies the movie and layer list that must survive the second.
    SetSlot(project_, {2, kSlot23Cloud});
    const TBuildResult first = Build();
    ASSERT_TRUE(first.Succeeded);
    const std::vector<uint8_t> before = ReadFileBytes(first.MovieFile);
    // No loose or packed cloud file exists in this test, so removing the resource leaves the
    // lookup with nothing to find.
    std::filesystem::remove(home_.Path("resources/cloud.swf"));
    const TBuildResult second = Build();
    EXPECT_FALSE(second.Succeeded);
    EXPECT_NE(LastMessage().find("MovieClip2 effect \"Cloud\""), std::string::npos)
        << LastMessage();
    EXPECT_NE(LastMessage().find("cloud.swf"), std::string::npos) << LastMessage();
    EXPECT_EQ(ReadFileBytes(first.MovieFile), before);
    // The failed result still carries the layer list of the last good build.
    EXPECT_EQ(second.LayerList, first.LayerList);
}

struct TBadFileCase {
    const char* Name;
    const char* File;  // inside the program folder
    // A std::string because the contents may include zero bytes. The truncated case passes its
    // length of 9, as the text would otherwise end at the first zero.
    std::string Bytes;
    int32_t Index;      // slot 1
    // May be empty, and then this check passes for any message, leaving just the effect and file
    // names to be verified.
    const char* Words;  // the message says this
};

class BadEffectFile : public MovieClipBuild, public ::testing::WithParamInterface<TBadFileCase> {};

// The fixture's good resources are still there, so the two mc_thumb cases also show that a broken
// file found first fails the build instead of falling back to the resource.
TEST_P(BadEffectFile, NamesTheEffectAndTheFile) {
    const TBadFileCase& c = GetParam();
    WriteBytes(home_.Path(c.File), c.Bytes);
    SetSlot(project_, {1, c.Index});
    EXPECT_FALSE(Build().Succeeded);
    const std::string message = LastMessage();
    EXPECT_NE(message.find("MovieClip1 effect \"" + std::string(EffectCaption(1, c.Index)) + "\""),
              std::string::npos)
        << message;
    // Just the file name is compared, so the message is free to give any form of the path.
    EXPECT_NE(message.find(std::filesystem::path(c.File).filename().string()), std::string::npos)
        << message;
    EXPECT_NE(message.find(c.Words), std::string::npos) << message;
}

INSTANTIATE_TEST_SUITE_P(
    Files, BadEffectFile,
    ::testing::Values(TBadFileCase{"LooseNotSwf", "mc_thumb/cloud.swf", "GIF89a not a movie",
                                   kSlot1Cloud, "not an SWF movie"},
                      TBadFileCase{"PackedNotZlib", "mc_thumb/cloud.dat", "garbage garbage",
                                   kSlot1Cloud, ""},
                      TBadFileCase{"ResourceTruncated", "resources/snow.swf",
                                   std::string("FWS\x06\x40\x00\x00\x00\x78", 9), kSlot1Snow, ""},
                      TBadFileCase{"ResourceNotSwf", "resources/spider.swf", "<html></html>",
                                   kSlot1Spider, "not an SWF movie"}),
    [](const auto& info) { return std::string(info.param.Name); });

// Only single entries read mc_thumb: a broken loose file beside a trail's resource is ignored.
TEST_F(MovieClipBuild, OtherRoutinesIgnoreMcThumbFiles) {
    // The same kind of file does fail a single entry, as the "LooseNotSwf" case shows.
    WriteBytes(home_.Path("mc_thumb/snow.swf"), "not a movie");
    SetSlot(project_, {1, kSlot1Snow});
    EXPECT_EQ(BuildAndRead().Depths(), Range(501, 510));
}

}  // namespace
}  // namespace brv::test
