#pragma once
#include <vector>
#include <ft2build.h>
