#pragma once
// Large movies for the benchmarks, made with the builder: many shapes, sprites, bitmaps and
// frame actions over many frames.
#include <cstdint>
#include <memory>
#include <vector>

#include "flash/FlashActionScript.h"
#include "flash/FlashMovie.h"
#include "flash/FlashPlaceObject.h"
#include "flash/FlashShape.h"
#include "flash/FlashSprite.h"
#include "swf/chars/bitmaps/SWFDefineBitsLossless.h"

namespace brv::bench {

// `shapes` shapes and placements spread over `frames` frames; every tenth shape sits in a
// sprite, every hundredth frame adds a 64 x 64 bitmap of incompressible-ish data.
inline std::unique_ptr<TFlashMovie> BuildMovie(int shapes, int frames, bool withBitmaps) {
    auto movie = std::make_unique<TFlashMovie>(0, 0, 550 * 20, 400 * 20, 12);
    movie->SetPixelUnits(true);
    movie->SetVersion(6);
    const int perFrame = shapes / frames;
    uint32_t seed = 12345;
    for (int frame = 0; frame < frames; ++frame) {
        if (withBitmaps) {
            auto bitmap = std::make_unique<TSWFDefineBitsLossless>();
            bitmap->CharacterID = movie->CurrentID++;
            bitmap->BitmapWidth = 64;
            bitmap->BitmapHeight = 64;
            bitmap->Data.resize(64 * 64 * 3);
            for (uint8_t& byte : bitmap->Data) {
                seed = seed * 1103515245 + 12345;
                byte = static_cast<uint8_t>(seed >> 16);
            }
            movie->AddObject(std::move(bitmap));
        }
        for (int i = 0; i < perFrame; ++i) {
            const int n = frame * perFrame + i;
            TFlashShape* shape = movie->AddRectangle(0, 0, 10 + n % 50, 10 + n % 30);
            shape->SetSolidFill(0xFF000000u | static_cast<uint32_t>(n * 2654435761u >> 8));
            TFlashVisualObject* placed = shape;
            if (n % 10 == 0) {
                placed = movie->AddSprite(shape);
            }
            TFlashPlaceObject* place = movie->PlaceObject(placed, static_cast<uint16_t>(1 + i));
            place->SetPosition(n % 500, n % 350);
        }
        movie->FrameActions().GotoAndPlay(static_cast<uint16_t>(frame + 1));
        movie->ShowFrame();
        for (int i = 0; i < perFrame; ++i) {
            movie->RemoveObject(static_cast<uint16_t>(1 + i));
        }
    }
    return movie;
}

}  // namespace brv::bench
