// What is benchmarked: each step kind alone and whole chains, as descriptions
// with the PROJ operation that does the same.
#pragma once
#include <span>
#include <string>

#include "floors.h"
#include "random_points.h"

struct BenchCase {
  std::string name;
  std::string description;
  // Random points in the area are run through this description first, so that
  // an inverse step gets the images of the forward one; empty: used as they are.
  std::string prepare;
  Area area;
  std::string proj;  // empty where PROJ has no counterpart
  bool projInverse;
  // PROJ's first axis is our second one: of the input, of the output.
  bool projSwapsInput;
  bool projSwapsOutput;
  bool angularOutput;    // our results are latitude and longitude
  FloorLoop floor;       // null where the step makes no transcendental call
  double floorScale;     // brings plane coordinates to the size of angles
};

std::span<const BenchCase> BenchCases();

// The points of every call: the most that a call of the exports takes.
constexpr int PointCount = 32767;
