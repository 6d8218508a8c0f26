#pragma once
// Render tests of whole builds: each movie is built from a project in a program folder of its own,
// and every job of every movie is rendered in one player batch, so a test suite costs one page
// load per picture, not one browser start per movie.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "PlayerHarness.h"
#include "compose/ComposeTestSupport.h"

namespace brv::test {

// A Windows colour (red in the lowest byte) of an opaque colour.
inline int32_t WindowsColour(Rgba colour) {
    return colour.r | colour.g << 8 | colour.b << 16;
}

inline RenderJob AtFrame(int frame) {
    RenderJob job;
    job.frame = frame;
    return job;
}

inline RenderJob AtTime(double ms) {
    RenderJob job;
    job.atMs = ms;
    return job;
}

class TBuildRenderBatch {
  public:
    using TPrepare = std::function<void(TProject&, const TProgramFolderFixture&)>;

    // `prefix` names the PNGs kept in BRV_RENDER_PNG_DIR when that is set.
    explicit TBuildRenderBatch(std::string prefix) : prefix_(std::move(prefix)) {}

    // Builds `project`, changed by `prepare` in a new program folder; the jobs render later.
    void Add(const std::string& name, TProject project, const TPrepare& prepare,
             std::vector<RenderJob> jobs = {AtFrame(1)}) {
        homes_.push_back(std::make_unique<TProgramFolderFixture>());
        const TProgramFolderFixture& home = *homes_.back();
        prepare(project, home);
        TBuildRun run(home.Folder());
        const TBuildResult result = run.Run(project);
        if (!result.Succeeded) {
            throw std::runtime_error(name + ": build failed: " + run.Reporter.Messages.back());
        }
        movies_[name] = {result.MovieFile, std::move(jobs)};
    }

    // Renders every job of every movie added so far, in one batch.
    void Render() {
        std::vector<RenderJob> jobs;
        for (const auto& [name, movie] : movies_) {
            for (size_t i = 0; i < movie.jobs.size(); ++i) {
                jobs.push_back(WithMovie(movie.jobs[i], movie.file, name, i));
            }
        }
        const std::vector<RenderResult> results = test::RenderMovies(jobs);
        size_t next = 0;
        for (const auto& [name, movie] : movies_) {
            results_[name].assign(results.begin() + next,
                                  results.begin() + next + movie.jobs.size());
            next += movie.jobs.size();
        }
    }

    // The result of a movie's job, with a test failure when the player failed it.
    const RenderResult& Result(const std::string& name, size_t job = 0) const {
        const RenderResult& result = results_.at(name).at(job);
        EXPECT_TRUE(result.ok) << name << ": " << result.error;
        return result;
    }
    const RenderedImage& Image(const std::string& name, size_t job = 0) const {
        return Result(name, job).image;
    }
    const std::filesystem::path& MovieFile(const std::string& name) const {
        return movies_.at(name).file;
    }

  private:
    struct TBuilt {
        std::filesystem::path file;
        std::vector<RenderJob> jobs;
    };

    RenderJob WithMovie(RenderJob job, const std::filesystem::path& file, const std::string& name,
                        size_t index) const {
        job.movie = file;
        if (const char* folder = std::getenv("BRV_RENDER_PNG_DIR")) {
            job.png = std::filesystem::path(folder) /
                      (prefix_ + "-" + name + "-" + std::to_string(index + 1) + ".png");
        }
        return job;
    }

    std::string prefix_;
    std::vector<std::unique_ptr<TProgramFolderFixture>> homes_;
    std::map<std::string, TBuilt> movies_;
    std::map<std::string, std::vector<RenderResult>> results_;
};

}  // namespace brv::test
