#pragma once
// The family builders: each draws one movie of its family on the stage, with the parameters the
// look derives from the movie's name.
#include <cstdint>
#include <vector>

#include "AssetTable.h"
#include "Look.h"
#include "Stage.h"

namespace brv::gen {

using TBuilder = void (*)(TStage& stage, const TLook& look);

struct TFamilyInfo {
    TFamily Family;
    TBuilder Build;
    int Styles;  // how many styles numbered siblings rotate through
    double Fps;
    int Frames;     // the loop
    bool Animates;  // two moments of the movie differ
    bool DarkStage;
};

const TFamilyInfo& FamilyInfo(TFamily family);
// The finished movie of a row: the SWF file's bytes (compressed unless it ships as .dat).
std::vector<uint8_t> BuildMovie(const TAssetRow& row);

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
void BuildNavigation(TStage&, const TLook&);
void BuildWebsite(TStage&, const TLook&);
void BuildLetter(TStage&, const TLook&);
void BuildArrow(TStage&, const TLook&);
void BuildBirds(TStage&, const TLook&);
void BuildFish(TStage&, const TLook&);
void BuildPeople(TStage&, const TLook&);
void BuildObjects(TStage&, const TLook&);
void BuildScene(TStage&, const TLook&);
void BuildFollower(TStage&, const TLook&);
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

// ---- shared motifs (Motifs.cpp), drawn centred on (0, 0)
TPath StarPath(double r1, double r2, int points);
TPath PetalPath(double length, double width);
TPath HeartPath(double size);
TPath TeardropPath(double length, double width);
// A soft glow of radius r.
TFlashShape* GlowDot(TStage& stage, double r, uint32_t rgb, uint8_t alpha = 255);
// A full-stage backdrop: a gradient from the palette's darkest colours.
TFlashShape* Backdrop(TStage& stage, const TLook& look, bool light = false);
// Large, faint, slowly drifting glows behind the main motion (depths from `depth`).
void AmbientGlows(TStage& stage, const TLook& look, int count, uint16_t depth);

}  // namespace brv::gen
