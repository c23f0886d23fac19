// The latitude from q and from qPole − q, for one point and for lanes (run
// here on a lane type of one double with the scalar functions, so that the
// lanes' template is tried on any processor).
#include "projections/authalic_latitude.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <utility>

#include "support/projection_statement.h"

namespace {

constexpr double Degree = 0.017453292519943295;
constexpr double Epsilon = 2.220446049250313e-16;

struct Mask1 {
  bool m;
};

struct Lane1 {
  double v;
  Lane1() = default;
  Lane1(double d) : v(d) {}  // NOLINT: constants mix in as in scalar code
};

Lane1 operator+(Lane1 a, Lane1 b) { return a.v + b.v; }
Lane1 operator-(Lane1 a, Lane1 b) { return a.v - b.v; }
Lane1 operator*(Lane1 a, Lane1 b) { return a.v * b.v; }
Lane1 operator/(Lane1 a, Lane1 b) { return a.v / b.v; }
Mask1 operator<(Lane1 a, Lane1 b) { return {a.v < b.v}; }
Mask1 operator>(Lane1 a, Lane1 b) { return {a.v > b.v}; }
Mask1 operator<=(Lane1 a, Lane1 b) { return {a.v <= b.v}; }
Mask1 operator>=(Lane1 a, Lane1 b) { return {a.v >= b.v}; }
Mask1 operator==(Lane1 a, Lane1 b) { return {a.v == b.v}; }
Mask1 operator!=(Lane1 a, Lane1 b) { return {a.v != b.v}; }
Mask1 operator&(Mask1 a, Mask1 b) { return {a.m && b.m}; }
Lane1 Select(Mask1 mask, Lane1 a, Lane1 b) { return mask.m ? a : b; }
bool Any(Mask1 mask) { return mask.m; }
Lane1 Asin(Lane1 x) { return ::Asin(x.v); }
Lane1 Log(Lane1 x) { return ::Log(x.v); }
Lane1 Sqrt(Lane1 x) { return std::sqrt(x.v); }
Lane1 Fabs(Lane1 x) { return std::fabs(x.v); }
void SinCos(Lane1 x, Lane1* s, Lane1* c) { ::SinCos(x.v, &s->v, &c->v); }

AuthalicConstants Constants(double f) {
  AuthalicConstants authalic;
  SetupAuthalic(f, &authalic);
  return authalic;
}

uint64_t Bits(double x) { return std::bit_cast<uint64_t>(x); }

// Every update made, stopping only when the value stands still.
double AllUpdates(double q, double e, double e2, int maxUpdates, int* updates) {
  double phi = ::Asin(q / 2);
  *updates = 0;
  if (phi == 0) return 0;
  double next = phi;
  for (int i = 0; i < maxUpdates; ++i) {
    double s, c;
    ::SinCos(phi, &s, &c);
    const double w = 1 - e2 * s * s;
    next = phi + (q - AuthalicQOfSine(s, e, e2)) * (w * w) / (2 * (1 - e2) * c);
    ++*updates;
    if (next == phi) break;
    phi = next;
  }
  return next;
}

// The iteration ends one that alternates in the last bit early; its result
// must stay that of running every update.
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
        ASSERT_EQ(Bits(InverseAuthalicQ(q, e, e2, maxUpdates)), Bits(expected))
            << "q " << q << " f " << f << " updates " << maxUpdates;
      }
    }
  }
  // The early end must have been taken, or the comparison proves nothing.
  EXPECT_GT(alternating, 1000);
}

TEST(InverseAuthalicQ, UndoesQ) {
  const double e2 = Grs80F * (2 - Grs80F);
  const double e = std::sqrt(e2);
  for (const double eccentricity : {e, 0.0}) {
    const double ee = eccentricity * eccentricity;
    // Near the poles q is flat in φ: its last bit moves φ by about 1e-11.
    for (const auto& [lat, tolerance] : {std::pair{-89.999, 1e-11}, {-60.0, 1e-14}, {-1e-7, 1e-14},
                                         {0.5, 1e-14}, {30.0, 1e-14}, {52.0, 1e-14}, {75.0, 1e-14},
                                         {89.9, 1e-12}}) {
      const double q = AuthalicQ(lat * Degree, eccentricity, ee);
      ASSERT_TRUE(std::isfinite(q)) << lat;
      EXPECT_NEAR(InverseAuthalicQ(q, eccentricity, ee, 64), lat * Degree, tolerance) << lat;
    }
  }
  EXPECT_EQ(AuthalicQ(0.5, 0, 0), 2 * Sin(0.5));
  EXPECT_EQ(InverseAuthalicQ(0.0, e, e2, 64), 0.0);
}

