// The slideshow dialog's photo list edits and the files its previews show.
#include <gtest/gtest.h>

#include "compose/StepRun.h"
#include "compose/slideshow/PhotoList.h"

namespace brv::test {
namespace {

// The edits under test work on the project's "photogallerygrid" list. Items() returns a reference
// to it, so each check reads the list as the last edit left it.
class PhotoListTest : public ::testing::Test {
  protected:
    const TItemList& Items() const { return project.GetItems("photogallerygrid"); }
    TProgramFolderFixture home;
    TProject project;
};

TEST_F(PhotoListTest, AddKeepsPhotosFolderFilesByNameAndSkipsBlanksAndDuplicates) {
    const std::string inside = (home.Folder().Root() / "photos" / "summer" / "a.jpg").string();
    // Four paths go in and two are counted: the blank and the second copy of the first path are
    // skipped.
    EXPECT_EQ(AddPhotos(project, home.Folder(), {inside, "/elsewhere/b.jpg", " ", inside}), 2);
    EXPECT_EQ(Items(), (TItemList{"summer/a.jpg", "/elsewhere/b.jpg"}));
    // The full path counts as a duplicate of the stored "summer/a.jpg", so paths must be compared
    // in their shortened form.
    EXPECT_EQ(AddPhotos(project, home.Folder(), {"/elsewhere/b.jpg", inside}), 0);
}

TEST_F(PhotoListTest, RemoveMoveAndRemoveAll) {
    project.SetItems("photogallerygrid", {"a.jpg", "b.jpg", "c.jpg"});
    RemovePhoto(project, -1);  // no selection
    RemovePhoto(project, 3);
    EXPECT_EQ(Items().size(), 3u);
    EXPECT_TRUE(MovePhoto(project, 0, 2));
    EXPECT_EQ(Items(), (TItemList{"b.jpg", "c.jpg", "a.jpg"}));
    // The target must be an existing index; 3 equals the size and is refused.
    EXPECT_FALSE(MovePhoto(project, 0, 3));
    RemovePhoto(project, 1);
    EXPECT_EQ(Items(), (TItemList{"b.jpg", "a.jpg"}));
    RemoveAllPhotos(project);
    EXPECT_TRUE(Items().empty());
}

TEST_F(PhotoListTest, PreviewFiles) {
    const TProgramFolder& folder = home.Folder();
    EXPECT_EQ(TransitionPreviewFile(folder, 3), folder.Root() / "prevswf" / "album3.swf");
    EXPECT_EQ(TransitionPreviewFile(folder, 0), folder.Root() / "prevswf" / "album0.swf");
    EXPECT_FALSE(TransitionPreviewFile(folder, -1));
    // The movie number is the index less 2, so 13 gives 11.swf, while index 2 has no movie.
    EXPECT_EQ(BorderPreviewFile(folder, 13), folder.Root() / "albumboader" / "11.swf");
    EXPECT_FALSE(BorderPreviewFile(folder, 2));
    EXPECT_EQ(PreviewPlaceholderFile(folder), folder.Root() / "demo.swf");
    WriteJpeg(home.Path("photos/p.jpg"), 8, 8, 0xFF0000);
    EXPECT_EQ(PhotoPreviewFile(folder, "p.jpg"), home.Path("photos/p.jpg"));
    EXPECT_FALSE(PhotoPreviewFile(folder, "q.jpg"));
}

}  // namespace
}  // namespace brv::test
