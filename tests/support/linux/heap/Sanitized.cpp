#include "tests/support/linux/heap/HeapWatch.h"

#include <cstddef>

extern "C" int __sanitizer_install_malloc_and_free_hooks(void (*)(const volatile void*, std::size_t),
                                                         void (*)(const volatile void*));

namespace tonalith::test {

namespace {

/// The hooks must be in place before there is a second thread.
[[maybe_unused]] const int installed = __sanitizer_install_malloc_and_free_hooks(
    [](const volatile void*, std::size_t) { noteAllocation(); }, [](const volatile void*) { noteFree(); });

} // namespace

void watchHeap() {}

} // namespace tonalith::test
