#pragma once
// The player that pages of the site load so that their movies play without a plugin: its files
// live in the folder "ruffle" of the program folder (staged by the build) and of a published site,
// and every page loads it with the tags below, just before the end of its body.
#include <filesystem>
#include <string_view>

namespace brv {

inline constexpr std::string_view kPlayerFolder = "ruffle";

// The player's settings and its script, each tag on a line of its own (ends with CR LF).
std::string_view PlayerScriptTags();

}  // namespace brv
