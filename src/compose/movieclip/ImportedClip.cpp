// Effect movies read and imported for the movie-clip slots. A file that is not an SWF movie or
// cannot be imported is refused with its name, so that the build reports which file is at fault.
#include <stdexcept>
#include <string>

#include "compose/MovieImport.h"
#include "compose/movieclip/MovieClipPlacement.h"
#include "project/EffectMovie.h"
#include "project/ProjectError.h"

namespace brv {

namespace {

bool HasSwfSignature(std::span<const uint8_t> bytes) {
    if (bytes.size() < 8 || bytes[1] != 'W' || bytes[2] != 'S') {
        return false;
    }
    return bytes[0] == 'F' || bytes[0] == 'C';
}

TImportedClip ImportClip(TBuildContext& context, const TEffectMovieFile& movie) {
    if (!HasSwfSignature(movie.Bytes)) {
        throw AssetError(movie.File.string(), "not an SWF movie");
    }
    try {
        const TSWFFrameRect frame = ReadSWFFrameRect(movie.Bytes);
        return {ImportSpriteBytes(context.Movie, movie.Bytes), frame};
    } catch (const std::runtime_error& e) {
        throw AssetError(movie.File.string(), std::string("damaged effect movie: ") + e.what());
    }
}

}  // namespace

TImportedClip ImportEffectMovie(TBuildContext& context, std::string_view name) {
    return ImportClip(context, ReadEffectMovie(context.Folder, name));
}

TImportedClip ImportEffectResource(TBuildContext& context, std::string_view name) {
    return ImportClip(context, ReadProgramResource(context.Folder, name));
}

}  // namespace brv
