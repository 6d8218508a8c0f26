#include "media/font/FontResolver.h"

#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "base/MessageText.h"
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

bool SameName(std::string_view a, std::string_view b) {
    return a.size() == b.size() &&
           FcStrCmpIgnoreCase(reinterpret_cast<const FcChar8*>(std::string(a).c_str()),
                              reinterpret_cast<const FcChar8*>(std::string(b).c_str())) == 0;
}

// Names that stand for whatever face the configuration prefers for them.
constexpr std::array<std::string_view, 7> kGenericFamilies = {
    "sans-serif", "serif", "monospace", "sans", "mono", "cursive", "fantasy"};

// Faces that the dialogs' own defaults and the page bar name and that no free font replaces metric
// for metric: the configuration's sans face is the stand-in the designer means for them, so a
// project that keeps a default is not warned about a font its user never chose.
constexpr std::array<std::string_view, 2> kDefaultFaceStandIns = {"Arial Black", "MS Sans Serif"};

bool StandsForItself(std::string_view faceName) {
    const auto same = [&](std::string_view name) { return SameName(name, faceName); };
    return std::any_of(kGenericFamilies.begin(), kGenericFamilies.end(), same) ||
           std::any_of(kDefaultFaceStandIns.begin(), kDefaultFaceStandIns.end(), same);
}

// The family names of a face (in every language it names itself in).
std::vector<std::string> FamilyNames(FcPattern* face) {
    std::vector<std::string> names;
    FcChar8* value = nullptr;
    for (int i = 0; FcPatternGetString(face, FC_FAMILY, i, &value) == FcResultMatch; ++i) {
        names.emplace_back(reinterpret_cast<const char*>(value));
    }
    return names;
}

// Whether the chosen face stands for the requested family: it is that family, or the
// configuration put it among the request's families with a strong or a "same" binding (the
// metric-compatible faces that replace a family of the same widths). A face that only the weak
// defaults (the generic sans-serif list) brought in is a fallback.
bool IsFallback(FcPattern* request, FcPattern* face, const TLogFont& font) {
    if (font.FaceName.empty() || StandsForItself(font.FaceName)) {
        return false;
    }
    const std::vector<std::string> names = FamilyNames(face);
    FcValue value;
    FcValueBinding binding = FcValueBindingWeak;
    for (int i = 0;
         FcPatternGetWithBinding(request, FC_FAMILY, i, &value, &binding) == FcResultMatch; ++i) {
        if (value.type != FcTypeString) {
            continue;
        }
        const std::string family = reinterpret_cast<const char*>(value.u.s);
        for (const std::string& name : names) {
            if (SameName(name, family)) {
                return binding == FcValueBindingWeak && !SameName(family, font.FaceName);
            }
        }
    }
    return true;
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
            TPatternPtr prepared(FcFontRenderPrepare(config_, request.get(), candidates->fonts[i]));
            if (prepared) {
                TResolvedFont resolved = Describe(prepared.get());
                resolved.Fallback = IsFallback(request.get(), candidates->fonts[i], font);
                if (!resolved.File.empty()) {
                    return resolved;
                }
            }
        }
    }
    throw FontError("no installed font with outlines for the face name \"" +
                    MessageValue(font.FaceName) + "\"");
}

}  // namespace brv
