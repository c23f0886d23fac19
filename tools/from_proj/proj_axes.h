// The axes of a system as PROJ defines them, as a description takes them:
// latitude (or northing) first whatever order the system gives, the
// directions the values point, their unit.
#pragma once
#include <string>

#include "system_definition.h"

struct pj_ctx;
struct PJconsts;

// Fills system's unit and orientation from its coordinate system cs; false,
// with the reason in *refusal, for axes a description cannot take.
bool ReadAxes(pj_ctx* context, const PJconsts* cs, SystemDefinition* system, std::string* refusal);
