// The checks of every whole-tag golden table (see TagTestTable.h).
#include "TagTestTable.h"

namespace brv {
namespace {

BRV_GOLDEN_TESTS(TagGolden)

}  // namespace
}  // namespace brv
