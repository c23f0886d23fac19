#include "support/allocation_faults.h"

#include "platform/heap_faults.h"

int ForEveryFailingAllocation(const std::function<void()>& call,
                              const std::function<void(bool failed)>& check) {
  int failures = 0;
  for (long n = 1;; ++n) {
    long before = HeapAllocationCount();
    FailAllocationAfter(n);
    call();
    FailAllocationAfter(-1);
    bool failed = n <= HeapAllocationCount() - before;
    check(failed);
    if (!failed) return failures;
    ++failures;
  }
}
