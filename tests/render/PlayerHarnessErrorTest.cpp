// The harness client's own failures: each is a PlayerHarnessError that says what to fix, raised
// before any browser starts.
#include <gtest/gtest.h>

#include "PlayerHarness.h"
#include "ScratchFolder.h"

namespace brv::test {
namespace {

TEST(PlayerHarness, SaysWhatIsMissing) {
    // Stays alive to the end of the test, since its destructor deletes the folder that noScript
    // points to.
    ScratchFolder emptySource;
    HarnessOptions noScript;
    noScript.sourceDir = emptySource / "";
    HarnessOptions noNode;
    // Only the node path differs from the defaults here, so the expected message is about starting
    // node and not about the script.
    noNode.node = "/nonexistent/node";

    struct Case {
        const char* name;
        HarnessOptions options;
        const char* message;
    };
    const std::vector<Case> cases = {
        {"no script", noScript, "render.mjs not found"},
        {"no node", noNode, "cannot run /nonexistent/node"},
    };
    RenderJob job;
    job.movie = std::filesystem::path(BRV_CORPUS_DIR) / "SimpleRedBackground.swf";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        try {
            test::RenderMovie(job, c.options);
            // Reached only when RenderMovie returns normally; the failure is non-fatal, so the
            // next case still runs. An exception of another type would leave the loop and end the
            // test.
            ADD_FAILURE() << "no PlayerHarnessError";
        } catch (const PlayerHarnessError& error) {
            EXPECT_NE(std::string(error.what()).find(c.message), std::string::npos) << error.what();
        }
    }
}

TEST(PlayerHarness, RendersNothingForNoJobs) {
    // An empty job list gives an empty result list; an exception here would fail the test.
    EXPECT_TRUE(test::RenderMovies({}).empty());
}

}  // namespace
}  // namespace brv::test
