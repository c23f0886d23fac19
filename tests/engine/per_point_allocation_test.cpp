// Running points allocates nothing: every step kind, on both paths, through
// Compute and through the exported VurOvareCompute of a loaded copy of the
// library.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "ruvize_error_codes.h"
#include "engine/vector_lanes.h"
#include "platform/heap_faults.h"
#include "steps/step.h"
#include "support/case_file.h"
#include "support/compile.h"
#include "support/process_allocations.h"
#include "support/session_library.h"

namespace {

const std::string Ellipsoid = "ELLIPSOID 6378137 298.257222101/ ";

// Each description runs a kind forward and back, or a few kinds in a row;
// together they hold every kind of step that runs.
const std::string Lambert = CaseDefinition("LAMBERT_2SP");

const std::string Descriptions[] = {
    "FSYSTEM A/ LATLONG DEG/ PROJ GAUSS G 15 0 0 DEG 0 500000 0.9996/"
    " PROJ GAUSS G 15 0 0 DEG 0 500000 0.9996/ TSYSTEM B/ LATLONG DEG/ SLUT/",
    "FSYSTEM A/ LATLONG DEG/ " + Lambert + " " + Lambert + " TSYSTEM B/ LATLONG DEG/ SLUT/",
    "FSYSTEM A/ LATLONG DEG/ PROJ MERCATOR G 0 DEG 0 DEG 0.9996 0 DEG/"
    " PROJ MERCATOR G 0 DEG 0 DEG 0.9996 0 DEG/ TSYSTEM B/ LATLONG DEG/ SLUT/",
    "FSYSTEM A/ LATLONG DEG/ PROJ OBLIQUEMERCATOR A 53 30 0 DEG 4 0 0 DEG 115 0 0 DEG 0.99984/"
    " PROJ OBLIQUEMERCATOR A 53 30 0 DEG 4 0 0 DEG 115 0 0 DEG 0.99984/"
    " TSYSTEM B/ LATLONG DEG/ SLUT/",
    "FSYSTEM A/ LATLONG DEG/ PROJ STEREOGR G 5 0 0 DEG 52 0 0 DEG 0.9999079/"
    " PROJ STEREOGR G 5 0 0 DEG 52 0 0 DEG 0.9999079/ TSYSTEM B/ LATLONG DEG/ SLUT/",
    "FSYSTEM A/ LATLONG DEG/ PROJ LAMBERTAZEQAREA G 10 0 0 DEG 52 0 0 DEG/"
    " PROJ LAMBERTAZEQAREA G 10 0 0 DEG 52 0 0 DEG/ TSYSTEM B/ LATLONG DEG/ SLUT/",
    "FSYSTEM A/ LATLONG DEG/ STACK H Z/ GEOCART/ FORMEL CART BW 7 414 41 603 -0.85 2.14 -7.02 1.5/"
    " FORMEL CART INVERS BW 7 414 41 603 -0.85 2.14 -7.02 1.5/ CARTGEO/ RETURN H Z/"
    " HTRANS NORMAL 0/ FORMEL HTRANS 2-PAR 0.125 1.0000004/ TSYSTEM B/ LATLONG DEG/ SLUT/",
    "FSYSTEM A/ PLAN METER/ XYSUB 100 200/ FORMEL PLAN 6-PAR HELMERT 12.5 1 0.00001 -8 -0.00001 1/"
    " FORMEL PLAN KONFORM 2 1000 6500000 500000 0 0 1000 0 0.001 0.002/"
    " FORMEL PLAN POLYNOM 1 1000 0 0 6500000 1000 0 500000 0 1000/"
    " FORMEL PLAN APOLYNOM 1 1000 0 0 6500000 500000 1000 0 0 1000/ TSYSTEM B/ PLAN METER/ SLUT/",
};

// Every type that the chain runs.
const std::set<int32_t> ExecutedTypes = {
    StepCartGeo,         StepGeoCart,           StepGaussForward,     StepLambertForward,
    StepMercatorForward, StepObliqueMercatorForward, StepStereoForward, StepEqualAreaForward,
    StepSevenParamForward, StepAffine,          StepComplexPolynomial, StepPolynomial,
    StepPairedPolynomial, StepHeightFormula,    StepStack,            StepReturn,
    StepXysub,           StepGaussInverse,      StepLambertInverse,   StepMercatorInverse,
    StepObliqueMercatorInverse, StepStereoInverse, StepEqualAreaInverse, StepSevenParamInverse,
    StepSetHeight,
};

std::string WithEllipsoid(std::string text) {
  return text.insert(text.find("/ ") + 2, Ellipsoid);
}

constexpr int PointCount = 1000;

// Points inside every area of use above: geographic, or plane coordinates
// when the description starts from a plane.
std::vector<double> Points(const std::string& description) {
  const bool plane = description.starts_with("FSYSTEM A/ PLAN");
  std::vector<double> points;
  for (int i = 0; i < PointCount; ++i) {
    if (plane) {
      points.insert(points.end(), {6500000 + 10.0 * i, 500000 - 10.0 * i, 10.0 * i});
    } else {
      points.insert(points.end(), {0.9 + 1e-4 * i, 0.15 + 1e-4 * i, 10.0 * i});
    }
  }
  return points;
}

TEST(PerPointAllocation, ComputeAllocatesNothingOnAnyStepKind) {
  std::set<int32_t> covered;
  for (const std::string& description : Descriptions) {
    TransformationPtr t = CompileText(WithEllipsoid(description));
    ASSERT_EQ(t->errorCode, ErrNone) << description;
    for (const Step* step = t->chain; step != nullptr; step = step->next) covered.insert(step->type);
    // The scalar path, and the vector paths the processor has.
    for (const LaneWidth lanes : {LaneWidth::One, LaneWidth::Four, LaneWidth::Eight}) {
      if (static_cast<int>(lanes) > static_cast<int>(ProcessorLaneWidth())) continue;
      t->lanes = lanes;
      std::vector<double> points = Points(description);
      const long library = HeapAllocationCount();
      const long process = ProcessAllocationCount();
      t->ops->Compute(t.get(), PointCount, points.data(), points.data());
      const int width = static_cast<int>(lanes);
      EXPECT_EQ(HeapAllocationCount(), library) << description << ", lanes " << width;
      EXPECT_EQ(ProcessAllocationCount(), process) << description << ", lanes " << width;
    }
  }
  EXPECT_EQ(covered, ExecutedTypes);
}

TEST(PerPointAllocation, VurOvareComputeAllocatesNothing) {
  if (ProcessAllocationCount() < 0) GTEST_SKIP() << "this build cannot count allocations";
  SessionLibrary library;
  for (const std::string& description : Descriptions) {
    const std::string file = library.dir().Write("description.txt", WithEllipsoid(description));
    short session = -1;
    short code = 0;
    ASSERT_TRUE(library.api().InitSession(file.c_str(), &session, &code)) << code;
    std::vector<double> points = Points(description);
    const long before = ProcessAllocationCount();
    EXPECT_TRUE(library.api().Compute(session, PointCount, points.data(), &code));
    EXPECT_EQ(ProcessAllocationCount(), before) << description;
    library.api().EndSession(session, &code);
  }
}

}  // namespace
