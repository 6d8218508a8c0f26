#pragma once
// The pictures of the set: one 100 x 40 thumbnail per catalogue effect and the four icon strips,
// rendered by the player and cached by the content of the movie they show.
#include <cstddef>
#include <filesystem>
#include <string>
#include <vector>

namespace brv::gen {

struct TThumbOptions {
    std::filesystem::path AppDir;  // the program folder with the generated movies
    // Pictures by movie content: looked up in order, a hit copied into the folders before it,
    // a new picture stored in all.
    std::vector<std::filesystem::path> CacheDirs;
    std::filesystem::path PngDir;  // when set, a PNG of every thumbnail for people to look at
};

struct TThumbStats {
    size_t Pictures = 0;  // cells made (thumbnails and strip cells)
    size_t Rendered = 0;
    size_t Cached = 0;
    size_t Failed = 0;          // movies the player could not show (their cells stay "None")
    size_t Missing = 0;         // pictures not made because the player could not run
    std::string PlayerMissing;  // why the player could not run
};

TThumbStats MakeThumbnails(const TThumbOptions& options);

}  // namespace brv::gen
