#pragma once
// Resolution of a logical font to an installed font file, through fontconfig.
#include <string>

#include "media/font/FontLogFont.h"

struct _FcConfig;

namespace brv {

// The font file chosen for a logical font, and what has to be synthesised on top of it.
struct TResolvedFont {
    std::string File;
    int Index = 0;       // face index inside the file
    std::string Family;  // the family of the chosen face ("Liberation Sans" for "Arial")
    std::string Style;
    bool Embolden = false;  // the family has no face this heavy: embolden the outlines
    // The slant fontconfig applies when the family has no italic face (identity otherwise):
    // x' = XX x + XY y, y' = YX x + YY y.
    double XX = 1, XY = 0, YX = 0, YY = 1;
    // No installed face has the requested family or one that the configuration declares
    // interchangeable with it (a metric-compatible face): Family is a general fallback.
    bool Fallback = false;

    bool operator==(const TResolvedFont&) const = default;
};

// Matches logical fonts against the installed fonts with the system's fontconfig
// configuration: family aliases ("Arial" -> a metric-compatible face), weight and slant,
// and the configured substitute for a face name that no font has. Only fonts with outlines
// are chosen. Not thread-safe; the caller owns it (TFontEngine holds one).
class TFontResolver {
  public:
    // Loads the configuration and the font list; FontError when fontconfig cannot.
    TFontResolver();
    ~TFontResolver();
    TFontResolver(const TFontResolver&) = delete;
    TFontResolver& operator=(const TFontResolver&) = delete;

    // FontError when no installed font has outlines.
    TResolvedFont Resolve(const TLogFont& font) const;

  private:
    _FcConfig* config_;
};

}  // namespace brv
