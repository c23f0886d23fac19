#include "random_points.h"

#include <cstddef>

std::vector<double> RandomPoints(const Area& area, long count) {
  constexpr double Degree = 0.017453292519943295;
  std::vector<double> points(3 * static_cast<std::size_t>(count));
  unsigned long long state = 0x2545f4914f6cdd1dULL;
  auto next = [&state](double low, double high) {
    state = state * 6364136223846793005ULL + 1442695040888963407ULL;
    return low + (high - low) * static_cast<double>(state >> 11) * 0x1.0p-53;
  };
  for (long i = 0; i < count; ++i) {
    points[3 * i] = next(area.latMin, area.latMax) * Degree;
    points[3 * i + 1] = next(area.lonMin, area.lonMax) * Degree;
    points[3 * i + 2] = next(area.heightMin, area.heightMax);
  }
  return points;
}
