#include "tests/support/RealTimeCheck.h"

#include "tests/support/linux/heap/HeapWatch.h"

#include <dlfcn.h>
#include <pthread.h>

#include <atomic>

// A function that the program defines takes the place of the C library's, for a loaded module too.

namespace tonalith::test {

namespace {

constinit thread_local RealTimeViolations soFar;

/// Passes the call on to the C library, or to the sanitizer that stands before it. The address is kept
/// without a guard, which might itself lock.
template <typename Lock>
int countLock(std::atomic<int (*)(Lock*)>& next, const char* name, Lock* lock)
{
    if (next.load(std::memory_order_relaxed) == nullptr)
        next.store(reinterpret_cast<int (*)(Lock*)>(dlsym(RTLD_NEXT, name)), std::memory_order_relaxed);
    ++soFar.locks;
    return next.load(std::memory_order_relaxed)(lock);
}

} // namespace

void noteAllocation()
{
    ++soFar.allocations;
}

void noteFree()
{
    ++soFar.frees;
}

RealTimeViolations watchRealTime(const std::function<void()>& work)
{
    watchHeap();
    soFar = {};
    work();
    return soFar;
}

bool canSeeLocks()
{
    return true;
}

} // namespace tonalith::test

#define TONALITH_COUNT_LOCKS(function, Lock)                                                                 \
    extern "C" [[gnu::visibility("default")]] int function(Lock* lock) noexcept                              \
    {                                                                                                        \
        static constinit std::atomic<int (*)(Lock*)> next = nullptr;                                         \
        return tonalith::test::countLock(next, #function, lock);                                             \
    }

TONALITH_COUNT_LOCKS(pthread_mutex_lock, pthread_mutex_t)
TONALITH_COUNT_LOCKS(pthread_mutex_trylock, pthread_mutex_t)
TONALITH_COUNT_LOCKS(pthread_rwlock_rdlock, pthread_rwlock_t)
TONALITH_COUNT_LOCKS(pthread_rwlock_wrlock, pthread_rwlock_t)
