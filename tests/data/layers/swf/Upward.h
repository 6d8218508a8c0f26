#pragma once
#include "swf/Fine.h"
#include "project/Project.h"
