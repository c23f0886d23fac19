// How ruvize transform reads the points of a transformation's source and
// writes those of its target: the kind of coordinate, the angle unit, the
// axis order, the digits, and which points an end cannot take.
#pragma once
#include <cmath>
#include <string>

#include "ruvize.hpp"

// What --angles chooses for geographic ends: a unit, or the one the system
// declares.
enum class AngleChoice { Declared, Degrees, Radians, Gons };

// A Gauss-Krueger series is refused for points farther than this from its
// central meridian (degrees): beyond it the fourth-order series drifts from
// the exact projection by more than survey precision, and near 90 degrees it
// has no image at all.
inline constexpr double GaussLongitudeRange = 40.0;

struct PointEnd {
  ruvize::SystemKind kind = ruvize::SystemKind::Plane;
  ruvize::AngleUnit angles = ruvize::AngleUnit::Degree;  // geographic ends only
  double radiansPerUnit = 1.0;     // 1 for metres
  double quarterTurn = 0.0;        // a right angle in the end's unit
  bool swapped = false;            // the file has x and y the other way round
  int precisions[3] = {4, 4, 4};   // x, y, height
  // The central meridian, in the end's unit, of the Gauss-Krueger step that
  // meets this end's geographic points.
  bool gaussStep = false;
  double gaussMeridian = 0.0;
};

struct EndOptions {
  AngleChoice angles = AngleChoice::Declared;
  bool xy = false;      // longitude and easting first
  int precision = -1;   // -1: by the end's kind and unit
};

// The kind of coordinate the chain gives: the source's, as changed by the
// steps that change it (projections, GEOCART, CARTGEO).
ruvize::SystemKind ChainEndKind(const ruvize::Transformation& transformation);

// The ends as the tool uses them. The target follows what the chain gives;
// where that is not what the target system declares, warning says so.
PointEnd SourceEnd(const ruvize::Transformation& transformation, const EndOptions& options,
                   std::string* warning);
PointEnd TargetEnd(const ruvize::Transformation& transformation, const EndOptions& options,
                   std::string* warning);

// GaussLongitudeRange in the end's unit.
inline double GaussRange(const PointEnd& end) {
  return end.quarterTurn * (GaussLongitudeRange / 90.0);
}

// Why a longitude more than GaussLongitudeRange from the end's Gauss-Krueger
// meridian is outside what the end takes or gives; null when, folded into a
// turn, it is not.
const char* GaussRangeError(const PointEnd& end, double longitude);

// Why a point (x, y in the library's order, in the end's units) is outside
// what the end takes or gives; null when it is not. Asked of every point
// twice, so inline.
inline const char* DomainError(const PointEnd& end, const double* point) {
  if (!std::isfinite(point[0]) || !std::isfinite(point[1]) || !std::isfinite(point[2])) {
    return "no finite result";
  }
  if (end.kind != ruvize::SystemKind::Geographic) return nullptr;
  // A pole converted from one unit to another may land an ulp beyond itself.
  constexpr double Rounding = 1e-14;
  if (std::fabs(point[0]) > end.quarterTurn * (1 + Rounding)) {
    return "latitude beyond 90 degrees north or south";
  }
  if (end.gaussStep && std::fabs(point[1] - end.gaussMeridian) > GaussRange(end)) {
    return GaussRangeError(end, point[1]);
  }
  return nullptr;
}
