// from-proj in a tool built without PROJ.
#include "error_report.h"
#include "from_proj_command.h"

int RunFromProj(const FromProjOptions&) {
  ReportError(
      "from-proj: this ruvize was built without PROJ support (PROJ's libproj-dev was not found)");
  return 1;
}
