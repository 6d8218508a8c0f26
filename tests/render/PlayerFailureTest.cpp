// Movies that the player cannot play must come back as failed, with the reason: this is what
// lets every other render test trust a successful result.
#include <gtest/gtest.h>

#include "HandMovies.h"
#include "PlayerHarness.h"
#include "ScratchFolder.h"

namespace brv::test {
namespace {

using hand::Bytes;

// The still movie with its DefineShape tag declaring 26 bytes instead of 31: the tag ends in the
// middle of the shape records. The file length is adjusted, so only the tag is damaged.
Bytes DamagedTagMovie() {
    Bytes shape = hand::kYellowShapeTag;
    shape[0] = 0x9A;  // code 2, length 26
    shape.resize(2 + 26);
    return hand::MovieWith(1, hand::Join({hand::kBackgroundTag, shape, hand::kPlaceShapeTag,
                                          hand::kShowFrameTag, hand::kEndTag}));
}

RenderJob MovieJob(const std::filesystem::path& movie) {
    RenderJob job;
    job.movie = movie;
    return job;
}

// The still movie cut off inside its DefineShape tag; the header still declares 68 bytes.
Bytes TruncatedMovie() {
    return Bytes(hand::kStillMovie.begin(), hand::kStillMovie.begin() + 40);
}

TEST(PlayerRender, ReportsMoviesThePlayerCannotPlay) {
    ScratchFolder folder;
    struct Case {
        const char* file;
        Bytes bytes;  // empty: the file is not written
        const char* reason;
    };
    const std::vector<Case> cases = {
        {"damaged-tag.swf", DamagedTagMovie(), "DefineShape"},
        {"truncated.swf", TruncatedMovie(), "reported an error"},
        {"not-a-movie.swf", Bytes{'n', 'o', 't', ' ', 'a', ' ', 'm', 'o', 'v', 'i', 'e'},
         "panicked"},
        {"missing.swf", {}, "not found"},
    };
    std::vector<RenderJob> jobs;
    for (const Case& c : cases) {
        if (!c.bytes.empty()) {
            hand::WriteFile(folder / c.file, c.bytes);
        }
        jobs.push_back(MovieJob(folder / c.file));
    }
    // After the failures, a good movie still plays: a panic does not spoil the rest of a batch.
    hand::WriteFile(folder / "still.swf", hand::kStillMovie);
    jobs.push_back(MovieJob(folder / "still.swf"));

    std::vector<RenderResult> results = test::RenderDamagedMovies(jobs);
    ASSERT_EQ(results.size(), jobs.size());
    for (size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(cases[i].file);
        EXPECT_FALSE(results[i].ok);
        EXPECT_NE(results[i].error.find(cases[i].reason), std::string::npos) << results[i].error;
    }
    const RenderResult& good = results.back();
    ASSERT_TRUE(good.ok) << good.error;
    EXPECT_TRUE(PixelNear(good.image, 40, 35, Rgba::FromRgb(0xFFCC00), 2));
}

}  // namespace
}  // namespace brv::test
