// The C++ allocation operators of the programs that link the fast allocator.
//
// The allocator's own operator new ends the program when a request cannot be met (the new-handler
// it would call is not reachable from the shared library). These operators ask the allocator for
// the memory and throw std::bad_alloc when it has none, as the language promises, so the command
// that asked for it fails with a message and the program goes on with the user's work intact.
#include <mimalloc.h>

#include <cstddef>
#include <new>

namespace {

void* AllocateOrThrow(std::size_t size) {
    if (void* memory = mi_malloc(size)) {
        return memory;
    }
    throw std::bad_alloc();
}

void* AllocateAlignedOrThrow(std::size_t size, std::align_val_t alignment) {
    if (void* memory = mi_malloc_aligned(size, static_cast<std::size_t>(alignment))) {
        return memory;
    }
    throw std::bad_alloc();
}

}  // namespace

void* operator new(std::size_t size) {
    return AllocateOrThrow(size);
}
void* operator new[](std::size_t size) {
    return AllocateOrThrow(size);
}
void* operator new(std::size_t size, std::align_val_t alignment) {
    return AllocateAlignedOrThrow(size, alignment);
}
void* operator new[](std::size_t size, std::align_val_t alignment) {
    return AllocateAlignedOrThrow(size, alignment);
}
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    return mi_malloc(size);
}
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
    return mi_malloc(size);
}
void* operator new(std::size_t size, std::align_val_t alignment, const std::nothrow_t&) noexcept {
    return mi_malloc_aligned(size, static_cast<std::size_t>(alignment));
}
void* operator new[](std::size_t size, std::align_val_t alignment, const std::nothrow_t&) noexcept {
    return mi_malloc_aligned(size, static_cast<std::size_t>(alignment));
}

void operator delete(void* memory) noexcept {
    mi_free(memory);
}
void operator delete[](void* memory) noexcept {
    mi_free(memory);
}
void operator delete(void* memory, std::size_t) noexcept {
    mi_free(memory);
}
void operator delete[](void* memory, std::size_t) noexcept {
    mi_free(memory);
}
void operator delete(void* memory, std::align_val_t) noexcept {
    mi_free(memory);
}
void operator delete[](void* memory, std::align_val_t) noexcept {
    mi_free(memory);
}
void operator delete(void* memory, std::size_t, std::align_val_t) noexcept {
    mi_free(memory);
}
void operator delete[](void* memory, std::size_t, std::align_val_t) noexcept {
    mi_free(memory);
}
void operator delete(void* memory, const std::nothrow_t&) noexcept {
    mi_free(memory);
}
void operator delete[](void* memory, const std::nothrow_t&) noexcept {
    mi_free(memory);
}
void operator delete(void* memory, std::align_val_t, const std::nothrow_t&) noexcept {
    mi_free(memory);
}
void operator delete[](void* memory, std::align_val_t, const std::nothrow_t&) noexcept {
    mi_free(memory);
}
