/*
 * Counts the calling thread's plain heap allocations and frees through replaced operator new and
 * delete.
 */
#include "tests/support/RealTimeCheck.h"

#include <cstdlib>
#include <new>

namespace {

thread_local int violations = 0;

} // namespace

void* operator new(std::size_t size)
{
    ++violations;
    if (void* block = std::malloc(size))
        return block;
    throw std::bad_alloc();
}

void* operator new(std::size_t size, const std::nothrow_t&) noexcept
{
    ++violations;
    return std::malloc(size);
}

void operator delete(void* block) noexcept
{
    // Deleting null frees nothing, so it does not count.
    violations += block != nullptr;
    std::free(block);
}

void operator delete(void* block, std::size_t) noexcept
{
    operator delete(block);
}

namespace tonalith::test {

int realTimeViolations(const std::function<void()>& work)
{
    // Taking the difference leaves the count intact for an outer measurement.
    const int before = violations;
    work();
    return violations - before;
}

} // namespace tonalith::test
