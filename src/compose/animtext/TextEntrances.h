#pragma once
// The effect driver of the animated text: for each line (or once for the whole text) the
// entrance of the chosen effect, the hold and, for the zoom and fly effects, the exit.
namespace brv {

class TAnimatedTextBuild;
class TFlashMovie;

void RunTextEffect(TAnimatedTextBuild& text, TFlashMovie& movie);

}  // namespace brv
