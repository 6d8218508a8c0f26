#pragma once
// Helpers of the movie-clip tests: stand-in effect movies in a program folder's resources/ and
// mc_thumb/ folders, and a reader of the built movie's placements with their matrices, colour
// transforms and clip depths, on the main timeline and inside each sprite. Header-only: the
// render tests use it too.
#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "base/FileBytes.h"
#include "compose/ComposeTestSupport.h"
#include "project/DatFile.h"
#include "swf/SWFMatrix.h"
#include "swf/tags/SWFDefineSprite.h"

namespace brv::test {

// A stand-in effect movie as the program resource resources/<name>.swf.
inline void WriteEffectResource(const TProgramFolderFixture& home, const std::string& name,
                                int width, int height, uint32_t rgb) {
    WriteStandInMovie(home.Path("resources/" + name + ".swf"), width, height, rgb);
}

// A stand-in effect movie as the loose file mc_thumb/<name>.swf.
inline void WriteLooseEffect(const TProgramFolderFixture& home, const std::string& name, int width,
                             int height, uint32_t rgb) {
    WriteStandInMovie(home.Path("mc_thumb/" + name + ".swf"), width, height, rgb);
}

// A stand-in effect movie packed as mc_thumb/<name>.dat.
inline void WritePackedEffect(const TProgramFolderFixture& home, const std::string& name, int width,
                              int height, uint32_t rgb) {
    const std::filesystem::path loose = home.Path("temp/packed-source.swf");
    WriteStandInMovie(loose, width, height, rgb);
    std::filesystem::create_directories(home.Path("mc_thumb"));
    SaveDatFile(ReadFileBytes(loose), home.Path("mc_thumb/" + name + ".dat"));
    std::filesystem::remove(loose);
}

// A movie of `width` x `height` pixels whose one frame shows only the rectangle (x, y, w, h) in
// the opaque colour 0xRRGGBB: a clip smaller than its frame, or a mask over part of it.
inline void WritePartlyFilledMovie(const std::filesystem::path& file, int width, int height, int x,
                                   int y, int w, int h, uint32_t rgb) {
    std::filesystem::create_directories(file.parent_path());
    TFlashMovie movie(0, 0, width, height, 12, true);
    movie.SetVersion(6);
    TFlashShape* shape = movie.AddRectangle(x, y, x + w, y + h);
    shape->SetSolidFill(0xFF000000u | (rgb >> 16 & 0xFF) | (rgb & 0xFF00) | (rgb & 0xFF) << 16);
    movie.PlaceObject(shape, 1);
    movie.ShowFrame(1);
    movie.MakeData();
    movie.SaveToFile(file);
}

inline void WriteBytes(const std::filesystem::path& file, const std::string& bytes) {
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << bytes;
}

// One placement as written, with the parts the movie-clip routines set.
struct TPlacedClip {
    uint16_t Depth = 0;
    uint16_t CharacterID = 0;
    TSWFMatrix Matrix;
    bool HasColorTransform = false;
    int32_t AddR = 0, AddG = 0, AddB = 0;
    uint16_t ClipDepth = 0;  // 0 = not a mask
    // Pixels of the translation.
    int32_t X() const { return Matrix.TranslateX / 20; }
    int32_t Y() const { return Matrix.TranslateY / 20; }
};

struct TClipMovie {
    std::vector<TPlacedClip> MainPlacements;                        // the first frame's, in order
    std::map<uint16_t, std::vector<TPlacedClip>> SpritePlacements;  // by sprite ID

    std::vector<uint16_t> Depths() const {
        std::vector<uint16_t> depths;
        for (const TPlacedClip& p : MainPlacements) {
            depths.push_back(p.Depth);
        }
        return depths;
    }
    const TPlacedClip* AtDepth(uint16_t depth) const {
        for (const TPlacedClip& p : MainPlacements) {
            if (p.Depth == depth) {
                return &p;
            }
        }
        return nullptr;
    }
};

namespace detail {

// Layers every build places: the slideshow holder, the button holder, the invisible link and the
// static-text entrance.
constexpr uint16_t kDriverDepths[] = {270, 1299, 3003, 3004, 998};

inline bool IsDriverDepth(uint16_t depth) {
    return std::find(std::begin(kDriverDepths), std::end(kDriverDepths), depth) !=
           std::end(kDriverDepths);
}

inline TPlacedClip ReadPlacement(const TSWFPlaceObject2& place) {
    TPlacedClip clip;
    clip.Depth = place.Depth;
    clip.CharacterID = place.CharacterID;
    if (const TSWFMatrix* matrix = place.MatrixIfAny()) {
        clip.Matrix = *matrix;
    }
    if (const TSWFColorTransform* colour = place.ColorTransformIfAny();
        colour && colour->HasAdd()) {
        clip.HasColorTransform = true;
        clip.AddR = colour->AddR();
        clip.AddG = colour->AddG();
        clip.AddB = colour->AddB();
    }
    clip.ClipDepth = place.ClipDepth.value_or(0);
    return clip;
}

}  // namespace detail

inline TClipMovie ReadClipMovie(const std::filesystem::path& file) {
    TSWFStreamReader reader{file};
    if (!reader.IsValid) {
        throw std::runtime_error(file.string() + ": not an SWF file");
    }
    reader.ReadBody();
    TClipMovie movie;
    for (const TSWFTagInfo& tag : reader.TagList) {
        if (auto* place = dynamic_cast<TSWFPlaceObject2*>(tag.TagObject);
            place && tag.Frame == 1 && !detail::IsDriverDepth(place->Depth)) {
            movie.MainPlacements.push_back(detail::ReadPlacement(*place));
        }
        if (auto* sprite = dynamic_cast<TSWFDefineSprite*>(tag.TagObject)) {
            std::vector<TPlacedClip>& inner = movie.SpritePlacements[sprite->SpriteID];
            for (const auto& object : sprite->Tags) {
                if (auto* place = dynamic_cast<const TSWFPlaceObject2*>(object.get())) {
                    inner.push_back(detail::ReadPlacement(*place));
                }
            }
        }
    }
    return movie;
}

}  // namespace brv::test
