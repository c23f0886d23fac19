#include <dlfcn.h>

#include <filesystem>

#include "proj_systems.h"
#include "tool_platform.h"

std::unique_ptr<ProjSystems> LoadProjSystems(std::string* error) {
  // Only where the tool itself lies, never a path from the environment.
  const std::filesystem::path tool = ExecutablePath();
  std::filesystem::path module = tool.parent_path() / ProjModuleName;
  std::error_code missing;
  if (!std::filesystem::exists(module, missing)) {
    module = tool.parent_path().parent_path() / "lib" / "ruvize" / ProjModuleName;
  }
  // Kept loaded for the rest of the run: the reader's code lives in it.
  void* handle = dlopen(module.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (handle == nullptr) {
    *error = "cannot load PROJ's reader: " + std::string(dlerror());
    return nullptr;
  }
  const auto make = reinterpret_cast<NewProjSystemsFunction>(dlsym(handle, ProjModuleEntry));
  if (make == nullptr) {
    *error = "cannot load PROJ's reader: " + module.string() + " has no " + ProjModuleEntry;
    return nullptr;
  }
  return std::unique_ptr<ProjSystems>(make());
}
