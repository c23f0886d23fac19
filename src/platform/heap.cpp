#include "platform/heap.h"

#include <cstdlib>

void* HeapAllocate(std::size_t size) { return std::calloc(1, size == 0 ? 1 : size); }

void* HeapReallocate(void* block, std::size_t size) {
  return std::realloc(block, size == 0 ? 1 : size);
}

void HeapRelease(void* block) { std::free(block); }
