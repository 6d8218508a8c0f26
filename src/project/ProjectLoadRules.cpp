#include "project/ProjectLoadRules.h"

#include <array>
#include <string_view>

#include "base/TextEncoding.h"
#include "project/Project.h"
#include "project/TextFunctions.h"

namespace brv {
namespace {

// gallerythumbwidth still holding the reset's marker 1 (the file has no record of it) is derived
// from the photo width and the thumbnail scale.
void DeriveThumbWidth(TProject& p) {
    if (p.GetNumber("gallerythumbwidth") == 1) {
        const int64_t width = int64_t{p.GetNumber("photowidth")} * p.GetNumber("gallerythumbscale");
        p.SetNumber("gallerythumbwidth", static_cast<int32_t>(width / 100));
    }
}

// A background sound whose control still sits at the old default (10, 10) gets sound control 4
// in the bottom right corner.
void PlaceSoundControl(TProject& p) {
    if (Utf8Length(p.GetText("bgsound")) > 4 && p.GetNumber("bgsoundcontrolx") == 10 &&
        p.GetNumber("bgsoundcontroly") == 10) {
        p.SetIndex("bgsoundcontrol", 4);
        p.SetNumber("bgsoundcontrolx", p.GetNumber("SWFWidth") - 100);
        p.SetNumber("bgsoundcontroly", p.GetNumber("SWFHeight") - 20);
    }
}

// Projects from before buttons 2 to 7 had their own memo panels: they all take button 1's.
void ShareMemoPanel(TProject& p) {
    for (int n = 2; n <= 7; ++n) {
        if (p.GetIndex(WithNumber("buttonmemoeffect#", n)) != 0) {
            return;
        }
    }
    const int32_t panel = p.GetIndex("buttonmemoeffect");
    for (int n = 2; n <= 7; ++n) {
        p.SetIndex(WithNumber("buttonmemoeffect#", n), panel);
    }
}

void ClampMovieClipIndexes(TProject& p) {
    constexpr std::array<std::string_view, 3> kSlots = {"PageEffectID", "PageEffectID2",
                                                        "PageEffectID3"};
    for (const std::string_view slot : kSlots) {
        if (p.GetIndex(slot) < 0) {
            p.SetIndex(slot, 0);
        }
    }
}

}  // namespace

void ApplyLoadRules(TProject& project) {
    DeriveThumbWidth(project);
    PlaceSoundControl(project);
    ShareMemoPanel(project);
    ClampMovieClipIndexes(project);
}

}  // namespace brv
