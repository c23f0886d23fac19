// RUVIZE32_TEST_PATH=scalar, vector4 or vector runs the whole suite on that
// path of the chain (vector: the widest the processor has); unset,
// transformations follow their configuration.
#include <cstdlib>
#include <cstring>

#include "engine/vector_lanes.h"

namespace {

const bool applied = [] {
  const char* path = std::getenv("RUVIZE32_TEST_PATH");
  if (path == nullptr) return true;
  if (std::strcmp(path, "scalar") == 0) OverrideLaneWidth(LaneWidth::One);
  if (std::strcmp(path, "vector4") == 0) OverrideLaneWidth(LaneWidth::Four);
  if (std::strcmp(path, "vector") == 0) OverrideLaneWidth(LaneWidth::Eight);
  return true;
}();

}  // namespace
