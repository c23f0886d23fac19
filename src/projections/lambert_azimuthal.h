// Lambert azimuthal equal-area on the authalic sphere: oblique, equatorial
// and polar aspects; a southern origin is the mirrored northern one.
#pragma once
#include <cstdint>
#include <type_traits>

#include "projections/latitude_series.h"
#include "projections/origin.h"
#include "projections/turns.h"
#include "projections/unit.h"
#include "reading/keywords.h"
#include "ruvize.hpp"
#include "steps/lanes.h"
#include "steps/step.h"

enum EqualAreaFlag : int32_t { EqualAreaPolar = 1, EqualAreaSouth = 2 };

struct EqualAreaParams {
  double a;
  double e;
  double e2;
  double qPole;           // q at the pole
  double qOrigin;         // q at |φ0|
  double authalicRadius;  // Rq = a·sqrt(qPole/2)
  double dFactor;         // D; 0.0 in the polar aspect
  double cosBeta0;        // of the origin's authalic latitude; 0.0 in the polar aspect
  double sinBeta0;
  // The latitude from the authalic one by its series in e², and how far the
  // lanes' start is moved from it towards the equator (see LatitudeOfQ).
  ConformalSeries fromAuthalic;
  double startBelow;
  double gapOfNearestHalfPi;  // see AuthalicGap
  int32_t flags;              // EqualAreaFlag values
};

// Types 13 and 47; one record serves both.
struct EqualAreaStep : Step {
  ProjectionOrigin origin;
  // What the statement gave, which the set-up does not keep.
  double a;
  double f;
  double originLatitude;
  EqualAreaParams params;
};

// q of the latitude whose sine is s; on a sphere (e = 0) its limit 2 sin φ.
template <class T>
T AuthalicQOfSine(T s, double e, double e2) {
  if (e == 0) return 2 * s;
  return (1 - e2) * (s / (1 - e2 * s * s) - Log((1 - e * s) / (1 + e * s)) / (2 * e));
}

// q of the latitude phi.
template <class T>
T AuthalicQ(T phi, double e, double e2) {
  return AuthalicQOfSine(Sin(phi), e, e2);
}

// Newton's update of the latitude phi, of sine s and cosine c, for residual,
// the q still to gain there: (1 − e² s²)²/(2(1 − e²) c) is 1/(dq/dφ).
template <class T>
T AuthalicNewtonStep(T phi, T s, T c, T residual, double e2) {
  const T w = 1 - e2 * s * s;
  return phi + residual * (w * w) / (2 * (1 - e2) * c);
}

// One update of Newton's iteration for the latitude phi of q.
template <class T>
T AuthalicNewtonUpdate(T q, T phi, double e, double e2) {
  T s, c;
  SinCos(phi, &s, &c);
  return AuthalicNewtonStep(phi, s, c, q - AuthalicQOfSine(s, e, e2), e2);
}

// Successive values often alternate in the last bit; this ends the loop.
constexpr int EqualAreaNewtonUpdates = 64;
// Near the root the updates often cycle through a few neighbouring doubles.
// Once a value comes back its cycle is known, and with it the value that the
// last update would give: cycles up to this length end a lane early.
constexpr int AuthalicCycleMemory = 16;

// Newton's iteration from start for the lanes where moving holds: the value
// after maxUpdates updates or the one where it stands still; each lane on its
// own. Lanes not moving keep start.
template <class T, class Mask, class Update>
T NewtonUntilStill(T start, Mask moving, int maxUpdates, Update update) {
  T phi = start;
  T result = phi;
  T seen[AuthalicCycleMemory];  // the value after k updates at k % AuthalicCycleMemory
  seen[0] = phi;
  for (int k = 0; k < maxUpdates && Any(moving); ++k) {
    const T next = update(phi);
    for (int d = 1; d <= AuthalicCycleMemory && d <= k + 1; ++d) {
      const int from = k + 1 - d;
      const T earlier = seen[from % AuthalicCycleMemory];
      const T last = seen[(from + (maxUpdates - from) % d) % AuthalicCycleMemory];
      result = Select(moving & (next == earlier), last, result);
      moving = moving & (next != earlier);
    }
    seen[(k + 1) % AuthalicCycleMemory] = next;
    result = Select(moving, next, result);
    phi = Select(moving, next, phi);
  }
  return result;
}

