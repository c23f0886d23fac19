#include "api/compile_outcome.h"

#include <utility>

#include "api/transformation_parts.h"
#include "platform/string_table.h"

namespace {

constexpr int ErrorTextRoom = 512;

}  // namespace

ruvize::CompiledOwned Failure(int32_t code, const char* context, int64_t line) {
  ruvize::CompiledOwned result;
  result.error.code = code;
  char text[ErrorTextRoom];
  if (LoadErrorString(code, text, ErrorTextRoom) == 0) LoadErrorString(0, text, ErrorTextRoom);
  result.error.text = text;
  result.error.explanation = ruvize::ErrorExplanation(code);
  result.error.statement = context;
  result.error.line = line;
  return result;
}

ruvize::CompiledOwned Succeeded(CorePtr core, std::string text,
                                const ruvize::Configuration& configuration,
                                std::vector<ruvize::Warning> warnings) {
  ruvize::CompiledOwned result;
  result.transformation = std::make_unique<const ruvize::Transformation>(
      std::make_unique<ruvize::Transformation::Parts>(core.release(), std::move(text),
                                                      configuration, std::move(warnings)));
  return result;
}
