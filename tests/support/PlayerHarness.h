#pragma once
// The render tests use the player client of the asset build under their own namespace.
#include "PlayerClient.h"
#include "RenderedImage.h"

namespace brv::test {

using player::HarnessOptions;
using player::MouseAction;
using player::OpenedPage;
using player::PlayerHarnessError;
using player::RenderJob;
using player::RenderMovie;
using player::RenderMovies;
using player::RenderResult;

}  // namespace brv::test
