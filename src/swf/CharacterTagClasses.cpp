#include "swf/TagFactory.h"

namespace brv {

std::span<const TTagClassInfo> CharacterTagClasses() {
    return {};
}

}  // namespace brv
