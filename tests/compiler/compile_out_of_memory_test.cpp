// Every allocation of a compile made to fail in turn, of a description of many
// statements and of every kind's sample: each failure reports "Minnet slut."
// (103) and leaks nothing (LeakSanitizer checks at exit).
#include <gtest/gtest.h>

#include <string>

#include "kinds/step_samples.h"
#include "platform/heap_faults.h"
#include "ruvize_error_codes.h"
#include "support/compile.h"

namespace {

const char* const RichDescription =
    "FSYSTEM A/ LATLONG DEG/ ELLIPSOID GRS80/ STACK H Z/"
    "GEOCART/ FORMEL CART BW 7 1 2 3 0.1 0.2 0.3 1/ CARTGEO/"
    "HTRANS NORMAL 5/ FORMEL HTRANS INVERS 2-PAR 1 2/"
    "PROJ GAUSS G 15 0 0 DEG 0 500000 0.9996/ XYSUB 10 20/"
    "FORMEL PLAN INVERS 6-PAR HELMERT 0 1 0 0 0 1/ FORMEL PLAN POLYNOM 1 1 0 0 1 2 3 4 5 6/"
    "FORMEL PLAN KONFORM 1 1 0 0 1 2 3 4/"
    "PROJ GAUSS G 15 0 0 DEG 0 500000 0.9996 G 16 30 0 DEG 0 150000 1/"
    "RETURN H Z/ TSYSTEM B/ PLAN METER/ XYSUB 5 5/ SLUT/";

const std::string EllipsoidFile = RUVIZE32_TEST_DIR "/../src/resources/TFELLIPS.TXT";

// The number of allocations of the compile that were made to fail.
int FailEveryAllocation(const std::string& description, const std::string& ellipsoidFile) {
  int failures = 0;
  for (long n = 1;; ++n) {
    long before = HeapAllocationCount();
    FailAllocationAfter(n);
    TransformationPtr t = CompileText(description, ellipsoidFile);
    FailAllocationAfter(-1);
    long used = HeapAllocationCount() - before;
    if (n > used) {
      EXPECT_EQ(t->errorCode, ErrNone);
      return failures;
    }
    ++failures;
    if (t == nullptr) continue;  // the transformation itself
    EXPECT_EQ(t->errorCode, ErrNoMemory) << "allocation " << n;
  }
}

TEST(OutOfMemory, EveryFailingAllocationOfACompileGives103) {
  if (!kHeapFaultInjection) GTEST_SKIP() << "built without fault injection";
  EXPECT_GT(FailEveryAllocation(RichDescription, EllipsoidFile), 3);
}

TEST(OutOfMemory, EveryKindsCompileGives103) {
  if (!kHeapFaultInjection) GTEST_SKIP() << "built without fault injection";
  for (const StepSample& sample : StepSamples()) {
    SCOPED_TRACE(sample.name);
    EXPECT_GT(FailEveryAllocation(SampleDescription(sample), ""), 1);
  }
}

}  // namespace
