/*
 * Creates filter objects from their numeric IDs through a table of functions, and builds cloning
 * on top of that.
 */
#include "swf/tags/SWFFilter.h"

#include "swf/tags/SWFFilters.h"

namespace brv {

namespace {

template <class T>
std::unique_ptr<TSWFFilter> MakeFilter() {
    return std::make_unique<T>();
}

// Indexed by filter ID.
constexpr std::unique_ptr<TSWFFilter> (*kFilterClasses[])() = {
    MakeFilter<TSWFDropShadowFilter>,   MakeFilter<TSWFBlurFilter>,
    MakeFilter<TSWFGlowFilter>,         MakeFilter<TSWFBevelFilter>,
    MakeFilter<TSWFGradientGlowFilter>, MakeFilter<TSWFConvolutionFilter>,
    MakeFilter<TSWFColorMatrixFilter>,  MakeFilter<TSWFGradientBevelFilter>,
};

}  // namespace

// Goes by the stored ID to get an object of the right class, then lets the virtual Assign copy the
// fields.
std::unique_ptr<TSWFFilter> TSWFFilter::Clone() const {
    auto copy = CreateFilterByID(id_);
    copy->Assign(*this);
    return copy;
}

std::unique_ptr<TSWFFilter> CreateFilterByID(uint8_t id) {
    // The table has eight entries, so 7 is the last valid ID and 8 gives nullptr.
    if (id >= std::size(kFilterClasses)) {
        return nullptr;
    }
    return kFilterClasses[id]();
}

}  // namespace brv
