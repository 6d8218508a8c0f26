#pragma once
// What the movie-clip dialog's preview shows for an item of a slot's list, and the size caption
// of its panel. The dialog first loads demo.swf (which releases any effect file the player holds),
// then calls PrepareEffectPreview, loads `Movie` into the player, sets the caption when there is
// one, and calls ReleaseEffectPreview once the player has read the movie.
//
// For slot 1 a loose mc_thumb/<name>.swf is first packed into mc_thumb/<name>.dat and deleted.
// A packed movie or a program resource is written to the program folder's temp2.swf to be shown;
// a loose mc_thumb file is shown as it is.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>

#include "project/ProgramFolder.h"

namespace brv {

inline constexpr std::string_view kPreviewIdleMovie = "demo.swf";
inline constexpr std::string_view kPreviewScratchMovie = "temp2.swf";

struct TEffectPreview {
    // The movie to show: demo.swf for "None", temp2.swf, or a loose mc_thumb file.
    std::filesystem::path Movie;
    // The panel caption, right "x" bottom of the movie's frame in pixels ("550x400"); nothing
    // means the caption stays as it is.
    std::optional<std::string> SizeCaption;
    // True when Movie is the scratch file that ReleaseEffectPreview deletes.
    bool Scratch = false;
};

// Throws AssetError when the effect movie exists nowhere or cannot be read or written, and
// std::invalid_argument for a slot outside 1..3.
TEffectPreview PrepareEffectPreview(const TProgramFolder& folder, int32_t slot, int32_t index);

// Deletes temp2.swf when the preview made it; a file already gone is fine.
void ReleaseEffectPreview(const TEffectPreview& preview);

// The size caption of an SWF movie's bytes ("550x400"); AssetError for a damaged header.
std::string EffectSizeCaption(std::span<const uint8_t> swf);

}  // namespace brv
