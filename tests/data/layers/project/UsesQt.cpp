#include "swf/Fine.h"
#include <QString>
