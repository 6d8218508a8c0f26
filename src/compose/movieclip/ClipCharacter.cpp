// The slot-1 effects that follow the animated text: the clip is put into a sprite of its own, the
// clip character, which the animated text places while its lines enter. Nothing is placed here.
#include "compose/movieclip/MovieClipPlacement.h"
#include "flash/FlashMovie.h"
#include "flash/FlashPlaceObject.h"
#include "flash/FlashSprite.h"
#include "project/Project.h"

namespace brv {

namespace {

constexpr uint16_t kClipDepthInCharacter = 1;
// The designed size of a banner movie.
constexpr int32_t kBannerWidth = 468;
constexpr int32_t kBannerHeight = 60;

}  // namespace

void PrepareFollower(TBuildContext& context, std::string_view name, int32_t width, int32_t height) {
    TFlashSprite& visual = ImportEffectResource(context, name).Visual;
    TFlashSprite* character = context.Movie.AddSprite();
    character->PlaceObject(&visual, kClipDepthInCharacter)
        ->SetPosition(-(width / 2), -(height / 2));
    context.State.ClipCharacter = character;
}

void PrepareBanner(TBuildContext& context, std::string_view name) {
    TFlashSprite& visual = ImportEffectResource(context, name).Visual;
    TFlashSprite* character = context.Movie.AddSprite();
    const float scaleX =
        static_cast<float>(context.Project.GetNumber("SWFWidth") / double(kBannerWidth));
    const float scaleY =
        static_cast<float>(context.Project.GetNumber("SWFHeight") / double(kBannerHeight));
    character->PlaceObject(&visual, kClipDepthInCharacter)->SetScale(scaleX, scaleY);
    context.State.ClipCharacter = character;
    context.State.Bounds[TEffectRow::MovieClip1] = {kBannerWidth, kBannerHeight};
}

}  // namespace brv
