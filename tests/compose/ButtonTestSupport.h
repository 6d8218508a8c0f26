#pragma once
// Builds with navigation buttons: a program folder with stand-in button styles, the build, and
// where the buttons lie in the built movie.
#include <gtest/gtest.h>

#include <string>

#include "ComposeTestSupport.h"
#include "MovieStructure.h"

namespace brv::test {

class TButtonBuildTest : public ::testing::Test {
  protected:
    TProgramFolderFixture home;
    TBuildRun run{home.Folder()};
    TProject project;

    void SetUp() override {
        // Style 1 (52 x 42, with a rolled-over look) and style 2 (95 x 95, without one).
        WriteStandInMovie(home.Path("resources/Button1.swf"), 52, 42, 0x3366CC);
        WriteStandInMovie(home.Path("resources/Button1over.swf"), 52, 42, 0xCC6633);
        WriteStandInMovie(home.Path("resources/Button2_1.swf"), 95, 95, 0x33CC66);
    }

    TMovieStructure Build() {
        const TBuildResult result = run.Run(project);
        EXPECT_TRUE(result.Succeeded)
            << (run.Reporter.Messages.empty() ? std::string() : run.Reporter.Messages.back());
        return TMovieStructure(result.MovieFile);
    }
    // The button content sprite: in the entrance sprite at depth 1300.
    static const TTimelineSeen& Content(const TMovieStructure& movie) {
        return movie.SpriteAt(movie.SpriteAt(movie.Main(), 1300), 1);
    }
    static uint16_t ButtonID(const TMovieStructure& movie, int number) {
        return Content(movie).PlacedAt(static_cast<uint16_t>(970 + number))->CharacterID;
    }
};

}  // namespace brv::test
