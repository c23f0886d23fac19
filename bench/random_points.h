// Reproducible random points over an area, the input of the benchmarks.
#pragma once
#include <vector>

// Where the points lie, in degrees and metres.
struct Area {
  double latMin, latMax;
  double lonMin, lonMax;
  double heightMin, heightMax;
};

// Latitude, longitude (radians) and height of count points spread over the area.
std::vector<double> RandomPoints(const Area& area, long count);
