// Every template of the gallery, built as a click on its card builds it and played by the real
// player (one batch for all): it builds without a message, its movie is valid, it plays without
// an error and is not blank (the harness checks the structure of every movie it plays), and its design passes the design check. A second movie of each, with
// every text blanked, shows what the player draws behind the texts.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include <unistd.h>

#include "PlayerHarness.h"
#include "TemplateBuild.h"
#include "base/FileBytes.h"
#include "compose/BuildReporter.h"
#include "compose/MakeButtonClick.h"
#include "compose/RandomSource.h"
#include "compose/design/DesignCheck.h"
#include "project/GalleryTemplates.h"

namespace brv::test {
namespace {

namespace fs = std::filesystem;
using templates::TBuiltTemplate;

// Each text's letters as blanks: the same lines and lengths, nothing to see.
std::string Blanked(const std::string& text) {
    std::string blank = text;
    std::replace_if(
        blank.begin(), blank.end(), [](char c) { return c != '\r' && c != '\n'; }, ' ');
    return blank;
}

void BlankTexts(TProject& project) {
    project.SetMemo("InputText", Blanked(project.GetMemo("InputText")));
    for (int n = 1; n <= 5; ++n) {
        const std::string k = std::to_string(n);
        project.SetText("Description" + k + "edit",
                        Blanked(project.GetText("Description" + k + "edit")));
        project.SetMemo("staticmemoedit" + k, Blanked(project.GetMemo("staticmemoedit" + k)));
    }
}

struct TTemplateRun {
    std::string Name;
    TBuiltTemplate Built;
    fs::path Movie, Twin;
    std::vector<std::string> Findings;
    size_t Job = 0;
};

TDesignPicture PictureOf(const RenderedImage& image) {
    return {image.width, image.height, image.rgba};
}

class TemplateRenderTest : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        scratch_ = fs::temp_directory_path() / ("brv-templates-" + std::to_string(::getpid()));
        const TProgramFolder folder =
            templates::ScratchProgramFolder(BRV_APP_DIR, scratch_ / "home");
        const TProgramFolder twinFolder =
            templates::ScratchProgramFolder(BRV_APP_DIR, scratch_ / "twin");
        std::vector<RenderJob> jobs;
        for (const TGalleryPage& page : GalleryPages()) {
            for (const TGalleryItem& item : page.Items) {
                TTemplateRun run{GalleryTemplateName(item), {}, {}, {}, {}, 0};
                run.Built = templates::BuildTemplate(run.Name, folder);
                if (run.Built.Succeeded) {
                    run.Movie = scratch_ / (run.Name + ".swf");
                    WriteFileReplacing(run.Movie, run.Built.Movie);
                    run.Twin = scratch_ / (run.Name + "-behind.swf");
                    WriteTwin(run, twinFolder);
                    run.Job = jobs.size();
                    for (const fs::path& movie : {run.Movie, run.Twin}) {
                        RenderJob job;
                        job.movie = movie;
                        job.atMs = templates::kDesignMomentMs;
                        if (const char* dir = std::getenv("BRV_RENDER_PNG_DIR")) {
                            job.png = fs::path(dir) / (movie.stem().string() + ".png");
                        }
                        jobs.push_back(job);
                    }
                }
                runs_.push_back(std::move(run));
            }
        }
        // The harness checks the structure of every movie (both of each template) first.
        results_ = test::RenderMovies(jobs);
    }

    static void TearDownTestSuite() {
        std::error_code ignored;
        fs::remove_all(scratch_, ignored);
    }

    static void WriteTwin(const TTemplateRun& run, const TProgramFolder& twinFolder) {
        TProject twin = run.Built.Project;
        BlankTexts(twin);
        TBuildReporterStub reporter;
        TBuildEnvironment environment{twinFolder, reporter};
        environment.FixedSeed = 2027;
        TBuildState state;
        TRandomSource random;
        const TBuildResult result = MakeButtonClick(twin, environment, state, random);
        if (result.Succeeded) {
            WriteFileReplacing(run.Twin, ReadFileBytes(result.MovieFile));
        }
    }

    struct TBuildReporterStub : TBuildReporter {
        void Report(const std::string&) override {}
    };

    static inline fs::path scratch_;
    static inline std::vector<TTemplateRun> runs_;
    static inline std::vector<RenderResult> results_;
};

TEST_F(TemplateRenderTest, EveryTemplateBuildsPlaysAndPassesTheDesignCheck) {
    std::map<std::string, std::vector<std::pair<std::string, std::vector<double>>>> bySize;
    size_t failing = 0;
    for (TTemplateRun& run : runs_) {
        std::vector<std::string>& f = run.Findings;
        if (!run.Built.Succeeded) {
            f.push_back("does not build");
        }
        for (const std::string& message : run.Built.Messages) {
            f.push_back("build message: " + message);
        }
        if (run.Built.Succeeded) {
            const RenderResult& design = results_.at(run.Job);
            const RenderResult& behind = results_.at(run.Job + 1);
            if (!design.ok || !behind.ok) {
                f.push_back("does not play: " + design.error + behind.error);
            } else {
                const TDesignPicture picture = PictureOf(design.image);
                if (FlatColourShare(picture) > 0.98) {
                    f.push_back("is blank");
                }
                const TDesignFacts facts = DesignFactsOf(run.Built.Project, run.Built.State);
                for (auto&& list :
                     {CheckTextPlacement(facts), CheckTextContrast(facts, PictureOf(behind.image)),
                      CheckFlatColour(picture)}) {
                    f.insert(f.end(), list.begin(), list.end());
                }
                bySize[std::to_string(picture.Width) + "x" + std::to_string(picture.Height)]
                    .emplace_back(run.Name, LuminanceThumbnail(picture, 32, 24));
            }
        }
    }
    // No two templates of one size whose pictures correlate at 0.9 or more.
    std::map<std::string, std::string> twins;
    for (const auto& [size, pictures] : bySize) {
        for (size_t i = 0; i < pictures.size(); ++i) {
            for (size_t j = i + 1; j < pictures.size(); ++j) {
                const double r = PictureCorrelation(pictures[i].second, pictures[j].second);
                if (r >= TDesignRules{}.TwinCorrelation) {
                    char line[200];
                    std::snprintf(line, sizeof line, "looks like %s (correlation %.2f)",
                                  pictures[j].first.c_str(), r);
                    twins[pictures[i].first] += line;
                }
            }
        }
    }
    for (TTemplateRun& run : runs_) {
        if (twins.count(run.Name)) {
            run.Findings.push_back(twins[run.Name]);
        }
        if (!run.Findings.empty()) {
            ++failing;
            std::string all;
            for (const std::string& finding : run.Findings) {
                all += "\n    " + finding;
            }
            ADD_FAILURE() << run.Name << ":" << all;
        }
    }
    std::printf("%zu of %zu templates pass\n", runs_.size() - failing, runs_.size());
}

}  // namespace
}  // namespace brv::test
