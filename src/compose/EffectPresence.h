#pragma once
// Whether the settings of a project put an effect into the movie, as the layer list and the
// editor's selection ask it.
#include "compose/EffectKinds.h"

namespace brv {

class TProject;

// A background sound is set: its file name has text and is not "None".
bool HasBackgroundSound(const TProject& project);
// A sound control clip is chosen.
bool HasSoundControl(const TProject& project);
bool HasAnimatedText(const TProject& project);
// The slideshow's photo list has photos.
bool HasPhotos(const TProject& project);
// Navigation button 1 to 8 has a style chosen; some button has.
bool HasButton(const TProject& project, int number);
bool HasButtons(const TProject& project);
// Static text 1 to 5 has text beyond control characters.
bool HasStaticText(const TProject& project, int number);
// The kind's choosing list has an item above "None".
bool IsChosen(const TProject& project, const TEffectKindRow& kind);

bool ConditionHolds(TSelectCondition condition, const TProject& project);

}  // namespace brv
