#include "projections/mercator.h"

#include <gtest/gtest.h>

#include <cmath>

#include "projections/turns.h"
#include "reading/keywords.h"
#include "support/projection_statement.h"

namespace {

constexpr double Degree = 0.017453292519943295;

MercatorParams Cylinder(bool forward, double k0 = 1) {
  MercatorParams params;
  SetupMercator(forward, Grs80A, Grs80F, 0, k0, &params);
  return params;
}

double Northing(const MercatorParams& params, double phi) {
  double p[3] = {phi, 0, 0};
  MercatorForward(p, params);
  return p[0];
}

TEST(Mercator, LatitudesBeyond89DegreesProjectAs89) {
  const MercatorParams params = Cylinder(true);
  const double limit = Northing(params, 1.5533430342749537);
  ASSERT_TRUE(std::isfinite(limit));
  for (const double phi : {89.5 * Degree, 1.5707963267948966, QuarterTurn, 2.0}) {
    EXPECT_EQ(Northing(params, phi), limit) << phi;
    EXPECT_EQ(Northing(params, -phi), -limit) << phi;
  }
  EXPECT_LT(Northing(params, 88.9 * Degree), limit);
}

TEST(Mercator, OddInLatitude) {
  const MercatorParams params = Cylinder(true);
  for (const double lat : {0.001, 12.5, 45.0, 70.0}) {
    EXPECT_EQ(Northing(params, -lat * Degree), -Northing(params, lat * Degree)) << lat;
  }
  EXPECT_NEAR(Northing(params, 0), 0, 1e-9);
}

TEST(Mercator, RadiusIsAK0OnTheEquator) {
  EXPECT_EQ(Cylinder(true, 0.9996).mercatorRadius, Grs80A * 0.9996);
}

TEST(Mercator, ForwardFoldsMinusPiInverseDoesNotFold) {
  const MercatorParams params = Cylinder(true);
  double west[3] = {0, -HalfTurn, 0};
  double east[3] = {0, HalfTurn, 0};
  MercatorForward(west, params);
  MercatorForward(east, params);
  EXPECT_EQ(west[1], HalfTurn * params.mercatorRadius);
  EXPECT_EQ(east[1], west[1]);

  CompiledProjection inverse("MERCATOR G 10 0 0 DEG 0 DEG 1 0 DEG", TokPlan);
  ASSERT_TRUE(inverse.ok);
  double p[3] = {0, 1.2 * HalfTurn * params.mercatorRadius, 0};
  inverse.Run(p);
  EXPECT_NEAR(p[1], 1.2 * HalfTurn + 10 * Degree, 1e-14);
}

}  // namespace
