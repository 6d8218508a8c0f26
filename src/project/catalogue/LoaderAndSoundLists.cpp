/*
 * Serves the preloader, sound control and sound option captions from constant arrays and builds
 * movie file names from an item index. Captions and files are linked by that index alone, so
 * reordering a list would pair captions with the wrong movies.
 */
#include "project/catalogue/LoaderAndSoundLists.h"

#include <array>

namespace brv {

namespace {

// The size comes from the header's count: an extra caption would not compile, but a missing one
// would leave an empty string at the end.
constexpr std::array<std::string_view, kPreloaderCount> kPreloaders = {
    "None",         "Now Loading1", "Now Loading2", "Now Loading3", "Now Loading4",  "Now Loading5",
    "Now Loading6", "Now Loading7", "Now Loading8", "Now Loading9", "Now Loading10",
};

constexpr std::array<std::string_view, kSoundControlCount> kSoundControls = {
    "None",           "Sound Control1", "Sound Control2", "Sound Control3",
    "Sound Control4", "Sound Control5", "Sound Control6", "Sound Control7",
};

// Must keep the order of TSoundOption.
constexpr std::array<std::string_view, 3> kSoundOptions = {"Loop", "Play Once",
                                                           "Restart At First Frame"};

}  // namespace

std::span<const std::string_view> PreloaderCaptions() {
    return kPreloaders;
}

// The index is not checked. Item 3 gives "now_loading3.swf", and item 0, "None", would give
// "now_loading0.swf", so callers must handle "None" first.
std::string PreloaderFileName(int32_t index) {
    return "now_loading" + std::to_string(index) + ".swf";
}

std::span<const std::string_view> SoundControlCaptions() {
    return kSoundControls;
}

std::string SoundControlFileName(int32_t index) {
    return "sound_control" + std::to_string(index) + ".swf";
}

std::span<const std::string_view> SoundOptionCaptions() {
    return kSoundOptions;
}

}  // namespace brv
