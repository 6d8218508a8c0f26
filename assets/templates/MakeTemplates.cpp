// Writes the gallery's template projects: one .fls per gallery item, each from its recipe in
// recipes.tsv, through the program's own project writer.
//   brv-make-templates RECIPES.tsv OUTPUT_FOLDER
// The gallery's list (src/project/GalleryTemplates.cpp) is the one list of the names; a name
// without a recipe, a recipe without a name or a control a recipe misspells fails the run.
#include <cstdio>
#include <filesystem>
#include <map>

#include "Designs.h"
#include "Recipes.h"
#include "media/font/FontEngine.h"
#include "project/ProjectWriter.h"

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fputs("usage: brv-make-templates RECIPES.tsv OUTPUT_FOLDER\n", stderr);
        return 2;
    }
    try {
        using namespace brv::templates;
        const std::filesystem::path output = argv[2];
        std::filesystem::create_directories(output);
        const std::vector<TRecipe> recipes = ReadRecipes(argv[1]);
        const std::vector<TGalleryRecipe> gallery = MatchGallery(recipes);
        brv::TFontEngine engine;
        TTypeSetter type(engine);
        std::map<std::string, int> siblings;
        for (const TGalleryRecipe& item : gallery) {
            const TRecipe& recipe = *item.Recipe;
            const brv::TProject project =
                MakeDesign({recipe, siblings[recipe.Preset]++ + recipe.Variant}, type);
            brv::SaveProject(project, output / (recipe.Name + ".fls"));
        }
        std::printf("%zu template projects written to %s\n", gallery.size(), argv[2]);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "brv-make-templates: %s\n", e.what());
        return 1;
    }
    return 0;
}
