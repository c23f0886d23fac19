#include "output_failure.h"

#include <atomic>
#include <cstdio>
#include <cstring>

void ReportOutputFailure(const std::string& name, int error) {
  static std::atomic<bool> reported{false};
  if (reported.exchange(true)) return;
  std::fprintf(stderr, "ruvize: cannot write %s: %s\n", name.c_str(), std::strerror(error));
}
