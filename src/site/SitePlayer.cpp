#include "site/SitePlayer.h"

namespace brv {

std::string_view PlayerScriptTags() {
    // Movies start by themselves, without the player's splash and sound overlay, and keep the
    // background of the page where they are transparent. Where the browser has no GPU for WebGL
    // (none at all, or a software rasterizer in its place) the player draws on a plain canvas:
    // its GPU renderers would run on the processor, slowly, and the player would cover the movie
    // with a notice about hardware acceleration that takes the clicks meant for the movie's
    // buttons. That notice is hidden in every player in any case.
    return "<script>(function () {\r\n"
           "  var gpu = false;\r\n"
           "  try {\r\n"
           "    var gl = document.createElement(\"canvas\").getContext(\"webgl\", "
           "{failIfMajorPerformanceCaveat: true});\r\n"
           "    var info = gl && gl.getExtension(\"WEBGL_debug_renderer_info\");\r\n"
           "    var name = gl ? String(gl.getParameter(info ? info.UNMASKED_RENDERER_WEBGL : "
           "gl.RENDERER)) : \"\";\r\n"
           "    gpu = !!gl && !/swiftshader|llvmpipe|softpipe|software|basic "
           "render/i.test(name);\r\n"
           "  } catch (e) {}\r\n"
           "  var config = {\"autoplay\": \"on\", \"splashScreen\": false, \"unmuteOverlay\": "
           "\"hidden\", \"contextMenu\": \"rightClickOnly\"};\r\n"
           "  if (!gpu) { config.preferredRenderer = \"canvas\"; }\r\n"
           "  window.RufflePlayer = window.RufflePlayer || {};\r\n"
           "  window.RufflePlayer.config = config;\r\n"
           "  new MutationObserver(function (changes) { changes.forEach(function (change) {\r\n"
           "    change.addedNodes.forEach(function (node) {\r\n"
           "      if (!node.shadowRoot || !/^RUFFLE-/.test(node.tagName)) { return; }\r\n"
           "      var style = document.createElement(\"style\");\r\n"
           "      style.textContent = \"#hardware-acceleration-modal { display: none !important; "
           "}\";\r\n"
           "      node.shadowRoot.appendChild(style);\r\n"
           "    }); }); }).observe(document.documentElement, {childList: true, subtree: "
           "true});\r\n"
           "})();</script>\r\n"
           "<script src=\"ruffle/ruffle.js\"></script>\r\n";
}

}  // namespace brv
