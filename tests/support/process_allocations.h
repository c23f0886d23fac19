// Counts every heap allocation of the test process (malloc and its kin, and so
// operator new), wherever it is made: also in a loaded copy of the library.
#pragma once

// Allocations so far; negative where the build cannot count them (under the
// sanitizers, whose allocator must stay in place, and on Windows).
long ProcessAllocationCount();
