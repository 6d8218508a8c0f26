/*
 * Turns a logical font into an opened FreeType face through two levels of cache. Face first looks
 * for the request itself; on a miss, Resolve finds the font file, and the key made from that
 * result finds or opens the face. Map entries never move, so returned references and the plain
 * pointers in facesByRequest_ stay valid as more fonts are added.
 */
#include "media/font/FontEngine.h"

#include "media/font/FontError.h"

namespace brv {

FT_Library TFontEngine::NewLibrary() {
    FT_Library library = nullptr;
    if (FT_Init_FreeType(&library) != 0) {
        throw FontError("FreeType cannot be initialised");
    }
    return library;
}

TFontEngine::TFontEngine() : library_(NewLibrary()) {}

TFontEngine::~TFontEngine() = default;

TFontEngine::TRequestKey TFontEngine::RequestKey(const TLogFont& font) {
    return {font.FaceName, font.Weight, font.Italic};
}

// Requests that resolve alike share one face. Emboldening and matrix are part of the key because a
// face applies them to its outlines.
TFontEngine::TFaceKey TFontEngine::FaceKey(const TResolvedFont& resolved) {
    return {resolved.File, resolved.Index, resolved.Embolden, resolved.XX,
            resolved.XY,   resolved.YX,    resolved.YY};
}

const TResolvedFont& TFontEngine::Resolve(const TLogFont& font) {
    const TRequestKey key = RequestKey(font);
    auto found = resolutions_.find(key);
    if (found == resolutions_.end()) {
        found = resolutions_.emplace(key, resolver_.Resolve(font)).first;
        const TResolvedFont& resolved = found->second;
        if (resolved.Fallback) {
            // The first family recorded stays when another style of the same name also falls back.
            replacements_.emplace(font.FaceName, resolved.Family);
        }
    }
    return found->second;
}

std::optional<std::string> TFontEngine::ReplacementFor(std::string_view faceName) const {
    const auto found = replacements_.find(faceName);
    if (found == replacements_.end()) {
        return std::nullopt;
    }
    return found->second;
}

TFontFace& TFontEngine::Face(const TLogFont& font) {
    const TRequestKey requestKey = RequestKey(font);
    if (auto known = facesByRequest_.find(requestKey); known != facesByRequest_.end()) {
        return *known->second;
    }
    const TResolvedFont& resolved = Resolve(font);
    const TFaceKey faceKey = FaceKey(resolved);
    auto found = faces_.find(faceKey);
    if (found == faces_.end()) {
        // Opened before the insertion, so a FontError leaves no empty entry behind.
        auto face = std::make_unique<TFontFace>(library_.get(), resolved);
        found = faces_.emplace(faceKey, std::move(face)).first;
    }
    facesByRequest_.emplace(requestKey, found->second.get());
    return *found->second;
}

TFontFace& TFontEngine::Face(std::string_view faceName, bool bold, bool italic) {
    return Face(BuildLogFont(faceName, bold, italic));
}

}  // namespace brv
