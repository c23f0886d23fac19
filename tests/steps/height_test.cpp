/*
 * Compiles an HTRANS statement with the keyword NORMAL and expects a transformation without steps.
 */
#include "steps/height.h"

#include <gtest/gtest.h>

#include "support/compile.h"

namespace {

TEST(HeightStatement, OtherKeywordAppendsNoStep) {
  TransformationPtr t = CompileText("FSYSTEM A/ HTRANS NORMAL METER/ SLUT/");
  EXPECT_EQ(t->ops->HasSteps(t.get()), 0);
}

}  // namespace
