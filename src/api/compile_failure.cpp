#include "api/compile_failure.h"

#include <cstdio>

#include "reading/fields.h"
#include "reading/keywords.h"
#include "ruvize.hpp"
#include "ruvize_error_codes.h"
#include "ruvize_tool_support.hpp"
#include "steps/step.h"

namespace {

// The first n keyword codes of the failing statement, TokNone past its end.
void StatementKeywords(const Transformation& core, int32_t* codes, int n) {
  int cursor = 0;
  int32_t error = ErrNone;
  for (int i = 0; i < n; ++i) {
    if (!NextKeyword(core.errorContext, &cursor, &codes[i], &error)) codes[i] = TokNone;
  }
}

int CountSteps(const Step* chain, int32_t type) {
  int count = 0;
  for (const Step* s = chain; s != nullptr; s = s->next) count += s->type == type ? 1 : 0;
  return count;
}

std::string FileExplanation(const char* what, const char* path, bool pipesRead) {
  if (path == nullptr) return {};
  const std::string cause = ruvize::UnreadableFileCause(path, pipesRead);
  return cause.empty() ? std::string() : std::string(what) + " cannot be read: " + cause;
}

}  // namespace

std::string CompileFailureExplanation(const Transformation& core, const char* descriptionPath,
                                      const char* ellipsoidPath) {
  int32_t words[2];
  switch (core.errorCode) {
    case ErrDescriptionUnreadable:
      return FileExplanation("the description", descriptionPath, true);
    case ErrEllipsoidFileUnreadable:
      return FileExplanation("the ellipsoid file", ellipsoidPath, false);
    case ErrNoMemory:
      StatementKeywords(core, words, 1);
      if (words[0] == TokStack && CountSteps(core.chain, StepStack) >= StackSlotsMax) {
        char text[96];
        std::snprintf(text, sizeof text,
                      "more than %d STACK statements: a chain keeps at most that many saved values",
                      StackSlotsMax);
        return text;
      }
      return {};
    case ErrZeroDivisor:
      StatementKeywords(core, words, 2);
      if (words[0] != TokProj) return {};
      if (words[1] == TokLambert) {
        return "the standard parallels make no cone: a single parallel on the equator, or two "
               "equally far from it (one parallel twice, or a parallel and its mirror image)";
      }
      return "a projection's scale factor of 0";
    default:
      return {};
  }
}
