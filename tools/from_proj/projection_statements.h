// A projected system's map projection as a PROJ statement and the plane
// formula that takes its plane to the system's grid.
#pragma once
#include <string>
#include <vector>

#include "system_definition.h"

struct PlaneSteps {
  EllipsoidDefinition ellipsoid;  // the one the projection works on
  std::vector<std::string> comments;
  std::string projection;  // "PROJ GAUSS G 15 0 0 DEG 0 500000 0.9996"
  // x' = x0 + m11 x + m12 y, y' = y0 + m21 x + m22 y, as written in a
  // 6-PAR statement: false origin, scale, rotation, orientation, unit.
  bool affine = false;
  double x0 = 0, m11 = 1, m12 = 0, y0 = 0, m21 = 0, m22 = 1;
  std::vector<std::string> affineComments;
};

// The steps of system's projection with every longitude counted from
// Greenwich, or false with the reason when our projections cannot do it.
bool MakePlaneSteps(const SystemDefinition& system, PlaneSteps* steps, std::string* refusal);
