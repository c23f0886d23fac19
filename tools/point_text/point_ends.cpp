#include "point_ends.h"

namespace {

using ruvize::SystemKind;

constexpr int PlanePrecision = 4;
constexpr int AnglePrecision = 9;  // degrees and gons: 0.1 mm on the ground, as 4 for metres
constexpr int RadianPrecision = 11;

const char* KindName(SystemKind kind) {
  switch (kind) {
    case SystemKind::Plane: return "plane (PLAN)";
    case SystemKind::Geographic: return "geographic (LATLONG)";
    case SystemKind::Geocentric: return "geocentric (CART)";
    case SystemKind::Unknown: break;
  }
  return "undeclared";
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
    horizontal = end.angles == ruvize::AngleUnit::Radian ? RadianPrecision : AnglePrecision;
  }
  const bool chosen = options.precision >= 0;
  end.precisions[0] = end.precisions[1] = chosen ? options.precision : horizontal;
  end.precisions[2] = chosen ? options.precision : PlanePrecision;
  return end;
}

}  // namespace

PointEnd SourceEnd(const ruvize::Transformation& transformation, const EndOptions& options,
                   std::string* warning) {
  const ruvize::SystemDescription& source = transformation.Source();
  return MakeEnd(source.kind, source, "source", options, warning);
}

PointEnd TargetEnd(const ruvize::Transformation& transformation, const EndOptions& options,
                   std::string* warning) {
  const ruvize::SystemDescription& target = transformation.Target();
  const SystemKind kind = transformation.Gives();
  if (kind != target.kind) {
    *warning += std::string("the target system is declared ") + KindName(target.kind) +
                " but the chain ends in " + KindName(kind) + " coordinates: writing those\n";
  }
  return MakeEnd(kind, target, "target", options, warning);
}
