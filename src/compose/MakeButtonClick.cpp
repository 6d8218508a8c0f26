// The rebuild command: the composition in its fixed order, the animated text's timeline, the
// finishing step, then the layer list.
#include "compose/MakeButtonClick.h"

#include <exception>

#include "base/MessageText.h"
#include "compose/CompositionSteps.h"
#include "compose/LayerList.h"
#include "compose/slideshow/PhotoCache.h"
#include "flash/FlashFont.h"
#include "flash/FlashMovie.h"
#include "media/font/FontEngine.h"
#include "project/Project.h"
#include "swf/SwfError.h"

namespace brv {

// The folder and reporter are kept as references, so both must outlive the environment.
TBuildEnvironment::TBuildEnvironment(const TProgramFolder& folder, TBuildReporter& reporter)
    : Folder(folder), Reporter(reporter) {}

// Defined here, where TFontEngine and TPhotoCache are complete types; the header only declares
// them, and unique_ptr needs the full type to delete its object.
TBuildEnvironment::~TBuildEnvironment() = default;

// The member is mutable so that a const environment can create it on the first call. The reference
// stays valid as long as the environment lives.
TFontEngine& TBuildEnvironment::Fonts() const {
    if (!fonts_)
        fonts_ = std::make_unique<TFontEngine>();
    return *fonts_;
}

TPhotoCache& TBuildEnvironment::Photos() const {
    if (!photos_)
        photos_ = std::make_unique<TPhotoCache>(PhotoFileIdentity);
    return *photos_;
}

std::string FontReplacedMessage(const std::string& wanted, const std::string& used) {
    return "Warning: the font \"" + MessageValue(wanted) + "\" is not installed; \"" + used +
           "\" is used in its place";
}

void TBuildEnvironment::ReportFontReplacements(const TFlashMovie& movie) const {
    if (!fonts_) {
        return;
    }
    for (const TFlashFont* font : movie.Fonts) {
        const std::optional<std::string> used = fonts_->ReplacementFor(font->Name);
        if (used && announcedFonts_.insert(font->Name).second) {
            Reporter.Report(FontReplacedMessage(font->Name, *used));
        }
    }
}

namespace {

constexpr std::string_view kMovieFileName = "temp.swf";

// Keeps the low 32 bits of the milliseconds since the clock's epoch, so the seed wraps round about
// every 49.7 days.
uint32_t ClockSeed(const TBuildEnvironment& environment) {
    const auto now = environment.Clock().time_since_epoch();
    return static_cast<uint32_t>(
        std::chrono::duration_cast<std::chrono::milliseconds>(now).count());
}

// The composition in build order, each step with the effect it builds (as the layer list names
// it), so that a movie that cannot hold what a step adds is refused naming the effect.
struct TComposeStep {
    const char* effect;
    void (*run)(TBuildContext& context);
};

const TComposeStep kComposeSteps[] = {
    {"Animated Text", [](TBuildContext& c) { MeasureAnimatedText(c, true); }},
    {"the movie", ResetBuildState},
    {"MouseAS", BuildMouseEffect},
    {"Percent Loader", BuildPreloader},
    {"Button", CreateButtonSprites},
    {"SlideShow", BuildSlideshowAndAlbum},
    {"Sound", BuildBackgroundSound},
    {"Button", BuildButtonMouseOverSound},
    {"the invisible link", BuildInvisibleLink},
    {"Button", BuildNavigationButtons},
    {"Button", BuildButtonGroup},
    {"Animated Text", [](TBuildContext& c) { MeasureAnimatedText(c, false); }},
    {"Static Text and Memo", BuildStaticTextsAndMemos},
    {"Static Image", BuildStaticImage},
    {"Back Ground", BuildPageBackground},
    {"Movie Clip", BuildMovieClips},
    {"Animated Text", CloseEmptyTextFrames},
    {"Animated Text", BuildAnimatedText},
    {"the movie", FinishMovie},
};

void RunStep(const TComposeStep& step, TBuildContext& context) {
    try {
        step.run(context);
    } catch (const SwfError& error) {  // what the movie cannot hold
        throw SwfError(std::string(step.effect) + ": " + error.what());
    }
}

void BuildAndWrite(TProject& project, const TBuildEnvironment& environment, TBuildState& state,
                   TRandomSource& random, const std::filesystem::path& file) {
    std::unique_ptr<TFlashMovie> movie = CreateMainMovie(project);
    movie->Random = [&random] { return random.Next(); };
    TBuildContext context{
        project, environment.Folder,  environment.Product, environment.Reporter, random, state,
        *movie,  environment.Fonts(), environment.Photos()};
    random.Seed(environment.FixedSeed ? *environment.FixedSeed : ClockSeed(environment));
    for (const TComposeStep& step : kComposeSteps) {
        RunStep(step, context);
    }
    environment.ReportFontReplacements(*movie);
    WriteMovieFile(*movie, file);
    state.ForgetMovieObjects();
}

}  // namespace

TBuildResult MakeButtonClick(TProject& project, const TBuildEnvironment& environment,
                             TBuildState& state, TRandomSource& random) {
    NormaliseMemoSizes(project);
    TBuildResult result;
    result.MovieFile = environment.Folder.WorkingFile(kMovieFileName);
    try {
        BuildAndWrite(project, environment, state, random, result.MovieFile);
    } catch (const std::exception& e) {
        state.ForgetMovieObjects();
        environment.Reporter.Report(FailureMessage(e, "to build the movie"));
        result.LayerList = state.LayerList;
        return result;
    }
    state.LayerList = MakeLayerList(project, state.Bounds, environment.MovieClipCaption);
    result.LayerList = state.LayerList;
    result.Succeeded = true;
    return result;
}

}  // namespace brv
