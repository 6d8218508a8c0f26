// Definitions before use: objects that the builders create in any order give a movie whose every
// definition comes before its first use; a movie already in order keeps its bytes, and the
// timeline never moves.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "BuilderTestSupport.h"
#include "MediaFixtures.h"
#include "MovieStructureCheck.h"
#include "flash/DefinitionOrder.h"
#include "flash/FlashButton.h"
#include "flash/FlashFont.h"
#include "flash/FlashImage.h"
#include "flash/FlashMovie.h"
#include "flash/FlashShape.h"
#include "flash/FlashSound.h"
#include "flash/FlashSprite.h"
#include "flash/FlashText.h"
#include "media/font/FontEngine.h"
#include "swf/chars/buttons/SWFButtonRecord.h"

namespace brv {
namespace {

constexpr uint32_t kBlack = 0xFF000000;
// The four state bits of a button record together: Up is 1 and HitTest 8, with Over and Down
// between them.
constexpr uint8_t kAllStates = 0x0F;

class DefinitionOrder : public ::testing::Test {
  protected:
    // MakeData has to run first, because it builds the body that SaveToStream then writes. The
    // tests that call Body() after this rely on the same call.
    std::vector<uint8_t> Saved() {
        movie.MakeData();
        std::vector<uint8_t> bytes;
        movie.SaveToStream(bytes);
        return bytes;
    }
    TFlashFont* Font() {
        TFontDescription description;
        description.Name = "Arial";
        description.Charset = 1;
        return movie.AddFont(engine, description, false);
    }
    // 400 eight-bit samples at their midpoint 0x80 are silence, about 36 ms at 11025 Hz.
    TFlashSound* Sound() {
        const std::vector<uint8_t> samples(400, 0x80);
        return movie.AddSound(
            folder.Write("click.wav", test::MakeWav(1, 11025, 8, samples)).string());
    }
    TFlashImage* Image() {
        TFlashImage* image = movie.AddImage();
        // Just the JPEG start and end markers. They hold no frame header to read a size from, so 1
        // x 1 is passed along.
        image->SetJpegData(std::vector<uint8_t>{0xFF, 0xD8, 0xFF, 0xD9}, 1, 1, "dot.jpg");
        return image;
    }
    // Moves the object to the end of the list, as builders do that complete a character last.
    void MoveToEnd(const TBasedSWFObject* object) {
        // The object must already be in the list, since the cast would turn a negative index into
        // a huge one.
        movie.MoveObject(static_cast<size_t>(movie.IndexOf(object)), movie.ObjectList().size() - 1);
    }

