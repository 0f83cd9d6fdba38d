/*
 * Measures the peak heap use of a piece of work by replacing the program's operator new and
 * delete. Allocations add to a per-thread count and raise its peak, and deletes that know the size
 * take it away again. Over-aligned blocks keep their size and true start in a record just before
 * them, since their delete may not be told either.
 */
#include "tests/support/RealTimeCheck.h"

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <new>

namespace {

thread_local std::ptrdiff_t heldBytes = 0;
thread_local std::ptrdiff_t peakBytes = 0;

// Called before malloc, so a request that then fails has been counted too.
void noteAllocation(std::size_t size)
{
    heldBytes += static_cast<std::ptrdiff_t>(size);
    peakBytes = std::max(peakBytes, heldBytes);
}

/// Stands just before an over-aligned block.
struct Origin {
    void* block;
    std::size_t size;
};

} // namespace

void* operator new(std::size_t size)
{
    noteAllocation(size);
    if (void* block = std::malloc(size))
        return block;
    throw std::bad_alloc();
}

void* operator new(std::size_t size, const std::nothrow_t&) noexcept
{
    noteAllocation(size);
    return std::malloc(size);
}

void operator delete(void* block) noexcept
{
    std::free(block);
}

void operator delete(void* block, std::size_t size) noexcept
{
    heldBytes -= static_cast<std::ptrdiff_t>(size);
    operator delete(block);
}

void* operator new(std::size_t size, std::align_val_t alignment)
{
    // For 100 bytes aligned to 64, space is 164. Aligning moves the start up by at most 63, so 100
    // bytes still fit, and the Origin in front always has room.
    std::size_t space = size + static_cast<std::size_t>(alignment);
    const Origin origin{operator new(sizeof(Origin) + space), sizeof(Origin) + space};
    void* block = static_cast<Origin*>(origin.block) + 1;
    std::align(static_cast<std::size_t>(alignment), size, block, space);
    static_cast<Origin*>(block)[-1] = origin;
    return block;
}

void operator delete(void* block, std::align_val_t) noexcept
{
    if (block == nullptr)
        return;
    const Origin origin = static_cast<Origin*>(block)[-1];
    // The size is taken off here because the plain delete called next leaves the count alone.
    heldBytes -= static_cast<std::ptrdiff_t>(origin.size);
    operator delete(origin.block);
}

void operator delete(void* block, std::size_t, std::align_val_t alignment) noexcept
{
    operator delete(block, alignment);
}

namespace tonalith::test {

std::ptrdiff_t peakHeapBytes(const std::function<void()>& work)
{
    // Starting from zero, a nested measurement would wipe out the outer one.
    heldBytes = peakBytes = 0;
    work();
    return peakBytes;
}

} // namespace tonalith::test
