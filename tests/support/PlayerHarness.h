#pragma once
// The render tests use the player client of the asset build under their own namespace. Every
// movie they render is first checked for structure: the lenient player shows many invalid movies,
// so a fault is a failure of the test even when the picture is right.
#include <vector>

#include "PlayerClient.h"
#include "RenderedImage.h"

namespace brv::test {

using player::HarnessOptions;
using player::HeardSound;
using player::MouseAction;
using player::OpenedPage;
using player::PlayerHarnessError;
using player::RenderJob;
using player::RenderResult;

// Renders every job with one browser after checking the structure of each movie that exists.
std::vector<RenderResult> RenderMovies(const std::vector<RenderJob>& jobs,
                                       const HarnessOptions& options = {});
RenderResult RenderMovie(const RenderJob& job, const HarnessOptions& options = {});
// Without the check, for movies damaged on purpose.
std::vector<RenderResult> RenderDamagedMovies(const std::vector<RenderJob>& jobs,
                                              const HarnessOptions& options = {});

}  // namespace brv::test
