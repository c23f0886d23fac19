// A geographic end as a description takes it: the system's own values, in
// degrees or grads as its block declares, with their signs turned for axes
// that point south or west, before the longitudes are counted from
// Greenwich.
#pragma once
#include <string>

#include "system_definition.h"

struct GeographicEnd {
  std::string keyword;  // of the unit the block declares: "DEG" or "GON"
  // -1 for an axis that points south or west.
  double latitude = 1.0;
  double longitude = 1.0;
  bool Plain() const { return latitude == 1.0 && longitude == 1.0; }
};

GeographicEnd GeographicEndOf(const SystemDefinition& system);
