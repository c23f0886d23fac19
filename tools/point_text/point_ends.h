// How ruvize transform reads the points of a transformation's source and
// writes those of its target: the kind of coordinate, the angle unit, the
// axis order and the digits.
#pragma once
#include <string>

#include "ruvize.hpp"

// What --angles chooses for geographic ends: a unit, or the one the system
// declares.
enum class AngleChoice { Declared, Degrees, Radians, Gons };

struct PointEnd {
  ruvize::SystemKind kind = ruvize::SystemKind::Plane;
  // Geographic ends only; the library converts the points (PointOptions).
  ruvize::AngleUnit angles = ruvize::AngleUnit::Degree;
  bool swapped = false;            // the file has x and y the other way round
  int precisions[3] = {4, 4, 4};   // x, y, height
};

struct EndOptions {
  AngleChoice angles = AngleChoice::Declared;
  bool xy = false;      // longitude and easting first
  int precision = -1;   // -1: by the end's kind and unit
};

// The ends as the tool uses them. The target follows what the chain gives;
// where that is not what the target system declares, warning says so.
PointEnd SourceEnd(const ruvize::Transformation& transformation, const EndOptions& options,
                   std::string* warning);
PointEnd TargetEnd(const ruvize::Transformation& transformation, const EndOptions& options,
                   std::string* warning);
