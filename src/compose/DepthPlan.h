#pragma once
// The depth of every top-level effect layer of the main movie, set at the start of each build.
#include <cstdint>

namespace brv {

class TProject;

struct TDepthPlan {
    uint16_t PageBackground = 100;
    // 2600 when the slideshow is in front ("Front"), 270 when behind ("Back").
    uint16_t SlideshowHolder = 270;
    uint16_t MemoGroupEntrance = 997;
    uint16_t StaticTextGroupEntrance = 998;
    uint16_t AnimatedText = 1000;
    uint16_t ButtonHolder = 1299;
    uint16_t ButtonGroupEntrance = 1300;
    uint16_t BackgroundSound = 1301;
    uint16_t StaticImage = 1302;
    uint16_t RemovedMovieClip = 1700;
    uint16_t InvisibleLinkRectangle = 3003;
    uint16_t InvisibleLinkButton = 3004;
    uint16_t Preloader = 3109;
    uint16_t MouseEffect = 3110;
    // Inside the background sound movie.
    uint16_t SoundControl = 10;
};

TDepthPlan MakeDepthPlan(const TProject& project);

}  // namespace brv
