// The inverse authalic latitude ends an iteration that alternates in the last
// bit early; its result must stay that of running every update.
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>

#include "projections/lambert_azimuthal.h"
#include "support/projection_statement.h"

namespace {

constexpr double Degree = 0.017453292519943295;

// Every update made, stopping only when the value stands still.
double AllUpdates(double q, double e, double e2, int maxUpdates, int* updates) {
  double phi = std::asin(q / 2);
  *updates = 0;
  if (phi == 0) return 0;
  double next = phi;
  for (int i = 0; i < maxUpdates; ++i) {
    const double s = std::sin(phi);
    const double w = 1 - e2 * s * s;
    next = phi + (q - AuthalicQ(phi, e, e2)) * (w * w) / (2 * (1 - e2) * std::cos(phi));
    ++*updates;
    if (next == phi) break;
    phi = next;
  }
  return next;
}

TEST(InverseAuthalicQ, GivesTheResultOfEveryUpdate) {
  int alternating = 0;
  for (const double f : {Grs80F, 1 / 299.1528128, 1 / 150.0}) {
    const double e2 = f * (2 - f);
    const double e = std::sqrt(e2);
    for (int maxUpdates : {64, 63, 7, 6, 1, 0}) {
      for (int k = -90000; k <= 90000; k += 7) {
        const double q = AuthalicQ(k * 1e-3 * Degree, e, e2);
        int updates;
        const double expected = AllUpdates(q, e, e2, maxUpdates, &updates);
        if (maxUpdates == 64 && updates == 64) ++alternating;
        ASSERT_EQ(std::bit_cast<uint64_t>(InverseAuthalicQ(q, e, e2, maxUpdates)),
                  std::bit_cast<uint64_t>(expected))
            << "q " << q << " f " << f << " updates " << maxUpdates;
      }
    }
  }
  // The early end must have been taken, or the comparison proves nothing.
  EXPECT_GT(alternating, 1000);
}

}  // namespace
