#pragma once
// Small value types of the builder's operations.
#include <cstdint>
#include <string>

namespace brv {

struct TPointI {
    int32_t X = 0, Y = 0;
    bool operator==(const TPointI&) const = default;
};

// A rectangle in the movie's units: (left, top)-(right, bottom).
struct TRectI {
    int32_t Left = 0, Top = 0, Right = 0, Bottom = 0;
    bool operator==(const TRectI&) const = default;
};

// A font as a text's owner describes it: face name, style, pixel height, character set.
struct TFontDescription {
    std::string Name = "Arial";
    int32_t Height = 12;  // pixels; the sign is ignored
    bool Bold = false;
    bool Italic = false;
    uint8_t Charset = 1;  // the Windows character set number (1 = default)
};

// How the imported tags join the host.
enum TImportMode : uint8_t {
    // The timeline becomes part of the host's: placements, actions and frames are written.
    kImportMerge = 0,
    // Definitions only: placements and frames are dropped (actions, labels and sound streams
    // are still written).
    kImportDefinitions = 1,
    // Definitions and placements, no frames.
    kImportNoFrames = 2,
    // A sprite (Visual) whose timeline is the imported one.
    kImportSprite = 3,
};

}  // namespace brv