    // Members are destroyed in reverse order, so the movie goes first, while the engine its fonts
    // were made with still exists.
    test::FixtureFolder folder;
    TFontEngine engine;
    TFlashMovie movie{0, 0, 4000, 3000, 12};
};

TEST_F(DefinitionOrder, FontCompletedAfterItsTextsIsWrittenFirst) {
    TFlashFont* font = Font();
    TFlashText* text = movie.AddText("Hello", kBlack, TRectI{0, 0, 2000, 400}, font);
    movie.AddDynamicText("field", "World", TRectI{0, 500, 2000, 900}, font, kBlack);
    // The list was font, text, field and is now text, field, font, so the font has to move ahead
    // of two users.
    MoveToEnd(font);
    movie.PlaceObject(text, 1);
    movie.ShowFrame();
    EXPECT_TRUE(test::MovieStructureIsValid(Saved()));
}

TEST_F(DefinitionOrder, SpritesMadeInReverseAreWrittenInnermostFirst) {
    TFlashSprite* outer = movie.AddSprite();
    TFlashSprite* middle = movie.AddSprite();
    TFlashSprite* inner = movie.AddSprite();
    TFlashShape* shape = movie.AddRectangle(0, 0, 100, 100);
    shape->SetSolidFill(kBlack);
    // Each sprite uses one made after it, so a single swap is not enough: the shape must end up
    // first and the outer sprite last.
    outer->PlaceObject(middle, 1);
    middle->PlaceObject(inner, 1);
    inner->PlaceObject(shape, 1);
    movie.PlaceObject(outer, 1);
    movie.ShowFrame();
    const std::vector<uint8_t> bytes = Saved();
    EXPECT_TRUE(test::MovieStructureIsValid(bytes));
    // The shape (DefineShape2), the three sprites, the placement, ShowFrame, End.
    EXPECT_EQ(test::TagCodes(movie.Body()), (std::vector<uint16_t>{22, 39, 39, 39, 26, 1, 0}));
}

TEST_F(DefinitionOrder, ButtonPartsMadeAfterTheButtonAreWrittenBeforeIt) {
    TFlashButton* button = movie.AddButton();
    TFlashShape* face = movie.AddRectangle(0, 0, 100, 100);
    face->SetImageFill(*Image(), TFlashShape::kImageFitted);  // its image is made after it too
    button->AddShapeRecord(*face, kAllStates, 1);
    // The sound is referred to by the button's DefineButtonSound tag, not by a record, so this is
    // a second kind of use to be found.
    button->RollOverSound().SoundID = Sound()->CharacterID();
    movie.PlaceObject(button, 1);
    movie.ShowFrame();
    EXPECT_TRUE(test::MovieStructureIsValid(Saved()));
}

TEST_F(DefinitionOrder, TimelineKeepsItsPlaceWhenADefinitionMovesForward) {
    // Frame 1 places a sprite whose shape is made in frame 2.
    TFlashSprite* sprite = movie.AddSprite();
    movie.PlaceObject(sprite, 1);
    movie.ShowFrame();
    TFlashShape* shape = movie.AddRectangle(0, 0, 100, 100);
    shape->SetSolidFill(kBlack);
    // Frame 1 is already closed, but the sprite is written only in MakeData and so still gets this
    // placement.
    sprite->PlaceObject(shape, 1);
    movie.ShowFrame();
    const std::vector<uint8_t> bytes = Saved();
    EXPECT_TRUE(test::MovieStructureIsValid(bytes));
    // In creation order the codes would be 39, 26, 1, 22, 1, 0. Only the shape moves; the
    // placement stays in frame 1 and frame 2 is left empty.
    EXPECT_EQ(test::TagCodes(movie.Body()), (std::vector<uint16_t>{22, 39, 26, 1, 1, 0}));
    EXPECT_EQ(movie.Header().FrameCount, 2);
}

TEST_F(DefinitionOrder, MovieInOrderKeepsItsBytes) {
    TFlashShape* shape = movie.AddRectangle(0, 0, 100, 100);
    shape->SetSolidFill(kBlack);
    TFlashSprite* sprite = movie.AddSprite(shape);
    TFlashButton* button = movie.AddButton();
    button->AddSpriteRecord(*sprite, kAllStates, 1);
    movie.PlaceObject(button, 1);
    movie.ShowFrame();
    movie.MakeData();
    std::vector<uint8_t> body = movie.Body();
    // The function gets `body` itself and could rewrite it, so the comparison needs a copy.
    const std::vector<uint8_t> written = body;
    // Every tag its own object: nothing may move.
    std::vector<size_t> ends;
    for (const test::TagView& tag : test::SplitTags(body)) {
        // Each entry is the offset just past a tag: a short tag with 3 body bytes ends at 5, and a
        // long one with 100 after it at 5 + 6 + 100 = 111.
        ends.push_back((ends.empty() ? 0 : ends.back()) + tag.body.size() +
                       (tag.longHeader ? 6 : 2));
    }
    EXPECT_FALSE(OrderDefinitionsBeforeUse(body, ends, movie.Version()));
    EXPECT_EQ(body, written);
}

TEST_F(DefinitionOrder, UseOfACharacterThatIsNeverWrittenLeavesTheOrder) {
    TFlashSprite* sprite = movie.AddSprite();
    TFlashButton* button = movie.AddButton();
    // AddRecord takes a bare ID, so the record can name a character that no object defines.
    button->AddRecord(999, kAllStates, 1);  // no such character
    sprite->PlaceObject(button, 1);
    movie.PlaceObject(sprite, 1);
    movie.ShowFrame();
    const std::vector<std::string> faults = test::CheckMovieStructure(Saved());
    // One fault only: button 2 still comes before sprite 1, which was made earlier and uses it.
    EXPECT_EQ(faults, std::vector<std::string>{
                          "DefineButton2 2 in the movie: character 999 is never defined"});
}

}  // namespace
}  // namespace brv
