// Every allocation of a compile made to fail in turn: each failure reports
// "Minnet slut." (103) and leaks nothing (LeakSanitizer checks at exit).
#include <gtest/gtest.h>

#include <string>

#include "api/error_codes.h"
#include "platform/heap_faults.h"
#include "support/compile.h"

namespace {

const char* const RichDescription =
    "FSYSTEM A/ PLAN METER/ XYSUB 10 20/ STACK H X Y Z/ XYSUB 1 1/ RETURN H X Y Z/"
    "TSYSTEM B/ PLAN METER/ XYSUB 5 5/ SLUT/";

TEST(OutOfMemory, EveryFailingAllocationOfACompileGives103) {
  if (!kHeapFaultInjection) GTEST_SKIP() << "built without fault injection";
  int failures = 0;
  for (long n = 1;; ++n) {
    long before = HeapAllocationCount();
    FailAllocationAfter(n);
    TransformationPtr t = CompileText(RichDescription);
    FailAllocationAfter(-1);
    long used = HeapAllocationCount() - before;
    if (n > used) {
      EXPECT_EQ(t->errorCode, ErrNone);
      break;
    }
    ++failures;
    if (t == nullptr) continue;  // the transformation itself
    EXPECT_EQ(t->errorCode, ErrNoMemory) << "allocation " << n;
  }
  EXPECT_GT(failures, 3);
}

}  // namespace
