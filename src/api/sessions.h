// The process-wide table of twenty session slots.
#pragma once
#include <cstdint>

#include "ruvize.hpp"

struct Transformation;

constexpr int SessionCount = 20;

// The transformation of a Loaded slot, or null: no such slot, a Free slot, or
// one whose compile failed.
const ruvize::Transformation* SessionTransformation(int session);

// The compiled record of a Loaded slot, or null.
const Transformation* SessionCore(int session);

// What the failed compile of a slot that is not Free left to show beside the
// text of code (the failing statement, or the unreadable file); null when the
// slot holds no failure of that code.
const char* SessionErrorContext(int session, int32_t code);
