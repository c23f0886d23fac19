// PROJ's reader in a tool built without PROJ: from-proj says it is unavailable.
#include "proj_systems.h"

std::unique_ptr<ProjSystems> LoadProjSystems(std::string* error) {
  *error = "this ruvize was built without PROJ support (PROJ's libproj-dev was not found)";
  return nullptr;
}
