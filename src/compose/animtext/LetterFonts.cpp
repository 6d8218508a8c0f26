/*
 * Picks the face that draws each letter, creates movie fonts on demand and measures text that
 * mixes faces. FontFor and Measure both ask FaceIndexFor, so a text is measured in the faces it is
 * drawn in. They share faces_, which starts with the chosen font and grows as letters need
 * fallbacks; measuring alone can add a face, but its movie font waits for FontFor.
 */
#include "compose/animtext/LetterFonts.h"

#include <array>
#include <cmath>
#include <string>

#include "base/Rounding.h"
#include "flash/FlashFont.h"
#include "flash/FlashMovie.h"
#include "media/font/FontEngine.h"
#include "swf/Numeric.h"

namespace brv {

namespace {

// Faces tried, in order, for a letter the chosen font lacks.
constexpr std::array<std::string_view, 4> kFallbackFaces = {
    "DejaVu Sans", "Noto Sans", "Noto Sans CJK SC", "Droid Sans Fallback"};

int32_t Scaled(int32_t value, double scale) {
    return scale == 1 ? value : static_cast<int32_t>(RoundHalfEven(value * scale));
}

// Letters outside the basic plane (and control characters) stay with the chosen font.
bool MayFallBack(std::u16string_view letter) {
    // A surrogate pair has two units and so fails the size test; that test also comes first
    // because letter[0] must not be read from an empty letter.
    return letter.size() == 1 && letter[0] >= 0x20 && (letter[0] < 0xD800 || letter[0] > 0xDFFF);
}

}  // namespace

int32_t PointsToPixels(int32_t points) {
    return static_cast<int32_t>(std::lround(points * 96.0 / 72.0));
}

TLetterFonts::TLetterFonts(TFontEngine& engine, const TFontValue& font)
    : engine_(engine), font_(font), pixelHeight_(PointsToPixels(font.Size)) {
    faces_.push_back({&engine_.Face(font_.Name, font_.Bold, font_.Italic), nullptr, font_.Name});
}

TFlashFont* TLetterFonts::AddMovieFont(TFlashMovie& movie, std::string_view name) {
    TFontDescription description;
    description.Name = std::string(name);
    description.Height = pixelHeight_;
    description.Bold = font_.Bold;
    description.Italic = font_.Italic;
    TFlashFont* font = movie.AddFont(engine_, description, false);
    font->SetLayout(true);
    return font;
}

size_t TLetterFonts::FaceIndexFor(std::u16string_view letter) {
    if (!MayFallBack(letter) || faces_.front().Face->HasGlyph(letter[0])) {
        return 0;
    }
    for (size_t i = 1; i < faces_.size(); ++i) {
        if (faces_[i].Face->HasGlyph(letter[0]))
            return i;
    }
    // Fallbacks already in the list were tried just above. One that fails to load is not
    // remembered, so the next letter without a glyph asks the engine for it again.
    for (std::string_view name : kFallbackFaces) {
        bool known = false;
        for (const TFaceFont& face : faces_)
            known = known || face.Name == name;
        if (known)
            continue;
        TFontFace* face = nullptr;
        try {
            face = &engine_.Face(name, font_.Bold, font_.Italic);
        } catch (const std::exception&) {
            continue;  // not installed here
        }
        // Kept even if it lacks this letter, so that later letters find it in the list.
        faces_.push_back({face, nullptr, name});
        if (face->HasGlyph(letter[0]))
            return faces_.size() - 1;
    }
    return 0;
}

TFlashFont* TLetterFonts::FontFor(TFlashMovie& movie, std::u16string_view letter) {
    TFaceFont& face = faces_[FaceIndexFor(letter)];
    // The font is cached from the first movie that asks, so one object must serve one movie only.
    if (!face.Font)
        face.Font = AddMovieFont(movie, face.Name);
    return face.Font;
}

TTextSize TLetterFonts::Measure(std::u16string_view text, double scaleX, double scaleY) {
    TTextSize size;
    size.Height = faces_.front().Face->TextExtent(u"", pixelHeight_).Height;
    size_t start = 0;
    // Runs of letters in one face are measured together.
    while (start < text.size()) {
        const size_t unit = (text[start] >= 0xD800 && text[start] <= 0xDBFF) ? 2 : 1;
        const size_t face = FaceIndexFor(text.substr(start, unit));
        size_t end = start + unit;
        // Later units are tested singly: both halves of a pair yield index 0, so a pair stays
        // whole inside a run of the chosen font and ends a run of a fallback.
        while (end < text.size() && FaceIndexFor(text.substr(end, 1)) == face)
            ++end;
        const TTextExtent extent =
            faces_[face].Face->TextExtent(text.substr(start, end - start), pixelHeight_);
        size.Width += extent.Width;
        if (face != 0)
            size.Height = std::max(size.Height, extent.Height);
        start = end;
    }
    return {Scaled(size.Width, scaleX), Scaled(size.Height, scaleY)};
}

}  // namespace brv
