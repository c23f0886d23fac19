// RUVIZE32_TEST_PATH=scalar or vector runs the whole suite on that path of
// the chain; unset, transformations follow their configuration.
#include <cstdlib>
#include <cstring>

#include "engine/vector_lanes.h"

namespace {

const bool applied = [] {
  const char* path = std::getenv("RUVIZE32_TEST_PATH");
  if (path != nullptr && std::strcmp(path, "scalar") == 0) OverrideVectorLanes(0);
  if (path != nullptr && std::strcmp(path, "vector") == 0) OverrideVectorLanes(1);
  return true;
}();

}  // namespace
