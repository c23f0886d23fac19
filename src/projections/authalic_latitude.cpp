#include "projections/authalic_latitude.h"

#include <algorithm>
#include <cmath>

void SetupAuthalic(double f, AuthalicConstants* authalic) {
  const double e2 = f * (2 - f);
  const double e = std::sqrt(e2);
  authalic->e2 = e2;
  authalic->e = e;
  authalic->qPole = AuthalicQ(NearestHalfPi, e, e2);
  authalic->gapOfNearestHalfPi =
      AuthalicGapOfSinCos(std::sin(NearestHalfPi), std::cos(NearestHalfPi), e, e2);
  const double e4 = e2 * e2;
  const double e6 = e4 * e2;
  authalic->fromAuthalic = {
      {e2 / 3 + 31 * e4 / 180 + 517 * e6 / 5040, 23 * e4 / 360 + 251 * e6 / 3780, 761 * e6 / 45360, 0}};
  // Twice the size of the first term left out, and never under a nanoradian.
  authalic->startBelow = std::max(1e-9, 2 * e4 * e4);
}
