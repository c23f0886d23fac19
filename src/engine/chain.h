// Running points through a compiled chain, and releasing it.
#pragma once
#include <cstdint>

#include "engine/step.h"
#include "projections/turns.h"

void RunStep(const Step* step, double* point);
// Every point passes the whole chain before the next one starts.
void RunChain(const Step* chain, int32_t count, double* in, double* out);
void ReleaseChain(Step* chain);
