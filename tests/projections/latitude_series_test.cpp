#include "projections/latitude_series.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

constexpr double Grs80F = 1 / 298.257222101;

// The closed form of the conformal latitude; the fourth-order series lies
// within about 1e-13 of it on GRS 80.
double ExactConformalLatitude(double phi, double f) {
  const double e = std::sqrt(f * (2 - f));
  const double es = e * std::sin(phi);
  return 2 * std::atan(std::tan(M_PI / 4 + phi / 2) * std::pow((1 - es) / (1 + es), e / 2)) -
         M_PI / 2;
}

constexpr double Latitudes[] = {-1.5, -0.9, -0.3, 0.01, 0.4, 0.7853981633974483, 1.1, 1.45};

TEST(ConformalSeries, OnASphereEverythingIsTheIdentity) {
  for (bool toConformal : {true, false}) {
    ConformalSeries s;
    MakeConformalSeries(toConformal, 0.0, &s);
    for (double c : s.c) EXPECT_EQ(c, 0.0);
    for (double phi : Latitudes) {
      EXPECT_EQ(SumSineSeries(phi, s), phi);
      EXPECT_EQ(ConformalT(phi, s), Tan((1.570796326794897 - phi) / 2));
    }
  }
}

TEST(ConformalSeries, ForwardMatchesTheClosedFormAndReverseUndoesIt) {
  ConformalSeries forward, reverse;
  MakeConformalSeries(true, Grs80F, &forward);
  MakeConformalSeries(false, Grs80F, &reverse);
  for (double phi : Latitudes) {
    const double chi = SumSineSeries(phi, forward);
    EXPECT_NEAR(chi, ExactConformalLatitude(phi, Grs80F), 1e-12) << phi;
    EXPECT_NEAR(SumSineSeries(chi, reverse), phi, 1e-12) << phi;
    EXPECT_NEAR(ConformalT(phi, forward), std::tan(M_PI / 4 - chi / 2), 1e-14) << phi;
  }
}

TEST(ConformalSeries, IsOddAndFixesZero) {
  for (bool toConformal : {true, false}) {
    ConformalSeries s;
    MakeConformalSeries(toConformal, Grs80F, &s);
    EXPECT_EQ(SumSineSeries(0.0, s), 0.0);
    for (double phi : Latitudes) EXPECT_EQ(SumSineSeries(-phi, s), -SumSineSeries(phi, s));
  }
}

}  // namespace
