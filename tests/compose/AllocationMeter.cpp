/*
 * Keeps a process-wide count of held heap bytes and the highest value it has reached. Allocations
 * raise both through Add, and releases lower only the count. The bytes arrive either from
 * AddressSanitizer's hooks or from the replaced operator new and delete, as the build decides. A
 * meter remembers the count at its construction and later reports how far the peak rose above it.
 */
#include "AllocationMeter.h"

#include <malloc.h>

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <new>

#if defined(__SANITIZE_ADDRESS__)
// The sanitizers' allocator interface (not every compiler ships its header).
extern "C" {
size_t __sanitizer_get_allocated_size(const volatile void* p);
int __sanitizer_install_malloc_and_free_hooks(void (*malloc_hook)(const volatile void*, size_t),
                                              void (*free_hook)(const volatile void*));
}
#endif

namespace {

// Constant-initialized, so allocations made by other files' static constructors can already be
// counted.
std::atomic<long long> held{0};
std::atomic<long long> peak{0};

void Add(long long bytes) {
    const long long now = held += bytes;
    long long seen = peak.load();
    // A failed exchange reloads `seen`, so the loop ends once another thread has stored a higher
    // peak: with now = 120 and seen = 100, a concurrent 130 stops it.
    while (now > seen && !peak.compare_exchange_weak(seen, now)) {
    }
}

}  // namespace

#if defined(__SANITIZE_ADDRESS__)
// Under AddressSanitizer its allocator reports every allocation and release, operator new and
// malloc alike; replacing operator new would mix its allocator with ours.

namespace {

void OnAllocate(const volatile void*, size_t size) {
    Add(static_cast<long long>(size));
}

void OnRelease(const volatile void* memory) {
    held -= static_cast<long long>(__sanitizer_get_allocated_size(memory));
}

[[maybe_unused]] const int kHooksInstalled =
    __sanitizer_install_malloc_and_free_hooks(OnAllocate, OnRelease);

}  // namespace

#else

namespace {

void* Counted(void* memory) {
    if (memory == nullptr) {
        throw std::bad_alloc();
    }
    // Counts the block's usable size, which may exceed the request, because Release can ask for
    // the same figure again without a stored size.
    Add(static_cast<long long>(malloc_usable_size(memory)));
    return memory;
}

void Release(void* memory) noexcept {
    if (memory != nullptr) {
        held -= static_cast<long long>(malloc_usable_size(memory));
        std::free(memory);
    }
}

void* Aligned(std::size_t size, std::align_val_t alignment) {
    const auto align = static_cast<std::size_t>(alignment);
    // Rounds the size up to a multiple of the alignment for aligned_alloc: 100 bytes at 64 become
    // 163 / 64 * 64 = 128.
    return std::aligned_alloc(align, (size + align - 1) / align * align);
}

}  // namespace

void* operator new(std::size_t size) {
    // malloc(0) may return null, which Counted would turn into bad_alloc, so an empty request
    // takes one byte.
    return Counted(std::malloc(size == 0 ? 1 : size));
}
void* operator new[](std::size_t size) {
    return Counted(std::malloc(size == 0 ? 1 : size));
}
void* operator new(std::size_t size, std::align_val_t alignment) {
    return Counted(Aligned(size == 0 ? 1 : size, alignment));
}
void* operator new[](std::size_t size, std::align_val_t alignment) {
    return Counted(Aligned(size == 0 ? 1 : size, alignment));
}
void operator delete(void* memory) noexcept {
    Release(memory);
}
void operator delete[](void* memory) noexcept {
    Release(memory);
}
void operator delete(void* memory, std::size_t) noexcept {
    Release(memory);
}
void operator delete[](void* memory, std::size_t) noexcept {
    Release(memory);
}
void operator delete(void* memory, std::align_val_t) noexcept {
    Release(memory);
}
void operator delete[](void* memory, std::align_val_t) noexcept {
    Release(memory);
}
void operator delete(void* memory, std::size_t, std::align_val_t) noexcept {
    Release(memory);
}
void operator delete[](void* memory, std::size_t, std::align_val_t) noexcept {
    Release(memory);
}

#endif

namespace brv::test {

TAllocationMeter::TAllocationMeter() : start_(held.load()) {
    // The peak is shared by all meters, so starting a new one discards the peak an earlier one was
    // still measuring.
    peak = start_;
}

size_t TAllocationMeter::PeakBytes() const {
    // The clamp keeps a peak below start_, possible after a later meter's reset, from wrapping to
    // a huge size_t.
    return static_cast<size_t>(std::max(0LL, peak.load() - start_));
}

}  // namespace brv::test
