// A project whose movie the format cannot hold fails its build with a message that names the
// effect and what overflowed, and the previous movie stays.
#include <gtest/gtest.h>

#include <string>

#include "ComposeTestSupport.h"
#include "MediaFixtures.h"

namespace brv::test {
namespace {

TEST(RefusedBuild, AnimatedTextWithMoreLettersThanIDsFailsAndKeepsThePreviousMovie) {
    TProgramFolderFixture home;
    TBuildRun run{home.Folder()};
    TProject project;
    project.SetMemo("InputText", "Hello");
    ASSERT_TRUE(run.Run(project).Succeeded);
    const std::vector<uint8_t> before = FileBytes(home.Path("temp.swf"));
    run.Reporter.Messages.clear();  // a font replacement is announced once

    project.SetMemo("InputText", std::string(18000, 'x'));  // a few IDs per letter
    EXPECT_FALSE(run.Run(project).Succeeded);
    ASSERT_EQ(run.Reporter.Messages.size(), 1u);
    const std::string& message = run.Reporter.Messages[0];
    EXPECT_NE(message.find("Animated Text: the movie needs more than the 65,535 characters"),
              std::string::npos)
        << message;
    EXPECT_EQ(FileBytes(home.Path("temp.swf")), before);
}

}  // namespace
}  // namespace brv::test
