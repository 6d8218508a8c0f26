#include "site/SitePlayer.h"

namespace brv {

std::string_view PlayerScriptTags() {
    // Movies start by themselves, without the player's splash and sound overlay, and keep the
    // background of the page where they are transparent.
    return "<script>window.RufflePlayer = window.RufflePlayer || {}; "
           "window.RufflePlayer.config = {\"autoplay\": \"on\", \"splashScreen\": false, "
           "\"unmuteOverlay\": \"hidden\", \"contextMenu\": \"rightClickOnly\"};</script>\r\n"
           "<script src=\"ruffle/ruffle.js\"></script>\r\n";
}

}  // namespace brv
