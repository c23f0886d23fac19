// ruvize::MeridianArc and ruvize::SevenParameterRotation: the library's own
// computations, for callers that write descriptions.
#include <algorithm>

#include "projections/meridian_arc.h"
#include "ruvize.hpp"
#include "steps/seven_param.h"

namespace ruvize {

double MeridianArc(double a, double f, double phi) { return ::MeridianArc(a, f, phi); }

std::array<double, 9> SevenParameterRotation(double rx, double ry, double rz) {
  const SevenParams params = MakeSevenParams(0, 0, 0, rx, ry, rz, 0);
  std::array<double, 9> rotation;
  std::copy(std::begin(params.rotation), std::end(params.rotation), rotation.begin());
  return rotation;
}

}  // namespace ruvize
