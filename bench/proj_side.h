// The PROJ counterpart of a benchmark case, when the benchmark is built with
// PROJ; without it no operation can be made.
#pragma once

struct ProjOperation;

// Null when PROJ is not built in or rejects the definition.
ProjOperation* CreateProjOperation(const char* definition);
void DestroyProjOperation(ProjOperation* operation);

// Transforms count points of three doubles in place. PROJ takes longitude
// before latitude and easting before northing: swapAxes hands it the second
// component as its first.
void RunProjOperation(ProjOperation* operation, bool inverse, bool swapAxes, double* points,
                      int count);
