#pragma once
// The lists of the "Percent Loader" and "Sound" pages of the movie options: the now-loading movies,
// the sound control clips (both files of the albumboader folder) and the sound options. An item's
// icon is cell <index> of the list's image strip.
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace brv {

inline constexpr int32_t kPreloaderCount = 11;
inline constexpr std::string_view kPreloaderIcons = "Percentloaderimage.gif";
inline constexpr int32_t kSoundControlCount = 8;
inline constexpr std::string_view kSoundControlIcons = "bssoundimage.gif";

// "None", "Now Loading1" to "Now Loading10".
std::span<const std::string_view> PreloaderCaptions();
// "now_loading<index>.swf" of the albumboader folder.
std::string PreloaderFileName(int32_t index);

// "None", "Sound Control1" to "Sound Control7".
std::span<const std::string_view> SoundControlCaptions();
// "sound_control<index>.swf" of the albumboader folder.
std::string SoundControlFileName(int32_t index);

// Item indexes of the sound option list.
enum class TSoundOption : int32_t { Loop = 0, PlayOnce = 1, RestartAtFirstFrame = 2 };
// "Loop", "Play Once", "Restart At First Frame".
std::span<const std::string_view> SoundOptionCaptions();

}  // namespace brv
