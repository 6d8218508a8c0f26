/*
 * Builds small movies in memory and hands them back as serialized bytes, so the import tests need
 * no sample files. Each movie function adds tag objects in the order they are to appear in the
 * file, then passes the movie to SavedMovie, which makes the body and saves it. The small tag
 * helpers return owned objects that are moved into the movie or into a sprite. The import tests
 * spell out the resulting tag codes, IDs and even byte counts, so a change of order or number here
 * has to be matched there.
 */
#pragma once
// Movies for the import tests, made from tag objects through the movie builder and saved as SWF
// bytes, as an effect movie would be stored.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "flash/FlashMovie.h"
#include "swf/chars/sounds/SWFSoundStreamHead.h"
#include "swf/chars/sounds/SWFStartSound.h"
#include "swf/chars/text/SWFDefineEditText.h"
#include "swf/chars/text/SWFDefineFont.h"
#include "swf/chars/text/SWFDefineFont2.h"
#include "swf/chars/text/SWFDefineFontInfo.h"
#include "swf/shapes/SWFDefineShape.h"
#include "swf/tags/SWFDefineSprite.h"
#include "swf/tags/SWFDoAction.h"
#include "swf/tags/SWFFrameLabel.h"
#include "swf/tags/SWFFrameTags.h"
#include "swf/tags/SWFPlaceObject.h"
#include "swf/tags/SWFPlaceObject2.h"
#include "swf/tags/SWFPlayerSettings.h"
#include "swf/tags/SWFProtect.h"
#include "swf/tags/SWFRemoveObject.h"

namespace brv::test {

// MakeData has to come first, since it builds the body that is saved. It may run again on the same
// movie: the font tests call this twice on one host and get a newly drawn prefix each time.
inline std::vector<uint8_t> SavedMovie(TFlashMovie& movie) {
    movie.MakeData();
    std::vector<uint8_t> bytes;
    movie.SaveToStream(bytes);
    return bytes;
}

// Only the ID is set. DefineShape3 is tag 32, the code by which the tests find shapes and check
// their new IDs.
inline std::unique_ptr<TSWFDefineShape3> ShapeTag(uint16_t id) {
    auto shape = std::make_unique<TSWFDefineShape3>();
    shape->ShapeID = id;
    return shape;
}

inline std::unique_ptr<TSWFPlaceObject2> PlaceTag(uint16_t id, uint16_t depth) {
    auto place = std::make_unique<TSWFPlaceObject2>();
    place->SetCharacterID(id);
    place->Depth = depth;
    return place;
}

// Two frames. Whole-file tags: FileAttributes (69), Metadata (77), SetBackgroundColor (9),
// Protect (24), EnableDebugger2 (64). Definitions: shapes 1 and 2, sprite 5 (showing shape 2).
// Frame 1: PlaceObject2 of 5 (26), DoAction (12), FrameLabel (43), ShowFrame. Frame 2:
// RemoveObject2 (28), PlaceObject of 1 (4), StartSound (15), SoundStreamHead2 (45), ShowFrame.
// Then End.
inline std::vector<uint8_t> EffectMovie() {
    TFlashMovie movie(0, 0, 2000, 1600, 12);
    movie.SetVersion(6);
    movie.UseFileAttributes = true;
    movie.FileAttributes().HasMetadata = true;
    movie.Metadata = "<rdf/>";
    // Called for its effect alone: asking for the colour makes the movie write tag 9.
    movie.BackgroundColor();
    movie.Protect = true;
    movie.AddObject(std::make_unique<TSWFEnableDebugger2>());
    movie.AddObject(ShapeTag(1));
    movie.AddObject(ShapeTag(2));
    auto sprite = std::make_unique<TSWFDefineSprite>();
    // IDs 3 and 4 are skipped so that renumbering has to close the gap: with 10 as the host's next
    // ID, sprite mode turns 1, 2, 5 into 11, 12, 13.
    sprite->SpriteID = 5;
    sprite->FrameCount = 1;
    // A reference inside a sprite, which renumbering must follow too; the mode test reads it back
    // as the first of the sprite's tags.
    sprite->Add(PlaceTag(2, 1));
    sprite->Add(std::make_unique<TSWFShowFrame>());
    movie.AddObject(std::move(sprite));
    movie.AddObject(PlaceTag(5, 1));
    movie.AddObject(std::make_unique<TSWFDoAction>());
    movie.AddObject(std::make_unique<TSWFFrameLabel>("start"));
    movie.AddObject(std::make_unique<TSWFShowFrame>());
    auto remove = std::make_unique<TSWFRemoveObject2>();
    remove->Depth = 1;
    movie.AddObject(std::move(remove));
    auto place = std::make_unique<TSWFPlaceObject>();
    place->CharacterID = 1;
    place->Depth = 2;
    movie.AddObject(std::move(place));
    auto sound = std::make_unique<TSWFStartSound>();
    sound->SoundID = 77;  // never defined
    movie.AddObject(std::move(sound));
    // The truncation test cuts five bytes off the end: two of End, two of ShowFrame and one of
    // this tag's body. Another tag after this one would move that cut.
    movie.AddObject(std::make_unique<TSWFSoundStreamHead2>());
    movie.AddObject(std::make_unique<TSWFShowFrame>());
    movie.AddObject(std::make_unique<TSWFEnd>());
    return SavedMovie(movie);
}

constexpr const char* kHtmlWithFace = "<p><font face=\"Arial\" size=\"12\">Hi</font></p>";

// Fonts and an HTML text field: DefineFont2 1 "Arial", DefineFont 2 with its DefineFontInfo
// "Arial", DefineEditText 3 in font 1 with kHtmlWithFace.
inline std::vector<uint8_t> FontMovie() {
    TFlashMovie movie(0, 0, 2000, 1600, 12);
    movie.SetVersion(6);
    auto font2 = std::make_unique<TSWFDefineFont2>();
    font2->FontID = 1;
    font2->FontName = "Arial";
    movie.AddObject(std::move(font2));
    auto font = std::make_unique<TSWFDefineFont>();
    // DefineFont holds no name itself; the DefineFontInfo below supplies it through the same ID 2.
    font->FontID = 2;
    movie.AddObject(std::move(font));
    auto info = std::make_unique<TSWFDefineFontInfo>();
    info->FontID = 2;
    info->FontName = "Arial";
    movie.AddObject(std::move(info));
    auto edit = std::make_unique<TSWFDefineEditText>();
    edit->CharacterID = 3;
    edit->FontID = 1;
    // In twips, 20 to the pixel: 240 / 20 = 12, the size given in the HTML.
    edit->FontHeight = 240;
    edit->HTML = true;
    edit->InitialText = kHtmlWithFace;
    movie.AddObject(std::move(edit));
    movie.AddObject(PlaceTag(3, 1));
    movie.AddObject(std::make_unique<TSWFShowFrame>());
    return SavedMovie(movie);
}

}  // namespace brv::test
