// build, publish and save-roundtrip: load a project as the designer does, then rebuild its movie
// (and the site's working pages), publish the site, or save the project again.
#include <cstdio>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string_view>

#include "Commands.h"
#include "base/FileBytes.h"
#include "compose/MakeButtonClick.h"
#include "compose/PreviewPicture.h"
#include "project/Project.h"
#include "project/ProjectReader.h"
#include "project/ProjectWriter.h"
#include "site/SitePages.h"
#include "site/SitePublisher.h"

namespace brv::cli {

namespace {

// Build and Publish each parse their own arguments and then go through LoadAndBuild, which fills a
// project, makes its movie and regenerates the site pages. Only when that yields a result does
// Build copy the movie and list its layers, or Publish hand the same project object to
// PublishSite. SaveRoundtrip runs no build: it loads and saves. Wrong arguments throw
// std::invalid_argument carrying the usage text, while a failed build ends in exit code 1.
constexpr const char* kBuildUsage =
    "usage: brivanta-cli build PROJECT.fls [-o OUT.swf] [--home DIR]";

struct TBuildArguments {
    std::filesystem::path Project;
    std::filesystem::path Output;
    std::filesystem::path Home;
};

// The folder of the running program: the default program folder.
std::filesystem::path ProgramDirectory() {
    return std::filesystem::read_symlink("/proc/self/exe").parent_path();
}

TBuildArguments ParseBuildArguments(const std::vector<std::string>& args) {
    TBuildArguments parsed;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string_view arg = args[i];
        // An option counts only when a value follows it, and ++i consumes that value so the loop
        // does not see it again. For {"a.fls", "-o", "b.swf"} i is 0, then 1, then 2 inside this
        // branch, and the loop ends. A trailing "-o" matches neither this test nor the next and
        // ends in the usage error, as does a second project name.
        if ((arg == "-o" || arg == "--home") && i + 1 < args.size()) {
            (arg == "-o" ? parsed.Output : parsed.Home) = args[++i];
        } else if (!arg.starts_with("-") && parsed.Project.empty()) {
            parsed.Project = args[i];
        } else {
            throw std::invalid_argument(kBuildUsage);
        }
    }
    if (parsed.Project.empty()) {
        throw std::invalid_argument(kBuildUsage);
    }
    if (parsed.Home.empty()) {
        parsed.Home = ProgramDirectory();
    }
    return parsed;
}

// Prints each message of the build on standard error.
class TErrorStreamReporter : public TBuildReporter {
  public:
    void Report(const std::string& message) override {
        std::fprintf(stderr, "%s\n", message.c_str());
    }
};

// Loads the project and rebuilds it as the designer does: the movie, then the working pages.
// Nothing when the build failed (its messages are on standard error).
std::optional<TBuildResult> LoadAndBuild(TProject& project, const TProgramFolder& folder,
                                         const std::filesystem::path& projectFile) {
    folder.EnsureTempFolder();
    TLoadOptions options;
    options.LoadPreviewPicture = LoadPreviewPictureSize;
    LoadProject(project, projectFile, folder, options);

    TErrorStreamReporter reporter;
    TBuildEnvironment environment{folder, reporter};
    // Taken from the options the load was given, so that loading and building work with one value.
    environment.Product = options.Product;
    TBuildState state;
    TRandomSource random;
    TBuildResult result = MakeButtonClick(project, environment, state, random);
    // Leaving here keeps the site pages from being regenerated after a failed build; both callers
    // turn the empty result into exit code 1.
    if (!result.Succeeded) {
        return std::nullopt;
    }
    RegenerateSitePages(project, environment, random);
    return result;
}

constexpr const char* kPublishUsage =
    "usage: brivanta-cli publish PROJECT.fls OUTDIR [--home DIR] [--no-player]";

}  // namespace

int Build(const std::vector<std::string>& args) {
    const TBuildArguments parsed = ParseBuildArguments(args);
    const TProgramFolder folder(parsed.Home);
    TProject project;
    const std::optional<TBuildResult> result = LoadAndBuild(project, folder, parsed.Project);
    if (!result) {
        return 1;
    }
    // Without -o the movie stays just where the build put it. The copy comes before the listing,
    // so if reading or writing throws, no layer has been printed yet.
    if (!parsed.Output.empty()) {
        WriteFileReplacing(parsed.Output, ReadFileBytes(result->MovieFile));
    }
    for (const std::string& line : result->LayerList) {
        std::printf("%s\n", line.c_str());
    }
    return 0;
}

int Publish(const std::vector<std::string>& args) {
    std::vector<std::string> positional;
    std::filesystem::path home = ProgramDirectory();
    bool includePlayer = true;
    for (size_t i = 0; i < args.size(); ++i) {
        if (args[i] == "--home" && i + 1 < args.size()) {
            home = args[++i];
        } else if (args[i] == "--no-player") {
            includePlayer = false;
        } else if (args[i].starts_with("-") || positional.size() == 2) {
            throw std::invalid_argument(kPublishUsage);
        } else {
            positional.push_back(args[i]);
        }
    }
    if (positional.size() != 2) {
        throw std::invalid_argument(kPublishUsage);
    }
    const std::filesystem::path projectFile = positional[0];
    const TProgramFolder folder(home);
    TProject project;
    if (!LoadAndBuild(project, folder, projectFile)) {
        return 1;
    }
    TPublishOptions options;
    // The extension is appended in a second step because replacing it would cut names that contain
    // a dot. "my.shop.fls" with OUTDIR "out" gives the stem "my.shop" and then "out/my.shop.swf",
    // where replace_extension would leave "out/my.swf".
    options.MovieFile = std::filesystem::path(positional[1]) / projectFile.stem();
    options.MovieFile += ".swf";
    options.IncludePlayer = includePlayer;
    const TPublishResult published = PublishSite(project, folder, options);
    std::printf("%s\n", options.MovieFile.string().c_str());
    for (const int page : published.Pages) {
        const std::filesystem::path file =
            std::filesystem::path(positional[1]) / PageFileName(page);
        std::printf("%s\n", file.string().c_str());
    }
    return 0;
}

int SaveRoundtrip(const std::vector<std::string>& args) {
    if (args.size() != 2) {
        throw std::invalid_argument("usage: brivanta-cli save-roundtrip IN.fls OUT.fls");
    }
    const TProgramFolder folder(ProgramDirectory());
    TProject project;
    // No --home is accepted here, and the call names no preview picture loader, unlike the load in
    // LoadAndBuild.
    LoadProject(project, args[0], folder);
    SaveProject(project, args[1]);
    return 0;
}

}  // namespace brv::cli
