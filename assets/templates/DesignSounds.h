#pragma once
// Sounds where a design invites one: a few occasions play a sample sound in the background (a
// soft loop, or a short piece played once), and the navigation buttons of the sites play a quiet
// roll-over sound.
#include "Designs.h"
#include "project/Project.h"

namespace brv::templates {

// Sets the sound controls of the design; a template without a sound of its own keeps none.
void AddDesignSound(TProject& project, const TDesignInput& input);

}  // namespace brv::templates
