// The background sound: a movie of its own that streams the sound file (with the sound control
// clip when one is chosen), written to temp/temp.swf and imported back into the main movie.
#include <filesystem>

#include "base/Rounding.h"
#include "compose/CompositionSteps.h"
#include "compose/MovieImport.h"
#include "flash/FlashActionScript.h"
#include "flash/FlashMovie.h"
#include "flash/FlashPlaceObject.h"
#include "flash/FlashSound.h"
#include "flash/FlashSprite.h"
#include "project/Project.h"
#include "project/UserFiles.h"
#include "project/catalogue/LoaderAndSoundLists.h"
#include "swf/Numeric.h"

namespace brv {

namespace {

constexpr std::string_view kSoundMovieName = "temp.swf";
constexpr std::string_view kSoundInstanceName = "bgsound";

// A sound control clip imported into the main movie, or nullptr when none is chosen.
TFlashSprite* ImportSoundControl(TBuildContext& context) {
    const int32_t index = context.Project.GetIndex("bgsoundcontrol");
    if (index <= 0) {
        return nullptr;
    }
    return &ImportSpriteFile(context.Movie, context.Folder.AssetPath(TAssetFolder::AlbumBorder,
                                                                     SoundControlFileName(index)));
}

// Builds the background sound movie and writes it; returns its file.
std::filesystem::path WriteSoundMovie(TBuildContext& context, const std::filesystem::path& sound) {
    const TProject& project = context.Project;
    const double fps = project.GetNumber("SpeedFPS");
    // The frame rectangle is given in twips as the movie's pixel size: the movie shows nothing
    // of its own.
    TFlashMovie movie(0, 0, project.GetNumber("SWFWidth"), project.GetNumber("SWFHeight"), fps);
    movie.Random = context.Movie.Random;
    TFlashSound& stream = movie.StreamSound();
    stream.LoadFile(sound);
    stream.Loop = true;
    if (TFlashSprite* control = ImportSoundControl(context)) {
        movie.PlaceObject(control, context.State.Depths.SoundControl);
    }
    movie.ShowFrame(static_cast<int>(RoundHalfEven(fps * stream.Duration())));
    if (project.GetIndex("bgsoundoption") != static_cast<int32_t>(TSoundOption::Loop)) {
        movie.FrameActions().Stop();
        movie.ShowFrame(1);
    }
    context.Folder.EnsureTempFolder();
    const std::filesystem::path file = context.Folder.Folder(TAssetFolder::Temp) / kSoundMovieName;
    WriteMovieFile(movie, file);
    return file;
}

}  // namespace

void BuildBackgroundSound(TBuildContext& context) {
    const std::optional<std::filesystem::path> sound =
        FindUserFile(context.Folder, context.Project.GetText("bgsound"), TAssetFolder::Sound);
    if (!sound) {
        return;
    }
    const std::filesystem::path file = WriteSoundMovie(context, *sound);
    TFlashSprite& sprite = ImportSpriteFile(context.Movie, file);
    TFlashPlaceObject* place =
        context.Movie.PlaceObject(&sprite, context.State.Depths.BackgroundSound);
    place->SetName(std::string(kSoundInstanceName));
    place->SetPosition(context.Project.GetNumber("bgsoundcontrolx"),
                       context.Project.GetNumber("bgsoundcontroly"));
}

void BuildButtonMouseOverSound(TBuildContext& context) {
    const std::optional<std::filesystem::path> sound = FindUserFile(
        context.Folder, context.Project.GetText("buttonmouseoversound"), TAssetFolder::Sound);
    context.State.ButtonMouseOverSoundID =
        sound ? context.Movie.AddSound(sound->string())->CharacterID() : -1;
}

}  // namespace brv
