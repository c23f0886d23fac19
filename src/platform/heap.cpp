#include "platform/heap.h"

#include <atomic>
#include <cstdlib>

#include "platform/heap_faults.h"

namespace {

std::atomic<long> allocationCount{0};
std::atomic<long> failingAllocation{-1};  // the count at which an allocation fails

bool NextAllocationFails() {
  long n = allocationCount.fetch_add(1) + 1;
  return kHeapFaultInjection && n == failingAllocation.load();
}

}  // namespace

void* HeapAllocate(std::size_t size) {
  if (NextAllocationFails()) return nullptr;
  return std::calloc(1, size == 0 ? 1 : size);
}

void* HeapReallocate(void* block, std::size_t size) {
  if (NextAllocationFails()) return nullptr;
  return std::realloc(block, size == 0 ? 1 : size);
}

void HeapRelease(void* block) { std::free(block); }

long HeapAllocationCount() { return allocationCount.load(); }

void FailAllocationAfter(long n) {
  failingAllocation.store(n < 0 ? -1 : allocationCount.load() + n);
}
