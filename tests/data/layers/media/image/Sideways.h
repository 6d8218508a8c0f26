#pragma once
#include "media/common/Fine.h"
#include "media/sound/WaveReader.h"
