#include "geographic_end.h"

#include "angle_units.h"

GeographicEnd GeographicEndOf(const SystemDefinition& system) {
  GeographicEnd end;
  end.keyword = IsUnit(system.angleUnit, GradInRadians) ? "GON" : "DEG";
  end.latitude = system.southing ? -1.0 : 1.0;
  end.longitude = system.westing ? -1.0 : 1.0;
  return end;
}
