// Whole files: reading refuses what is not a regular file; writing replaces the target only once
// the new file is complete.
#include "base/FileBytes.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <stdexcept>

#include "base/BrvError.h"

namespace brv {
namespace {

namespace fs = std::filesystem;

// Each test works in a new folder of its own, so EntryCount can prove that a write, failed or not,
// left nothing beside the files the test expects.
class FileBytesTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // mkdtemp replaces the six X's in the buffer itself, so it gets a writable string, and
        // folder_ is taken from that string only after the call.
        std::string pattern = (fs::temp_directory_path() / "brv-files-XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        folder_ = pattern;
    }
    void TearDown() override { fs::remove_all(folder_); }

    fs::path Path(const char* name) const { return folder_ / name; }
    static std::string Text(const fs::path& file) {
        const std::vector<uint8_t> bytes = ReadFileBytes(file);
        return {bytes.begin(), bytes.end()};
    }
    // Counts the direct entries of the folder, with {} as the end iterator. A temporary file left
    // beside a target raises the count by one.
    size_t EntryCount() const {
        return static_cast<size_t>(std::distance(fs::directory_iterator(folder_), {}));
    }

    fs::path folder_;
};

// Catches FileError alone: any other exception escapes and fails the test. A caller that gets a
// message back has thus also checked the type of the error. "no error" contains none of the
// fragments the tests search for, so a missing failure is noticed.
std::string FailureOf(const std::function<void()>& run) {
    try {
        run();
    } catch (const FileError& e) {
        return e.what();
    }
    return "no error";
}

TEST_F(FileBytesTest, ReadsWhatWasWrittenAndRefusesWhatIsNoFile) {
    WriteFileReplacing(Path("a.txt"), std::string(100000, 'q'));
    EXPECT_EQ(Text(Path("a.txt")), std::string(100000, 'q'));
    WriteFileReplacing(Path("empty"), std::string());
    EXPECT_EQ(Text(Path("empty")), "");

    // Nothing opens the other end of this pipe, and a plain blocking open for reading would wait
    // for a writer. The reader has to refuse the pipe without waiting, or the test hangs instead
    // of failing.
    ASSERT_EQ(::mkfifo(Path("pipe").c_str(), 0600), 0);
    fs::create_directory(Path("folder"));
    const std::pair<const char*, const char*> cases[] = {
        {"missing", "cannot open"}, {"folder", "it is a folder"}, {"pipe", "not a regular file"}};
    for (const auto& [name, message] : cases) {
        const std::string failure = FailureOf([&] { ReadFileBytes(Path(name)); });
        // The message must name the path as well as the reason.
        EXPECT_NE(failure.find(Path(name).string()), std::string::npos) << failure;
        EXPECT_NE(failure.find(message), std::string::npos) << failure;
    }
}

TEST_F(FileBytesTest, AFailedWriteLeavesTheOldFileAndNoTemporaryOne) {
    WriteFileReplacing(Path("keep"), std::string("old"));
    // Puts 7 of the 14 bytes ("new and") into the file before it throws, so there really is a
    // partial file to clean up. The ASSERT macro returns without a value, which is why the lambda
    // must return void.
    const auto halfThenFail = [](int fd, std::span<const uint8_t> bytes) {
        ASSERT_GT(::write(fd, bytes.data(), bytes.size() / 2), 0);
        throw std::runtime_error("simulated: disk full");
    };
    const std::string text = "new and longer";
    const std::string failure = FailureOf([&] {
        WriteFileReplacing(Path("keep"),
                           {reinterpret_cast<const uint8_t*>(text.data()), text.size()},
                           halfThenFail);
    });
    // The simulated error knows nothing of the path and is not a FileError. WriteFileReplacing has
    // to turn it into one that holds both the target path and the original reason.
    EXPECT_NE(failure.find(Path("keep").string()), std::string::npos) << failure;
    EXPECT_NE(failure.find("disk full"), std::string::npos) << failure;
    EXPECT_EQ(Text(Path("keep")), "old");
    // The one entry is "keep" itself, so the half-written file is gone.
    EXPECT_EQ(EntryCount(), 1u);

    const std::string missing =
        FailureOf([&] { WriteFileReplacing(Path("no folder") / "f", std::string("x")); });
    EXPECT_NE(missing.find("no folder/f"), std::string::npos) << missing;
}

// A working file is not flushed to disk, but it still takes the old file's place whole: a reader
// that holds the old file (here a second name of it) keeps the old bytes.
TEST_F(FileBytesTest, AWorkingFileReplacesTheOldOneWhole) {
    WriteWorkingFile(Path("temp.swf"), std::string("old movie"));
    ASSERT_EQ(::link(Path("temp.swf").c_str(), Path("held.swf").c_str()), 0);
    WriteWorkingFile(Path("temp.swf"), std::string("new movie"));
    EXPECT_EQ(Text(Path("temp.swf")), "new movie");
    EXPECT_EQ(Text(Path("held.swf")), "old movie");
    // The two entries are temp.swf and its second name held.swf.
    EXPECT_EQ(EntryCount(), 2u);
}

TEST_F(FileBytesTest, ReplacingKeepsThePermissionsOfTheOldFile) {
    WriteFileReplacing(Path("script"), std::string("v1"));
    struct stat info {};
    ASSERT_EQ(::stat(Path("script").c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0644u) << "a new file is rw-r--r--";
    ASSERT_EQ(::chmod(Path("script").c_str(), 0750), 0);
    // 0750 differs from the 0644 that a new file got above, so finding it after this write shows
    // that the mode was carried over and not set afresh.
    WriteFileReplacing(Path("script"), std::string("v2"));
    ASSERT_EQ(::stat(Path("script").c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0750u);
    EXPECT_EQ(Text(Path("script")), "v2");
}

TEST_F(FileBytesTest, FilesWrittenTogetherAreAllReplacedOrNone) {
    WriteFileReplacing(Path("first.html"), std::string("old first"));
    const std::vector<TFileToWrite> files = {{Path("first.html"), "new first"},
                                             {Path("second.html"), "new second"}};
    // The disk fills up while the second file is written.
    int written = 0;
    // Counts its calls through the captured reference and relies on one call per file, in list
    // order. The first call writes "new first" in full; the second throws before writing anything.
    const TWriteBytes failingSecond = [&written](int fd, std::span<const uint8_t> bytes) {
        if (++written == 2) {
            throw std::runtime_error("no space left on device");
        }
        ASSERT_EQ(::write(fd, bytes.data(), bytes.size()), static_cast<ssize_t>(bytes.size()));
    };
    const std::string failure = FailureOf([&] { WriteFilesReplacing(files, failingSecond); });
    EXPECT_NE(failure.find("second.html"), std::string::npos) << failure;
    // The first file was already written without error, yet its old text stays: no target may be
    // replaced until every new file is complete.
    EXPECT_EQ(Text(Path("first.html")), "old first");
    EXPECT_FALSE(fs::exists(Path("second.html")));
    // Only first.html is left, so the finished but unused new version of it was removed too.
    EXPECT_EQ(EntryCount(), 1u);

    // The same list with the default writer covers both cases in one call: first.html replaces an
    // old file, second.html is created.
    WriteFilesReplacing(files);
    EXPECT_EQ(Text(Path("first.html")), "new first");
    EXPECT_EQ(Text(Path("second.html")), "new second");
}

TEST_F(FileBytesTest, AFolderInPlaceOfTheTargetIsNamedAndKept) {
    fs::create_directory(Path("page.html"));
    const std::string failure =
        FailureOf([&] { WriteFileReplacing(Path("page.html"), std::string("x")); });
    EXPECT_NE(failure.find("it is a folder"), std::string::npos) << failure;
    EXPECT_TRUE(fs::is_directory(Path("page.html")));
    // The one entry is the folder page.html; the refused write left no temporary file next to it.
    EXPECT_EQ(EntryCount(), 1u);
}

}  // namespace
}  // namespace brv
