// The structure of the movies people receive: every movie of the staged asset set (effect
// movies, button styles, panels, borders, sound controls, previews) and every movie of a
// published site (the main movie and the topic movies of each page).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>

#include "MovieStructureCheck.h"
#include "SiteTestSupport.h"
#include "site/SitePages.h"
#include "site/SitePublisher.h"

namespace brv::test {
namespace {

namespace fs = std::filesystem;

// The .swf files under `root` (none when it is not a folder).
std::vector<fs::path> MoviesIn(const fs::path& root) {
    std::vector<fs::path> movies;
    if (!fs::is_directory(root)) {
        return movies;
    }
    for (const auto& entry : fs::recursive_directory_iterator(root)) {
        if (entry.is_regular_file() && entry.path().extension() == ".swf") {
            movies.push_back(entry.path());
        }
    }
    return movies;
}

// The folders of the asset set and the movies beside them (the builds' own files, temp.swf and the
// topic movies, lie there too and are not looked at).
constexpr const char* kAssetFolders[] = {"resources", "albumboader", "prevswf"};
constexpr const char* kAssetMovies[] = {"demo.swf"};

TEST(MovieValidity, EveryMovieOfTheStagedAssetSetIsValid) {
    const fs::path app(BRV_APP_DIR);
    size_t checked = 0;
    for (const char* folder : kAssetFolders) {
        const std::vector<fs::path> movies = MoviesIn(app / folder);
        EXPECT_FALSE(movies.empty()) << "no movies staged in " << app / folder;
        for (const fs::path& movie : movies) {
            EXPECT_TRUE(MovieFileStructureIsValid(movie.string()));
            ++checked;
        }
    }
    for (const char* movie : kAssetMovies) {
        EXPECT_TRUE(MovieFileStructureIsValid((app / movie).string()));
        ++checked;
    }
    std::printf("%zu movies of the asset set checked\n", checked);
}

TEST(MovieValidity, EveryMovieOfAPublishedSiteIsValid) {
    TSiteFixture site;
    TProgramFolderFixture out;
    TProject project;
    TSiteFixture::GivePage(project, 1, "N16");
    TSiteFixture::GivePage(project, 2, "_Default");
    RegenerateSitePages(project, site.Context());
    PublishSite(project, site.Folder(), {out.Path("site/My Movie.swf"), false});
    size_t checked = 0;
    for (const fs::path& movie : MoviesIn(out.Path("site"))) {
        EXPECT_TRUE(MovieFileStructureIsValid(movie.string()));
        ++checked;
    }
    EXPECT_GE(checked, 3u);  // the main movie and the topic movies of two pages
    std::printf("%zu movies of a published site checked\n", checked);
}

}  // namespace
}  // namespace brv::test
