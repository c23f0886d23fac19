// Every allocation of the library goes through here, so that a test build can
// make the n-th one fail and check the recovery.
#pragma once
#include <cstddef>

void* HeapAllocate(std::size_t size);     // zero-filled; null when memory is exhausted
void* HeapReallocate(void* block, std::size_t size);  // null on failure, block kept
void HeapRelease(void* block);
