#include "projections/mercator.h"

#include <cmath>

#include "api/error_codes.h"
#include "projections/frame.h"
#include "projections/turns.h"

namespace {

// 89 times the degree factor of the angle units.
constexpr double LatitudeLimit = 1.5533430342749537;
constexpr double EighthTurn = 0.7853981633974483;

}  // namespace

void SetupMercator(bool forward, double a, double f, double phiTs, double k0,
                   MercatorParams* params) {
  MakeConformalSeries(forward, f, &params->conformal);
  const double s = std::sin(phiTs);
  params->mercatorRadius = (std::cos(phiTs) * a * k0) / std::sqrt(1 - ((2 - f) * s * s) * f);
}

void MercatorForward(double* point, const MercatorParams& params) {
  const bool south = point[0] < 0;
  double phi = std::fabs(point[0]);
  if (phi > LatitudeLimit) phi = LatitudeLimit;
  const double lam = FoldLongitude(point[1]);
  const double chi = SumSineSeries(phi, params.conformal);
  const double x = std::log(std::tan(chi * 0.5 + EighthTurn)) * params.mercatorRadius;
  point[0] = south ? -x : x;
  point[1] = lam * params.mercatorRadius;
}

void MercatorInverse(double* point, const MercatorParams& params) {
  const double x = point[0];
  const double y = point[1];
  const double chi = std::atan(std::sinh(std::fabs(x) / params.mercatorRadius));
  const double phi = SumSineSeries(chi, params.conformal);
  point[0] = x < 0 ? -phi : phi;
  point[1] = y / params.mercatorRadius;
}

int CompileMercator(ProjectionStatement& ps) {
  auto* step = AppendProjectionStep<MercatorStep>(ps);
  if (step == nullptr) return 0;
  double phi0;
  double k0;
  double phiTs;
  if (!ReadMeridianOperand(ps, &step->centralMeridian)) return 0;
  if (!ReadAngleOperand(ps, &phi0)) return 0;
  if (!ReadScaleOperand(ps, &k0)) return 0;
  if (!ReadAngleOperand(ps, &phiTs)) return 0;
  SetupMercator(true, ps.a, ps.f, phiTs, k0, &step->params);
  double origin[3] = {phi0, 0, 0};
  MercatorForward(origin, step->params);
  step->originNorthing = origin[0];
  if (!ps.forward) SetupMercator(false, ps.a, ps.f, phiTs, k0, &step->params);
  return 1;
}
