// The PROJ side of ProjSystems, for the module and for programs that link
// PROJ themselves.
#pragma once
#include <memory>
#include <string>

#include "proj_systems.h"

struct pj_ctx;
struct PJconsts;

// The operation from source to target that from-proj describes: PROJ's first
// choice, or the one with a part identified as operation (AUTH:CODE) when
// that is not empty; null when there is none. The caller destroys it.
PJconsts* ChosenOperation(pj_ctx* context, const PJconsts* source, const PJconsts* target,
                          const std::string& operation);

std::unique_ptr<ProjSystems> NewProjReader();
