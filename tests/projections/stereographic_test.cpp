#include "projections/stereographic.h"

#include <gtest/gtest.h>

#include <cmath>

#include "reading/keywords.h"
#include "support/projection_statement.h"

namespace {

constexpr double Degree = 0.017453292519943295;

TEST(Stereo, SphereIsTheSphericalStereographic) {
  const double R = 6371000;
  const double k0 = 0.9999;
  const double phi0 = 52 * Degree;
  StereoParams params;
  SetupStereo(true, R, 0, phi0, phi0, k0, &params);
  for (const auto& [lat, lon] : {std::pair{40.0, -10.0}, {60.0, 25.0}, {-20.0, 80.0}}) {
    const double phi = lat * Degree;
    const double lam = lon * Degree;
    const double cosC =
        std::sin(phi0) * std::sin(phi) + std::cos(phi0) * std::cos(phi) * std::cos(lam);
    const double k = 2 * R * k0 / (1 + cosC);
    double p[3] = {phi, lam, 0};
    StereoForward(p, params);
    const double x =
        k * (std::cos(phi0) * std::sin(phi) - std::sin(phi0) * std::cos(phi) * std::cos(lam));
    EXPECT_NEAR(p[0], x, 1e-6);
    EXPECT_NEAR(p[1], k * std::cos(phi) * std::sin(lam), 1e-6);
  }
}

TEST(Stereo, OriginMapsToZeroAndBack) {
  for (const char* operands :
       {"STEREOGR G 5 0 0 DEG 52 0 0 DEG 0.9999", "STEREOGR G 173 0 0 DEG -41 0 0 DEG 1"}) {
    CompiledProjection forward(operands, TokLatlong);
    CompiledProjection inverse(operands, TokPlan);
    ASSERT_TRUE(forward.ok && inverse.ok);
    const auto* step = static_cast<const StereoStep*>(inverse.chain);
    double p[3] = {step->params.originLatitude, step->origin.centralMeridian, 0};
    forward.Run(p);
    EXPECT_EQ(p[0], 0.0) << operands;
    EXPECT_EQ(p[1], 0.0) << operands;
    // Anything nearer than 2^−52 is the origin itself.
    p[0] = 1e-16;
    inverse.Run(p);
    EXPECT_EQ(p[0], step->params.originLatitude) << operands;
    EXPECT_EQ(p[1], step->origin.centralMeridian) << operands;
  }
}

}  // namespace
