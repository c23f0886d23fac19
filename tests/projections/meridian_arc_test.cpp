#include "projections/meridian_arc.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

constexpr double Degree = M_PI / 180;

struct Arc {
  double a;
  double f;
  double latitude;  // degrees
  double metres;
};

// The geodesic from the equator along the meridian, by GeographicLib 2.1.2's
// exact solution: echo "0 0 LAT 0" | GeodSolve -E -i -e A F -p 9.
constexpr Arc EarthArcs[] = {
    {6378137, 1 / 298.257222101, 1, 110574.388554153},
    {6378137, 1 / 298.257222101, 15, 1658989.589347669},
    {6378137, 1 / 298.257222101, 45, 4984944.377857995},
    {6378137, 1 / 298.257222101, 59.5, 6598368.807041119},
    {6378137, 1 / 298.257222101, 89, 9890271.864314422},
    {6378137, 1 / 298.257222101, 90, 10001965.729230464},
    {6378388, 1 / 297.0, 30, 3320161.700254481},
    {6378388, 1 / 297.0, 75, 8327172.007695251},
    {6377397.155, 1 / 299.1528128, 30, 3319786.509539802},
    {6377397.155, 1 / 299.1528128, 75, 8326037.640716600},
};

// So flattened that the sixth order shows: a term in n⁶ is tens of
// micrometres here, the series' own error 2 µm.
constexpr Arc FlatArcs[] = {
    {6378137, 1 / 30.0, 1, 104022.918307837},    {6378137, 1 / 30.0, 15, 1563797.293547706},
    {6378137, 1 / 30.0, 30, 3147537.519842710},  {6378137, 1 / 30.0, 45, 4766815.805017777},
    {6378137, 1 / 30.0, 59.5, 6372698.643208319}, {6378137, 1 / 30.0, 75, 8129192.959426013},
    {6378137, 1 / 30.0, 89, 9737325.623508735},  {6378137, 1 / 30.0, 90, 9852482.487045610},
};

TEST(MeridianArc, IsTheExactArcOnTheEarthsEllipsoids) {
  for (const Arc& c : EarthArcs) {
    EXPECT_NEAR(MeridianArc(c.a, c.f, c.latitude * Degree), c.metres, 1e-8)
        << c.a << " " << c.latitude;
  }
}

TEST(MeridianArc, KeepsEveryOrderOnAFlattenedEllipsoid) {
  for (const Arc& c : FlatArcs) {
    EXPECT_NEAR(MeridianArc(c.a, c.f, c.latitude * Degree), c.metres, 5e-6) << c.latitude;
  }
}

TEST(MeridianArc, IsOddInTheLatitudeAndTheArcOfACircleOnASphere) {
  for (double latitude : {0.0, 0.3, 1.0, M_PI / 2}) {
    EXPECT_EQ(MeridianArc(6378137, 1 / 298.257222101, -latitude),
              -MeridianArc(6378137, 1 / 298.257222101, latitude));
    EXPECT_DOUBLE_EQ(MeridianArc(6371000, 0, latitude), 6371000 * latitude);
  }
}

}  // namespace
