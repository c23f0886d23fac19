#include "to_proj_command.h"

#include <cstdio>

#include "error_report.h"
#include "proj_pipeline.h"
#include "session.h"

int RunToProj(const std::string& description, bool json) {
  OpenDescription session;
  if (!session.Open(description)) return 1;
  std::string pipeline, refusal;
  if (!ChainToPipeline(session.transformation(), &pipeline, &refusal)) {
    ReportError(("no PROJ pipeline for '" + description + "': " + refusal).c_str());
    return 1;
  }
  if (json) {
    std::fputs(PipelineToProjJson(pipeline).c_str(), stdout);
  } else {
    std::printf("%s\n", pipeline.c_str());
  }
  return 0;
}