// The series gives the latitude of Newton's iteration to a few units in the
// last place (it is nearer the exact inverse of q: 4.8e-16 rad against 9.9e-16
// below 69° on GRS 80), or where q flattens next to a pole, to a few units
// over the distance d from it. Past the series' flattening limit both paths
// iterate, to the bit. One template serves both: a lane type with the scalar
// functions gives one point's bits.
TEST(LatitudeOfQ, SeriesGivesTheIterationsLatitude) {
  for (const double f : {Grs80F, 1 / 150.0, 1 / 100.0}) {
    const AuthalicConstants authalic = Constants(f);
    const bool iterates = f == 1 / 100.0;
    for (int k = -90000; k <= 90000; k += 7) {
      const double phi = k * 1e-3 * Degree;
      const double q = AuthalicQ(phi, authalic.e, authalic.e2);
      const double one = LatitudeOfQ(q, authalic);
      const double newton = WithinThePoles(InverseAuthalicQ(q, authalic.e, authalic.e2, 64));
      ASSERT_EQ(Bits(LatitudeOfQ(Lane1(q), authalic).v), Bits(one)) << "q " << q << " f " << f;
      if (std::fabs(q) >= authalic.qPole) continue;  // the pole, without iterating
      if (iterates) {
        ASSERT_EQ(Bits(one), Bits(newton)) << "q " << q << " f " << f;
      } else {
        ASSERT_NEAR(one, newton, 8 * Epsilon / std::fmin(1.0, NearestHalfPi - std::fabs(phi)))
            << "q " << q << " f " << f;
      }
    }
  }
}

// The gap keeps its accuracy to the pole, and so does its latitude.
TEST(LatitudeOfGap, GivesTheLatitudeToThePole) {
  for (const double f : {Grs80F, 1 / 150.0, 1 / 100.0}) {
    const AuthalicConstants authalic = Constants(f);
    for (int k = 0; k <= 90000; k += 7) {
      const double phi = k * 1e-3 * Degree;
      double s, c;
      ::SinCos(phi, &s, &c);
      const double gap = AuthalicGap(s, c, authalic);
      const double one = LatitudeOfGap(gap, authalic);
      ASSERT_EQ(Bits(LatitudeOfGap(Lane1(gap), authalic).v), Bits(one)) << "gap " << gap << " f " << f;
      ASSERT_NEAR(one, phi, 4 * Epsilon) << "gap " << gap << " f " << f;
    }
  }
}

// The equator and the pole come out exactly on both paths, without iterating.
TEST(AuthalicLatitude, EndsComeOutExactly) {
  for (const double f : {Grs80F, 1 / 100.0, 0.0}) {
    const AuthalicConstants authalic = Constants(f);
    for (const auto& [q, phi] : {std::pair{0.0, 0.0}, {authalic.qPole, NearestHalfPi}}) {
      EXPECT_EQ(Bits(LatitudeOfQ(q, authalic)), Bits(phi)) << "q " << q << " f " << f;
      EXPECT_EQ(Bits(LatitudeOfQ(Lane1(q), authalic).v), Bits(phi)) << "q " << q << " f " << f;
    }
    EXPECT_EQ(LatitudeOfGap(0.0, authalic), NearestHalfPi) << f;
    EXPECT_EQ(LatitudeOfGap(Lane1(0.0), authalic).v, NearestHalfPi) << f;
  }
}

// Next to a pole q and the far pole's gap are flat in φ, and rounding there
// carried latitudes past the pole: q one unit beyond −qPole gave −90.0000009°
// on GRS 80, the gap of the far pole −450°.
TEST(AuthalicLatitude, NoLatitudePassesAPole) {
  for (const double f : {Grs80F, 1 / 299.1528128, 1 / 150.0, 1 / 100.0, 1 / 30.0, 0.0}) {
    const AuthalicConstants authalic = Constants(f);
    const double qPole = authalic.qPole;
    for (const double q : {qPole, std::nextafter(qPole, 3.0), 3.0}) {
      for (const double sign : {1.0, -1.0}) {
        EXPECT_EQ(LatitudeOfQ(sign * q, authalic), sign * NearestHalfPi) << q << " f " << f;
        EXPECT_EQ(LatitudeOfQ(Lane1(sign * q), authalic).v, sign * NearestHalfPi) << q << " f " << f;
      }
    }
    double q = qPole;
    double gap = 2 * qPole;
    for (int k = 0; k < 4000; ++k, q = std::nextafter(q, 0.0), gap = std::nextafter(gap, 0.0)) {
      for (const double sign : {1.0, -1.0}) {
        const double one = LatitudeOfQ(sign * q, authalic);
        const double lanes = LatitudeOfQ(Lane1(sign * q), authalic).v;
        ASSERT_TRUE(std::fabs(one) <= NearestHalfPi && std::fabs(lanes) <= NearestHalfPi)
            << sign * q << " f " << f << ": " << one << " " << lanes;
      }
      // Within about 1e-6 of the far pole, where 2 qPole - gap is a few thousand units.
      for (const double phi : {LatitudeOfGap(gap, authalic), LatitudeOfGap(Lane1(gap), authalic).v}) {
        ASSERT_TRUE(phi >= -NearestHalfPi && phi < -NearestHalfPi + 1e-5) << gap << " f " << f;
      }
    }
  }
}

}  // namespace
