#pragma once
// The recipes of the gallery's templates: one per gallery name, each a family preset with its copy
// and overrides of any control, memo or section of a project by its control name.
//
// recipes.tsv, tab-separated, '#' starts a comment line:
//   name  preset  effect  size  headline  subline  action  [control=value ...]
// `preset` may end in "+N" to take its N-th next composition (a layout that suits the effect's
// calm areas better than the one its turn gives), and be followed by the word "panel" for texts on
// a calm panel (TextPanel.h) where the effect is too busy behind them; `effect` is the caption of
// the slot-1 effect; `size` is "-" for the size the effect was designed for, else WIDTHxHEIGHT;
// `action` is the call to action (for a site: its page names, joined by
// '|', then "||" and its welcome paragraph). An override's value is written as the control's
// kind reads it (ApplyOverride).
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "project/GalleryTemplates.h"

namespace brv::templates {

struct TRecipe {
    std::string Name;
    std::string Preset;
    int Variant = 0;  // compositions to skip ("intro+2")
    std::string Effect;
    int Width = 0, Height = 0;  // 0 x 0: the effect's design size
    std::string Headline, Subline, Action;
    std::vector<std::pair<std::string, std::string>> Overrides;
    int Line = 0;        // in the recipe file, for messages
    bool Panel = false;  // texts on a calm panel ("intro+2 panel")
    bool Split = false;  // the effect on one side, the texts on the other ("intro split")
};

std::vector<TRecipe> ReadRecipes(const std::filesystem::path& file);

// A gallery item with its recipe, in gallery order.
struct TGalleryRecipe {
    const TGalleryPage* Page;
    const TGalleryItem* Item;
    const TRecipe* Recipe;
};

// Joins the gallery's one list with the recipes: throws naming every gallery name without a
// recipe, every recipe without a gallery name and every name given twice.
std::vector<TGalleryRecipe> MatchGallery(const std::vector<TRecipe>& recipes);

}  // namespace brv::templates
