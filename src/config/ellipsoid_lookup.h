// The ELLIPSOID statement: an ellipsoid given by its values or looked up by
// name in the ellipsoid file.
#pragma once
#include <cstdint>

// Longest rest of an ELLIPSOID statement; a longer one is refused with 105
// rather than cut, so that a cut name never finds a different ellipsoid.
constexpr int EllipsoidTextMax = 83;

// text is the statement after its keyword: "a inverse-flattening" when it
// starts with a digit, otherwise a name, blanks ignored and upper-cased, that
// must stand in the file followed by a blank. On success sets *a and *f
// (0 for a sphere); fails with 101, 103, 105, 112 or 113.
int LookUpEllipsoid(const char* text, const char* ellipsoidPath, double* a, double* f,
                    int32_t* error);
