#include "swf/TagFactory.h"

namespace brv {

std::span<const TTagClassInfo> ShapeTagClasses() {
    return {};
}

}  // namespace brv
