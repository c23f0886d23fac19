// The entry point of the module that holds PROJ's reader, the function
// ProjModuleEntry names.
#include "proj_reader.h"

extern "C" [[gnu::visibility("default")]] ProjSystems* ruvize_new_proj_systems() {
  return NewProjReader().release();
}
