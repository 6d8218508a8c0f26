// The end of a build: the closing actions and frames, and the file.
#include <algorithm>
#include <vector>

#include "base/FileBytes.h"
#include "compose/CompositionSteps.h"
#include "compose/MethodCall.h"
#include "compose/TextOrder.h"
#include "flash/FlashActionScript.h"
#include "flash/FlashMovie.h"
#include "project/Project.h"
#include "project/catalogue/LoaderAndSoundLists.h"
#include "swf/SwfError.h"

namespace brv {

namespace {

constexpr int kEmptyTextFrames = 5;
constexpr int kClosingFrames = 2;
constexpr uint16_t kFirstContentFrame = 2;
// The preloader shows five frames of its own, so the jump target lies further on; it has to follow
// a change of kPreloaderFrames.
constexpr uint16_t kFirstContentFrameAfterPreloader = 6;

// Movie-clip effects of slot 1 whose depth 1700 is removed at the end.
constexpr int32_t kEffectsRemovedAtEnd[] = {96, 97, 102, 103, 104, 105, 106, 107, 117};

bool RemovesDepthAtEnd(int32_t effect) {
    return std::find(std::begin(kEffectsRemovedAtEnd), std::end(kEffectsRemovedAtEnd), effect) !=
           std::end(kEffectsRemovedAtEnd);
}

}  // namespace

// Runs as the last step of Compose, before the animated text is built, and leaves the timeline
// alone unless the InputText memo sorts before a blank.
void CloseEmptyTextFrames(TBuildContext& context) {
    if (SortsBeforeBlank(context.Project.GetMemo("InputText"))) {
        context.Movie.ShowFrame(kEmptyTextFrames);
    }
}

// Sends playback back to the start of the content, so the movie loops. The removal and the actions
// are added before the last ShowFrame, since in SWF they belong to the frame which that call
// closes.
void FinishMovie(TBuildContext& context) {
    TFlashMovie& movie = context.Movie;
    if (RemovesDepthAtEnd(context.Project.GetIndex("PageEffectID"))) {
        movie.RemoveObject(context.State.Depths.RemovedMovieClip);
    }
    TFlashActionScript& actions = movie.FrameActions();
    // BuildPreloader sets HasPreloader only when it has placed a movie, so the loop skips the
    // preloader's frames just when they exist.
    actions.GotoAndPlay(context.State.HasPreloader ? kFirstContentFrameAfterPreloader
                                                   : kFirstContentFrame);
    if (context.Project.GetIndex("bgsoundoption") ==
        static_cast<int32_t>(TSoundOption::RestartAtFirstFrame)) {
        // Rewinds the sound clip and then starts it again on each pass; gotoAndStop alone would
        // leave it standing.
        const std::vector<std::string> sound = {"_root", "bgsound"};
        AppendMethodCall(actions, sound, "gotoAndStop", {int32_t{0}});
        AppendMethodCall(actions, sound, "play", {});
    }
    movie.ShowFrame(kClosingFrames);
}

// The whole movie is serialised into memory before the file is touched, so an exception up to that
// point leaves the earlier file alone.
void WriteMovieFile(TFlashMovie& movie, const std::filesystem::path& file) {
    movie.MakeData();
    std::vector<uint8_t> data;
    movie.SaveToStream(data);
    WriteWorkingFile(file, data);  // replaces the previous file only once the new one is complete
}

}  // namespace brv
