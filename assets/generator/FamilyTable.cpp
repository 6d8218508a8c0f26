// Each family's builder, its number of styles and its timing.
#include <array>
#include <stdexcept>

#include "Families.h"

namespace brv::gen {
namespace {

// Loops of 2 to 6 seconds; single-frame movies where nothing moves on the main timeline. The
// last column: light effects shown alone get a dark stage colour.
constexpr TFamilyInfo kFamilies[] = {
    {TFamily::Snow, BuildSnow, 3, 20, 80, true, true},
    {TFamily::Rain, BuildRain, 3, 24, 48, true, true},
    {TFamily::Bubbles, BuildBubbles, 3, 20, 80, true, true},
    {TFamily::Petals, BuildPetals, 4, 20, 80, true, false},
    {TFamily::Stars, BuildStars, 3, 20, 60, true, true},
    {TFamily::Flames, BuildFlames, 3, 24, 48, true, true},
    {TFamily::Fireworks, BuildFireworks, 3, 24, 72, true, true},
    {TFamily::Comets, BuildComets, 3, 24, 72, true, true},
    {TFamily::Rounds, BuildRounds, 4, 24, 96, true, true},
    {TFamily::Lines, BuildLines, 5, 24, 60, true, true},
    {TFamily::Boxes, BuildBoxes, 4, 24, 72, true, true},
    {TFamily::Digital, BuildDigital, 3, 20, 60, true, false},
    {TFamily::Clock, BuildClock, 3, 12, 2, false, false},
    {TFamily::Banner, BuildBanner, 4, 24, 96, true, false},
    {TFamily::Navigation, BuildNavigation, 4, 24, 120, true, false},
    {TFamily::Website, BuildWebsite, 6, 20, 120, true, false},
    {TFamily::Letter, BuildLetter, 4, 24, 48, true, true},
    {TFamily::Arrow, BuildArrow, 4, 24, 36, true, true},
    {TFamily::Hearts, BuildHearts, 4, 24, 48, true, true},
    {TFamily::Birds, BuildBirds, 4, 24, 96, true, false},
    {TFamily::Fish, BuildFish, 3, 24, 96, true, false},
    {TFamily::People, BuildPeople, 3, 24, 48, true, false},
    {TFamily::Objects, BuildObjects, 3, 24, 96, true, false},
    {TFamily::Scene, BuildScene, 6, 20, 120, true, false},
    {TFamily::Follower, BuildFollower, 5, 30, 2, false, true},
    {TFamily::TopicBg, BuildTopicBg, 6, 16, 48, true, false},
    {TFamily::Highlight, BuildHighlight, 3, 24, 24, true, false},
    {TFamily::Button, BuildButton, 6, 24, 24, false, false},
    {TFamily::MemoPanel, BuildMemoPanel, 6, 20, 40, true, false},
    {TFamily::Border, BuildBorder, 4, 12, 1, false, false},
    {TFamily::BorderShadow, BuildBorderShadow, 1, 12, 1, false, false},
    {TFamily::Thumbtack, BuildThumbtack, 3, 12, 1, false, false},
    {TFamily::Preloader, BuildPreloader, 5, 24, 24, true, false},
    {TFamily::SoundControl, BuildSoundControl, 3, 24, 1, false, false},
    {TFamily::TextPreview, BuildTextPreview, 3, 24, 72, true, false},
    {TFamily::AlbumPreview, BuildAlbumPreview, 3, 24, 96, true, false},
    {TFamily::Placeholder, BuildPlaceholder, 1, 12, 1, false, false},
};

}  // namespace

// Turns an asset row into the bytes of a finished movie. BuildMovie finds the entry of the row's
// family here, derives the look from the row, prepares a stage, lets the family's builder draw on
// it and saves the result. The lookup is a linear scan that returns a reference into the constant
// table, so it stays valid for the whole run. A family without an entry throws std::logic_error
// when it is first looked up.
const TFamilyInfo& FamilyInfo(TFamily family) {
    for (const TFamilyInfo& info : kFamilies) {
        if (info.Family == family) {
            return info;
        }
    }
    throw std::logic_error("no builder for the family " + std::string(FamilyName(family)));
}

std::vector<uint8_t> BuildMovie(const TAssetRow& row) {
    const TFamilyInfo& info = FamilyInfo(row.Family);
    // Made before the stage is drawn on, since both the dark stage colour and the builder take
    // their colours from it. The style count comes from the family's entry, for instance 4 for
    // Border.
    const TLook look = MakeLook(row, info.Styles);
    // The size belongs to the single asset, the timing to its family: a Snow movie of whatever
    // size runs 80 frames at 20 per second, a loop of 4 seconds.
    TStage stage(row.Width, row.Height, info.Fps, info.Frames);
    if (info.DarkStage) {
        // Seen alone (previews, thumbnails) the light effect needs a night behind it; the
        // colour is not imported with the movie.
        stage.Movie().BackgroundColor().SetRGB(Word(Darker(look.Colour(0), 0.3)));
    }
    info.Build(stage, look);
    // A row shipped as Dat is packed as a whole into one zlib stream, so the movie inside stays
    // uncompressed; compressing it twice would gain next to nothing. The other destinations get a
    // compressed SWF. Saving has to follow the builder call, which puts the content on the stage.
    return stage.Save(row.Ship != TShip::Dat);
}

}  // namespace brv::gen
