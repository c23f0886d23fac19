// The process-wide table of twenty session slots.
#pragma once
#include <cstdint>

constexpr int SessionCount = 20;

// What the failed compile of a slot that is not Free left to show beside the
// text of code (the failing statement, or the unreadable file); null when the
// slot holds no failure of that code.
const char* SessionErrorContext(int session, int32_t code);
