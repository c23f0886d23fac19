// The example datum change run whole: ELLIPSOID by name, GEOCART, the shift,
// CARTGEO on the second ellipsoid and the height carried by STACK/RETURN.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <sstream>
#include <vector>

#include "common/error_codes.h"
#include "support/compile.h"
#include "support/number_table.h"

namespace {

constexpr double Degree = M_PI / 180;

std::string ReadExample(const char* name) {
  std::ifstream file(std::string(RUVIZE32_TEST_DIR "/../examples/") + name);
  std::stringstream text;
  text << file.rdbuf();
  return text.str();
}

// EPSG 1776 through PROJ (made by tests/cases/make_geocentric_reference.sh).
TEST(DatumChangeExample, AgreesWithPeerAndKeepsTheHeight) {
  TransformationPtr t = CompileText(ReadExample("datum_change.txt"),
                                    RUVIZE32_TEST_DIR "/../src/resources/TFELLIPS.TXT");
  ASSERT_EQ(t->errorCode, ErrNone) << t->errorContext;
  const auto rows = ReadNumberTable("datum_change_reference.txt", 5);
  ASSERT_EQ(rows.size(), 12u);
  std::vector<double> points;
  for (const auto& r : rows) points.insert(points.end(), {r[0] * Degree, r[1] * Degree, r[2]});
  t->ops->Compute(t.get(), static_cast<int32_t>(rows.size()), points.data(), points.data());
  for (std::size_t i = 0; i < rows.size(); ++i) {
    SCOPED_TRACE(testing::Message() << rows[i][0] << " " << rows[i][1] << " " << rows[i][2]);
    // 1e-10 rad is 0.6 mm on the ground.
    EXPECT_NEAR(points[3 * i], rows[i][3] * Degree, 1e-10);
    EXPECT_NEAR(points[3 * i + 1], rows[i][4] * Degree, 1e-10);
    EXPECT_EQ(points[3 * i + 2], rows[i][2]);
  }
}

}  // namespace
