#include "point_ends.h"

#include <cmath>
#include <numbers>

namespace {

using ruvize::SystemKind;

constexpr int PlanePrecision = 4;
constexpr int AnglePrecision = 9;  // degrees and gons: 0.1 mm on the ground, as 4 for metres
constexpr int RadianPrecision = 11;

// A projection, either way: the step that takes or gives plane coordinates.
bool IsProjection(const ruvize::StepDescription& step) {
  return step.takes == SystemKind::Plane || step.gives == SystemKind::Plane;
}

const char* KindName(SystemKind kind) {
  switch (kind) {
    case SystemKind::Plane: return "plane (PLAN)";
    case SystemKind::Geographic: return "geographic (LATLONG)";
    case SystemKind::Geocentric: return "geocentric (CART)";
    case SystemKind::Unknown: break;
  }
  return "undeclared";
}

double RadiansPer(AngleUnit unit) {
  switch (unit) {
    case AngleUnit::Gons: return ruvize::RadiansPer(ruvize::AngleUnit::Gon);
    case AngleUnit::Radians: return ruvize::RadiansPer(ruvize::AngleUnit::Radian);
    case AngleUnit::Degrees:
    case AngleUnit::Declared: break;
  }
  return ruvize::RadiansPer(ruvize::AngleUnit::Degree);
}

double QuarterTurn(AngleUnit unit) {
  switch (unit) {
    case AngleUnit::Gons: return 100.0;
    case AngleUnit::Radians: return std::numbers::pi / 2;
    case AngleUnit::Degrees:
    case AngleUnit::Declared: break;
  }
  return 90.0;
}

// The unit a geographic end is read in: the option's, else the declared one;
// a unit the tool cannot read (SEC, DMP) is taken as degrees, with a warning.
AngleUnit ChooseAngles(const ruvize::SystemDescription& system, const char* role,
                       AngleUnit option, std::string* warning) {
  if (option != AngleUnit::Declared) return option;
  switch (system.angles) {
    case ruvize::AngleUnit::Gon: return AngleUnit::Gons;
    case ruvize::AngleUnit::Radian: return AngleUnit::Radians;
    case ruvize::AngleUnit::Degree: return AngleUnit::Degrees;
    case ruvize::AngleUnit::None: break;
  }
  if (system.kind == SystemKind::Geographic && system.unitKeyword != "DPT") {
    *warning += std::string("the ") + role + " system's angles are declared in " +
                (system.unitKeyword.empty() ? "no unit" : system.unitKeyword) +
                ", which the tool does not read: taking degrees (choose with --angles)\n";
  }
  return AngleUnit::Degrees;
}

PointEnd MakeEnd(SystemKind kind, const ruvize::SystemDescription& declared, const char* role,
                 const EndOptions& options, std::string* warning) {
  PointEnd end;
  end.kind = kind;
  end.swapped = options.xy && kind != SystemKind::Geocentric;
  int horizontal = PlanePrecision;
  if (kind == SystemKind::Geographic) {
    const bool declaredGeographic = declared.kind == SystemKind::Geographic;
    end.angles = declaredGeographic ? ChooseAngles(declared, role, options.angles, warning)
                 : options.angles == AngleUnit::Declared ? AngleUnit::Degrees
                                                         : options.angles;
    end.radiansPerUnit = RadiansPer(end.angles);
    end.quarterTurn = QuarterTurn(end.angles);
    horizontal = end.angles == AngleUnit::Radians ? RadianPrecision : AnglePrecision;
  }
  const bool chosen = options.precision >= 0;
  end.precisions[0] = end.precisions[1] = chosen ? options.precision : horizontal;
  end.precisions[2] = chosen ? options.precision : PlanePrecision;
  return end;
}

double OperandValue(const ruvize::StepDescription& step, const char* name) {
  for (const ruvize::Operand& operand : step.operands) {
    if (operand.name == name) return operand.value;
  }
  return 0.0;
}

// A longitude between an end and its projection, in radians: offset plus
// sign times the end's own.
struct LongitudeMap {
  double offset = 0.0;
  double sign = 1.0;
};

// What a step does to the longitudes on their way from the end (apply) or
// back to it (undo): XYSUB shifts them (a prime meridian), a 6-PAR that keeps
// them apart from the latitudes shifts them and may turn them (an axis
// pointing west); the geocentric steps keep them within a fraction of a
// degree.
void Follow(const ruvize::StepDescription& step, bool apply, LongitudeMap* map) {
  if (step.keyword == "XYSUB") {
    map->offset += apply ? OperandValue(step, "dy") : -OperandValue(step, "dy");
    return;
  }
  const double y0 = OperandValue(step, "y0"), m22 = OperandValue(step, "m22");
  if (step.keyword != "6-PAR" || OperandValue(step, "m21") != 0.0 || std::fabs(m22) != 1.0) {
    return;
  }
  map->offset = apply ? y0 + m22 * map->offset : (map->offset - y0) / m22;
  map->sign = apply ? m22 * map->sign : map->sign / m22;
}

// The Gauss-Krueger step that meets the end's geographic points, if the
// nearest projection to that end is one, and its meridian as the end's
// points give it.
template <class Steps>
void FindGaussStep(Steps begin, Steps stop, ruvize::Direction direction, PointEnd* end) {
  LongitudeMap map;
  for (Steps step = begin; step != stop; ++step) {
    if (!IsProjection(*step)) {
      Follow(*step, (step->direction == ruvize::Direction::Forward) == (direction ==
                                                                         ruvize::Direction::Forward),
             &map);
      continue;
    }
    if (step->keyword != "GAUSS" || step->direction != direction) return;
    end->gaussStep = true;
    const double meridian =
        OperandValue(*step, "central_meridian") * ruvize::RadiansPer(ruvize::AngleUnit::Degree);
    end->gaussMeridian = (meridian - map.offset) / map.sign / end->radiansPerUnit;
    return;
  }
}

}  // namespace

