#pragma once
// The family builders: each draws one movie of its family on the stage, with the parameters the
// look derives from the movie's name.
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "AssetTable.h"
#include "Look.h"
#include "Stage.h"

namespace brv::gen {

using TBuilder = void (*)(TStage& stage, const TLook& look);

struct TFamilyInfo {
    TFamily Family;
    const char* Name;
    TBuilder Build;
    int Styles;  // how many styles numbered siblings rotate through
    double Fps;
    int Frames;     // the loop
    bool Animates;  // two moments of the movie differ
    bool DarkStage;
    bool Mirrors = false;  // a scene: every other name shows it mirrored
};

const TFamilyInfo& FamilyInfo(TFamily family);
std::span<const TFamilyInfo> AllFamilies();
// The finished movie of a row: the SWF file's bytes (compressed unless it ships as .dat).
enum class TMovieUse {
    Shipped,
    // What its thumbnail shows: a drawing centred on the movie's origin is shown as its users
    // show it, turned copies in a row across a frame of the thumbnail's shape.
    Picture,
};
std::vector<uint8_t> BuildMovie(const TAssetRow& row, TMovieUse use = TMovieUse::Shipped);

// ---- builders (one file per group of families)
void BuildSnow(TStage&, const TLook&);
void BuildRain(TStage&, const TLook&);
void BuildBubbles(TStage&, const TLook&);
void BuildPetals(TStage&, const TLook&);
void BuildStars(TStage&, const TLook&);
void BuildHearts(TStage&, const TLook&);
void BuildFlames(TStage&, const TLook&);
void BuildFireworks(TStage&, const TLook&);
void BuildComets(TStage&, const TLook&);
void BuildRounds(TStage&, const TLook&);
void BuildLines(TStage&, const TLook&);
void BuildBoxes(TStage&, const TLook&);
void BuildDigital(TStage&, const TLook&);
void BuildClock(TStage&, const TLook&);
void BuildBanner(TStage&, const TLook&);
// A banner placed over the page and its text (BannerOverlays.cpp): only its motif, at the right
// end.
void BuildOverlayBanner(TStage&, const TLook&);
// Where a banner's headline band lies: on the right, with its call-to-action pill at the left
// (its middle at 6% of the width plus half the pill), or on the left with the pill's middle at
// 86%. The pill is in the look's Colour(4).
bool BannerBandOnRight(const TLook& look);
void BuildNavigation(TStage&, const TLook&);
void BuildWebsite(TStage&, const TLook&);
void BuildLetter(TStage&, const TLook&);
void BuildArrow(TStage&, const TLook&);
void BuildBirds(TStage&, const TLook&);
void BuildPeople(TStage&, const TLook&);
void BuildScene(TStage&, const TLook&);
void BuildFollower(TStage&, const TLook&);
// weather and nature (Nature.cpp)
void BuildClouds(TStage&, const TLook&);
void BuildRipples(TStage&, const TLook&);
void BuildSea(TStage&, const TLook&);
void BuildBlossom(TStage&, const TLook&);
void BuildBloom(TStage&, const TLook&);
void BuildSunflower(TStage&, const TLook&);
void BuildTrees(TStage&, const TLook&);
void BuildRainbow(TStage&, const TLook&);
void BuildSmoke(TStage&, const TLook&);
void BuildFireflies(TStage&, const TLook&);
// fire, light and bursts (Bursts.cpp)
void BuildFireFlag(TStage&, const TLook&);
void BuildFirecracker(TStage&, const TLook&);
void BuildBurst(TStage&, const TLook&);
void BuildPlasma(TStage&, const TLook&);
void BuildLaser(TStage&, const TLook&);
void BuildLightning(TStage&, const TLook&);
// space and maps (Space.cpp)
void BuildGalaxy(TStage&, const TLook&);
void BuildUfo(TStage&, const TLook&);
void BuildGlobe(TStage&, const TLook&);
void BuildMap(TStage&, const TLook&);
// celebrations (Celebrations.cpp)
void BuildBirthday(TStage&, const TLook&);
void BuildXmas(TStage&, const TLook&);
void BuildBow(TStage&, const TLook&);
void BuildSmiley(TStage&, const TLook&);
// things (Things.cpp, Screens.cpp, Solids.cpp)
void BuildCup(TStage&, const TLook&);
void BuildBook(TStage&, const TLook&);
void BuildUmbrella(TStage&, const TLook&);
void BuildTv(TStage&, const TLook&);
void BuildComputer(TStage&, const TLook&);
void BuildWebcam(TStage&, const TLook&);
void BuildGame(TStage&, const TLook&);
void BuildRadar(TStage&, const TLook&);
void BuildSearch(TStage&, const TLook&);
void BuildChain(TStage&, const TLook&);
void BuildCube(TStage&, const TLook&);
void BuildSolids(TStage&, const TLook&);
void BuildDiamond(TStage&, const TLook&);
void BuildTools(TStage&, const TLook&);
void BuildBall(TStage&, const TLook&);
void BuildDots(TStage&, const TLook&);
void BuildEcho(TStage&, const TLook&);
void BuildOldFilm(TStage&, const TLook&);
// figures (Creatures.cpp)
void BuildSheep(TStage&, const TLook&);
void BuildKoi(TStage&, const TLook&);
void BuildFootprints(TStage&, const TLook&);
void BuildTraffic(TStage&, const TLook&);
void BuildBalloon(TStage&, const TLook&);
void BuildCabin(TStage&, const TLook&);
// scenes on a stage of their own (SceneSet.cpp)
void BuildCityNight(TStage&, const TLook&);
void BuildSeaside(TStage&, const TLook&);
void BuildMountains(TStage&, const TLook&);
void BuildSpaceScene(TStage&, const TLook&);
void BuildAbstractLight(TStage&, const TLook&);
void BuildOffice(TStage&, const TLook&);
void BuildStageLights(TStage&, const TLook&);
void BuildAurora(TStage&, const TLook&);
void BuildUnderwater(TStage&, const TLook&);
void BuildWinter(TStage&, const TLook&);
void BuildAutumn(TStage&, const TLook&);
void BuildDesert(TStage&, const TLook&);
void BuildCircuit(TStage&, const TLook&);
void BuildTopicBg(TStage&, const TLook&);
void BuildHighlight(TStage&, const TLook&);
void BuildButton(TStage&, const TLook&);
void BuildMemoPanel(TStage&, const TLook&);
void BuildBorder(TStage&, const TLook&);
void BuildBorderShadow(TStage&, const TLook&);
void BuildThumbtack(TStage&, const TLook&);
void BuildPreloader(TStage&, const TLook&);
void BuildSoundControl(TStage&, const TLook&);
void BuildTextPreview(TStage&, const TLook&);
void BuildAlbumPreview(TStage&, const TLook&);
void BuildPlaceholder(TStage&, const TLook&);

// ---- banners drawn over the texts (BannerOverlays.cpp)
// An overlay banner's colours: its palette (darkest first) and the ground a design lays behind
// it, a gradient from `Start` on the left (behind the texts) to `End` on the right (behind the
// motif); its pictures show it on the middle of that ground.
struct TOverlayColours {
    TPalette Palette;
    uint32_t Start = 0, End = 0;
};
TOverlayColours OverlayBannerColours(const TLook& look);
// Where the motif of an overlay banner `width` pixels wide has its middle.
double OverlayBannerMotifX(double width);
// True for the rows drawn by BuildOverlayBanner.
bool IsOverlayBanner(const TAssetRow& row);
// True for rows whose picture is taken of a movie of its own (TMovieUse::Picture).
bool HasPictureMovie(const TAssetRow& row);

// ---- particles (Particles.cpp): many small shapes with their own size, speed, drift and fade
enum class TFlow { Down, Up, Twinkle };

struct TParticleStyle {
    TFlow Flow;
    int Count;
    double MinScale, MaxScale;
    double Sway;      // sideways amplitude in pixels
    double Slant;     // sideways travel per pass, in stage widths
    int Spin;         // turns per pass (0: none)
    double MinAlpha;  // faintest particle
    int MaxPasses;    // fastest particles cross this many times per loop
};

// The particle's shapes: a few variants of the motif, each drawn centred on (0, 0).
using TMotif = std::vector<const TFlashVisualObject*>;

void EmitParticles(TStage& stage, const TLook& look, const TParticleStyle& style,
                   const TMotif& motif, uint16_t depth, uint64_t salt = 1);

// ---- page furniture accents (Web.cpp)
// A soft diagonal shine that sweeps across a w x h area at height y once per loop, with a rest.
TActor Shine(TStage& stage, double w, double h, double y = 0);
// Drifting translucent circles (bokeh) over a w x h area.
std::vector<TActor> Bokeh(TStage& stage, const TLook& look, double w, double h, int count);

// ---- shared motifs (Motifs.cpp), drawn centred on (0, 0)
TPath StarPath(double r1, double r2, int points);
TPath PetalPath(double length, double width);
TPath HeartPath(double size);
TPath TeardropPath(double length, double width);
// A soft glow of radius r.
TFlashShape* GlowDot(TStage& stage, double r, uint32_t rgb, uint8_t alpha = 255);
// A full-stage backdrop: a gradient from the palette's darkest colours.
TFlashShape* Backdrop(TStage& stage, const TLook& look, bool light = false);
// The row's own background where it carries one (TGround::Own), at depth 1: a night gradient
// from the palette. Nothing for an overlay.
void Ground(TStage& stage, const TLook& look);
// True when the row's name contains `word` (without regard to case).
bool NameHas(const TLook& look, std::string_view word);
// Large, faint, slowly drifting glows behind the main motion (depths from `depth`).
void AmbientGlows(TStage& stage, const TLook& look, int count, uint16_t depth);

}  // namespace brv::gen
