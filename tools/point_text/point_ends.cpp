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

double QuarterTurn(ruvize::AngleUnit unit) {
  switch (unit) {
    case ruvize::AngleUnit::Gon: return 100.0;
    case ruvize::AngleUnit::Radian: return std::numbers::pi / 2;
    case ruvize::AngleUnit::Degree:
    case ruvize::AngleUnit::None: break;
  }
  return 90.0;
}

// The unit of a choice; degrees where none was made.
ruvize::AngleUnit ChosenUnit(AngleChoice choice) {
  switch (choice) {
    case AngleChoice::Gons: return ruvize::AngleUnit::Gon;
    case AngleChoice::Radians: return ruvize::AngleUnit::Radian;
    case AngleChoice::Degrees:
    case AngleChoice::Declared: break;
  }
  return ruvize::AngleUnit::Degree;
}

// The unit a geographic end is read in: the option's, else the declared one;
// a unit the tool cannot read (SEC, DMP) is taken as degrees, with a warning.
ruvize::AngleUnit ChooseAngles(const ruvize::SystemDescription& system, const char* role,
                               AngleChoice option, std::string* warning) {
  if (option != AngleChoice::Declared) return ChosenUnit(option);
  if (system.angles != ruvize::AngleUnit::None) return system.angles;
  if (system.kind == SystemKind::Geographic && system.unitKeyword != ruvize::Keyword::Dpt) {
    *warning += std::string("the ") + role + " system's angles are declared in " +
                (system.unitKeyword == ruvize::Keyword::None
                     ? std::string("no unit")
                     : std::string(ruvize::NameOf(system.unitKeyword))) +
                ", which the tool does not read: taking degrees (choose with --angles)\n";
  }
  return ruvize::AngleUnit::Degree;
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
                                    : ChosenUnit(options.angles);
    end.radiansPerUnit = ruvize::RadiansPer(end.angles);
    end.quarterTurn = QuarterTurn(end.angles);
    horizontal = end.angles == ruvize::AngleUnit::Radian ? RadianPrecision : AnglePrecision;
  }
  const bool chosen = options.precision >= 0;
  end.precisions[0] = end.precisions[1] = chosen ? options.precision : horizontal;
  end.precisions[2] = chosen ? options.precision : PlanePrecision;
  return end;
}

// XYSUB and 6-PAR describe every operand Follow reads.
double OperandValue(const ruvize::StepDescription& step, ruvize::OperandName name) {
  const ruvize::Operand* operand = step.Find(name);
  return operand != nullptr ? operand->value : 0.0;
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
  using ruvize::OperandName;
  if (step.keyword == ruvize::Keyword::Xysub) {
    const double dy = OperandValue(step, OperandName::Dy);
    map->offset += apply ? dy : -dy;
    return;
  }
  if (step.keyword != ruvize::Keyword::SixPar) return;
  const double y0 = OperandValue(step, OperandName::Y0), m22 = OperandValue(step, OperandName::M22);
  if (OperandValue(step, OperandName::M21) != 0.0 || std::fabs(m22) != 1.0) {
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
    if (step->keyword != ruvize::Keyword::Gauss || step->direction != direction) return;
    if (const ruvize::Operand* central = step->Find(ruvize::OperandName::CentralMeridian)) {
      end->gaussStep = true;
      const double meridian = central->value * ruvize::RadiansPer(ruvize::AngleUnit::Degree);
      end->gaussMeridian = (meridian - map.offset) / map.sign / end->radiansPerUnit;
    }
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
