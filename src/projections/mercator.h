// The normal Mercator cylinder of the ellipsoid, true to scale k0 along the
// parallels ±φts, through the conformal latitude.
#pragma once

#include "projections/latitude_series.h"
#include "projections/origin.h"
#include "projections/unit.h"
#include "reading/keywords.h"
#include "ruvize.hpp"
#include "steps/step.h"

struct MercatorParams {
  double mercatorRadius;      // a·k0·cos φts / sqrt(1 − e² sin² φts)
  ConformalSeries conformal;  // to the conformal latitude forward; back inverse
};

// Types 10 and 44. The false northing is minus the forward x of the latitude
// of origin.
struct MercatorStep : Step {
  ProjectionOrigin origin;
  // What the statement gave, which the set-up does not keep: for writing the
  // step out again.
  double a;
  double f;
  double k0;
  double originLatitude;
  double trueScaleLatitude;
  MercatorParams params;
};

void SetupMercator(bool forward, double a, double f, double phiTs, double k0,
                   MercatorParams* params);
namespace mercator_detail {

// 89 times the degree factor of the angle units.
constexpr double LatitudeLimit = 1.5533430342749537;
constexpr double EighthTurn = 0.7853981633974483;

}  // namespace mercator_detail

// Latitudes beyond ±89° project as ±89°, so that the poles stay finite.
template <class T>
void MercatorForward(T* point, const MercatorParams& params) {
  using namespace mercator_detail;
  const auto south = point[0] < 0;
  T phi = Fabs(point[0]);
  phi = Select(phi > LatitudeLimit, T(LatitudeLimit), phi);
  const T lam = FoldLongitude(point[1]);
  const T chi = SumSineSeries(phi, params.conformal);
  const T x = Log(Tan(chi * 0.5 + EighthTurn)) * params.mercatorRadius;
  point[0] = Select(south, -x, x);
  point[1] = lam * params.mercatorRadius;
}

// The longitude comes back unfolded.
template <class T>
void MercatorInverse(T* point, const MercatorParams& params) {
  const T x = point[0];
  const T y = point[1];
  const T chi = Atan(Sinh(Fabs(x) / params.mercatorRadius));
  const T phi = SumSineSeries(chi, params.conformal);
  point[0] = Select(x < 0, -phi, phi);
  point[1] = y / params.mercatorRadius;
}

// The MERCATOR unit: its rows of the kind table, its compile operation (the
// operands after the keyword), its formulas and its description.
struct MercatorUnit : ProjectionUnit<MercatorUnit, MercatorStep> {
  static constexpr StepKind Kinds[] = {
      {StepMercatorForward, ruvize::Keyword::Mercator, false, GeographicCoordinates,
       PlaneCoordinates},
      {StepMercatorInverse, ruvize::Keyword::Mercator, true, PlaneCoordinates,
       GeographicCoordinates}};
  static constexpr int32_t Keyword = TokMercator;
  static int Compile(ProjectionStatement& ps);
  static void SetUp(bool forward, MercatorStep* step);
  static void Describe(const Step* step, ruvize::StepDescription* d);
  template <class T>
  static void Formulas(bool forward, T* p, const MercatorParams& params) {
    forward ? MercatorForward(p, params) : MercatorInverse(p, params);
  }
};
