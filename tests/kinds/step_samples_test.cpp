// The samples make the kinds they stand for, and only kinds of the table:
// a compile that made a step of a type no unit lists would pass its points
// through unchanged.
#include "kinds/step_samples.h"

#include <gtest/gtest.h>

#include <set>

#include "kinds/step_kinds.h"
#include "kinds/step_units.h"
#include "ruvize_error_codes.h"
#include "support/compile.h"

namespace {

TEST(StepSamples, EachMakesItsTypeLastAndOnlyTypesOfTheTable) {
  std::set<int32_t> made;
  for (const StepSample& sample : StepSamples()) {
    SCOPED_TRACE(sample.name);
    TransformationPtr t = CompileText(SampleDescription(sample));
    ASSERT_EQ(t->errorCode, ErrNone) << t->errorContext;
    const Step* last = nullptr;
    for (const Step* step = t->chain; step != nullptr; step = step->next) {
      EXPECT_NE(FindStepKind(step->type), nullptr) << "type " << step->type;
      last = step;
    }
    ASSERT_NE(last, nullptr);
    EXPECT_EQ(last->type, sample.type);
    made.insert(last->type);
  }
  std::set<int32_t> table;
  for (const table_rules::Row& row : table_rules::RowsOf(StepUnits{})) table.insert(row.kind.type);
  EXPECT_EQ(made, table);
}

}  // namespace
