// Test access to the library's allocations: how many there were, and making
// one of them fail (only where the build enables fault injection).
#pragma once

#ifdef RUVIZE32_FAULT_INJECTION
constexpr bool kHeapFaultInjection = true;
#else
constexpr bool kHeapFaultInjection = false;
#endif

// Allocations (HeapAllocate and HeapReallocate) made so far in this process.
long HeapAllocationCount();
// The n-th allocation from now (1 = the next) fails; a negative n stops failing.
void FailAllocationAfter(long n);
