// Placements: the transform in the order the setters compose it, the colour transform's terms,
// the drop shadow from the movie's filter settings, and the choice of PlaceObject2 or
// PlaceObject3.
#include <gtest/gtest.h>

#include <functional>
#include <numbers>

#include "BuilderTestSupport.h"
#include "SwfBytes.h"
#include "flash/FlashFilterSettings.h"
#include "flash/FlashMovie.h"
#include "flash/FlashPlaceObject.h"
#include "swf/tags/SWFFilters.h"
#include "swf/tags/SWFPlayerSettings.h"

namespace brv {
namespace {

using test::Hex;
using test::ToHex;
using test::TPlainCharacter;
using test::WriteObject;

constexpr int32_t kOne = 65536;  // 1.0 in 16.16

// A movie in pixel units with one character (ID 1) placed at depth 2.
struct PixelMovie {
    // The two pointers refer to objects reached through this movie, so they are good only as long
    // as the fixture lives, and a copied fixture would still point into the first one.
    TFlashMovie movie{0, 0, 2000, 2000, 12};
    TPlainCharacter* character = nullptr;
    TFlashPlaceObject* place = nullptr;

    PixelMovie() {
        movie.SetPixelUnits(true);
        character = movie.AddCharacter<TPlainCharacter>();
        place = movie.PlaceObject(character, 2);
    }
};

// A position of 0, 0 is the default, so a new placement leaves the matrix out. In the expected
// bytes the header 85 06 is 0x0685 = 26 * 64 + 5: tag 26 with a body of five bytes, namely flags,
// depth and character ID.
TEST(PlaceObject, PositionAddsAMatrixOnlyWhenItMatters) {
    PixelMovie fresh;
    fresh.place->SetPosition(0, 0);
    EXPECT_FALSE(fresh.place->PlaceTag().MatrixIfAny() != nullptr);
    // PlaceObject2: HasCharacter, depth 2, character 1.
    EXPECT_EQ(ToHex(WriteObject(*fresh.place)), "85 06 02 02 00 01 00");

    // SetScale has already made a matrix here, so the zero position goes into it and the scale
    // survives: 0.5 is stored as 32768.
    PixelMovie scaled;
    scaled.place->SetScale(0.5f, 0.5f);
    scaled.place->SetPosition(0, 0);
    ASSERT_TRUE(scaled.place->PlaceTag().MatrixIfAny() != nullptr);
    const TSWFMatrix& matrix = *scaled.place->PlaceTag().MatrixIfAny();
    EXPECT_EQ(matrix.ScaleX, kOne / 2);
    EXPECT_EQ(matrix.TranslateX, 0);

    // With Move set, the placement changes an object already on the stage. Leaving the matrix out
    // would keep that object where it is, so even 0, 0 has to be written.
    PixelMovie moved;
    moved.place->SetMove(true);
    moved.place->SetPosition(0, 0);
    EXPECT_TRUE(moved.place->PlaceTag().MatrixIfAny() != nullptr);

    PixelMovie pixels;
    pixels.place->SetPosition(3, -4);  // times 20 in pixel units
    EXPECT_EQ(pixels.place->PlaceTag().MatrixIfAny()->TranslateX, 60);
    EXPECT_EQ(pixels.place->PlaceTag().MatrixIfAny()->TranslateY, -80);
}

// The uneven scale shows the order: scale first, then rotation. With sin 90 = 1 and cos 90 = 0,
// RotateSkew0 becomes -(2 * 1) and RotateSkew1 becomes 1 * 1; the other order would put the factor
// 2 into RotateSkew1. The reference to the matrix is kept through the later setters, so they must
// change that matrix in place.
TEST(PlaceObject, RotationComposesWithTheMatrixAndALaterScaleKeepsTheSkew) {
    PixelMovie m;
    m.place->SetScale(2, 1);
    m.place->SetRotate(90);
    const TSWFMatrix& matrix = *m.place->PlaceTag().MatrixIfAny();
    EXPECT_EQ(matrix.ScaleX, 0);
    EXPECT_EQ(matrix.ScaleY, 0);
    EXPECT_EQ(matrix.RotateSkew0, -2 * kOne);
    EXPECT_EQ(matrix.RotateSkew1, kOne);

    // SetScale assigns the two scale terms and does not multiply them: both were 0 after the
    // rotation, and a product would have stayed 0.
    m.place->SetScale(3, 3);
    EXPECT_EQ(matrix.ScaleX, 3 * kOne);
    EXPECT_EQ(matrix.ScaleY, 3 * kOne);
    EXPECT_EQ(matrix.RotateSkew0, -2 * kOne);
    EXPECT_EQ(matrix.RotateSkew1, kOne);

    // SetSkew replaces the terms as well. Its first argument goes to RotateSkew1 and its second to
    // RotateSkew0, so 0.25 is stored as 16384 in RotateSkew1.
    m.place->SetSkew(0.25f, -0.5f);
    EXPECT_EQ(matrix.RotateSkew1, kOne / 4);
    EXPECT_EQ(matrix.RotateSkew0, -kOne / 2);
}

// The matrix bytes 0C A2 80 are the bits 0 (no scale), 0 (no rotation), 00110 (six bits for each
// translation), then 010100 twice for 20 and 20, padded with zeros to a whole byte. The value 20
// needs five bits and a sign bit, hence six.
TEST(PlaceObject, WritesPositionAndNameAsPlaceObject2) {
    PixelMovie m;
    m.place->SetPosition(1, 1);
    m.place->SetName("ab");
    // Flags HasName, HasMatrix, HasCharacter; depth 2; character 1; MATRIX with 6-bit
    // translations (20, 20) twips; name "ab".
    EXPECT_EQ(ToHex(WriteObject(*m.place)), "8B 06 26 02 00 01 00 0C A2 80 61 62 00");
}

// The angle tells truncation from rounding: pi/4 * 65536 is about 51471.85, and the bytes 0F C9
// are 51471, where rounding would give 10 C9. The blur is 5.0 although this movie does not use
// pixel units, so filter sizes are not scaled by 20. The last byte 21 is 0x20 for CompositeSource
// plus one pass.
TEST(PlaceObject, DropShadowIsWrittenAsPlaceObject3WithTheDefaultFilter) {
    TFlashMovie movie(0, 0, 2000, 2000, 12);
    auto* character = movie.AddCharacter<TPlainCharacter>();
    TFlashPlaceObject* place = movie.PlaceObject(character, 1);
    place->DropShadow();
    // PlaceObject3 (31 bytes): flags HasCharacter, then HasFilterList; depth 1; character 1;
    // one filter, ID 0: colour 000000FF, blur 5.0 x 5.0, angle pi/4 (truncated 16.16), distance
    // 5.0, strength 1.0 (8.8), CompositeSource and one pass.
    EXPECT_EQ(ToHex(WriteObject(*place)),
              "9F 11 02 01 01 00 01 00 01 00 00 00 00 FF 00 00 05 00 00 00 05 00 "
              "0F C9 00 00 00 00 05 00 00 01 21");
}

TEST(PlaceObject, ChoosesPlaceObject3OnlyForItsOwnParts) {
    struct Case {
        const char* name;
        std::function<void(TFlashPlaceObject&)> set;
        uint16_t code;
        int minVersion;
    };
    // Merely asking for Filters() creates the list, so even an empty one selects tag 70. Blend
    // mode 1 is the normal one and needs no PlaceObject3, while mode 2 does.
    const std::vector<Case> cases = {
        {"plain", [](TFlashPlaceObject&) {}, 26, 3},
        {"clip depth and colour",
         [](TFlashPlaceObject& p) {
             p.SetClipDepth(5);
             p.ColorTransform().SetAddR(10);
         },
         26, 3},
        {"normal blend mode", [](TFlashPlaceObject& p) { p.SetBlendMode(1); }, 26, 3},
        {"layer blend mode", [](TFlashPlaceObject& p) { p.SetBlendMode(2); }, 70, 8},
        {"drop shadow", [](TFlashPlaceObject& p) { p.DropShadow(); }, 70, 3},
        {"empty filter list", [](TFlashPlaceObject& p) { p.Filters(); }, 70, 3},
        {"cache as bitmap", [](TFlashPlaceObject& p) { p.SetCacheAsBitmap(true); }, 70, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new fixture for each case, so that no filter or blend mode carries over to the next.
        PixelMovie m;
        c.set(*m.place);
        const auto bytes = WriteObject(*m.place);
        // Comparing the whole list also proves that the placement writes exactly one tag.
        EXPECT_EQ(test::TagCodes(bytes), std::vector<uint16_t>{c.code});
        EXPECT_EQ(m.place->MinVersion(), c.minVersion);
    }
}

// The settings use other units than the filter: the angle is in degrees and becomes radians, the
// strength is a percentage (50 gives 0.5), and HideObject is the reverse of CompositeSource.
TEST(PlaceObject, DropShadowTakesTheMovieFilterSettings) {
    PixelMovie defaults;
    TSWFDropShadowFilter& shadow = defaults.place->DropShadow();
    EXPECT_EQ(shadow.BlurX, 5);
    EXPECT_EQ(shadow.BlurY, 5);
    EXPECT_EQ(shadow.Distance, 5);
    EXPECT_DOUBLE_EQ(shadow.Angle, std::numbers::pi / 4);
    EXPECT_EQ(shadow.Strength, 1.0);
    EXPECT_EQ(shadow.Passes, 1);
    EXPECT_EQ(shadow.DropShadowColor, 0xFF000000u);
    EXPECT_TRUE(shadow.CompositeSource);
    EXPECT_FALSE(shadow.InnerShadow);
    EXPECT_FALSE(shadow.Knockout);
    // Asked again, the same filter; no second one is added.
    EXPECT_EQ(&defaults.place->DropShadow(), &shadow);
    EXPECT_EQ(defaults.place->PlaceTag().FiltersIfAny()->Count(), 1u);
    EXPECT_EQ(defaults.place->FindFilter(FilterID::DropShadow), &shadow);
    EXPECT_EQ(defaults.place->FindFilter(FilterID::Blur), nullptr);

    PixelMovie custom;
    // The movie returns the same settings object on every call, so changes made through this
    // reference reach the filter. They are made before DropShadow is called, and the filter it
    // returns already carries them.
    TFlashFilterSettings& settings = custom.movie.FilterSettings();
    EXPECT_EQ(&custom.movie.FilterSettings(), &settings);
    settings.Angle = 90;
    settings.BlurX = 2;
    settings.Distance = 7;
    settings.Quality = 2;
    settings.Strength = 50;
    settings.HideObject = true;
    settings.InnerShadow = true;
    settings.Knockout = true;
    // The top byte is the alpha, here 0x80. The default 0xFF000000 is therefore opaque black,
    // written to the file as 00 00 00 FF.
    settings.ShadowColor = 0x80102030;
    const TSWFDropShadowFilter& changed = custom.place->DropShadow();
    EXPECT_DOUBLE_EQ(changed.Angle, std::numbers::pi / 2);
    EXPECT_EQ(changed.BlurX, 2);
    EXPECT_EQ(changed.Distance, 7);
    EXPECT_EQ(changed.Passes, 3);
    EXPECT_EQ(changed.Strength, 0.5);
    EXPECT_FALSE(changed.CompositeSource);
    EXPECT_TRUE(changed.InnerShadow);
    EXPECT_TRUE(changed.Knockout);
    EXPECT_EQ(changed.DropShadowColor, 0x80102030u);
}

// Each group of terms has its own flag, and the last argument decides whether the alpha terms
// count. Added terms are held to -255..255 and factors to 0..256, where 256 stands for 1.0.
TEST(PlaceObject, SetColorTransformStoresOnlyTheFlaggedTermsClamped) {
    struct Case {
        const char* name;
        std::function<void(TFlashPlaceObject&)> set;
        bool hasAdd, hasMult, hasAlpha;
        int32_t addR, addA, multR, multA;
    };
    const std::vector<Case> cases = {
        {"fade to alpha 128",
         [](TFlashPlaceObject& p) {
             p.SetColorTransform(false, 0, 0, 0, 0, true, 255, 255, 255, 128, true);
         },
         false, true, true, 0, 0, 255, 128},
        {"darken",
         [](TFlashPlaceObject& p) {
             // The zero factors are passed with their flag off. Were they stored as factors, they
             // would turn every colour black instead of darkening it by 128.
             p.SetColorTransform(true, -128, -128, -128, 0, false, 0, 0, 0, 0, false);
         },
         true, false, false, -128, 0, 0, 0},
        {"clamped",
         [](TFlashPlaceObject& p) {
             // Both ends of both ranges: -300 becomes -255, 400 becomes 255, -5 becomes 0 and 300
             // becomes 256.
             p.SetColorTransform(true, -300, 0, 0, 400, true, -5, 0, 0, 300, true);
         },
         true, true, true, -255, 255, 0, 256},
        {"alpha terms left out",
         [](TFlashPlaceObject& p) {
             // Both alpha values are 77 but the alpha flag is off, so they read back as 0 while
             // the red terms 9 and 100 are kept.
             p.SetColorTransform(true, 9, 0, 0, 77, true, 100, 0, 0, 77, false);
         },
         true, true, false, 9, 0, 100, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PixelMovie m;
        c.set(*m.place);
        // An assertion that ends the test here, because the next line dereferences the pointer.
        ASSERT_TRUE(m.place->PlaceTag().ColorTransformIfAny() != nullptr);
        const TSWFColorTransform& t = *m.place->PlaceTag().ColorTransformIfAny();
        EXPECT_EQ(t.HasAdd(), c.hasAdd);
        EXPECT_EQ(t.HasMult(), c.hasMult);
        EXPECT_EQ(t.HasAlpha(), c.hasAlpha);
        EXPECT_EQ(t.AddR(), c.addR);
        EXPECT_EQ(t.AddA(), c.addA);
        EXPECT_EQ(t.MultR(), c.multR);
        EXPECT_EQ(t.MultA(), c.multA);
    }
}

// A placement follows its character and not a copied number, so the ID in the bytes is the one the
// character has when the placement is written.
TEST(PlaceObject, ModifyingPlacementAndTheCharacterIDAtWriteTime) {
    PixelMovie m;
    m.character->SetCharacterID(9);  // e.g. renumbered after the placement was made
    EXPECT_EQ(ToHex(WriteObject(*m.place)), "85 06 02 02 00 09 00");

    TFlashPlaceObject* modify = m.movie.PlaceObject(nullptr, 2);
    // Move has to be set before the position: without it, 0, 0 would add no matrix to this new
    // placement and the expected 00 byte would be missing.
    modify->SetMove(true);
    modify->SetPosition(0, 0);
    // Flags HasMatrix and Move, depth 2, an empty MATRIX: no character.
    EXPECT_EQ(ToHex(WriteObject(*modify)), "84 06 05 02 00 00");
}

// The version rises along the object list: the placement before the FileAttributes tag keeps 6,
// the one after it gets 8, and the movie ends with the highest. The position of that tag between
// the two placements is what the test depends on.
TEST(PlaceObject, TheMovieGivesEachPlacementTheVersionReachedAtItsPosition) {
    TFlashMovie movie(0, 0, 2000, 2000, 12);
    movie.SetVersion(6);
    auto* character = movie.AddCharacter<TPlainCharacter>();
    TFlashPlaceObject* early = movie.PlaceObject(character, 1);
    movie.AddObject(std::make_unique<TSWFFileAttributes>());  // needs version 8
    TFlashPlaceObject* late = movie.PlaceObject(character, 2);
    movie.ShowFrame();
    movie.MakeData();
    EXPECT_EQ(early->PlaceTag().SWFVersion, 6);
    EXPECT_EQ(late->PlaceTag().SWFVersion, 8);
    EXPECT_EQ(movie.Version(), 8);
}

}  // namespace
}  // namespace brv
