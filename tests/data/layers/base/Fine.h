#pragma once
#include <zlib.h>
#include "base/Upward.h"
