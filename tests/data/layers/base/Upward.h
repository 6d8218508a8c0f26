#pragma once
#include <string>
#include "swf/Fine.h"
