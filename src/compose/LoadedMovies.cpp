// The effects the driver takes from ready-made movies: the mouse effect (a program resource) and
// the preloader (a now-loading movie of the albumboader folder).
#include "compose/CompositionSteps.h"
#include "compose/MovieImport.h"
#include "flash/FlashMovie.h"
#include "flash/FlashPlaceObject.h"
#include "flash/FlashSprite.h"
#include "project/EffectMovie.h"
#include "project/Project.h"
#include "project/catalogue/LoaderAndSoundLists.h"
#include "project/catalogue/MouseEffects.h"

namespace brv {

namespace {

// The designed size of a now-loading movie.
constexpr int32_t kPreloaderWidth = 150;
constexpr int32_t kPreloaderHeight = 60;
constexpr int kPreloaderFrames = 5;

}  // namespace

void BuildMouseEffect(TBuildContext& context) {
    const int32_t index = context.Project.GetIndex("MouseASindex");
    if (index <= 0) {
        return;
    }
    const std::vector<uint8_t> bytes = LoadProgramResource(context.Folder, MouseEffectName(index));
    TFlashSprite& sprite = ImportSpriteBytes(context.Movie, bytes);
    context.Movie.PlaceObject(&sprite, context.State.Depths.MouseEffect);
}

void BuildPreloader(TBuildContext& context) {
    const int32_t index = context.Project.GetIndex("preloadindex");
    if (index <= 0) {
        return;
    }
    const std::filesystem::path file =
        context.Folder.AssetPath(TAssetFolder::AlbumBorder, PreloaderFileName(index));
    TFlashSprite& sprite = ImportSpriteFile(context.Movie, file);
    const uint16_t depth = context.State.Depths.Preloader;
    context.Movie.PlaceObject(&sprite, depth)
        ->SetPosition((context.Project.GetNumber("SWFWidth") - kPreloaderWidth) / 2,
                      (context.Project.GetNumber("SWFHeight") - kPreloaderHeight) / 2);
    context.Movie.ShowFrame(kPreloaderFrames);
    context.Movie.RemoveObject(depth);
    context.State.HasPreloader = true;
}

}  // namespace brv
