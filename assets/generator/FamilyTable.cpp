// Each family's name, builder, number of styles and timing: the table a person reviews next to
// the name table (AssetRows.cpp).
#include <stdexcept>

#include "Families.h"

namespace brv::gen {
namespace {

// Loops of 2 to 6 seconds; single-frame movies where nothing moves on the main timeline. The
// last column: light effects seen alone (previews, thumbnails) get a dark stage colour.
constexpr TFamilyInfo kFamilies[] = {
    // particles
    {TFamily::Snow, "snow", BuildSnow, 3, 20, 80, true, true},
    {TFamily::Rain, "rain", BuildRain, 3, 24, 48, true, true},
    {TFamily::Bubbles, "bubbles", BuildBubbles, 3, 20, 80, true, true},
    {TFamily::Petals, "petals", BuildPetals, 4, 20, 80, true, false},
    {TFamily::Stars, "stars", BuildStars, 3, 20, 60, true, true},
    {TFamily::Hearts, "hearts", BuildHearts, 4, 24, 48, true, true},
    // fire and light
    {TFamily::Flames, "flames", BuildFlames, 3, 24, 48, true, true},
    {TFamily::Fireworks, "fireworks", BuildFireworks, 3, 24, 72, true, true},
    {TFamily::Comets, "comets", BuildComets, 3, 24, 72, true, true},
    {TFamily::FireFlag, "fire flag", BuildFireFlag, 2, 24, 48, true, true},
    {TFamily::Firecracker, "firecracker", BuildFirecracker, 2, 24, 72, true, true},
    {TFamily::Burst, "radial burst", BuildBurst, 2, 24, 72, true, true},
    {TFamily::Plasma, "plasma ball", BuildPlasma, 2, 24, 48, true, true},
    {TFamily::Laser, "laser beams", BuildLaser, 2, 24, 72, true, true},
    {TFamily::Lightning, "lightning", BuildLightning, 2, 24, 48, true, true},
    // geometry
    {TFamily::Rounds, "round flowers and balls", BuildRounds, 4, 24, 96, true, true},
    {TFamily::Lines, "lines", BuildLines, 5, 24, 60, true, true},
    {TFamily::Boxes, "fly boxes", BuildBoxes, 4, 24, 72, true, true},
    {TFamily::Letter, "letters", BuildLetter, 4, 24, 48, true, true},
    {TFamily::Arrow, "arrows", BuildArrow, 4, 24, 36, true, true},
    {TFamily::Cube, "cube", BuildCube, 2, 24, 72, true, false},
    {TFamily::Solids, "solids", BuildSolids, 2, 24, 96, true, false},
    {TFamily::Diamond, "diamond", BuildDiamond, 2, 24, 48, true, true},
    {TFamily::Tools, "drawing tools", BuildTools, 2, 24, 72, true, false},
    {TFamily::Ball, "balls", BuildBall, 2, 24, 48, true, false},
    {TFamily::Dots, "dots", BuildDots, 2, 24, 48, true, false},
    {TFamily::Echo, "copies", BuildEcho, 2, 24, 48, true, false},
    {TFamily::Chain, "chain", BuildChain, 2, 24, 48, true, false},
    // weather and nature
    {TFamily::Clouds, "clouds", BuildClouds, 2, 20, 120, true, false},
    {TFamily::Ripples, "water rings", BuildRipples, 2, 24, 72, true, false},
    {TFamily::Sea, "sea", BuildSea, 2, 20, 80, true, false},
    {TFamily::Blossom, "blossom", BuildBlossom, 2, 20, 80, true, false},
    {TFamily::Bloom, "flowers", BuildBloom, 4, 24, 72, true, false},
    {TFamily::Sunflower, "sunflower", BuildSunflower, 3, 24, 72, true, false},
    {TFamily::Trees, "trees", BuildTrees, 2, 20, 80, true, false},
    {TFamily::Rainbow, "rainbow", BuildRainbow, 2, 20, 60, true, false},
    {TFamily::Smoke, "smoke", BuildSmoke, 2, 20, 80, true, false},
    {TFamily::Fireflies, "fireflies", BuildFireflies, 2, 20, 80, true, true},
    // space and maps
    {TFamily::Galaxy, "galaxy", BuildGalaxy, 2, 24, 96, true, true},
    {TFamily::Ufo, "ufo", BuildUfo, 2, 24, 72, true, false},
    {TFamily::Globe, "globe", BuildGlobe, 2, 24, 96, true, true},
    {TFamily::Map, "map", BuildMap, 2, 20, 60, true, false},
    // celebrations
    {TFamily::Birthday, "birthday", BuildBirthday, 2, 24, 72, true, false},
    {TFamily::Xmas, "christmas", BuildXmas, 2, 24, 72, true, true},
    {TFamily::Bow, "ribbon bow", BuildBow, 2, 24, 48, true, false},
    {TFamily::Smiley, "smiley", BuildSmiley, 2, 24, 48, true, false},
    // things
    {TFamily::Digital, "digital", BuildDigital, 3, 20, 60, true, false},
    {TFamily::Clock, "clock", BuildClock, 3, 12, 2, false, false},
    {TFamily::Cup, "cup", BuildCup, 2, 20, 60, true, false},
    {TFamily::Book, "book", BuildBook, 2, 24, 72, true, false},
    {TFamily::Umbrella, "umbrella", BuildUmbrella, 2, 24, 48, true, false},
    {TFamily::Tv, "television", BuildTv, 2, 20, 60, true, false},
    {TFamily::Computer, "computer", BuildComputer, 4, 20, 60, true, false},
    {TFamily::Webcam, "webcam", BuildWebcam, 2, 20, 60, true, false},
    {TFamily::Game, "game", BuildGame, 2, 24, 72, true, false},
    {TFamily::Radar, "radar", BuildRadar, 2, 24, 72, true, true},
    {TFamily::Search, "search", BuildSearch, 2, 24, 96, true, false},
    {TFamily::OldFilm, "old film", BuildOldFilm, 2, 18, 36, true, false},
    // figures
    {TFamily::Birds, "birds", BuildBirds, 4, 24, 96, true, false},
    {TFamily::Koi, "koi pond", BuildKoi, 2, 24, 96, true, false},
    {TFamily::Sheep, "sheep", BuildSheep, 2, 20, 80, true, false},
    {TFamily::People, "people", BuildPeople, 3, 24, 48, true, false},
    {TFamily::Footprints, "footprints", BuildFootprints, 2, 12, 48, true, false},
    {TFamily::Traffic, "traffic", BuildTraffic, 3, 24, 96, true, false},
    {TFamily::Balloon, "hot-air balloon", BuildBalloon, 2, 20, 80, true, false},
    {TFamily::Cabin, "cabin", BuildCabin, 2, 20, 80, true, false},
    // scenes
    {TFamily::Scene, "meadow", BuildScene, 6, 20, 120, true, false},
    {TFamily::CityNight, "city at night", BuildCityNight, 3, 20, 80, true, false, true},
    {TFamily::Seaside, "seaside", BuildSeaside, 3, 20, 80, true, false, true},
    {TFamily::Mountains, "mountains", BuildMountains, 3, 20, 120, true, false, true},
    {TFamily::SpaceScene, "space", BuildSpaceScene, 3, 24, 96, true, false, true},
    {TFamily::AbstractLight, "abstract light", BuildAbstractLight, 4, 24, 96, true, false, true},
    {TFamily::Office, "office", BuildOffice, 3, 20, 80, true, false, true},
    {TFamily::StageLights, "stage", BuildStageLights, 3, 24, 96, true, false, true},
    {TFamily::Aurora, "aurora", BuildAurora, 3, 20, 120, true, false, true},
    {TFamily::Underwater, "underwater", BuildUnderwater, 3, 20, 80, true, false, true},
    {TFamily::Winter, "winter", BuildWinter, 3, 20, 80, true, false, true},
    {TFamily::Autumn, "autumn", BuildAutumn, 3, 20, 80, true, false, true},
    {TFamily::Desert, "desert", BuildDesert, 3, 20, 120, true, false, true},
    {TFamily::Circuit, "circuit board", BuildCircuit, 2, 24, 96, true, false, true},
    // page furniture
    {TFamily::Banner, "banner", BuildBanner, 4, 24, 96, true, false},
    {TFamily::Navigation, "navigation bar", BuildNavigation, 4, 24, 120, true, false},
    {TFamily::Website, "website panel", BuildWebsite, 6, 20, 120, true, false},
    {TFamily::Follower, "pointer follower", BuildFollower, 5, 30, 2, false, true},
    {TFamily::TopicBg, "title background", BuildTopicBg, 6, 16, 48, true, false},
    {TFamily::Highlight, "highlight", BuildHighlight, 3, 24, 24, true, false},
    {TFamily::Button, "button", BuildButton, 6, 24, 24, false, false},
    {TFamily::MemoPanel, "memo panel", BuildMemoPanel, 6, 20, 40, true, false},
    {TFamily::Border, "border", BuildBorder, 4, 12, 1, false, false},
    {TFamily::BorderShadow, "border shadow", BuildBorderShadow, 1, 12, 1, false, false},
    {TFamily::Thumbtack, "thumbtack", BuildThumbtack, 3, 12, 1, false, false},
    {TFamily::Preloader, "preloader", BuildPreloader, 5, 24, 24, true, false},
    {TFamily::SoundControl, "sound control", BuildSoundControl, 3, 24, 1, false, false},
    {TFamily::TextPreview, "text preview", BuildTextPreview, 3, 24, 72, true, false},
    {TFamily::AlbumPreview, "album preview", BuildAlbumPreview, 3, 24, 96, true, false},
    {TFamily::Placeholder, "placeholder", BuildPlaceholder, 1, 12, 1, false, false},
};

}  // namespace

// The span views the constant table itself, so nothing is copied and it stays valid for the whole
// run. Callers meet the rows in the order in which they are written above.
std::span<const TFamilyInfo> AllFamilies() {
    return kFamilies;
}

// Walks the table from the top and hands back a reference into it, which never dangles because the
// table is static. Family numbers are compared, not used as an index, so rows may be regrouped
// freely; should a family stand in two rows, the upper one wins. A family added to the enum
// without a row here still compiles, but throws as soon as BuildMovie or FamilyName asks for it.
const TFamilyInfo& FamilyInfo(TFamily family) {
    for (const TFamilyInfo& info : kFamilies) {
        if (info.Family == family) {
            return info;
        }
    }
    // No row matched, so there is no name to report. The message carries the enumerator's numeric
    // value, which is not a position in the table.
    throw std::logic_error("no builder for the family number " +
                           std::to_string(static_cast<int>(family)));
}

// Views the literal held in the table, so the result may be kept for the whole run. It goes
// through FamilyInfo and therefore throws for a family without a row instead of returning an empty
// name.
std::string_view FamilyName(TFamily family) {
    return FamilyInfo(family).Name;
}

// The picture of a scattered effect: three copies of its middle 200 x 200 pixels turned across a
// frame of the thumbnail's shape, as over a line of text.
constexpr int kCopiesWidth = 500, kCopiesHeight = 200;
// Positions are pixels of the 500 x 200 frame, so they must change together with it: the middle
// copy stands at (250, 100), the outer ones 158 to either side, at 92 and 408. At scale 0.9 a
// 200-pixel square becomes 180 wide, more than the step of 158, so neighbouring squares overlap.
std::vector<TPose> ScatteredCopies() {
    std::vector<TPose> copies;
    constexpr double kAt[][3] = {{92, 100, -25}, {250, 100, 15}, {408, 100, 50}};
    for (const auto& [x, y, rotation] : kAt) {
        TPose pose;
        pose.X = x;
        pose.Y = y;
        pose.Rotation = rotation;
        // Both axes take the same factor, so a copy is smaller but not distorted.
        pose.ScaleX = pose.ScaleY = 0.9;
        copies.push_back(pose);
    }
    return copies;
}

// The two conditions mirror the two places where BuildMovie reads its `use` argument: turned
// copies for centred rows, a shifted motif for overlay banners. Any other row takes the same path
// for both uses. A new picture-only branch in BuildMovie needs its condition added here too.
bool HasPictureMovie(const TAssetRow& row) {
    return row.Origin == TOrigin::Centre || IsOverlayBanner(row);
}

// Looks up the family, derives the look, prepares the stage, lets the family's builder draw on it
// and saves the result. Background, shift, mirroring and copies are all set before the builder is
// called, so builders can draw in plain 0 to width and 0 to height coordinates without asking
// about them. Mirroring needs both the table's flag and bit 7 of the seed: a seed of 0x80 mirrors
// a scene, 0x7F does not. Throws if the family has no row.
std::vector<uint8_t> BuildMovie(const TAssetRow& row, TMovieUse use) {
    const TFamilyInfo& info = FamilyInfo(row.Family);
    // The style count comes from the table, so changing it there can change which style an
    // existing name gets.
    const TLook look = MakeLook(row, info.Styles);
    // One flag decides both the frame size below and whether the copies are placed, so the poses
    // and the 500 x 200 frame they are measured for cannot come apart.
    const bool copies = row.Origin == TOrigin::Centre && use == TMovieUse::Picture;
    // The stage keeps the row's own size even for a picture; only the frame differs. A centred row
    // of 200 x 200 is still drawn at 200 x 200, but its picture gets a 500 x 200 frame. Other
    // movies pass zeros for the frame.
    TStage stage(row.Width, row.Height, info.Fps, info.Frames, copies ? kCopiesWidth : 0,
                 copies ? kCopiesHeight : 0);
    if (info.DarkStage) {
        // Seen alone (previews, thumbnails) the light effect needs a night behind it; the
        // colour is not imported with the movie.
        stage.Movie().BackgroundColor().SetRGB(Word(Darker(look.Colour(0), 0.3)));
    }
    // This comes after the dark-stage step, so if a row met both conditions the colour of the
    // banner's ground would win.
    if (IsOverlayBanner(row)) {
        // Seen alone, on the ground of its own design; its picture shows the motif in the middle
        // (the rest of the banner is that ground).
        const TOverlayColours colours = OverlayBannerColours(look);
        stage.Movie().BackgroundColor().SetRGB(Word(Mix(colours.Start, colours.End, 0.5)));
        if (use == TMovieUse::Picture) {
            // Moves the motif's middle to the middle of the banner. With a width of 1000 and a
            // motif at 800 the shift is 500 - 800 = -300.
            stage.Shift.X = row.Width / 2.0 - OverlayBannerMotifX(row.Width);
        }
    }
    // Scenes: a name's own bit of its seed says whether it shows the composition mirrored.
    stage.Mirror = info.Mirrors && ((look.Seed >> 7) & 1) != 0;
    // Puts the middle of the drawing on the movie's origin: on a 200 x 100 stage the shift is
    // (-100, -50), which brings the point (100, 50) to (0, 0). The whole shift is assigned, so it
    // replaces any X value set above.
    if (row.Origin == TOrigin::Centre) {
        stage.Shift = {-row.Width / 2.0, -row.Height / 2.0};
    }
    if (copies) {
        stage.Copies = ScatteredCopies();
    }
    // The call goes through the table's function pointer, so a family's drawing is chosen by its
    // row alone and needs no switch here.
    info.Build(stage, look);
    // The flag asks for compression and is false only for rows that ship as .dat.
    return stage.Save(row.Ship != TShip::Dat);
}

}  // namespace brv::gen
