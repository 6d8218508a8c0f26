#pragma once
// Imports a movie in sprite form (renumbered) and returns the sprite that stands for it.
#include <cstdint>
#include <filesystem>
#include <span>

namespace brv {

class TFlashMovie;
class TFlashSprite;

TFlashSprite& ImportSpriteFile(TFlashMovie& movie, const std::filesystem::path& file);
TFlashSprite& ImportSpriteBytes(TFlashMovie& movie, std::span<const uint8_t> bytes);

}  // namespace brv
