// The album thumbnails and the page bar: until their builder lands, the steps add nothing.
#include "compose/CompositionSteps.h"

namespace brv {

void BuildAlbumThumbnail(TBuildContext& /*context*/, int /*index*/) {}

void BuildPageBar(TBuildContext& /*context*/) {}

void BuildBoxButton(TBuildContext& /*context*/) {}

}  // namespace brv
