#include "proj_axes.h"

#include <proj.h>

#include <vector>

#include "angle_units.h"

namespace {

struct Axis {
  std::string direction;
  double unit = 1.0;  // radians or metres per unit
  std::string unitName;
};

bool EastWest(const std::string& d) { return d == "east" || d == "west"; }
bool NorthSouth(const std::string& d) { return d == "north" || d == "south"; }

std::string Directions(const std::vector<Axis>& axes) {
  std::string text;
  for (const Axis& a : axes) text += (text.empty() ? "" : ", ") + a.direction;
  return text;
}

// A height, the third axis, is in metres and up as every description's is.
bool HeightAxis(const std::vector<Axis>& axes, std::string* refusal) {
  if (axes.size() < 3) return true;
  if (axes[2].direction != "up") {
    *refusal = "its heights point " + axes[2].direction + ", where a description's point up";
    return false;
  }
  if (axes[2].unit != 1.0) {
    *refusal = "its heights are in " + axes[2].unitName + ", where a description's are in metres";
    return false;
  }
  return true;
}

bool SameUnit(const std::vector<Axis>& axes, std::string* refusal) {
  if (axes[0].unit == axes[1].unit) return true;
  *refusal = "its axes are in different units, " + axes[0].unitName + " and " + axes[1].unitName;
  return false;
}

}  // namespace

bool ReadAxes(PJ_CONTEXT* ctx, const PJ* cs, SystemDefinition* system, std::string* refusal) {
  std::vector<Axis> axes;
  const int count = cs != nullptr ? proj_cs_get_axis_count(ctx, cs) : 0;
  for (int i = 0; i < count; ++i) {
    const char* direction = nullptr;
    const char* unitName = nullptr;
    Axis axis;
    proj_cs_get_axis_info(ctx, cs, i, nullptr, nullptr, &direction, &axis.unit, &unitName,
                          nullptr, nullptr);
    axis.direction = direction != nullptr ? direction : "";
    axis.unitName = unitName != nullptr ? unitName : "";
    axes.push_back(axis);
  }
  if (axes.size() < 2) {
    *refusal = "PROJ gives no axes of it";
    return false;
  }
  switch (system->category) {
    case ProjSystemCategory::Geographic: {
      if (!HeightAxis(axes, refusal)) return false;
      const bool latitudeFirst = NorthSouth(axes[0].direction) && EastWest(axes[1].direction);
      if (!latitudeFirst && !(EastWest(axes[0].direction) && NorthSouth(axes[1].direction))) {
        *refusal = "its axes point " + Directions(axes) + ", not north or south and east or west";
        return false;
      }
      if (!SameUnit(axes, refusal)) return false;
      // Within the chain's steps a scaling would do, but the ends are read,
      // and their points checked, in the unit they declare.
      if (!IsUnit(axes[0].unit, DegreeInRadians) && !IsUnit(axes[0].unit, GradInRadians)) {
        *refusal = "its angles are in " + axes[0].unitName +
                   ", where a description's geographic ends are in degrees or grads";
        return false;
      }
      system->angleUnit = axes[0].unit;
      system->angleUnitName = axes[0].unitName;
      system->southing = axes[latitudeFirst ? 0 : 1].direction == "south";
      system->westing = axes[latitudeFirst ? 1 : 0].direction == "west";
      return true;
    }
    case ProjSystemCategory::Projected: {
      if (!HeightAxis(axes, refusal) || !SameUnit(axes, refusal)) return false;
      system->lengthUnit = axes[0].unit;
      system->lengthUnitName = axes[0].unitName;
      // Only an east-west axis beside a north-south one: polar systems name
      // both axes by the meridians they run along.
      const std::string &a = axes[0].direction, &b = axes[1].direction;
      if ((EastWest(a) && NorthSouth(b)) || (NorthSouth(a) && EastWest(b))) {
        system->westing = a == "west" || b == "west";
        system->southing = a == "south" || b == "south";
      }
      return true;
    }
    case ProjSystemCategory::Geocentric:
      if (axes.size() != 3 || axes[0].direction != "geocentricX" ||
          axes[1].direction != "geocentricY" || axes[2].direction != "geocentricZ" ||
          axes[0].unit != 1.0 || axes[1].unit != 1.0 || axes[2].unit != 1.0) {
        *refusal = "its axes are " + Directions(axes) + " in " + axes[0].unitName +
                   ", where a description's are X, Y, Z in metres";
        return false;
      }
      return true;
  }
  return true;
}
