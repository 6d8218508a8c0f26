#pragma once
// Runs single build steps on a movie that the test keeps, so that the sprites the steps build can
// be looked into: a temporary program folder, a project, the build state and the current movie.
// Also photo files made in code. Header-only: the render tests use it too.
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "compose/BuildContext.h"
#include "compose/ComposeTestSupport.h"
#include "compose/CompositionSteps.h"
#include "compose/DepthPlan.h"
#include "compose/slideshow/PhotoCache.h"
#include "flash/FlashMovie.h"
#include "flash/FlashPlaceObject.h"
#include "flash/FlashSprite.h"
#include "media/font/FontEngine.h"
#include "media/image/JpegCodec.h"
#include "swf/SWFColorTransform.h"
#include "swf/tags/SWFFrameTags.h"

namespace brv::test {

// A picture of one colour (0xRRGGBB), or of two halves: left `rgb`, right `right`.
inline TRgbPicture SolidPicture(uint32_t width, uint32_t height, uint32_t rgb,
                                std::optional<uint32_t> right = std::nullopt) {
    TRgbPicture picture{width, height, {}};
    picture.Pixels.reserve(size_t{width} * height * 3);
    for (uint32_t y = 0; y < height; ++y) {
        for (uint32_t x = 0; x < width; ++x) {
            const uint32_t c = right && x >= width / 2 ? *right : rgb;
            picture.Pixels.insert(picture.Pixels.end(),
                                  {static_cast<uint8_t>(c >> 16), static_cast<uint8_t>(c >> 8),
                                   static_cast<uint8_t>(c)});
        }
    }
    return picture;
}

inline void WriteFile(const std::filesystem::path& file, const std::vector<uint8_t>& bytes) {
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()),
               static_cast<std::streamsize>(bytes.size()));
}

inline void WriteJpeg(const std::filesystem::path& file, uint32_t width, uint32_t height,
                      uint32_t rgb) {
    WriteFile(file, EncodeJpeg(SolidPicture(width, height, rgb), file.string(), 95));
}

// One placement on a sprite's timeline.
struct TSpritePlacement {
    int Frame = 0;  // 1-based
    uint16_t Depth = 0;
    const TFlashIDObject* Object = nullptr;
    const TFlashPlaceObject* Place = nullptr;
};

inline std::vector<TSpritePlacement> Timeline(const TFlashSprite& sprite) {
    std::vector<TSpritePlacement> placements;
    int frame = 1;
    for (const auto& object : sprite.ControlTags()) {
        if (dynamic_cast<const TSWFShowFrame*>(object.get())) {
            ++frame;
        } else if (auto* place = dynamic_cast<const TFlashPlaceObject*>(object.get())) {
            placements.push_back({frame, place->Depth(), place->PlacedObject(), place});
        }
    }
    return placements;
}

inline std::vector<TSpritePlacement> PlacementsAt(const TFlashSprite& sprite, uint16_t depth) {
    std::vector<TSpritePlacement> found;
    for (const TSpritePlacement& placement : Timeline(sprite)) {
        if (placement.Depth == depth) {
            found.push_back(placement);
        }
    }
    return found;
}

// The translation of a placement in pixels.
inline TPointI PositionOf(const TFlashPlaceObject& place) {
    const TSWFMatrix* matrix = place.PlaceTag().MatrixIfAny();
    if (!matrix) {
        return {};
    }
    return {matrix->TranslateX / 20, matrix->TranslateY / 20};
}

// The alpha multiplier of a placement's colour transform, or 256 without one.
inline int32_t AlphaOf(const TFlashPlaceObject& place) {
    const TSWFColorTransform* transform = place.PlaceTag().ColorTransformIfAny();
    return transform && transform->HasAlpha() ? transform->MultA() : 256;
}

class TStepRun {
  public:
    TStepRun() { Project.SetNumber("photoquality", 75); }

    // The movie and the context of one build, made on first use.
    TBuildContext& Context() {
        if (!context_) {
            Movie = CreateMainMovie(Project);
            State.Bounds.Reset(Project);
            State.Depths = MakeDepthPlan(Project);
            context_ = std::make_unique<TBuildContext>(TBuildContext{
                Project, Home.Folder(), Product, Reporter, Random, State, *Movie, Fonts, Photos});
        }
        return *context_;
    }
    // Forgets the movie: the next Context() starts another build (the photo cache stays).
    void NextBuild() {
        context_.reset();
        Movie.reset();
        State = TBuildState{};
    }
    // The object the movie places at `depth`, or null.
    const TFlashIDObject* PlacedInMovie(uint16_t depth) const {
        for (const auto& object : Movie->ObjectList()) {
            if (auto* place = dynamic_cast<const TFlashPlaceObject*>(object.get())) {
                if (place->Depth() == depth) {
                    return place->PlacedObject();
                }
            }
        }
        return nullptr;
    }
    const TFlashSprite* SpriteInMovie(uint16_t depth) const {
        return dynamic_cast<const TFlashSprite*>(PlacedInMovie(depth));
    }

    TProgramFolderFixture Home;
    TProject Project;
    TProductSettings Product;
    TCollectingReporter Reporter;
    TRandomSource Random{1234};
    TBuildState State;
    TFontEngine Fonts;
    TPhotoCache Photos;
    std::unique_ptr<TFlashMovie> Movie;

  private:
    std::unique_ptr<TBuildContext> context_;
};

}  // namespace brv::test
