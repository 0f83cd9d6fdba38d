#pragma once

// A build has one of the two ways to watch the heap: a sanitizer must keep the allocator to itself.

namespace tonalith::test {

/// Does nothing but bring the watch into the program. It reports every use of the heap to the two below.
void watchHeap();

void noteAllocation();
void noteFree();

} // namespace tonalith::test
