// Every template of the gallery, built as a click on its card builds it and played by the real
// player (one batch for all): it builds without a message, its movie is valid, it plays without
// an error and is not blank (the harness checks the structure of every movie it plays), and its
// design passes the design check. A second movie of each, with every text blanked, shows what the
// player draws behind the texts. A template with a background sound plays it, and shows the same
// picture where the browser keeps sound off until the first click: its texts never wait for it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <set>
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
    // The job of the movie played with sound blocked, for a template with a background sound.
    std::optional<size_t> Blocked;
};

bool HasBackgroundSound(const TProject& project) {
    const std::string sound = project.GetText("bgsound");
    return !sound.empty() && sound != "None";
}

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
                TTemplateRun run{GalleryTemplateName(item), {}, {}, {}, {}, 0, {}};
                run.Built = templates::BuildTemplate(run.Name, folder);
                if (run.Built.Succeeded) {
                    run.Movie = scratch_ / (run.Name + ".swf");
                    WriteFileReplacing(run.Movie, run.Built.Movie);
                    run.Twin = scratch_ / (run.Name + "-behind.swf");
                    WriteTwin(run, twinFolder);
                    run.Job = jobs.size();
                    for (const fs::path& movie : {run.Movie, run.Twin}) {
                        jobs.push_back(DesignMomentJob(movie));
                    }
                    if (HasBackgroundSound(run.Built.Project)) {
                        run.Blocked = jobs.size();
                        jobs.push_back(DesignMomentJob(run.Movie));
                        jobs.back().audio = RenderJob::Audio::Blocked;
                        jobs.back().png.clear();
                    }
                }
                runs_.push_back(std::move(run));
            }
        }
        // The harness checks the structure of every movie (both of each template) first.
        results_ = test::RenderMovies(jobs);
    }

    static RenderJob DesignMomentJob(const fs::path& movie) {
        RenderJob job;
        job.movie = movie;
        job.atMs = templates::kDesignMomentMs;
        if (const char* dir = std::getenv("BRV_RENDER_PNG_DIR")) {
            job.png = fs::path(dir) / (movie.stem().string() + ".png");
        }
        return job;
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

// The templates whose design is still being reworked: their findings are printed, not failed, and
// so is a listed template that passes now (the effect set changes under the designs), to be taken
// off the list.
std::set<std::string> DesignsInRework() {
    std::ifstream in(BRV_DESIGNS_IN_REWORK);
    std::set<std::string> names;
    for (std::string line; std::getline(in, line);) {
        if (!line.empty() && line[0] != '#') {
            names.insert(line);
        }
    }
    return names;
}

TEST_F(TemplateRenderTest, EveryTemplateBuildsWithoutAMessageAndPlays) {
    for (const TTemplateRun& run : runs_) {
        EXPECT_TRUE(run.Built.Succeeded) << run.Name << " does not build";
        EXPECT_TRUE(run.Built.Messages.empty())
            << run.Name << ": " << (run.Built.Messages.empty() ? "" : run.Built.Messages.front());
        if (!run.Built.Succeeded) {
            continue;
        }
        const RenderResult& design = results_.at(run.Job);
        const RenderResult& behind = results_.at(run.Job + 1);
        EXPECT_TRUE(design.ok && behind.ok)
            << run.Name << " does not play: " << design.error << behind.error;
        if (design.ok) {
            EXPECT_LT(FlatColourShare(PictureOf(design.image)), 0.98) << run.Name << " is blank";
        }
    }
}

TEST_F(TemplateRenderTest, EveryTemplateWithASoundPlaysItAndShowsItsTextsWithoutIt) {
    size_t withSound = 0;
    for (const TTemplateRun& run : runs_) {
        if (!run.Blocked) {
            continue;
        }
        ++withSound;
        const RenderResult& design = results_.at(run.Job);
        const RenderResult& behind = results_.at(run.Job + 1);
        const RenderResult& blocked = results_.at(*run.Blocked);
        ASSERT_TRUE(design.ok && behind.ok && blocked.ok) << run.Name << ": " << blocked.error;
        EXPECT_TRUE(design.sound.firstMs && design.sound.peak > 0.01)
            << run.Name << ": its sound " << run.Built.Project.GetText("bgsound")
            << " was not heard";
        EXPECT_FALSE(blocked.sound.firstMs) << run.Name << " played sound before a click";
        EXPECT_TRUE(design.image.rgba == blocked.image.rgba)
            << run.Name << " shows another picture while its sound is blocked";
        EXPECT_FALSE(design.image.rgba == behind.image.rgba) << run.Name << " shows no texts";
        std::printf("sound: %s plays %s (peak %.2f)\n", run.Name.c_str(),
                    run.Built.Project.GetText("bgsound").c_str(), design.sound.peak);
    }
    EXPECT_GT(withSound, 0u) << "no template has a background sound";
}

// Pictures of one size whose luminance correlates at 0.9 or more, by template.
std::map<std::string, std::string> Twins(
    const std::map<std::string, std::vector<std::pair<std::string, std::vector<double>>>>& bySize) {
    std::map<std::string, std::string> twins;
    for (const auto& [size, pictures] : bySize) {
        for (size_t i = 0; i < pictures.size(); ++i) {
            for (size_t j = i + 1; j < pictures.size(); ++j) {
                const double r = PictureCorrelation(pictures[i].second, pictures[j].second);
                if (r >= TDesignRules{}.TwinCorrelation) {
                    char line[200];
                    std::snprintf(line, sizeof line, "looks like %s (correlation %.2f) ",
                                  pictures[j].first.c_str(), r);
                    twins[pictures[i].first] += line;
                }
            }
        }
    }
    return twins;
}

TEST_F(TemplateRenderTest, EveryTemplatePassesTheDesignCheck) {
    std::map<std::string, std::vector<std::pair<std::string, std::vector<double>>>> bySize;
    for (TTemplateRun& run : runs_) {
        if (!run.Built.Succeeded || !results_.at(run.Job).ok || !results_.at(run.Job + 1).ok) {
            continue;
        }
        const TDesignPicture picture = PictureOf(results_.at(run.Job).image);
        const TDesignFacts facts = DesignFactsOf(run.Built.Project, run.Built.State);
        const TDesignPicture behind = PictureOf(results_.at(run.Job + 1).image);
        for (auto&& list : {CheckTextPlacement(facts), CheckTextSeen(facts, picture, behind),
                            CheckTextContrast(facts, behind), CheckFlatColour(picture)}) {
            run.Findings.insert(run.Findings.end(), list.begin(), list.end());
        }
        bySize[std::to_string(picture.Width) + "x" + std::to_string(picture.Height)].emplace_back(
            run.Name, LuminanceThumbnail(picture, 32, 24));
    }
    const auto twins = Twins(bySize);
    const std::set<std::string> rework = DesignsInRework();
    size_t passing = 0;
    for (TTemplateRun& run : runs_) {
        if (const auto twin = twins.find(run.Name); twin != twins.end()) {
            run.Findings.push_back(twin->second);
        }
        std::string all;
        for (const std::string& finding : run.Findings) {
            all += "\n    " + finding;
        }
        passing += run.Findings.empty();
        if (rework.count(run.Name) && run.Findings.empty()) {
            std::printf("passes now: %s (take it off %s)\n", run.Name.c_str(),
                        BRV_DESIGNS_IN_REWORK);
        } else if (rework.count(run.Name)) {
            std::printf("in rework: %s:%s\n", run.Name.c_str(), all.c_str());
        } else if (!run.Findings.empty()) {
            ADD_FAILURE() << run.Name << ":" << all;
        }
    }
    std::printf("%zu of %zu templates pass the design check, %zu in rework\n", passing,
                runs_.size(), rework.size());
}

}  // namespace
}  // namespace brv::test
