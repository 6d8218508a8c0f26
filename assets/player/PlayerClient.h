#pragma once
// Renders movies in the real player (Ruffle in headless Chromium) and returns their pixels: the
// render tests check movies with it, and the asset build takes the pictures of its movies. Under
// ctest the render tests share one player service (tests/support/player/service.mjs, started by a
// test fixture; BRV_PLAYER_SERVICE names its socket), so a batch costs only the player's load
// time. Without one, each call starts its own browser through tests/support/player/render.mjs for
// all the jobs it is given, so movies are rendered in batches.
#include <chrono>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "PlayerImage.h"

namespace brv::player {

// The harness itself failed (Node, the npm packages or the browser missing, the script crashed,
// the time ran out); a movie that fails to play is a failed RenderResult instead.
class PlayerHarnessError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

struct MouseAction {
    enum class Kind { Move, Down, Up, Click, Wait };
    Kind kind = Kind::Move;
    int x = 0;  // movie pixels, for Move
    int y = 0;
    double ms = 0;  // player time, for Wait

    static MouseAction MoveTo(int x, int y) { return {Kind::Move, x, y, 0}; }
    static MouseAction Down() { return {Kind::Down, 0, 0, 0}; }
    static MouseAction Up() { return {Kind::Up, 0, 0, 0}; }
    static MouseAction Click() { return {Kind::Click, 0, 0, 0}; }
    static MouseAction Wait(double ms) { return {Kind::Wait, 0, 0, ms}; }
};

struct RenderJob {
    std::filesystem::path movie;
    // Player size in pixels; 0 and 0 = the movie's own stage size.
    int width = 0;
    int height = 0;
    // Render while the movie shows this frame (1 = the first) ...
    int frame = 1;
    // ... or, when set, at this player time in ms after the load. The first frame shows from one
    // frame duration on; before that the canvas is blank.
    std::optional<double> atMs;
    // Done in order after reaching the frame or time; the image is read after the last.
    std::vector<MouseAction> mouse;
    // When set, a PNG of the image is kept there for people to look at.
    std::filesystem::path png;
    // Further moments of the same load, in player ms after the load, each later than the one
    // before (and than the first image): one more image each, without loading the movie again.
    std::vector<double> laterMs;
    // Whether the page may play sound from the start, or only after the first click or key
    // press (a browser that blocks sound on a page just opened). The player's sound runs on
    // player time either way.
    enum class Audio { Running, Blocked };
    Audio audio = Audio::Running;
};

// What the player mixed from the load up to the first image.
struct HeardSound {
    double peak = 0;                // the loudest sample, 0 to 1
    std::optional<double> firstMs;  // player time at which the first audible sound started
    std::optional<double> lastMs;   // ... and at which the last one ended
};

// A page that the movie asked the browser to open (getURL); the URL made absolute against the
// player page's address.
struct OpenedPage {
    std::string url;
    std::string target;
};

struct RenderResult {
    bool ok = false;
    std::string error;  // why the movie failed: panic, error line, not ready in time, ...
    RenderedImage image;
    std::vector<RenderedImage> laterImages;  // one per RenderJob::laterMs
    int movieWidth = 0;                      // the movie's stage size in pixels
    int movieHeight = 0;
    double frameRate = 0;
    int frameCount = 0;
    double timeMs = 0;  // player time at which the image was read
    HeardSound sound;
    std::vector<std::string> console;     // the player's console lines for this movie
    std::vector<OpenedPage> navigations;  // in the order the movie asked for them
};

struct HarnessOptions {
    // Folder with tests/support/player/ and node_modules/; empty = the source tree of this build.
    std::filesystem::path sourceDir;
    std::string node = "node";
    // Time for starting the browser and for each job, wall clock.
    std::chrono::seconds startupTimeout{90};
    std::chrono::seconds timeoutPerJob{45};
};

// Renders every job with one browser; the results are in the order of the jobs.
std::vector<RenderResult> RenderMovies(const std::vector<RenderJob>& jobs,
                                       const HarnessOptions& options = {});
RenderResult RenderMovie(const RenderJob& job, const HarnessOptions& options = {});

}  // namespace brv::player
