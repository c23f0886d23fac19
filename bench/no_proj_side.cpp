// Built in place of the PROJ side when PROJ is not installed.
#include "proj_side.h"

ProjOperation* CreateProjOperation(const char*) { return nullptr; }
void DestroyProjOperation(ProjOperation*) {}
void RunProjOperation(ProjOperation*, bool, bool, double*, int) {}
