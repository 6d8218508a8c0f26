// The background sound: a movie of its own that plays the sound file (with the sound control
// clip when one is chosen), written to temp/temp.swf and imported back into the main movie.
//
// The sound is an event sound started in the sound movie's first frame, not a stream sound. The
// player keeps its whole timeline in step with a stream sound and holds every animation back
// while the sound lags; where the browser keeps sound off until the visitor first clicks (as on a
// page just opened), a stream never plays, and the movie would stand still without its texts.
// An event sound leaves the timeline alone. The sound movie keeps one frame per frame of sound,
// so that it follows the sound's length as before.
#include <filesystem>
#include <memory>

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
#include "swf/chars/sounds/SWFStartSound.h"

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

// Starts the sound in the current frame. "Loop" loops the sound itself, and its restarts of the
// sound movie's first frame leave the playing sound alone; "Restart At First Frame" stops it and
// plays it from the start whenever the movie comes back to that frame; "Play Once" plays it once.
void StartSound(TFlashMovie& movie, const TFlashSound& sound, TSoundOption option) {
    constexpr uint16_t kLoopsForever = 65535;
    if (option == TSoundOption::RestartAtFirstFrame) {
        auto stop = std::make_unique<TSWFStartSound>();
        stop->SoundID = sound.CharacterID();
        stop->SyncStop = true;
        movie.AddObject(std::move(stop));
    }
    auto start = std::make_unique<TSWFStartSound>();
    start->SoundID = sound.CharacterID();
    start->SyncNoMultiple = true;
    if (option == TSoundOption::Loop) {
        start->SetLoopCount(kLoopsForever);
    }
    movie.AddObject(std::move(start));
}

// Builds the background sound movie and writes it; returns its file.
std::filesystem::path WriteSoundMovie(TBuildContext& context, const std::filesystem::path& sound) {
    const TProject& project = context.Project;
    const double fps = project.GetNumber("SpeedFPS");
    // The frame rectangle is given in twips as the movie's pixel size: the movie shows nothing
    // of its own.
    TFlashMovie movie(0, 0, project.GetNumber("SWFWidth"), project.GetNumber("SWFHeight"), fps);
    movie.Random = context.Movie.Random;
    TFlashSprite* control = ImportSoundControl(context);
    // The control's placement refers to the main movie's character, which the import back leaves
    // as it is: the sound takes an ID past every ID of the main movie, so that the two never meet.
    movie.CurrentID = context.Movie.CurrentID;
    const TFlashSound& music = *movie.AddSound(sound.string());
    const auto option = static_cast<TSoundOption>(project.GetIndex("bgsoundoption"));
    StartSound(movie, music, option);
    if (control) {
        movie.PlaceObject(control, context.State.Depths.SoundControl);
    }
    movie.ShowFrame(static_cast<int>(RoundHalfEven(fps * music.Duration())));
    if (option != TSoundOption::Loop) {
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
