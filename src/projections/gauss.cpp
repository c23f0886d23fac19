#include "projections/gauss.h"

#include <cmath>

#include "api/error_codes.h"
#include "projections/frame.h"
#include "projections/turns.h"

namespace {

constexpr SeriesRows KrugerAlphaRows = {
    {0.5, -0.6666666666666666, 0.3125, 0.22777777777777777},
    {0, 0.2708333333333333, -0.6, 0.38680555555555557},
    {0, 0, 0.25416666666666665, -0.7357142857142858},
    {0, 0, 0, 0.30729786706349205},
};

// The β rows negated, so that one summation serves both directions.
constexpr SeriesRows NegatedKrugerBetaRows = {
    {-0.5, 0.6666666666666666, -0.3854166666666667, 0.002777777777777778},
    {0, -0.020833333333333332, -0.06666666666666667, 0.3034722222222222},
    {0, 0, -0.035416666666666666, 0.04404761904761905},
    {0, 0, 0, -0.02726314484126984},
};

// Near the two points of the equator a quarter turn from the central
// meridian the projection has no finite image; points within 15° of the
// equator and between 75° and 105° off the meridian are projected from the
// parallel 15° north or south instead.
constexpr double WindowLatitude = 0.26179938779914946;
constexpr double WindowNearLongitude = 1.3089969389957474;
constexpr double WindowFarLongitude = 1.8325957145940464;

// 2^−52: below it cos ξ' is taken for the image of a pole.
constexpr double PoleCosine = 2.220446049250313e-16;

bool InSingularWindow(double phi, double lam) {
  if (!(-WindowLatitude < phi && phi < WindowLatitude)) return false;
  return (WindowNearLongitude < lam && lam < WindowFarLongitude) ||
         (-WindowFarLongitude < lam && lam < -WindowNearLongitude);
}

}  // namespace

void SetupGauss(bool forward, double a, double f, double k0, GaussParams* params) {
  const double n = ThirdFlattening(f);
  params->scaledRadius = ((((n * n) * 0.0625 + 1) * n * n) * 0.25 + 1) * a * k0 / (n + 1);
  SeriesCoefficients(forward ? KrugerAlphaRows : NegatedKrugerBetaRows, n, params->kruger);
  MakeConformalSeries(forward, f, &params->conformal);
}

// Clenshaw's recurrence on ζ = ξ + iη.
void SumComplexSineSeries(double* xi, double* eta, const double coefficients[4]) {
  const double s = std::sin(2 * *xi);
  const double c = std::cos(2 * *xi);
  const double ch = std::cosh(2 * *eta);
  const double sh = std::sinh(2 * *eta);
  const double wr = 2 * (ch * c);
  const double wi = -2 * (sh * s);
  double br = coefficients[3];
  double bi = 0;
  double previousR = 0;
  double previousI = 0;
  for (int k = 2; k >= 0; --k) {
    const double nr = coefficients[k] + br * wr - previousR - bi * wi;
    const double ni = br * wi + bi * wr - previousI;
    previousR = br;
    previousI = bi;
    br = nr;
    bi = ni;
  }
  const double p = s * ch;
  const double q = c * sh;
  *xi += br * p - bi * q;
  *eta += br * q + bi * p;
}

void GaussForward(double* point, const GaussParams& params) {
  double phi = point[0];
  const double lam = FoldLongitude(point[1]);
  if (InSingularWindow(phi, lam)) phi = phi > 0 ? WindowLatitude : -WindowLatitude;
  const double chi = SumSineSeries(phi, params.conformal);
  double xi = std::atan2(std::sin(chi), std::cos(chi) * std::cos(lam));
  const double e = std::cos(chi) * std::sin(lam);
  double eta = 0.5 * std::log((1 + e) / (1 - e));
  SumComplexSineSeries(&xi, &eta, params.kruger);
  point[0] = params.scaledRadius * xi;
  point[1] = params.scaledRadius * eta;
}

void GaussInverse(double* point, const GaussParams& params) {
  double xi = point[0] / params.scaledRadius;
  double eta = point[1] / params.scaledRadius;
  SumComplexSineSeries(&xi, &eta, params.kruger);
  const double chi = std::asin(std::sin(xi) / std::cosh(eta));
  const double cosXi = std::cos(xi);
  point[0] = SumSineSeries(chi, params.conformal);
  point[1] = std::fabs(cosXi) <= PoleCosine ? 0.0 : std::atan2(std::sinh(eta), cosXi);
}

namespace {

// Central meridian, false northing and easting, scale factor.
int ReadZone(ProjectionStatement& ps, GaussStep* step, double* k0) {
  if (!ReadMeridianOperand(ps, &step->centralMeridian)) return 0;
  if (!ReadNumberPairOperand(ps, &step->falseNorthing, &step->falseEasting)) return 0;
  return ReadScaleOperand(ps, k0);
}

// A second zone turns the pair into a conversion from one zone's plane to the
// other's: the inverse step leaves longitudes from the first meridian, and the
// forward step counts them from the second.
int CompileSecondZone(ProjectionStatement& ps, GaussStep* first) {
  if (ps.forward) {
    *ps.error = ErrSystemNotPlan;
    return 0;
  }
  auto* second = AppendStep<GaussStep>(&first->next, StepGaussForward, ps.error);
  if (second == nullptr) return 0;
  *ps.secondStep = second;
  double k0;
  if (!ReadZone(ps, second, &k0)) return 0;
  second->centralMeridian -= first->centralMeridian;
  first->centralMeridian = 0.0;
  SetupGauss(true, ps.a, ps.f, k0, &second->params);
  *ps.runningType = TokPlan;
  return 1;
}

}  // namespace

int CompileGauss(ProjectionStatement& ps) {
  auto* step = AppendProjectionStep<GaussStep>(ps);
  if (step == nullptr) return 0;
  double k0;
  if (!ReadZone(ps, step, &k0)) return 0;
  SetupGauss(ps.forward, ps.a, ps.f, k0, &step->params);
  if (!HasOperand(ps)) return 1;
  return CompileSecondZone(ps, step);
}
