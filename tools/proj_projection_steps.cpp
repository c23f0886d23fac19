// The projection steps as PROJ's projections with the same parameters.
#include <cmath>

#include "pipeline_writer.h"
#include "projections/gauss.h"
#include "projections/lambert.h"
#include "projections/lambert_azimuthal.h"
#include "projections/mercator.h"
#include "projections/oblique_mercator.h"
#include "projections/stereographic.h"

namespace {

// The latitude from which the stereographic and equal-area set-ups take the
// polar aspect.
constexpr double PolarLatitude = 1.5707963267948966;
constexpr int EqualAreaMaxUpdates = 64;

// Forward steps fold λ − λ0 as PROJ does by default. Inverse Gauss-Krüger,
// Mercator and oblique Mercator steps leave the longitude unwrapped, which
// PROJ does with +over; the oblique Mercator's forward step does not fold.
std::string Head(const Step* step, const char* projection, bool over) {
  bool inverse = step->type > InverseStepOffset;
  std::string text = inverse ? "+inv +proj=" : "+proj=";
  text += projection;
  if (over) text += " +over";
  return text;
}

std::string Gauss(const GaussStep* s) {
  return Head(s, "tmerc +algo=poder_engsager", s->type == StepGaussInverse) + " " +
         Ellipsoid(s->a, s->f) + " +lon_0=" + Degrees(s->origin.centralMeridian) +
         " +k_0=" + Exact(s->k0) + " +x_0=" + Exact(s->origin.falseEasting) +
         " +y_0=" + Exact(s->origin.falseNorthing);
}

// The set-up mirrors |φ1| and |φ2| into the hemisphere of the last parallel,
// so that is the cone PROJ is given.
std::string Lambert(const LambertStep* s) {
  const double sign = s->parallels[1] < 0 ? -1.0 : 1.0;
  std::string text = Head(s, "lcc", false) + " " + Ellipsoid(s->a, s->f) +
                     " +lat_0=" + Degrees(s->originLatitude) +
                     " +lat_1=" + Degrees(sign * std::fabs(s->parallels[0]));
  if (s->parallels[1] != s->parallels[0]) {
    text += " +lat_2=" + Degrees(sign * std::fabs(s->parallels[1]));
  }
  return text + " +lon_0=" + Degrees(s->origin.centralMeridian);
}

// PROJ's +lat_ts replaces its +k_0, so both together become the scale on the
// equator; the origin northing becomes a false northing.
std::string Mercator(const MercatorStep* s) {
  std::string text = Head(s, "merc", s->type == StepMercatorInverse) + " " +
                     Ellipsoid(s->a, s->f) + " +lon_0=" + Degrees(s->origin.centralMeridian);
  if (s->trueScaleLatitude == 0.0) {
    text += " +k_0=" + Exact(s->k0);
  } else if (s->k0 == 1.0) {
    text += " +lat_ts=" + Degrees(s->trueScaleLatitude);
  } else {
    text += " +k_0=" + Exact(s->params.mercatorRadius / s->a);
  }
  if (s->origin.falseNorthing != 0.0) text += " +y_0=" + Exact(s->origin.falseNorthing);
  return text;
}

// Both forms of the central line as its centre and azimuth: PROJ's two-point
// form keeps the u offset. λc is where the set-up's λ0 came from.
std::string ObliqueMercator(const ObliqueMercatorStep* s) {
  const ObliqueMercatorParams& p = s->params;
  const double e2 = s->f * (2.0 - s->f);
  const double phiC = s->azimuthForm ? s->angles[1] : s->angles[0];
  const double w = 1.0 - std::sin(phiC) * std::sin(phiC) * e2;
  double d = p.hotineB * std::sqrt(1.0 - e2) / (std::sqrt(w) * std::cos(phiC));
  if (d * d < 1.0) d = 1.0;
  const double root = std::sqrt(d * d - 1.0);
  const double bigF = d + (phiC < 0 ? -root : root);
  const double gamma0 = std::atan2(p.sinGamma0, p.cosGamma0);
  const double lamC =
      s->origin.centralMeridian + std::asin((bigF - 1.0 / bigF) * std::tan(gamma0) * 0.5) / p.hotineB;
  const std::string alpha = Degrees(std::atan2(p.sinAlphaC, p.cosAlphaC));
  return Head(s, "omerc", true) + " " + Ellipsoid(s->a, s->f) + " +lat_0=" + Degrees(phiC) +
         " +lonc=" + Degrees(lamC) + " +alpha=" + alpha + " +gamma=" + alpha +
         " +k_0=" + Exact(s->k0) + " +no_uoff";
}

// PROJ ignores +k_0 beside a polar +lat_ts; any other polar scale is given as
// the scale at the pole.
std::string Stereo(const StereoStep* s) {
  const StereoParams& p = s->params;
  const double phi0 = p.originLatitude;
  std::string text = Head(s, "stere", false) + " " + Ellipsoid(s->a, s->f) +
                     " +lat_0=" + Degrees(phi0) + " +lon_0=" + Degrees(s->origin.centralMeridian);
  if (std::fabs(phi0) < PolarLatitude) return text + " +k_0=" + Exact(s->k0);
  const double phiS = phi0 < 0 ? -s->trueScaleLatitude : s->trueScaleLatitude;
  if (phiS >= PolarLatitude) return text + " +k_0=" + Exact(s->k0);
  if (phiS > 0 && s->k0 == 1.0) return text + " +lat_ts=" + Degrees(std::copysign(phiS, phi0));
  const double e2 = s->f * (2.0 - s->f);
  const double e = std::sqrt(e2);
  const double poleScale = 2.0 * s->a * std::pow((1.0 - e) / (1.0 + e), e * 0.5) / std::sqrt(1.0 - e2);
  return text + " +k_0=" + Exact(p.stereoScale / poleScale);
}

// The set-up keeps the origin only as q of |φ0|.
std::string EqualArea(const EqualAreaStep* s) {
  const EqualAreaParams& p = s->params;
  double phi0 = (p.flags & EqualAreaPolar)
                    ? PolarLatitude
                    : InverseAuthalicQ(p.qOrigin, p.e, p.e2, EqualAreaMaxUpdates);
  if (p.flags & EqualAreaSouth) phi0 = -phi0;
  return Head(s, "laea", false) + " " + Ellipsoid(p.a, FlatteningOfE2(p.e2)) +
         " +lat_0=" + Degrees(phi0) + " +lon_0=" + Degrees(s->origin.centralMeridian);
}

}  // namespace

bool AddProjectionStep(const Step* step, PipelineWriter* writer) {
  std::string text;
  switch (step->type) {
    case StepGaussForward:
    case StepGaussInverse:
      text = Gauss(static_cast<const GaussStep*>(step));
      break;
    case StepLambertForward:
    case StepLambertInverse:
      text = Lambert(static_cast<const LambertStep*>(step));
      break;
    case StepMercatorForward:
    case StepMercatorInverse:
      text = Mercator(static_cast<const MercatorStep*>(step));
      break;
    case StepObliqueMercatorForward:
    case StepObliqueMercatorInverse:
      text = ObliqueMercator(static_cast<const ObliqueMercatorStep*>(step));
      break;
    case StepStereoForward:
    case StepStereoInverse:
      text = Stereo(static_cast<const StereoStep*>(step));
      break;
    case StepEqualAreaForward:
    case StepEqualAreaInverse:
      text = EqualArea(static_cast<const EqualAreaStep*>(step));
      break;
    default:
      return false;
  }
  writer->Order(true);
  writer->Add(text);
  return true;
}