SystemKind ChainEndKind(const ruvize::Transformation& transformation) {
  SystemKind kind = transformation.Source().kind;
  for (const ruvize::StepDescription& step : transformation.Steps()) {
    if (step.gives != SystemKind::Unknown) kind = step.gives;
  }
  return kind;
}

PointEnd SourceEnd(const ruvize::Transformation& transformation, const EndOptions& options,
                   std::string* warning) {
  const ruvize::SystemDescription& source = transformation.Source();
  PointEnd end = MakeEnd(source.kind, source, "source", options, warning);
  const auto& steps = transformation.Steps();
  if (end.kind == SystemKind::Geographic) {
    FindGaussStep(steps.begin(), steps.end(), ruvize::Direction::Forward, &end);
  }
  return end;
}

PointEnd TargetEnd(const ruvize::Transformation& transformation, const EndOptions& options,
                   std::string* warning) {
  const ruvize::SystemDescription& target = transformation.Target();
  const SystemKind kind = ChainEndKind(transformation);
  if (kind != target.kind) {
    *warning += std::string("the target system is declared ") + KindName(target.kind) +
                " but the chain ends in " + KindName(kind) + " coordinates: writing those\n";
  }
  PointEnd end = MakeEnd(kind, target, "target", options, warning);
  const auto& steps = transformation.Steps();
  if (end.kind == SystemKind::Geographic) {
    FindGaussStep(steps.rbegin(), steps.rend(), ruvize::Direction::Inverse, &end);
  }
  return end;
}

const char* GaussRangeError(const PointEnd& end, double longitude) {
  // The series folds longitudes into a turn.
  if (std::fabs(std::remainder(longitude - end.gaussMeridian, 4 * end.quarterTurn)) <=
      GaussRange(end)) {
    return nullptr;
  }
  static const std::string outOfRange =
      "longitude more than " + std::to_string(static_cast<int>(GaussLongitudeRange)) +
      " degrees from the Gauss-Krueger central meridian, beyond the range of its series";
  return outOfRange.c_str();
}
