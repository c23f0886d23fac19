// One point through each step kind's sample on the scalar path, bit for bit
// against the value recorded in kinds/step_values.txt, so that a formula
// changed by a unit in the last place shows here, kind by kind. A change that
// moves results on purpose records them anew: run the suite's binary with
// RUVIZE32_RECORD_STEP_VALUES=FILE --gtest_filter='StepValues.*' and keep FILE.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>

#include "engine/chain.h"
#include "kinds/step_samples.h"
#include "ruvize_error_codes.h"
#include "support/compile.h"

namespace {

constexpr double Degree = 0.017453292519943295;

// Inside the band, off its centre lines, with a height.
void SamplePoint(const SampleBand& band, double* p) {
  p[0] = (band.latitudes[0] + (band.latitudes[1] - band.latitudes[0]) * 0.4) * Degree;
  p[1] = (band.centralMeridian + band.longitudeSpan * 0.3) * Degree;
  p[2] = 123.25;
}

// The bits of each coordinate in hexadecimal: every C runtime writes them
// alike.
std::string Text(const double* p) {
  unsigned long long bits[3];
  std::memcpy(bits, p, sizeof bits);
  char text[64];
  std::snprintf(text, sizeof text, "%016llx %016llx %016llx", bits[0], bits[1], bits[2]);
  return text;
}

std::string Recorded(const std::string& name) {
  std::ifstream file(RUVIZE32_TEST_DIR "/kinds/step_values.txt");
  std::string line;
  while (std::getline(file, line)) {
    if (line.compare(0, name.size() + 1, name + " ") == 0) return line.substr(name.size() + 1);
  }
  return "";
}

TEST(StepValues, EachKindGivesItsRecordedPointOnTheScalarPath) {
  const char* record = std::getenv("RUVIZE32_RECORD_STEP_VALUES");
  for (const StepSample& sample : StepSamples()) {
    TransformationPtr t = CompileText(SampleDescription(sample));
    ASSERT_EQ(t->errorCode, ErrNone) << sample.name << ": " << t->errorContext;
    double p[3];
    SamplePoint(sample.band, p);
    RunChain(t->chain, 1, p, p, LaneWidth::One);
    if (record != nullptr) {
      std::ofstream(record, std::ios::app) << sample.name << " " << Text(p) << "\n";
    } else {
      EXPECT_EQ(Text(p), Recorded(sample.name)) << sample.name;
    }
  }
}

}  // namespace
