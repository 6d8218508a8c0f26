// Settings of the fast allocator, compiled into each program that links it.
//
// By default the allocator hands memory it no longer uses back to the system 25 ms after it is
// freed. Reading or building a large movie frees and makes again buffers of several megabytes
// and tens of thousands of small objects, step after step; with memory handed back in between,
// each step pays again for fresh pages, which on virtual machines costs as much as a third of
// the work. Keeping freed memory for a second lets the next step reuse it; memory not reused
// within that second still goes back to the system.
#include <mimalloc.h>

namespace {

constexpr long kKeepFreedMemoryMs = 1000;

[[maybe_unused]] const bool kConfigured = [] {
    mi_option_set(mi_option_decommit_delay, kKeepFreedMemoryMs);
    return true;
}();

}  // namespace
