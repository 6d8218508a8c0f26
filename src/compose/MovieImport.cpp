/*
 * Embeds another movie as a sprite in the one being built, from a file or from bytes. Both ways
 * end in VisualOf, which turns an import without a sprite into an SwfError, so callers can place
 * the returned reference without a null test.
 */
#include "compose/MovieImport.h"

#include "flash/FlashExternalMovie.h"
#include "flash/FlashMovie.h"
#include "flash/FlashSprite.h"
#include "swf/SwfError.h"

namespace brv {

namespace {

TFlashSprite& VisualOf(TFlashExternalMovie& imported, const std::string& what) {
    if (imported.Visual() == nullptr) {
        throw SwfError("cannot import " + what + ": no sprite was made of it");
    }
    return *imported.Visual();
}

}  // namespace

TFlashSprite& ImportSpriteFile(TFlashMovie& movie, const std::filesystem::path& file) {
    TFlashExternalMovie* imported = movie.ImportMovieFile(file.string(), kImportSprite, true);
    return VisualOf(*imported, file.string());
}

TFlashSprite& ImportSpriteBytes(TFlashMovie& movie, std::span<const uint8_t> bytes) {
    TFlashExternalMovie* imported = movie.ImportMovieStream(bytes, kImportSprite, true);
    return VisualOf(*imported, "a movie held in memory");
}

}  // namespace brv
