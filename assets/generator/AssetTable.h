#pragma once
// The asset set as data: every movie the program reads by name, with what it is, the family that
// draws it, its design size and where it ships. Adding an asset is adding a row.
#include <span>
#include <string>
#include <string_view>

namespace brv::gen {

// What the program uses the asset for.
enum class TKind {
    Catalogue,     // a movie-clip effect of the catalogue
    Mouse,         // a further pointer effect of the mouse-effect list
    TopicBg,       // a page title background
    Highlight,     // the album thumbnail highlight
    ButtonUp,      // a button style's normal look
    ButtonOver,    // a button style's rolled-over look
    MemoPanel,     // a memo panel
    Border,        // a slideshow photo border
    BorderShadow,  // the border shadow
    Thumbtack,     // the border thumbtack
    Preloader,     // a "now loading" clip
    SoundControl,  // a background-sound control
    TextPreview,   // an animated-text sample
    AlbumPreview,  // a slideshow transition sample
    Placeholder,   // the blank movie the players load first
};

// The design that draws the movie.
enum class TFamily {
    Snow,
    Rain,
    Bubbles,
    Petals,
    Stars,
    Flames,
    Fireworks,
    Comets,
    Rounds,
    Lines,
    Boxes,
    Digital,
    Clock,
    Banner,
    Navigation,
    Website,
    Letter,
    Arrow,
    Hearts,
    Birds,
    People,
    Scene,
    Follower,
    // weather and nature
    Clouds,
    Ripples,
    Sea,
    Blossom,
    Bloom,
    Sunflower,
    Trees,
    Rainbow,
    Smoke,
    Fireflies,
    // fire, light and bursts
    FireFlag,
    Firecracker,
    Burst,
    Plasma,
    Laser,
    Lightning,
    // space and maps
    Galaxy,
    Ufo,
    Globe,
    Map,
    // celebrations
    Birthday,
    Xmas,
    Bow,
    Smiley,
    // things
    Cup,
    Book,
    Umbrella,
    Tv,
    Computer,
    Webcam,
    Game,
    Radar,
    Search,
    Chain,
    Cube,
    Solids,
    Diamond,
    Tools,
    Ball,
    Dots,
    Echo,
    OldFilm,
    // figures
    Sheep,
    Koi,
    Footprints,
    Traffic,
    Balloon,
    Cabin,
    // scenes on a stage of their own
    CityNight,
    Seaside,
    Mountains,
    SpaceScene,
    AbstractLight,
    Office,
    StageLights,
    Aurora,
    Underwater,
    Winter,
    Autumn,
    Desert,
    Circuit,
    TopicBg,
    Highlight,
    Button,
    MemoPanel,
    Border,
    BorderShadow,
    Thumbtack,
    Preloader,
    SoundControl,
    TextPreview,
    AlbumPreview,
    Placeholder,
};

// Where the file goes in the program folder.
enum class TShip {
    Resource,     // resources/<name>.swf
    Dat,          // mc_thumb/<name>.dat: the whole movie as one zlib stream
    AlbumBorder,  // albumboader/<name>.swf
    PrevSwf,      // prevswf/<name>.swf
    Root,         // <name>.swf in the program folder itself
};

// What lies behind the movie where its users place it.
enum class TGround {
    Own,      // placed on a stage of its own (intros, backgrounds, bars): carries its background
    Overlay,  // placed over the page and its text: transparent, legible on a light page too
};

// Where the drawing lies relative to the movie's own origin. The frame is the design box from
// (0, 0) either way.
enum class TOrigin {
    Corner,  // inside the design box
    Centre,  // centred on (0, 0): its users place it at a point and turn it about its middle
};

struct TAssetRow {
    const char* Name;
    TKind Kind;
    TFamily Family;
    int Width;
    int Height;
    TShip Ship;
    TGround Ground;
    TOrigin Origin = TOrigin::Corner;
};

std::span<const TAssetRow> AssetRows();
// The row of that name (exact case), or nullptr.
const TAssetRow* FindAssetRow(std::string_view name);
// The file's path relative to the program folder, e.g. "resources/snow.swf".
std::string ShippedPath(const TAssetRow& row);
std::string_view FamilyName(TFamily family);

}  // namespace brv::gen
