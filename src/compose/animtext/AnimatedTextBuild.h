#pragma once
// One build's animated text: the letter cache, the frame counter and the sprites of the frame
// being built. Made by the preparation step during the composition; the effect driver then
// writes the main timeline through it, one text frame per movie frame at depth 1000.
#include <cstdint>
#include <map>
#include <optional>
#include <string_view>

#include "compose/animtext/AnimatedTextSettings.h"
#include "compose/animtext/LetterFonts.h"

namespace brv {

class TFlashShape;
class TFlashSprite;
struct TBuildContext;

// How one text frame is drawn: the whole text's rotation (degrees), alpha (0 to 255), zoom and
// offset; InTransition is set during entrances and exits and clear while the text holds.
struct TTextFrameLook {
    int32_t Rotation = 0;
    int32_t Alpha = 255;
    double ScaleX = 1;
    double ScaleY = 1;
    int32_t OffsetX = 0;
    int32_t OffsetY = 0;
    bool InTransition = true;
    bool operator==(const TTextFrameLook&) const = default;
};

class TAnimatedTextBuild {
  public:
    // The preparation: the font, the frame counter, the bounds row, the shadow band, the
    // picture fill.
    explicit TAnimatedTextBuild(TBuildContext& context);

    const TAnimatedTextSettings& Settings() const { return settings_; }
    const std::vector<std::u16string>& Lines() const { return lines_; }

    // Builds one text frame and puts it at depth 1000 (the caller shows the frame). A frame that
    // would come out the same as the one already there (no hold effect, no jitter) is not built
    // again: the one on screen stays.
    void BuildTextFrame(std::u16string_view text, const TTextFrameLook& look);
    // Removes the text (and the clip copies of the hook); empties the letter cache.
    void ClearTextFrame();
    // The hold: `PageDelayTime` worth of frames of the whole text at rest.
    void HoldText(std::u16string_view text);
    // Lets the slot-1 movie clip follow the text during entrance frame j of n.
    void ClipFrameHook(int32_t j, int32_t n);

  private:
    struct TLineLayout;
    void PrepareShadowBand();
    void PreparePictureFill();
    void DrawTextFrame(std::u16string_view text, const TTextFrameLook& look);
    void BuildLetter(std::u16string_view letter, int32_t rotation, double scaleY, int32_t alpha,
                     int32_t x, int32_t y, int32_t number);
    TFlashSprite* LetterSprite(std::u16string_view letter, int32_t x, int32_t y, int32_t number,
                               TTextSize size);
    void AddLetterFill(TFlashSprite& letterSprite, int32_t x, int32_t y, TTextSize size);
    int32_t Random(int32_t range);
    int32_t Jitter(int32_t amount);

    TBuildContext& context_;
    TAnimatedTextSettings settings_;
    std::vector<std::u16string> lines_;
    TLetterFonts fonts_;
    std::map<int32_t, TFlashSprite*> letterCache_;
    int32_t frameCounter_ = 0;
    TFlashShape* pictureFill_ = nullptr;
    TFlashSprite* textSprite_ = nullptr;
    // The text and look of the frame at depth 1000, while it can be shown again unchanged.
    std::optional<std::pair<std::u16string, TTextFrameLook>> frameOnScreen_;
};

}  // namespace brv
