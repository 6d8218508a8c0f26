// What a movie cannot hold is refused with a message rather than written wrong: more characters
// than IDs, coordinates beyond the format's fields; a NUL, which would end a text inside its tag,
// is dropped from the text.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "BuilderTestSupport.h"
#include "ImportTestMovies.h"
#include "MovieStructureCheck.h"
#include "flash/FlashExternalMovie.h"
#include "flash/FlashFont.h"
#include "flash/FlashMovie.h"
#include "flash/FlashPlaceObject.h"
#include "flash/FlashShape.h"
#include "flash/FlashSprite.h"
#include "flash/FlashText.h"
#include "media/font/FontEngine.h"
#include "swf/SwfError.h"

namespace brv {
namespace {

// The message of the SwfError that `action` throws ("" when it throws none).
template <class Action>
std::string Refusal(Action&& action) {
    try {
        action();
    } catch (const SwfError& error) {
        return error.what();
    }
    return {};
}

TEST(MovieLimits, TheLastCharacterIDIs65535AndThenTheMovieRefuses) {
    TFlashMovie movie(0, 0, 2000, 2000, 12);
    movie.CurrentID = 65534;
    EXPECT_EQ(movie.AddSprite()->CharacterID(), 65534);
    EXPECT_EQ(movie.AddShape()->CharacterID(), 65535);
    const std::string refusal = Refusal([&] { movie.AddSprite(); });
    EXPECT_EQ(refusal,
              "the movie needs more than the 65,535 characters it can hold (65535 are taken, 1 "
              "more asked for)");
    EXPECT_EQ(movie.ObjectList().size(), 2u);  // nothing was added
}

TEST(MovieLimits, AnImportedMovieMustFitTheIDsLeft) {
    // The effect movie defines three characters: as a sprite it takes five IDs.
    TFlashMovie movie(0, 0, 2000, 2000, 12);
    movie.CurrentID = 65532;
    const std::string refusal =
        Refusal([&] { movie.ImportMovieStream(test::EffectMovie(), kImportSprite, true); });
    EXPECT_NE(refusal.find("65,535 characters"), std::string::npos) << refusal;
    EXPECT_NE(refusal.find("5 more asked for"), std::string::npos) << refusal;
    movie.CurrentID = 65531;
    EXPECT_EQ(movie.ImportMovieStream(test::EffectMovie(), kImportSprite, true)->CharacterID(),
              65531);
    EXPECT_EQ(movie.CurrentID, 0);  // all taken
}

TEST(MovieLimits, CoordinatesBeyondTheFieldsAreRefusedNamingWhat) {
    // In pixel units a coordinate may reach (2^30 - 1) / 20 = 53,687,091 pixels.
    TFlashMovie movie(0, 0, 2000, 2000, 12, true);
    TFontEngine engine;
    TFlashFont* font = movie.AddFont(engine, TFontDescription{"Arial", 14, false, false, 1}, false);
    TFlashShape* shape = movie.AddRectangle(0, 0, 10, 10);
    TFlashPlaceObject* place = movie.PlaceObject(shape, 1);
    place->SetPosition(53687091, -53687091);  // the largest that fits
    struct Case {
        const char* name;
        std::function<void()> action;
        const char* refusal;
    };
    const Case cases[] = {
        {"placement", [&] { place->SetPosition(53687092, 0); },
         "a position of 53687092 pixels is beyond the 53687091 pixels a movie can hold"},
        {"placement, negative", [&] { place->SetPosition(0, -16777216 * 4); },
         "a position of -67108864 pixels is beyond the 53687091 pixels a movie can hold"},
        {"shape", [&] { movie.AddRectangle(0, 0, 16777216 * 4, 10); },
         "a shape edge at 67108864 pixels is beyond the 53687091 pixels a movie can hold"},
        {"text box",
         [&] {
             movie.AddDynamicText("v", "x", TRectI{0, 0, 2147483647, 20}, font, 0xFF000000);
         },
         "a text box edge at 2147483647 pixels is beyond the 53687091 pixels a movie can hold"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Refusal(c.action), c.refusal) << c.name;
    }
}

TEST(MovieLimits, ANulIsDroppedFromATextAndTheMovieStaysValid) {
    TFlashMovie movie(0, 0, 4000, 3000, 12, true);
    TFontEngine engine;
    TFlashFont* font = movie.AddFont(engine, TFontDescription{"Arial", 14, false, false, 1}, false);
    const std::string withNul("ab\0cd", 5);
    TFlashText* memo = movie.AddDynamicText("", withNul, TRectI{0, 0, 200, 100}, font, 0xFF000000);
    TFlashText* line = movie.AddText(withNul, 0xFF000000, TRectI{0, 120, 200, 140}, font);
    for (const TFlashText* text : {memo, line}) {
        EXPECT_EQ(text->WideText().empty() ? text->Text() : text->WideText(), "abcd");
    }
    movie.PlaceObject(memo, 1);
    movie.PlaceObject(line, 2);
    movie.ShowFrame();
    movie.MakeData();
    std::vector<uint8_t> bytes;
    movie.SaveToStream(bytes);
    EXPECT_TRUE(test::MovieStructureIsValid(bytes));
}

}  // namespace
}  // namespace brv

namespace brv {
namespace {

TEST(MovieLimits, ACharacterThatCannotBeWrittenNamesItself) {
    TFlashMovie movie(0, 0, 2000, 2000, 12);
    TFlashSprite* sprite = movie.AddSprite();
    TFlashShape* shape = movie.AddRectangle(0, 0, 10, 10);
    shape->SetSolidFill(0xFF000000);
    sprite->PlaceObject(shape, 1)->SetScale(30000.0f, 1.0f);  // 30,000 times: 2^30.8 in 16.16
    EXPECT_EQ(Refusal([&] { movie.MakeData(); }),
              "character 1: a matrix's scale (1966080000, 65536) needs 32 bits, more than the 31 "
              "that its bit-count field can announce");
}

}  // namespace
}  // namespace brv
