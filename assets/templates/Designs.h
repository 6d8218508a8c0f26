#pragma once
// The family presets: each turns a recipe into a finished design (stage, ground, effect, type,
// copy, layout, colours and motion), before the recipe's own overrides are applied.
//   intro     a full-stage opening scene: headline, subline and a call to action
//   showcase  the same for an effect shown for a real occasion
//   banner    one offer and its call to action, laid out for the banner's shape
//   site      a header with the name, navigation buttons with the page names, a welcome memo
//   album     a slideshow of sample photos in a border, with thumbnails on every other one
#include <string>

#include "EffectFacts.h"
#include "Recipes.h"
#include "TypeSet.h"
#include "project/Project.h"

namespace brv::templates {

struct TDesignInput {
    const TRecipe& Recipe;
    int Sibling = 0;                       // the recipe's number among those of its preset, from 0
    const TEffectFacts* Effect = nullptr;  // its slot-1 effect (MakeDesign sets it)
};

TProject MakeDesign(const TDesignInput& input, TTypeSetter& type);

}  // namespace brv::templates
