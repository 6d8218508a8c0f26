/*
 * Turns the project's controls into one settings record and cuts UTF-16 text into lines and
 * letters. ReadAnimatedTextSettings does the reading in one pass, with small helpers that reduce a
 * group of check boxes or an item index to a single enum value. The splitting functions share one
 * rule for the size of a code point, which keeps letter lists, letter counts and prefixes in step.
 * No state is kept between calls, and the returned views point into the caller's text, which must
 * outlive them.
 */
#include "compose/animtext/AnimatedTextSettings.h"

#include "base/TextEncoding.h"
#include "project/Project.h"

namespace brv {

namespace {

// The boxes are tested in a fixed order and the first one ticked wins, so wave and laser together
// give WaterWave.
THoldEffect ReadHoldEffect(const TProject& project) {
    if (project.GetBool("LetterWaterwave"))
        return THoldEffect::WaterWave;
    if (project.GetBool("Letterblur"))
        return THoldEffect::Blur;
    if (project.GetBool("letterlaser"))
        return THoldEffect::Laser;
    return THoldEffect::None;
}

// Picture outranks gradient and gradient outranks solid when several boxes are ticked. With none
// ticked the result is None, although the record's own default is Solid.
TLetterFill ReadLetterFill(const TProject& project) {
    if (project.GetBool("FontFrontImageEnabled"))
        return TLetterFill::Picture;
    if (project.GetBool("FontFrontGradientColorEnabled"))
        return TLetterFill::Gradient;
    if (project.GetBool("FontFrontSolidColorEnabled"))
        return TLetterFill::Solid;
    return TLetterFill::None;
}

TTextAlign ReadAlign(int32_t index) {
    switch (index) {
        case 0:
            return TTextAlign::Left;
        case 1:
            return TTextAlign::Right;
        // Index 2 and any unexpected value, such as a negative index, centre the text.
        default:
            return TTextAlign::Center;
    }
}

TTextEntrance ReadEntrance(int32_t index) {
    // Checked before the cast so that the result is a named enumerator: 10 gives RoundStepByStep,
    // 11 gives None. The count has to grow with the enum.
    if (index < 0 || index >= kTextEntranceCount)
        return TTextEntrance::None;
    return static_cast<TTextEntrance>(index);
}

bool IsHighSurrogate(char16_t unit) {
    return unit >= 0xD800 && unit <= 0xDBFF;
}

size_t CodePointSize(std::u16string_view text, size_t at) {
    // A high surrogate takes the next unit with it, whatever that unit is. At the very end of the
    // text it counts as one, so stepping by this size cannot run past the end; `at` must lie
    // inside the text.
    return IsHighSurrogate(text[at]) && at + 1 < text.size() ? 2 : 1;
}

}  // namespace

bool TAnimatedTextSettings::HasJitter() const {
    return JitterX != 0 || JitterY != 0 || JitterRotate != 0 || JitterHeight != 0;
}

bool TAnimatedTextSettings::HoldFramesChange() const {
    return Hold != THoldEffect::None || Swing || HasJitter();
}

TAnimatedTextSettings ReadAnimatedTextSettings(const TProject& project) {
    TAnimatedTextSettings s;
    s.Text = Utf8ToUtf16(project.GetMemo("InputText"));
    s.ShowAll = project.GetIndex("TextDisplayType") == 1;
    s.Align = ReadAlign(project.GetIndex("TextHorz"));
    s.LetterSpace = project.GetNumber("letterSpace");
    s.LineSpace = project.GetNumber("LineSpace");
    s.PosX = project.GetNumber("TextPosX");
    s.PosY = project.GetNumber("TextPosY");
    s.EnterExitMs = project.GetNumber("suiSpinEdit9");
    s.DelayMs = project.GetNumber("PageDelayTime");
    s.ShadowBand = project.GetBool("lettershadowpanel");
    s.ShadowBandColor = project.GetColor("lettershadowcolor");
    s.Entrance = ReadEntrance(project.GetIndex("TextEffectID"));
    s.Quality = project.GetIndex("PageQuality");
    s.Hold = ReadHoldEffect(project);
    s.Swing = project.GetBool("letterlinerotation");

    s.Font = project.GetFont("BFont");
    s.Fill = ReadLetterFill(project);
    s.SolidColor = project.GetColor("FontFrontSolidColor");
    s.GradientStart = project.GetColor("FontFrontGradientColorStart");
    s.GradientEnd = project.GetColor("FontFrontGradientColorEnd");
    s.GradientKind = project.GetIndex("FontFrontGradientColorType");
    s.GradientRotation = project.GetNumber("FontFrontGradientColorRotation");
    s.PictureName = project.GetText("FontFrontImageEditBox");
    s.PictureX = project.GetNumber("FontFrontImagePosX");
    s.PictureY = project.GetNumber("FontFrontImagePosY");
    s.PictureTiled = project.GetIndex("FontFrontImageType") != 0;
    s.BorderWidth = project.GetNumber("LetterLineWidth");
    s.BorderColor = project.GetColor("LetterLineColor");
    s.ShadowWidth = project.GetNumber("shadowwidth");
    s.ShadowPosition = project.GetIndex("ShadowPosition");
    s.JitterX = project.GetNumber("LetterDitheringX");
    s.JitterY = project.GetNumber("LetterDitheringY");
    s.JitterRotate = project.GetNumber("LetterDitheringRotate");
    s.JitterHeight = project.GetNumber("LetterDitheringHeight");
    s.HeightScale = project.GetNumber("LetterHeightScale");

    s.MovieWidth = project.GetNumber("SWFWidth");
    s.MovieHeight = project.GetNumber("SWFHeight");
    s.FrameRate = project.GetNumber("SpeedFPS");
    return s;
}

std::vector<std::u16string> SplitTextLines(std::u16string_view text) {
    std::vector<std::u16string> lines;
    size_t start = 0;
    while (start < text.size()) {
        const size_t end = text.find_first_of(u"\r\n", start);
        if (end == std::u16string_view::npos) {
            lines.emplace_back(text.substr(start));
            break;
        }
        lines.emplace_back(text.substr(start, end - start));
        // CR LF is skipped as one break, a lone CR or LF as a single unit. An empty line in the
        // middle is kept, but after a final break `start` equals the size and the loop ends, so
        // "a" plus CR LF gives one line.
        start = end + (text.compare(end, 2, u"\r\n") == 0 ? 2 : 1);
    }
    return lines;
}

std::vector<std::u16string_view> SplitLetters(std::u16string_view line) {
    std::vector<std::u16string_view> letters;
    for (size_t at = 0; at < line.size();) {
        const size_t size = CodePointSize(line, at);
        letters.push_back(line.substr(at, size));
        at += size;
    }
    return letters;
}

size_t CodePointCount(std::u16string_view text) {
    size_t count = 0;
    for (size_t at = 0; at < text.size(); at += CodePointSize(text, at))
        ++count;
    return count;
}

std::u16string_view FirstCodePoints(std::u16string_view text, size_t count) {
    size_t at = 0;
    // A count larger than the text holds simply yields the whole text.
    for (size_t n = 0; n < count && at < text.size(); ++n)
        at += CodePointSize(text, at);
    return text.substr(0, at);
}

}  // namespace brv
