// The animated text's steps in a build: measuring the text block, preparing the letters during
// the composition, and writing the main timeline after it.
#include <algorithm>

#include "base/TextEncoding.h"
#include "compose/CompositionSteps.h"
#include "compose/animtext/AnimatedTextBuild.h"
#include "compose/animtext/AnimatedTextSettings.h"
#include "compose/animtext/LetterFonts.h"
#include "compose/animtext/TextEntrances.h"
#include "project/Project.h"

namespace brv {

namespace {

// The widest line (letters × letter spacing plus the measured width) and the height of the last
// line, measured at scale 1.
TTextMetrics MeasureLines(TFontEngine& engine, const TFontValue& font,
                          const std::vector<std::u16string>& lines, int32_t letterSpace) {
    TLetterFonts fonts(engine, font);
    TTextMetrics metrics;
    for (const std::u16string& line : lines) {
        const TTextSize size = fonts.Measure(line);
        const int32_t letters = static_cast<int32_t>(CodePointCount(line));
        metrics.Width = std::max(metrics.Width, letters * letterSpace + size.Width);
        metrics.LastLineHeight = size.Height;
    }
    return metrics;
}

}  // namespace

void MeasureAnimatedText(TBuildContext& context, bool guarded) {
    const TProject& project = context.Project;
    const std::vector<std::u16string> lines =
        SplitTextLines(Utf8ToUtf16(project.GetMemo("InputText")));
    const int32_t letterSpace = project.GetNumber("letterSpace");
    if (guarded && (letterSpace < 0 || project.GetNumber("LineSpace") < 0 || lines.empty())) {
        return;
    }
    context.State.TextMetrics =
        MeasureLines(context.Fonts, project.GetFont("BFont"), lines, letterSpace);
}

void PrepareAnimatedText(TBuildContext& context) {
    context.State.AnimatedText.reset();
    if (SplitTextLines(Utf8ToUtf16(context.Project.GetMemo("InputText"))).empty())
        return;
    context.State.AnimatedText = std::make_shared<TAnimatedTextBuild>(context);
}

void BuildAnimatedText(TBuildContext& context) {
    if (context.State.AnimatedText)
        RunTextEffect(*context.State.AnimatedText, context.Movie);
}

}  // namespace brv
