#include "check_command.h"

#include <cmath>
#include <cstdio>
#include <numbers>

#include "api/transformation.h"
#include "reading/keywords.h"
#include "steps/step.h"
#include "projections/gauss.h"
#include "projections/lambert.h"
#include "projections/lambert_azimuthal.h"
#include "projections/mercator.h"
#include "projections/oblique_mercator.h"
#include "projections/stereographic.h"
#include "session.h"
#include "text_encoding.h"

namespace {

constexpr double DegreesPerRadian = 180.0 / std::numbers::pi;

std::string KeywordName(int32_t code) {
  for (const KeywordRow& row : KeywordTable) {
    if (row.code != code) continue;
    std::string name = row.keyword;
    if (!name.empty() && name.back() == '#') name.pop_back();
    return name;
  }
  return "code " + std::to_string(code);
}

void PrintSystem(const Transformation& t, int block, const char* label) {
  std::printf("%-13s %s\n", label, UserTextToUtf8(t.systemName[block]).c_str());
  std::printf("%-13s %s %s, heights %s %s\n", "", KeywordName(t.systemType[block]).c_str(),
              KeywordName(t.systemUnit[block]).c_str(), KeywordName(t.heightType[block]).c_str(),
              KeywordName(t.heightUnit[block]).c_str());
}

std::string Components(int32_t components) {
  std::string names;
  if (components & CoordFirst) names += " X";
  if (components & CoordSecond) names += " Y";
  if (components & CoordThird) names += " Z";
  return names;
}

void PrintEllipsoid(double a, double e2) {
  double f = 1.0 - std::sqrt(1.0 - e2);
  if (f == 0.0) {
    std::printf("  a = %.4f m, sphere", a);
  } else {
    std::printf("  a = %.4f m, 1/f = %.9f", a, 1.0 / f);
  }
}

// What the projections without a false origin of their own share.
void PrintProjection(bool inverse, double centralMeridian, const double* originNorthing) {
  std::printf("%-14s  central meridian %.9f deg", inverse ? "inverse" : "forward",
              centralMeridian * DegreesPerRadian);
  if (originNorthing != nullptr) std::printf(", origin northing %.4f m", *originNorthing);
}

template <class T>
void PrintProjectionWithOrigin(const Step* step, bool inverse) {
  auto* s = static_cast<const T*>(step);
  const double originNorthing = -s->origin.falseNorthing;
  PrintProjection(inverse, s->origin.centralMeridian, &originNorthing);
}

template <class T>
void PrintProjectionWithoutOrigin(const Step* step, bool inverse) {
  PrintProjection(inverse, static_cast<const T*>(step)->origin.centralMeridian, nullptr);
}

void PrintStep(const Step* step) {
  bool inverse = step->type > InverseStepOffset && step->type < StepSetHeight;
  int32_t kind = inverse ? step->type - InverseStepOffset : step->type;
  std::printf("%-16s", step->type == StepSetHeight ? "set height" : KeywordName(kind).c_str());
  switch (step->type) {
    case StepCartGeo:
    case StepGeoCart: {
      auto* s = static_cast<const GeocentricStep*>(step);
      std::printf("%-14s", step->type == StepCartGeo ? "to geographic" : "to geocentric");
      PrintEllipsoid(s->a, s->e2);
      break;
    }
    case StepXysub: {
      auto* s = static_cast<const XysubStep*>(step);
      std::printf("%-14s  dx = %.4f m, dy = %.4f m", "add", s->dx, s->dy);
      break;
    }
    case StepStack: {
      auto* s = static_cast<const StackStep*>(step);
      std::printf("%-14s %s as %s", "save", Components(s->components).c_str(),
                  UserTextToUtf8(s->name).c_str());
      break;
    }
    case StepReturn: {
      auto* s = static_cast<const ReturnStep*>(step);
      std::printf("%-14s %s from %s", "restore", Components(s->components).c_str(),
                  s->stack != nullptr ? UserTextToUtf8(s->stack->name).c_str() : "?");
      break;
    }
    case StepAffine: {
      auto* s = static_cast<const AffineStep*>(step);
      std::printf("%-14s  x0 = %.4f m, y0 = %.4f m, m11 = %.12g, m12 = %.12g, m21 = %.12g, "
                  "m22 = %.12g",
                  "forward", s->params.x0, s->params.y0, s->params.m11, s->params.m12, s->params.m21, s->params.m22);
      break;
    }
    case StepComplexPolynomial:
    case StepPolynomial:
    case StepPairedPolynomial: {
      auto* s = static_cast<const PolynomialStep*>(step);
      std::printf("%-14s  degree %d, centre x = %.4f m, y = %.4f m, scale %.12g", "forward",
                  s->degree, s->centreX, s->centreY,
                  s->invScale != 0.0 ? 1.0 / s->invScale : 0.0);
      break;
    }
    case StepSevenParamForward:
    case StepSevenParamInverse: {
      auto* s = static_cast<const SevenParamStep*>(step);
      const SevenParams& p = s->params;
      std::printf("%-14s  t = (%.4f, %.4f, %.4f) m, scale %.12g", inverse ? "inverse" : "forward",
                  p.translation[0], p.translation[1], p.translation[2], p.scale);
      break;
    }
    case StepHeightFormula: {
      auto* s = static_cast<const HeightFormulaStep*>(step);
      std::printf("%-14s  h' = %.12g h + %.4f m", "forward", s->factor, s->addend);
      break;
    }
    case StepSetHeight: {
      auto* s = static_cast<const SetHeightStep*>(step);
      std::printf("%-14s  h = %.4f m", "", s->height);
      break;
    }
    case StepGaussForward:
    case StepGaussInverse: {
      auto* s = static_cast<const GaussStep*>(step);
      std::printf("%-14s  central meridian %.9f deg, false northing %.4f m, false easting %.4f m, "
                  "k0 times rectifying radius %.4f m",
                  inverse ? "inverse" : "forward", s->origin.centralMeridian * DegreesPerRadian,
                  s->origin.falseNorthing, s->origin.falseEasting, s->params.scaledRadius);
      break;
    }
    case StepLambertForward:
    case StepLambertInverse:
      PrintProjectionWithOrigin<LambertStep>(step, inverse);
      break;
    case StepMercatorForward:
    case StepMercatorInverse:
      PrintProjectionWithOrigin<MercatorStep>(step, inverse);
      break;
    case StepObliqueMercatorForward:
    case StepObliqueMercatorInverse:
      PrintProjectionWithoutOrigin<ObliqueMercatorStep>(step, inverse);
      break;
    case StepStereoForward:
    case StepStereoInverse:
      PrintProjectionWithoutOrigin<StereoStep>(step, inverse);
      break;
    case StepEqualAreaForward:
    case StepEqualAreaInverse:
      PrintProjectionWithoutOrigin<EqualAreaStep>(step, inverse);
      break;
    default:
      std::printf("%-14s", inverse ? "inverse" : "forward");
      break;
  }
  std::printf("\n");
}

}  // namespace

int RunCheck(const std::string& description) {
  Session session;
  if (!session.Open(description)) return 1;
  const Transformation& t = session.transformation();
  PrintSystem(t, BlockSource, "source:");
  PrintSystem(t, BlockTarget, "target:");
  if (t.systemName[BlockIntermediate][0] != '\0') {
    PrintSystem(t, BlockIntermediate, "intermediate:");
  }
  int count = 0;
  for (const Step* s = t.chain; s != nullptr; s = s->next) ++count;
  std::printf("chain:        %d step%s\n", count, count == 1 ? "" : "s");
  int index = 0;
  for (const Step* s = t.chain; s != nullptr; s = s->next) {
    std::printf("  %2d. ", ++index);
    PrintStep(s);
  }
  return 0;
}
