#include "support/run_description.h"

#include <gtest/gtest.h>

#include "ruvize_error_codes.h"
#include "support/compile.h"

std::vector<double> RunDescription(const std::string& text, std::vector<double> points) {
  TransformationPtr t = CompileText(text);
  EXPECT_EQ(t->errorCode, ErrNone) << text << ": " << t->errorContext;
  if (t->errorCode != ErrNone) return {};
  t->ops->Compute(t.get(), static_cast<int32_t>(points.size() / 3), points.data(), points.data());
  return points;
}
