// The vector paths against the scalar path and each other, step kind by step
// kind, and the block execution against running one point at a time.
#include "engine/vector_lanes.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "ruvize_error_codes.h"
#include "config/config_file.h"
#include "engine/chain.h"
#include "kinds/step_kinds.h"
#include "kinds/step_samples.h"
#include "kinds/step_units.h"
#include "support/compile.h"
#include "support/library.h"
#include "support/temp_dir.h"

namespace {

// The vector path of this run of the suite: the widest, or the one forced.
LaneWidth SuiteLanes() { return ChooseLaneWidth(LaneWidth::Eight); }

constexpr double Degree = 0.017453292519943295;
// Two libraries of 1-ulp functions differ by a unit or two in the last place
// of terms that the formulas scale by the semi-major axis, and one unit of
// 6378137 is 9.3e-10 m: three of them are allowed.
constexpr double Metres = 3e-9;
constexpr double Radians = 1e-14;

// Beyond 1.3e7 m (Mercator near its latitude limit) a unit in the last place
// of the coordinate itself is larger still.
double Tolerance(double value, double unit) {
  return std::fmax(unit, 2 * std::fabs(value) * 2.220446049250313e-16);
}

struct LaneCase {
  std::string name;
  std::string body;
  SampleBand band;  // the points tried
};

std::vector<double> Points(const LaneCase& c) { return SamplePoints(c.band, 29, 31); }

// Whether the chain gives geographic coordinates (radians) from geographic
// ones, by what its kinds give.
bool AngularResult(const Step* chain) {
  ruvize::SystemKind kind = ruvize::SystemKind::Geographic;
  for (const Step* step = chain; step != nullptr; step = step->next) {
    const StepKind* row = FindStepKind(step->type);
    if (row != nullptr && row->gives != ruvize::SystemKind::Unknown) kind = row->gives;
  }
  return kind == ruvize::SystemKind::Geographic;
}

// Each case's description, compiled, and its grid through the chain.
class LaneAgreement : public testing::TestWithParam<LaneCase> {
 protected:
  void SetUp() override {
    t_ = CompileText(SampleDescription(GetParam().body));
    ASSERT_EQ(t_->errorCode, ErrNone) << t_->errorContext;
  }
  std::vector<double> Run(LaneWidth lanes) const {
    std::vector<double> points = Points(GetParam());
    RunChain(t_->chain, static_cast<int32_t>(points.size() / 3), points.data(), points.data(),
             lanes);
    return points;
  }
  TransformationPtr t_;
};

void ExpectSameBits(const std::vector<double>& a, const std::vector<double>& b) {
  ASSERT_EQ(a.size(), b.size());
  for (std::size_t i = 0; i < a.size(); ++i) {
    EXPECT_EQ(std::memcmp(&a[i], &b[i], sizeof(double)), 0)
        << "coordinate " << i << ": " << a[i] << " against " << b[i];
  }
}

TEST_P(LaneAgreement, VectorStaysWithinTheToleranceOfScalar) {
  if (SuiteLanes() == LaneWidth::One) GTEST_SKIP() << "no vector path on this processor";
  const std::vector<double> scalar = Run(LaneWidth::One);
  const std::vector<double> vector = Run(SuiteLanes());
  const bool angular = AngularResult(t_->chain);
  for (std::size_t i = 0; i < scalar.size(); ++i) {
    const bool angle = angular && i % 3 != 2;
    const double s = scalar[i];
    const double v = vector[i];
    if (std::isnan(s)) {
      EXPECT_TRUE(std::isnan(v)) << "coordinate " << i;
    } else {
      EXPECT_NEAR(v, s, Tolerance(s, angle ? Radians : Metres)) << "coordinate " << i;
    }
  }
}

// The functions of one accuracy class give the same bits at either width,
// so a processor's width never shows in a result.
TEST_P(LaneAgreement, EightLanesGiveTheFourLanesResultsToTheBit) {
  if (ProcessorLaneWidth() != LaneWidth::Eight) GTEST_SKIP() << "no eight-lane path here";
  ExpectSameBits(Run(LaneWidth::Four), Run(LaneWidth::Eight));
}

// Each step's formula on one point of doubles, as the units' own tests call it.
void RunFormulas(const Step* chain, double* p) {
  for (const Step* step = chain; step != nullptr; step = step->next) {
    VisitUnitAt(UnitIndexOf(step->type, StepUnits{}), [&]<class Unit>() {
      if constexpr (!Unit::Block) Unit::Run(step, p);
    });
  }
}

// The scalar path runs the lane formulas two points at a time with the one
// point's functions: each point keeps its own formula's bits.
TEST_P(LaneAgreement, ScalarPairsGiveEachPointItsFormulasBits) {
  std::vector<double> alone = Points(GetParam());
  for (std::size_t i = 0; i < alone.size(); i += 3) RunFormulas(t_->chain, &alone[i]);
  ExpectSameBits(Run(LaneWidth::One), alone);
}

// The results' bits on each path, as a digest, recorded in
// engine/platform_bits.txt by the Linux build and checked by both builds, so
// that the DLL gives the shared library's bits. A change that moves results
// on purpose records them anew: run the suite's binary with
// RUVIZE32_RECORD_BITS=FILE --gtest_filter='*RecordedBits*' and keep FILE.
uint64_t Digest(const std::vector<double>& values) {
  uint64_t hash = 14695981039346656037ULL;
  for (double v : values) {
    uint64_t bits;
    std::memcpy(&bits, &v, sizeof bits);
    for (int k = 0; k < 8; ++k) hash = (hash ^ ((bits >> (8 * k)) & 0xff)) * 1099511628211ULL;
  }
  return hash;
}

std::string RecordedDigest(const std::string& name, const char* path) {
  std::ifstream file(RUVIZE32_TEST_DIR "/engine/platform_bits.txt");
  std::string line;
  while (std::getline(file, line)) {
    std::istringstream fields(line);
    std::string n, p, digest;
    if (fields >> n >> p >> digest && n == name && p == path) return digest;
  }
  return "";
}

TEST_P(LaneAgreement, EachPathGivesTheRecordedBits) {
  const char* record = std::getenv("RUVIZE32_RECORD_BITS");
  for (const auto& [path, lanes] : {std::pair{"scalar", LaneWidth::One}, {"vector", LaneWidth::Four}}) {
    if (static_cast<int>(lanes) > static_cast<int>(ProcessorLaneWidth())) continue;
    char digest[17];
    std::snprintf(digest, sizeof digest, "%016llx",
                  static_cast<unsigned long long>(Digest(Run(lanes))));
    if (record != nullptr) {
      std::ofstream(record, std::ios::app) << GetParam().name << " " << path << " " << digest << "\n";
    } else {
      EXPECT_EQ(digest, RecordedDigest(GetParam().name, path))
          << GetParam().name << " on the " << path << " path; scripts/platform_drift.sh shows where";
    }
  }
}

std::string Twice(const std::string& statement) { return statement + " " + statement; }

const std::string Gauss = "PROJ GAUSS G 15 0 0 DEG 0 500000 0.9996/";
const std::string SevenParams = "FORMEL CART BW 7 -87 -98 -121 0.59 -0.32 1.2 -3.1/";

// Each kind with lane formulas (its sample), and the aspects its sample does
// not show.
std::vector<LaneCase> LaneCases() {
  std::vector<LaneCase> cases;
  for (const StepSample& sample : StepSamples()) {
    bool lanes = false;
    VisitUnitOf(sample.type, [&]<class Unit>() { lanes = Unit::Lanes; });
    if (lanes) cases.push_back({sample.name, SampleBody(sample), sample.band});
  }
  const std::string lambertSouth =
      "PROJ LAMBERT G 134 0 0 DEG -32 0 0 DEG -18 0 0 DEG -36 0 0 DEG/";
  const std::string obliqueTwoPoint =
      "PROJ OBLIQUEMERCATOR 57 0 0 DEG 55 0 0 DEG 10 0 0 DEG 59 0 0 DEG 20 0 0 DEG 0.9999/";
  const std::string stereoPolar = "PROJ STEREOGR G -45 0 0 DEG 90 0 0 DEG 1 70 0 0 DEG/";
  const std::string equalAreaSouthPolar = "PROJ LAMBERTAZEQAREA G 0 DEG -90 0 0 DEG/";
  cases.insert(cases.end(),
               {{"LambertSouthInverse", Twice(lambertSouth), {{-70, -5}, 40, 134}},
                {"ObliqueTwoPointInverse", Twice(obliqueTwoPoint), {{50, 65}, 15, 15}},
                {"StereoPolarInverse", Twice(stereoPolar), {{50, 90}, 180, -45}},
                {"EqualAreaPolarForward", equalAreaSouthPolar, {{-90, -40}, 180, 0}},
                {"EqualAreaPolarInverse", Twice(equalAreaSouthPolar), {{-90, -40}, 180, 0}}});
  return cases;
}

INSTANTIATE_TEST_SUITE_P(EveryFormulaKind, LaneAgreement, testing::ValuesIn(LaneCases()),
                         [](const testing::TestParamInfo<LaneCase>& info) {
                           return info.param.name;
                         });

// Next to a pole q passes ±qPole by rounding: unclamped, its ratio to qPole
// gave NaN within about 1e-6 deg of a pole for some origins, on the vector
// path of the inverse (the lanes' test stays at 52 deg and stops at 80 deg)
// and on both paths of the forward, and the scalar inverse of the pole itself
// came out 1e-5 deg beyond it. There q is flat: a latitude is good only to
// about 1e-16/(2 d) rad at a distance d from the pole.
TEST(LaneAgreement, ObliqueEqualAreaGivesNumbersNextToThePoles) {
  if (SuiteLanes() == LaneWidth::One) GTEST_SKIP() << "no vector path on this processor";
  const std::string equalArea = "PROJ LAMBERTAZEQAREA G 10 0 0 DEG 35 0 0 DEG/";
  TransformationPtr forward = CompileText(SampleDescription(equalArea));
  TransformationPtr there = CompileText(SampleDescription(Twice(equalArea)));
  ASSERT_EQ(forward->errorCode, ErrNone) << forward->errorContext;
  ASSERT_EQ(there->errorCode, ErrNone) << there->errorContext;
  std::vector<double> points;
  for (double pole : {90.0, -90.0}) {
    for (double colatitude : {1e-5, 3e-6, 1e-6, 3e-7, 1e-7, 0.0}) {
      for (double lon = -170; lon <= 180; lon += 10) {
        const double lat = pole > 0 ? pole - colatitude : pole + colatitude;
        points.insert(points.end(), {lat * Degree, lon * Degree, 0.0});
      }
    }
  }
  const auto count = static_cast<int32_t>(points.size() / 3);
  for (const TransformationPtr* t : {&forward, &there}) {
    std::vector<double> scalar = points;
    RunChain((*t)->chain, count, scalar.data(), scalar.data(), LaneWidth::One);
    std::vector<double> vector = points;
    RunChain((*t)->chain, count, vector.data(), vector.data(), SuiteLanes());
    const bool inverse = t == &there;
    for (int32_t i = 0; i < count; ++i) {
      SCOPED_TRACE((inverse ? "there and back, point " : "forward, point ") + std::to_string(i));
      const double s = scalar[3 * i];
      ASSERT_TRUE(std::isfinite(s) && std::isfinite(scalar[3 * i + 1]));
      if (!inverse) {
        EXPECT_NEAR(vector[3 * i], s, Tolerance(s, Metres));
        EXPECT_NEAR(vector[3 * i + 1], scalar[3 * i + 1], Metres);
        continue;
      }
      EXPECT_LE(std::fabs(s), 90 * Degree);
      EXPECT_NEAR(s, points[3 * i], 5e-8);
      const double distance = 90 * Degree - std::fabs(s);
      EXPECT_NEAR(vector[3 * i], s, distance > 0 ? 1e-15 / distance : 0.0);
    }
  }
}

// Every path this processor has.
class BlockExecution : public testing::TestWithParam<LaneWidth> {
 protected:
  void SetUp() override {
    if (static_cast<int>(GetParam()) > static_cast<int>(ProcessorLaneWidth())) {
      GTEST_SKIP() << "no such vector path here";
    }
  }
  void Run(const Transformation& t, std::vector<double>& points, std::size_t first,
           std::size_t count) {
    RunChain(t.chain, static_cast<int32_t>(count), points.data() + 3 * first,
             points.data() + 3 * first, GetParam());
  }
};

std::vector<double> Spread(int count) {
  std::vector<double> points;
  for (int i = 0; i < count; ++i) {
    points.insert(points.end(), {(40 + 0.037 * i) * Degree, (10 + 0.011 * i) * Degree, 1.5 * i});
  }
  return points;
}

// The last point of a call, a block boundary, a lone point: each comes out
// the same to the bit, and as if the points had run one at a time. With many
// STACK steps a block is short (20 points for 100 of them, 6 for 300, fewer
// than eight lanes): it must hold whole lane groups and their saved values.
TEST_P(BlockExecution, EachPointComesOutAsIfRunAlone) {
  for (int stacks : {1, 100, 300}) {
    std::string body;
    for (int k = 0; k < stacks; ++k) body += "STACK H" + std::to_string(k) + " Z/ ";
    body += "GEOCART/ " + SevenParams + " CARTGEO/ " + Gauss + " RETURN H0 Z/";
    TransformationPtr t = CompileText(SampleDescription(body));
    ASSERT_EQ(t->errorCode, ErrNone) << t->errorContext;
    ASSERT_EQ(t->chain->type, StepStack);
    for (int count : {1, 3, 5, 9, 255, 256, 257, 1001}) {
      std::vector<double> together = Spread(count);
      std::vector<double> alone = together;
      Run(*t, together, 0, count);
      for (int i = 0; i < count; ++i) Run(*t, alone, i, 1);
      EXPECT_EQ(together, alone) << count << " points, " << stacks << " STACK steps";
      for (int i = 0; i < count; ++i) EXPECT_EQ(together[3 * i + 2], 1.5 * i) << i;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(EveryPath, BlockExecution,
                         testing::Values(LaneWidth::One, LaneWidth::Four, LaneWidth::Eight),
                         [](const testing::TestParamInfo<LaneWidth>& info) {
                           return "Lanes" + std::to_string(static_cast<int>(info.param));
                         });

TEST(VectorMathSetting, NamesTheWidestLaneGroup) {
  const struct {
    const char* settings;
    LaneWidth widest;
  } cases[] = {
      {"", LaneWidth::Eight},          {"VectorMath=1\n", LaneWidth::Eight},
      {"VectorMath=8\n", LaneWidth::Eight}, {"VectorMath=on\n", LaneWidth::Eight},
      {"VectorMath=4\n", LaneWidth::Four},  {"VectorMath=0\n", LaneWidth::One},
      {"VectorMath=Off\n", LaneWidth::One}, {"VectorMath=NO\n", LaneWidth::One},
      {"VectorMath=false\n", LaneWidth::One},
  };
  TempDir dir;
  for (const auto& c : cases) {
    const std::string path = dir.Write("VUROVARE.INI", std::string("[Settings]\n") + c.settings);
    EXPECT_EQ(ConfiguredLaneWidthIn(path.c_str()), c.widest) << c.settings;
  }
}

// "Settings" / "VectorMath" = 0 gives a session the scalar results to the bit.
TEST(VectorMathSetting, ZeroKeepsASessionOnTheScalarPath) {
  const std::string body = "GEOCART/ " + SevenParams + " CARTGEO/ " + Gauss;
  TransformationPtr t = CompileText(SampleDescription(body));
  ASSERT_EQ(t->errorCode, ErrNone) << t->errorContext;
  std::vector<double> expected = Spread(1001);
  RunChain(t->chain, 1001, expected.data(), expected.data(), LaneWidth::One);

  TempDir dir;
  dir.Write("VUROVARE.INI", "[Settings]\nVectorMath=0\n");
  dir.Write("TFELLIPS.TXT", "GRS80 6378137 298.257222101\n");
  dir.Write("d.txt", SampleDescription(body));
  LibraryCopy library(dir.path());
  short session = -1;
  short code = 0;
  ASSERT_EQ(library.api().InitSession("d.txt", &session, &code), 1) << code;
  std::vector<double> points = Spread(1001);
  EXPECT_EQ(library.api().Compute(session, 1001, points.data(), &code), 1);
  EXPECT_EQ(points, expected);
  library.api().EndSession(session, &code);
}

}  // namespace
