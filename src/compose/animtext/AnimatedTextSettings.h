#pragma once
// The animated text's settings, read once per build from the project: the text and its layout,
// the timing, the entrance and hold effects, the font and the letter fill, border, shadow,
// jitter and height scale.
#include <cstdint>
#include <string>
#include <vector>

#include "project/ControlValue.h"

namespace brv {

class TProject;

enum class TTextAlign { Left = 0, Right = 1, Center = 2 };
enum class THoldEffect { None, WaterWave, Blur, Laser };
enum class TLetterFill { None, Solid, Gradient, Picture };

// The entrance effects by their item index.
enum class TTextEntrance {
    None = 0,
    Round = 1,
    RoundZoom = 2,
    Zoom = 3,
    FlyRightToLeft = 4,
    FlyBottomToTop = 5,
    FlyLeftToRight = 6,
    FlyTopToBottom = 7,
    Transparence = 8,
    StepByStep = 9,
    RoundStepByStep = 10,
};
inline constexpr int kTextEntranceCount = 11;

struct TAnimatedTextSettings {
    std::u16string Text;  // the memo text, lines joined by CR LF
    bool ShowAll = false;
    TTextAlign Align = TTextAlign::Center;
    int32_t LetterSpace = 0;
    int32_t LineSpace = 0;
    int32_t PosX = 0;
    int32_t PosY = 0;
    int32_t EnterExitMs = 2500;
    int32_t DelayMs = 2500;
    bool ShadowBand = false;
    int32_t ShadowBandColor = 0;
    TTextEntrance Entrance = TTextEntrance::None;
    int32_t Quality = 1;  // 0 "VeryHigh" to 3 "Low"
    THoldEffect Hold = THoldEffect::None;
    bool Swing = false;

    TFontValue Font;
    TLetterFill Fill = TLetterFill::Solid;
    int32_t SolidColor = 0;
    int32_t GradientStart = 0;
    int32_t GradientEnd = 0;
    int32_t GradientKind = 0;  // 0 to 5 per letter, 6 to 11 across the text
    int32_t GradientRotation = 0;
    std::string PictureName;
    int32_t PictureX = 0;
    int32_t PictureY = 0;
    bool PictureTiled = true;  // "Tile", else "Same"
    int32_t BorderWidth = 0;
    int32_t BorderColor = 0;
    int32_t ShadowWidth = 0;
    int32_t ShadowPosition = -1;
    int32_t JitterX = 0;
    int32_t JitterY = 0;
    int32_t JitterRotate = 0;
    int32_t JitterHeight = 0;
    int32_t HeightScale = 100;  // per cent

    int32_t MovieWidth = 550;
    int32_t MovieHeight = 400;
    int32_t FrameRate = 12;

    // True when a hold frame differs from the one before it (the hold effects and the swing
    // take their phase from the frame counter) or draws random jitter.
    bool HoldFramesChange() const;
    bool HasJitter() const;
};

TAnimatedTextSettings ReadAnimatedTextSettings(const TProject& project);

// The lines of a memo text (CR LF between lines; a final line break starts no new line).
std::vector<std::u16string> SplitTextLines(std::u16string_view text);

// The letters of a line: one code point each (a surrogate pair stays together).
std::vector<std::u16string_view> SplitLetters(std::u16string_view line);

// The first `count` code points of a text.
std::u16string_view FirstCodePoints(std::u16string_view text, size_t count);
size_t CodePointCount(std::u16string_view text);

}  // namespace brv
