// The authalic q of a geodetic latitude, qPole − q next to a pole (where q
// itself keeps too few bits), and the latitude back from either.
#pragma once
#include "steps/lanes.h"
#include "projections/latitude_series.h"
#include "projections/turns.h"

struct AuthalicConstants {
  double e;
  double e2;
  double qPole;               // q at the pole
  double gapOfNearestHalfPi;  // see AuthalicGap
  // The latitude from the authalic one: the coefficients of sin 2β ... sin 12β
  // of its series in the third flattening n, to n⁶.
  double fromAuthalic[6];
  bool takesSeries;  // the flattening is within AuthalicSeriesLimit
};

void SetupAuthalic(double f, AuthalicConstants* authalic);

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
T AuthalicGap(T s, T c, const AuthalicConstants& authalic) {
  const T gap = AuthalicGapOfSinCos(s, c, authalic.e, authalic.e2) - authalic.gapOfNearestHalfPi;
  return Select(gap < 0, T(0), gap);
}

// sin β of q, q/qPole, held within ±1, which rounding can pass at a pole.
template <class T>
T AuthalicSine(T q, const AuthalicConstants& authalic) {
  const T ratio = q / authalic.qPole;
  return Select(ratio > 1, T(1), Select(ratio < -1, T(-1), ratio));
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

// One update of Newton's iteration for the latitude phi whose gap is gap.
template <class T>
T AuthalicGapNewtonUpdate(T gap, T phi, const AuthalicConstants& authalic) {
  T s, c;
  SinCos(phi, &s, &c);
  return AuthalicNewtonStep(phi, s, c, AuthalicGap(s, c, authalic) - gap, authalic.e2);
}

// Successive values often alternate in the last bit; this ends the loop.
constexpr int AuthalicNewtonUpdates = 64;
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

// Up to this e² (a flattening of about 1/143) the series of the latitude is
// good to half a unit in the last place (n⁷ and beyond are left out) and both
// paths take it; beyond, both iterate from the spherical start.
constexpr double AuthalicSeriesLimit = 0.014;

// phi, or the pole it passed.
template <class T>
T WithinThePoles(T phi) {
  return Select(phi > NearestHalfPi, T(NearestHalfPi),
                Select(phi < -NearestHalfPi, T(-NearestHalfPi), phi));
}

// The latitude of q. Next to a pole q is flat in φ, and the rounding of q or
// of the updates can carry φ past it; ±qPole and beyond is the pole itself.
template <class T>
T LatitudeOfQ(T q, const AuthalicConstants& authalic) {
  T phi;
  if (!authalic.takesSeries) {
    phi = InverseAuthalicQ(q, authalic.e, authalic.e2, AuthalicNewtonUpdates);
  } else {
    const T ratio = AuthalicSine(q, authalic);
    T sin2Beta, cos2Beta;
    SinCosOfTwiceAsinByRoots(ratio, &sin2Beta, &cos2Beta);
    phi = Select(q == 0, T(0), SumSineSeries(Asin(ratio), sin2Beta, cos2Beta, authalic.fromAuthalic));
  }
  return Select(q >= authalic.qPole, T(NearestHalfPi),
                Select(q <= -authalic.qPole, T(-NearestHalfPi), WithinThePoles(phi)));
}

// The latitude of a gap (qPole − q), as LatitudeOfQ does for q. On the
// authalic sphere the gap is 2·qPole·sin²(χ/2) at the colatitude χ, from
// which the series gives the latitude; beyond its limit Newton's updates on
// the gap start from that authalic latitude. They never cross the near pole,
// but at the far pole the gap is as flat in φ as q is: there they can wander
// past a pole, which only the far one can be.
template <class T>
T LatitudeOfGap(T gap, const AuthalicConstants& authalic) {
  const T halfChordOfChi = Sqrt(gap / (2 * authalic.qPole));  // sin(χ/2)
  const T authalicLatitude = NearestHalfPi - 2 * Asin(halfChordOfChi);
  const auto farPole = [](T phi) {
    return Select(Fabs(phi) > NearestHalfPi, T(-NearestHalfPi), phi);
  };
  if (!authalic.takesSeries) {
    const auto update = [&](T phi) { return AuthalicGapNewtonUpdate(gap, phi, authalic); };
    return farPole(NewtonUntilStill(authalicLatitude, gap != 0, AuthalicNewtonUpdates, update));
  }
  T sinChi, cosChi;
  SinCosOfTwiceAsinByRoots(halfChordOfChi, &sinChi, &cosChi);
  // 2β is π − 2χ.
  const T series = SumSineSeries(authalicLatitude, 2 * (sinChi * cosChi),
                                 2 * (sinChi * sinChi) - 1, authalic.fromAuthalic);
  return Select(gap == 0, authalicLatitude, farPole(series));
}
