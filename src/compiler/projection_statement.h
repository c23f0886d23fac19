// The PROJ statement: its direction, and its operands by the unit of the
// projection keyword.
#pragma once
#include <cstdint>

#include "reading/compile_notes.h"
#include "steps/step.h"

// Compiles the rest of a PROJ statement on the ellipsoid (a, f). A running
// type of LATLONG gives a forward step, PLAN or CART an inverse one; the
// running type becomes what the step produces. The first step is written into
// link, a second one (two-zone GAUSS) into *secondStep, which is null otherwise.
// Angles that likely read otherwise than meant go to notes (may be null).
int CompileProjection(double a, double f, int32_t* runningType, const char* statement,
                      int* cursor, Step** link, Step** secondStep, int32_t* error,
                      CompileNotes* notes);
