/*
 * Takes the place of the C library's allocation functions, reports each call and passes it on to
 * glibc.
 */
#include "tests/support/linux/heap/HeapWatch.h"

#include <cstddef>

using tonalith::test::noteAllocation;
using tonalith::test::noteFree;

void tonalith::test::watchHeap() {}

#pragma GCC visibility push(default)
extern "C" {

// glibc's own entry points reach the allocator without coming back to the functions below, which
// would call themselves for ever.
void* __libc_malloc(std::size_t size);
void* __libc_calloc(std::size_t count, std::size_t size);
void* __libc_realloc(void* block, std::size_t size);
void* __libc_memalign(std::size_t alignment, std::size_t size);
void __libc_free(void* block);

void* malloc(std::size_t size) noexcept
{
    noteAllocation();
    return __libc_malloc(size);
}

void* calloc(std::size_t count, std::size_t size) noexcept
{
    noteAllocation();
    return __libc_calloc(count, size);
}

void* realloc(void* block, std::size_t size) noexcept
{
    // Counts as one allocation and no free, even if the block moves.
    noteAllocation();
    return __libc_realloc(block, size);
}

void* aligned_alloc(std::size_t alignment, std::size_t size) noexcept
{
    noteAllocation();
    return __libc_memalign(alignment, size);
}

void free(void* block) noexcept
{
    // Freeing null does nothing, so it is not reported.
    if (block != nullptr)
        noteFree();
    __libc_free(block);
}
}
#pragma GCC visibility pop
