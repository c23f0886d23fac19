// Lambert azimuthal equal-area on the authalic sphere: oblique, equatorial
// and polar aspects; a southern origin is the mirrored northern one.
#pragma once
#include <cstdint>

#include "engine/lanes.h"
#include "engine/step.h"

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
  int32_t flags;  // EqualAreaFlag values
};

// Types 13 and 47; one record serves both. The executor subtracts the
// central meridian before the forward operation and adds it after the
// inverse one, then wraps.
struct EqualAreaStep : Step {
  double centralMeridian;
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

// Successive values often alternate in the last bit; this ends the loop.
constexpr int EqualAreaNewtonUpdates = 64;
// Near the root the updates often cycle through a few neighbouring doubles.
// Once a value comes back its cycle is known, and with it the value that the
// last update would give: cycles up to this length end a lane early.
constexpr int AuthalicCycleMemory = 16;

// The latitude of q by Newton's iteration, the value after maxUpdates updates
// or the one where it stands still; each lane on its own.
template <class T>
T InverseAuthalicQ(T q, double e, double e2, int maxUpdates) {
  const T start = Asin(q / 2);
  T phi = start;
  T result = phi;
  auto moving = phi != 0;
  T seen[AuthalicCycleMemory];  // the value after k updates at k % AuthalicCycleMemory
  seen[0] = phi;
  for (int k = 0; k < maxUpdates && Any(moving); ++k) {
    const T s = Sin(phi);
    const T w = 1 - e2 * s * s;
    const T next = phi + (q - AuthalicQOfSine(s, e, e2)) * (w * w) / (2 * (1 - e2) * Cos(phi));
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
  return Select(start == 0, T(0), result);
}

void SetupEqualArea(double a, double f, double phi0, EqualAreaParams* params);

template <class T>
void EqualAreaForward(T* point, const EqualAreaParams& params) {
  // A southern origin is the mirror image of the northern one.
  const double mirror = params.flags & EqualAreaSouth ? -1.0 : 1.0;
  const T phi = mirror * point[0];
  const T lam = mirror * point[1];
  const T q = AuthalicQ(phi, params.e, params.e2);
  if (params.flags & EqualAreaPolar) {
    const T rho = mirror * (params.a * Sqrt(params.qPole - q));
    point[0] = -rho * Cos(lam);
    point[1] = rho * Sin(lam);
    return;
  }
  const T beta = Asin(q / params.qPole);
  const T sinBeta = Sin(beta);
  const T cosBeta = Cos(beta);
  const T cosLam = Cos(lam);
  const double D = params.dFactor;
  const T cosC = params.sinBeta0 * sinBeta + params.cosBeta0 * cosBeta * cosLam;
  const T B = mirror * (params.authalicRadius * Sqrt(2 / (1 + cosC)));
  point[0] = (B / D) * (params.cosBeta0 * sinBeta - params.sinBeta0 * cosBeta * cosLam);
  point[1] = B * D * cosBeta * Sin(lam);
}

template <class T>
void EqualAreaInverse(T* point, const EqualAreaParams& params) {
  const double mirror = params.flags & EqualAreaSouth ? -1.0 : 1.0;
  const T X = mirror * point[0];
  const T Y = mirror * point[1];
  T q;
  T lam;
  if (params.flags & EqualAreaPolar) {
    const T rho = Sqrt(Y * Y + X * X);
    q = params.qPole - (rho / params.a) * (rho / params.a);
    lam = Atan2(Y, -X);
  } else {
    const double D = params.dFactor;
    const T rho = Sqrt((Y / D) * (Y / D) + (D * X) * (D * X));
    const T ce = 2 * Asin(rho / (2 * params.authalicRadius));
    const T sinCe = Sin(ce);
    const T cosCe = Cos(ce);
    const auto atOrigin = rho == 0;
    q = Select(atOrigin, T(params.sinBeta0 * params.qPole),
               params.qPole * (cosCe * params.sinBeta0 + D * X * sinCe * params.cosBeta0 / rho));
    lam = Select(atOrigin, T(0.0),
                 Atan2(Y * sinCe,
                       D * (rho * params.cosBeta0 * cosCe - D * X * params.sinBeta0 * sinCe)));
  }
  const T phi = Select(q == std::fabs(params.qPole), T(std::asin(1.0)),
                       InverseAuthalicQ(q, params.e, params.e2, EqualAreaNewtonUpdates));
  point[0] = mirror * phi;
  point[1] = mirror * lam;
}
