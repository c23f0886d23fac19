// One sample statement for each step type of the kind table, however the type
// is reached (a statement of its own, a PROJ on plane points, INVERS): the
// tests that must reach every kind and the compile fuzzer's seeds take their
// descriptions from here, and a type without a sample fails the build.
#pragma once
#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

// Geographic points, in degrees: latitudes from the first to the second,
// longitudes within span of the central meridian.
struct SampleBand {
  double latitudes[2];
  double longitudeSpan;
  double centralMeridian;
};

struct StepSample {
  const char* name;
  int32_t type;
  // The statements (up to two) that bring the points to what the step takes.
  std::array<const char*, 2> lead;
  const char* statement;  // makes the step, the chain's last
  SampleBand band;        // points its chain takes
};

std::span<const StepSample> StepSamples();

// The sample's statements, its lead's first.
std::string SampleBody(const StepSample& sample);

// A description of the statements of body from geographic degrees on GRS 80,
// as the samples' own.
std::string SampleDescription(const std::string& body);
std::string SampleDescription(const StepSample& sample);

// A grid of rows by columns over the band (radians, a height each), with the
// points some formulas treat apart where the band holds them: the poles, the
// equator on the central meridian, latitudes close to a pole; and one point
// more, so that the count is no multiple of the lanes.
std::vector<double> SamplePoints(const SampleBand& band, int rows, int columns);
