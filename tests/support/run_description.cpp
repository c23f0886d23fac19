#include "support/run_description.h"

#include <gtest/gtest.h>

#include <memory>

#include "ruvize_error_codes.h"
#include "reading/keywords.h"
#include "support/compile.h"

std::vector<double> RunDescription(const std::string& text, std::vector<double> points) {
  TransformationPtr t = CompileText(text);
  EXPECT_EQ(t->errorCode, ErrNone) << text << ": " << t->errorContext;
  if (t->errorCode != ErrNone) return {};
  t->ops->Compute(t.get(), static_cast<int32_t>(points.size() / 3), points.data(), points.data());
  return points;
}

CompiledCase CompileCase(const std::string& text, const std::string& ellipsoidFile) {
  std::shared_ptr<Transformation> t = CompileText(text, ellipsoidFile);
  if (t == nullptr) return {ErrNoMemory, "", false, false, -1, nullptr};
  char context[ErrorContextMax + 1];
  return {t->ops->ErrorCode(t.get()),
          t->ops->ErrorContext(t.get(), context),
          t->systemType[BlockSource] == TokLatlong,
          t->systemType[BlockTarget] == TokLatlong,
          t->ellipsoidA,
          [t](std::vector<double>& points) {
            t->ops->Compute(t.get(), static_cast<int32_t>(points.size() / 3), points.data(),
                            points.data());
          }};
}
