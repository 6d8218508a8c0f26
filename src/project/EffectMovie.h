#pragma once
// Effect movies and program resources by name. An effect movie is found, in this order, as the
// loose file mc_thumb/<name>.swf, as the compressed mc_thumb/<name>.dat, or as the program
// resource resources/<name>.swf; names match without regard to case.
#include <cstdint>
#include <filesystem>
#include <string_view>
#include <vector>

#include "project/ProgramFolder.h"

namespace brv {

// An effect movie's bytes with the file they came from (the .dat file for a packed movie), so
// that a later failure can name it.
struct TEffectMovieFile {
    std::filesystem::path File;
    std::vector<uint8_t> Bytes;
};

// The effect movie by the three-step lookup, with its file. Throws as LoadEffectMovie.
TEffectMovieFile ReadEffectMovie(const TProgramFolder& folder, std::string_view name);
// The program resource with its file. Throws as LoadProgramResource.
TEffectMovieFile ReadProgramResource(const TProgramFolder& folder, std::string_view name);

// The effect movie's SWF bytes. Throws AssetError naming the effect when no source has it, and for
// a name that is not a plain file name.
std::vector<uint8_t> LoadEffectMovie(const TProgramFolder& folder, std::string_view name);

// The program resource's bytes (resources/<name>.swf), ignoring mc_thumb. Throws AssetError when
// there is no such resource.
std::vector<uint8_t> LoadProgramResource(const TProgramFolder& folder, std::string_view name);

// What the movie-clip preview does before showing a loose effect file: when mc_thumb/<name>.swf
// exists, it is saved as mc_thumb/<name>.dat and deleted. True when a file was converted.
bool ConvertLooseEffectToDat(const TProgramFolder& folder, std::string_view name);

}  // namespace brv
