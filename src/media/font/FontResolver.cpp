/*
 * Turns a logical font into a font file through fontconfig. A request pattern is built and
 * completed, the installed fonts are sorted against it, and the first candidate with outlines and
 * a file name is copied into plain values. Patterns and font sets sit in owning pointers, so both
 * a return and an exception release them.
 */
#include "media/font/FontResolver.h"

#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <memory>

#include "media/font/FontError.h"

namespace brv {

namespace {

struct TPatternDeleter {
    void operator()(FcPattern* pattern) const { FcPatternDestroy(pattern); }
};
struct TFontSetDeleter {
    void operator()(FcFontSet* set) const { FcFontSetDestroy(set); }
};
using TPatternPtr = std::unique_ptr<FcPattern, TPatternDeleter>;
using TFontSetPtr = std::unique_ptr<FcFontSet, TFontSetDeleter>;

TPatternPtr RequestPattern(FcConfig* config, const TLogFont& font) {
    TPatternPtr pattern(FcPatternCreate());
    if (!pattern) {
        throw FontError("fontconfig: out of memory building a font request");
    }
    // Without a face name no family is requested, and the configuration's defaults decide.
    if (!font.FaceName.empty()) {
        FcPatternAddString(pattern.get(), FC_FAMILY,
                           reinterpret_cast<const FcChar8*>(font.FaceName.c_str()));
    }
    const int weight = std::clamp(font.Weight, 1, 1000);
    // Fontconfig has its own weight scale, on which 400 becomes 80 and 700 becomes 200.
    FcPatternAddInteger(pattern.get(), FC_WEIGHT, FcWeightFromOpenType(weight));
    FcPatternAddInteger(pattern.get(), FC_SLANT, font.Italic ? FC_SLANT_ITALIC : FC_SLANT_ROMAN);
    // Both substitutions must precede sorting. The configuration's rules go first, since the
    // defaults only fill in what is still unset.
    FcConfigSubstitute(config, pattern.get(), FcMatchPattern);
    FcDefaultSubstitute(pattern.get());
    return pattern;
}

// A candidate that does not state the property counts as having no outlines.
bool HasOutlines(FcPattern* candidate) {
    FcBool outline = FcFalse;
    return FcPatternGetBool(candidate, FC_OUTLINE, 0, &outline) == FcResultMatch && outline;
}

std::string StringOf(FcPattern* pattern, const char* object) {
    FcChar8* value = nullptr;
    if (FcPatternGetString(pattern, object, 0, &value) != FcResultMatch || value == nullptr) {
        return {};
    }
    // The string belongs to the pattern, so it is copied before the pattern is destroyed.
    return reinterpret_cast<const char*>(value);
}

TResolvedFont Describe(FcPattern* pattern) {
    TResolvedFont resolved;
    resolved.File = StringOf(pattern, FC_FILE);
    resolved.Family = StringOf(pattern, FC_FAMILY);
    resolved.Style = StringOf(pattern, FC_STYLE);
    int index = 0;
    if (FcPatternGetInteger(pattern, FC_INDEX, 0, &index) == FcResultMatch) {
        resolved.Index = index;
    }
    // Properties absent from the pattern leave the defaults of TResolvedFont: face index 0, no
    // emboldening, identity matrix.
    FcBool embolden = FcFalse;
    if (FcPatternGetBool(pattern, FC_EMBOLDEN, 0, &embolden) == FcResultMatch) {
        resolved.Embolden = embolden != FcFalse;
    }
    FcMatrix* matrix = nullptr;
    if (FcPatternGetMatrix(pattern, FC_MATRIX, 0, &matrix) == FcResultMatch && matrix) {
        resolved.XX = matrix->xx;
        resolved.XY = matrix->xy;
        resolved.YX = matrix->yx;
        resolved.YY = matrix->yy;
    }
    return resolved;
}

}  // namespace

// This call does not make the configuration fontconfig's current one, which is why config_ is
// passed explicitly to the later calls.
TFontResolver::TFontResolver() : config_(FcInitLoadConfigAndFonts()) {
    if (config_ == nullptr) {
        throw FontError("fontconfig: cannot load the font configuration");
    }
}

TFontResolver::~TFontResolver() {
    FcConfigDestroy(config_);
}

TResolvedFont TFontResolver::Resolve(const TLogFont& font) const {
    TPatternPtr request = RequestPattern(config_, font);
    FcResult result = FcResultNoMatch;
    // Best match first; the first candidate with outlines wins.
    TFontSetPtr candidates(FcFontSort(config_, request.get(), FcFalse, nullptr, &result));
    if (candidates) {
        for (int i = 0; i < candidates->nfont; ++i) {
            if (!HasOutlines(candidates->fonts[i])) {
                continue;
            }
            // Preparing merges the request into the candidate and applies the configuration's font
            // rules, from which synthesised bold and slant can come; Describe therefore reads this
            // pattern, not the raw candidate.
            TPatternPtr prepared(FcFontRenderPrepare(config_, request.get(), candidates->fonts[i]));
            if (prepared) {
                TResolvedFont resolved = Describe(prepared.get());
                if (!resolved.File.empty()) {
                    return resolved;
                }
            }
        }
    }
    throw FontError("no installed font with outlines for the face name \"" + font.FaceName + "\"");
}

}  // namespace brv
