// Replacing files: several files written as one step keep every old file when one of them fails.
#include <gtest/gtest.h>

#include <unistd.h>

#include "TestFolder.h"
#include "project/FileBytes.h"
#include "project/ProjectError.h"

namespace brv::test {
namespace {

namespace fs = std::filesystem;

TEST(FileBytesTest, FilesWrittenTogetherAreAllReplacedOrNone) {
    TTestFolder folder;
    const fs::path first = folder.Path() / "first.html";
    const fs::path second = folder.Path() / "second.html";
    WriteFile(first, "old first");
    const std::vector<TFileToWrite> files = {{first, "new first"}, {second, "new second"}};

    // The disk fills up while the second file is written.
    int written = 0;
    const TWriteBytes failingSecond = [&written](int fd, std::span<const uint8_t> bytes) {
        if (++written == 2) {
            throw std::runtime_error("no space left on device");
        }
        ASSERT_EQ(::write(fd, bytes.data(), bytes.size()), static_cast<ssize_t>(bytes.size()));
    };
    try {
        WriteFilesReplacing(files, failingSecond);
        ADD_FAILURE() << "writing succeeded on a full disk";
    } catch (const ProjectError& error) {
        EXPECT_NE(std::string(error.what()).find("second.html"), std::string::npos) << error.what();
    }
    EXPECT_EQ(ReadFile(first), "old first");
    EXPECT_FALSE(fs::exists(second));
    EXPECT_EQ(std::distance(fs::directory_iterator(folder.Path()), fs::directory_iterator()), 1);

    WriteFilesReplacing(files);
    EXPECT_EQ(ReadFile(first), "new first");
    EXPECT_EQ(ReadFile(second), "new second");
}

}  // namespace
}  // namespace brv::test
