// The README's example: the shipped points to the national grid and back,
// with the configuration beside the built library (no --config-dir).
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "support/temp_dir.h"
#include "support/tool_run.h"

namespace {

const std::string Root = std::string(RUVIZE32_TEST_DIR) + "/..";
const std::string Examples = Root + "/examples";

// cct -d 4 +proj=tmerc +ellps=GRS80 +lon_0=15 +k_0=0.9996 +x_0=500000 +y_0=0
// (PROJ 9.1) on examples/points.txt, easting and northing swapped.
constexpr const char* GridPoints =
    "# latitude longitude height (degrees, degrees, metres), then a name\n"
    "6580759.0614 674571.7531 28.0000 Stockholm\n"
    "6400128.8059 319292.3393 12.0000 Goteborg\n"
    "6163961.6736 376264.1024 5.0000  Malmo\n"
    "7536073.5599 719581.8896 530.0000 Kiruna\n";

TEST(RuvizeExample, ShippedPointsGoToTheGridAndBack) {
  TempDir dir;
  ToolRun grid = RunTool(Examples, {"transform", "to_grid.txt", "points.txt"});
  ASSERT_EQ(grid.status, 0) << grid.err;
  EXPECT_EQ(grid.out, GridPoints);

  dir.Write("grid.txt", grid.out);
  ToolRun back = RunTool(Examples, {"transform", "from_grid.txt", dir.File("grid.txt")});
  ASSERT_EQ(back.status, 0) << back.err;
  std::istringstream lines(back.out);
  std::string line;
  std::getline(lines, line);  // the comment
  const double points[][2] = {
      {59.329444, 18.068611}, {57.706944, 11.966944}, {55.605833, 13.035833},
      {67.855833, 20.225278}};
  for (const auto& point : points) {
    double lat = 0.0, lon = 0.0;
    ASSERT_TRUE(lines >> lat >> lon);
    EXPECT_NEAR(lat, point[0], 1e-8);
    EXPECT_NEAR(lon, point[1], 1e-8);
    std::getline(lines, line);
  }
}

// examples/VUROVARE.INI's directories are relative to the repository root
// and its ellipsoid file is the copy in build/.
TEST(RuvizeExample, ExampleConfigurationServesItsRegisteredPair) {
  std::ifstream catalogue(Root + "/build/TFELLIPS.TXT");
  if (!catalogue) GTEST_SKIP() << "no build/ in the repository root";
  ToolRun run = RunTool(Root, {"--config-dir", "examples", "transform", "--from",
                               "WGS 84 Geographic", "--to", "UTM 33N", "examples/points.txt"});
  ASSERT_EQ(run.status, 0) << run.err;
  // cct -d 4 +proj=utm +zone=33 +ellps=WGS84 (PROJ 9.1)
  EXPECT_NE(run.out.find("\n6580759.0616 674571.7531 28.0000 Stockholm\n"), std::string::npos)
      << run.out;
}

}  // namespace
