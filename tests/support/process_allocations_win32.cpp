#include "support/process_allocations.h"

long ProcessAllocationCount() { return -1; }
