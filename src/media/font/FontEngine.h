#pragma once
// The font engine: resolves logical fonts to installed fonts and hands out the opened faces.
//
// The caller creates one engine and passes it to whatever builds or measures texts; there is
// no process-wide instance. Resolutions are cached per logical font and FreeType faces per
// resolved file (face index and synthesis included), so building many texts in the same few
// fonts opens each font file once. All geometry is taken at the 1024-unit em from the
// unscaled outlines, so a face serves every size and no per-size state exists.
// Not thread-safe: one engine per thread.
//
// How the movie builder's font objects use it (all numbers at the 1024-unit em):
//   - a TFlashFont without its own logical font: BuildLogFont(name, bold, italic);
//   - metrics: Face(logical font).Metrics() gives Ascent, Descent and, as the font's
//     Leading, InternalLeading;
//   - a character: Face(...).Glyph(TFlashChar.Unicode) gives the advance and the outline,
//     drawn with the character's pen as GlyphOutline.h describes;
//   - measuring: Face(...).TextExtent(text, size) is the extent at the 1024 em scaled to
//     `size` as Round(extent / 1024 * size); 8-bit texts are first turned into UTF-16 with
//     the same code page that gives TFlashChar.Unicode.
#include <ft2build.h>
#include FT_FREETYPE_H

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>

#include "media/font/FontFace.h"
#include "media/font/FontLogFont.h"
#include "media/font/FontResolver.h"

namespace brv {

class TFontEngine {
  public:
    // FontError when FreeType or fontconfig cannot be initialised.
    TFontEngine();
    ~TFontEngine();
    TFontEngine(const TFontEngine&) = delete;
    TFontEngine& operator=(const TFontEngine&) = delete;

    // The face for a logical font; the reference stays valid as long as the engine.
    // FontError when no font can be found or opened.
    TFontFace& Face(const TLogFont& font);
    TFontFace& Face(std::string_view faceName, bool bold, bool italic);

    // The resolution alone (cached), without opening the font.
    const TResolvedFont& Resolve(const TLogFont& font);

    // The family of the fallback face used for a face name that no installed font has (in
    // any style asked for so far); nothing when the name was found, or not asked for yet.
    std::optional<std::string> ReplacementFor(std::string_view faceName) const;

  private:
    using TRequestKey = std::tuple<std::string, int, bool>;
    using TFaceKey = std::tuple<std::string, int, bool, double, double, double, double>;

    struct TLibraryDeleter {
        void operator()(FT_LibraryRec_* library) const { FT_Done_FreeType(library); }
    };

    // Declared first so that it is destroyed after the faces that belong to it.
    std::unique_ptr<FT_LibraryRec_, TLibraryDeleter> library_;
    TFontResolver resolver_;
    std::map<TRequestKey, TResolvedFont> resolutions_;
    std::map<TFaceKey, std::unique_ptr<TFontFace>> faces_;
    std::map<TRequestKey, TFontFace*> facesByRequest_;
    std::map<std::string, std::string, std::less<>> replacements_;

    static TRequestKey RequestKey(const TLogFont& font);
    static TFaceKey FaceKey(const TResolvedFont& resolved);
    static FT_Library NewLibrary();
};

}  // namespace brv
