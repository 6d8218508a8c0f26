/*
 * Passes render jobs on to the player client, with a structure check in front of two of the three
 * entry points.
 */
#include "PlayerHarness.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "MovieStructureCheck.h"

namespace brv::test {

namespace {

void CheckStructure(const std::vector<RenderJob>& jobs) {
    for (const RenderJob& job : jobs) {
        // A path that is missing or names a directory adds no failure here; its job still goes to
        // the player.
        if (std::filesystem::is_regular_file(job.movie)) {
            // EXPECT, not ASSERT: two bad movies give two failures, and rendering still follows.
            EXPECT_TRUE(MovieFileStructureIsValid(job.movie.string()));
        }
    }
}

}  // namespace

std::vector<RenderResult> RenderMovies(const std::vector<RenderJob>& jobs,
                                       const HarnessOptions& options) {
    CheckStructure(jobs);
    return player::RenderMovies(jobs, options);
}

RenderResult RenderMovie(const RenderJob& job, const HarnessOptions& options) {
    CheckStructure({job});
    return player::RenderMovie(job, options);
}

std::vector<RenderResult> RenderDamagedMovies(const std::vector<RenderJob>& jobs,
                                              const HarnessOptions& options) {
    return player::RenderMovies(jobs, options);
}

}  // namespace brv::test
