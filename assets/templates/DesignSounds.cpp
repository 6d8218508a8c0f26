#include "DesignSounds.h"

#include <iterator>
#include <string>
#include <string_view>

#include "project/catalogue/LoaderAndSoundLists.h"

namespace brv::templates {
namespace {

// A loop plays for as long as the page is open: only soft ones (a peak of about a third of full
// scale), for calm and festive occasions.
struct TDesignSound {
    std::string_view Template;
    std::string_view File;  // of the sample sounds in the program's sound folder
    TSoundOption Option;
};

constexpr TDesignSound kDesignSounds[] = {
    // a short chime as the title of an intro enters
    {"intro", "chime.wav", TSoundOption::PlayOnce},
    {"loveheart", "chime.wav", TSoundOption::PlayOnce},
    // celebrations: the tune or the bangs once, as the greeting appears
    {"happybirthday", "party_tune.wav", TSoundOption::PlayOnce},
    {"background16", "party_tune.wav", TSoundOption::PlayOnce},
    {"fireworks", "fireworks.wav", TSoundOption::PlayOnce},
    {"randomcolorboomfire2", "fireworks.wav", TSoundOption::PlayOnce},
    // soft loops for the calm and the festive showcases
    {"xmasball", "festive_loop.wav", TSoundOption::Loop},
    {"snow2", "festive_loop.wav", TSoundOption::Loop},
    {"sea", "ocean_loop.wav", TSoundOption::Loop},
    {"background81", "ocean_loop.wav", TSoundOption::Loop},
    {"background47", "ocean_loop.wav", TSoundOption::Loop},
    {"zentrova24", "soft_pad.wav", TSoundOption::Loop},
    {"background73", "soft_pad.wav", TSoundOption::Loop},
};

// The roll-over sounds of the sites' buttons, by sibling.
constexpr std::string_view kNavigationSounds[] = {"hover_tick.wav", "hover_bell.wav"};

void SetBackgroundSound(TProject& p, const TDesignSound& sound) {
    p.SetText("bgsound", std::string(sound.File));
    p.SetIndex("bgsoundoption", static_cast<int32_t>(sound.Option));
    // No control clip, and never the position (10, 10) that a loaded project takes for "the
    // control was never placed" and gives a control clip in a corner of its own.
    p.SetIndex("bgsoundcontrol", 0);
    p.SetNumber("bgsoundcontrolx", 0);
    p.SetNumber("bgsoundcontroly", 0);
}

}  // namespace

void AddDesignSound(TProject& project, const TDesignInput& input) {
    for (const TDesignSound& sound : kDesignSounds) {
        if (sound.Template == input.Recipe.Name) {
            SetBackgroundSound(project, sound);
        }
    }
    if (input.Recipe.Preset == "site") {
        const size_t n = static_cast<size_t>(input.Sibling) % std::size(kNavigationSounds);
        project.SetText("buttonmouseoversound", std::string(kNavigationSounds[n]));
    }
}

}  // namespace brv::templates
