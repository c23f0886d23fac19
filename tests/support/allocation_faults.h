// Running a call once for every allocation it makes, with that allocation
// failing (in builds with fault injection).
#pragma once
#include <functional>

// Runs call with the n-th allocation failing, for n = 1, 2, ... until a run
// needs no more than n - 1 allocations; check(failed) judges each run, failed
// telling whether an allocation of the run was made to fail. Returns the
// number of runs in which one was.
int ForEveryFailingAllocation(const std::function<void()>& call,
                              const std::function<void(bool failed)>& check);