// The latitude of q by Newton's iteration from the spherical start.
template <class T>
T InverseAuthalicQ(T q, double e, double e2, int maxUpdates) {
  const T start = Asin(q / 2);
  const T phi = NewtonUntilStill(start, start != 0, maxUpdates,
                                 [&](T x) { return AuthalicNewtonUpdate(q, x, e, e2); });
  return Select(start == 0, T(0), phi);
}

// ln(1 + x) from the logarithm alone, to a few units in the last place: the
// rounding of 1 + x is divided out again.
template <class T>
T LogOnePlus(T x) {
  const T u = 1 + x;
  return Select(u == 1, x, Log(u) * (x / (u - 1)));
}

// q at π/2 less q of the latitude whose sine is s and cosine c, as a sum of
// terms that keep their relative accuracy next to the pole, where the
// difference of the two values of q would keep only their last bits.
template <class T>
T AuthalicGapOfSinCos(T s, T c, double e, double e2) {
  const T u = Select(s > 0, c * c / (1 + s), 1 - s);  // 1 − s
  if (e == 0) return 2 * u;
  return u * (1 + e2 * s) / (1 - e2 * s * s) +
         (1 - e2) / (2 * e) * LogOnePlus(2 * e * u / ((1 + e * s) * (1 - e)));
}

// qPole − q of the latitude whose sine is s and cosine c. qPole is q at the
// double nearest π/2, whose cosine is not 0: that latitude's own gap, about
// 1e-33, is taken off. A library whose cosine there differs from the one the
// set-up got would leave a gap below 0 at that latitude: it is taken as 0.
template <class T>
T AuthalicGap(T s, T c, const EqualAreaParams& params) {
  const T gap = AuthalicGapOfSinCos(s, c, params.e, params.e2) - params.gapOfNearestHalfPi;
  return Select(gap < 0, T(0), gap);
}

// One update of Newton's iteration for the latitude phi whose gap is gap.
template <class T>
T AuthalicGapNewtonUpdate(T gap, T phi, const EqualAreaParams& params) {
  T s, c;
  SinCos(phi, &s, &c);
  return AuthalicNewtonStep(phi, s, c, AuthalicGap(s, c, params) - gap, params.e2);
}

// Up to this e² (a flattening of about 1/143) the lanes start from the series.
constexpr double LaneSeriesStartLimit = 0.014;
constexpr int LaneSeriesStartUpdates = 2;

// One point iterates from the spherical start as far as it goes, which the
// reference tables record. Lanes wait for their slowest, so they start next
// to the root instead, from the series of the authalic latitude moved towards
// the equator by more than its truncation error: as from the spherical start
// the updates then approach the root from below and never overshoot where the
// slope vanishes at a pole. Two updates reach one point's result to a few
// units in the last place.
template <class T>
T LatitudeOfQ(T q, const EqualAreaParams& params) {
  if constexpr (std::is_same_v<T, double>) {
    return InverseAuthalicQ(q, params.e, params.e2, EqualAreaNewtonUpdates);
  } else {
    if (params.e2 > LaneSeriesStartLimit) {
      return InverseAuthalicQ(q, params.e, params.e2, EqualAreaNewtonUpdates);
    }
    T ratio = q / params.qPole;  // sin β; may pass ±1 by rounding next to a pole
    ratio = Select(ratio > 1, T(1), Select(ratio < -1, T(-1), ratio));
    T sin2Beta, cos2Beta;
    SinCosOfTwiceAsin(ratio, &sin2Beta, &cos2Beta);
    const T series = SumSineSeries(Asin(ratio), sin2Beta, cos2Beta, params.fromAuthalic);
    T phi = series - Select(series < 0, T(-params.startBelow), T(params.startBelow));
    for (int k = 0; k < LaneSeriesStartUpdates; ++k) {
      phi = AuthalicNewtonUpdate(q, phi, params.e, params.e2);
    }
    return Select(q == 0, T(0), phi);
  }
}

// The latitude of a gap (qPole − q), as LatitudeOfQ does for q. On the
// authalic sphere the gap is 2·qPole·sin²(χ/2) at the colatitude χ: one point
// iterates from that authalic latitude, lanes from its series. Newton's
// updates on the gap never cross the pole, so neither needs a shifted start.
template <class T>
T LatitudeOfGap(T gap, const EqualAreaParams& params) {
  const T halfChordOfChi = Sqrt(gap / (2 * params.qPole));  // sin(χ/2)
  const T authalic = NearestHalfPi - 2 * Asin(halfChordOfChi);
  const auto update = [&](T phi) { return AuthalicGapNewtonUpdate(gap, phi, params); };
  if (std::is_same_v<T, double> || params.e2 > LaneSeriesStartLimit) {
    return NewtonUntilStill(authalic, gap != 0, EqualAreaNewtonUpdates, update);
  }
  T sinChi, cosChi;
  SinCosOfTwiceAsin(halfChordOfChi, &sinChi, &cosChi);
  // 2β is π − 2χ.
  const T series = SumSineSeries(authalic, 2 * (sinChi * cosChi), 2 * (sinChi * sinChi) - 1,
                                 params.fromAuthalic);
  // The series is off by a few parts in 1e10 of the colatitude, and Newton's
  // update squares that: one reaches one point's result.
  return Select(gap == 0, authalic, update(series));
}

void SetupEqualArea(double a, double f, double phi0, EqualAreaParams* params);

template <class T>
void EqualAreaForward(T* point, const EqualAreaParams& params) {
  // A southern origin is the mirror image of the northern one.
  const double mirror = params.flags & EqualAreaSouth ? -1.0 : 1.0;
  const T phi = mirror * point[0];
  const T lam = mirror * point[1];
  if (params.flags & EqualAreaPolar) {
    T sinPhi, cosPhi;
    SinCos(phi, &sinPhi, &cosPhi);
    const T rho = mirror * (params.a * Sqrt(AuthalicGap(sinPhi, cosPhi, params)));
    T sinLam, cosLam;
    SinCos(lam, &sinLam, &cosLam);
    point[0] = -rho * cosLam;
    point[1] = rho * sinLam;
    return;
  }
  const T q = AuthalicQ(phi, params.e, params.e2);
  const T beta = Asin(q / params.qPole);
  T sinBeta, cosBeta, sinLam, cosLam;
  SinCos(beta, &sinBeta, &cosBeta);
  SinCos(lam, &sinLam, &cosLam);
  const double D = params.dFactor;
  const T cosC = params.sinBeta0 * sinBeta + params.cosBeta0 * cosBeta * cosLam;
  const T B = mirror * (params.authalicRadius * Sqrt(2 / (1 + cosC)));
  point[0] = (B / D) * (params.cosBeta0 * sinBeta - params.sinBeta0 * cosBeta * cosLam);
  point[1] = B * D * cosBeta * sinLam;
}

template <class T>
void EqualAreaInverse(T* point, const EqualAreaParams& params) {
  const double mirror = params.flags & EqualAreaSouth ? -1.0 : 1.0;
  const T X = mirror * point[0];
  const T Y = mirror * point[1];
  if (params.flags & EqualAreaPolar) {
    const T rho = Sqrt(Y * Y + X * X);
    point[0] = mirror * LatitudeOfGap((rho / params.a) * (rho / params.a), params);
    point[1] = mirror * Atan2(Y, -X);
    return;
  }
  const double D = params.dFactor;
  const T rho = Sqrt((Y / D) * (Y / D) + (D * X) * (D * X));
  T sinCe, cosCe;  // of the angular distance from the centre
  SinCosOfTwiceAsin(rho / (2 * params.authalicRadius), &sinCe, &cosCe);
  const auto atOrigin = rho == 0;
  const T q = Select(atOrigin, T(params.sinBeta0 * params.qPole),
                     params.qPole * (cosCe * params.sinBeta0 + D * X * sinCe * params.cosBeta0 / rho));
  const T lam = Select(atOrigin, T(0.0),
                       Atan2(Y * sinCe,
                             D * (rho * params.cosBeta0 * cosCe - D * X * params.sinBeta0 * sinCe)));
  const T phi = Select(q == std::fabs(params.qPole), T(std::asin(1.0)),
                       LatitudeOfQ(q, params));
  point[0] = mirror * phi;
  point[1] = mirror * lam;
}

// The LAMBERTAZEQAREA unit: its rows of the kind table, its compile operation (the
// operands after the keyword), its formulas and its description.
struct EqualAreaUnit : ProjectionUnit<EqualAreaUnit, EqualAreaStep> {
  static constexpr StepKind Kinds[] = {{StepEqualAreaForward, "LAMBERTAZEQAREA", false}, {StepEqualAreaInverse, "LAMBERTAZEQAREA", true}};
  static constexpr int32_t Keyword = TokLambertAzEqArea;
  static int Compile(ProjectionStatement& ps);
  static void Describe(const Step* step, ruvize::StepDescription* d);
  template <class T>
  static void Formulas(bool forward, T* p, const EqualAreaParams& params) {
    forward ? EqualAreaForward(p, params) : EqualAreaInverse(p, params);
  }
};
