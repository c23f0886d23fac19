#include "compiler/step_statements.h"

#include "ruvize_error_codes.h"
#include "kinds/step_units.h"
#include "reading/fields.h"
#include "steps/formula_statement.h"

namespace {

// FORMEL [family] [INVERS] kind ...: the family word must be one of a unit
// before the kind word is read.
int CompileFormula(StepStatement& s) {
  int32_t family;
  if (!NextKeyword(s.statement, s.cursor, &family, s.error)) return 0;
  bool known = false;
  VisitUnits([&]<class Unit>() {
    if constexpr (requires { Unit::Family; }) known = known || Unit::Family == family;
  });
  if (!known) {
    *s.error = ErrBadKeyword;
    return 0;
  }
  if (!ReadFormulaKind(s.statement, s.cursor, &s.keyword, &s.inverse, s.error)) return 0;
  int compiled = -1;
  VisitUnits([&]<class Unit>() {
    if constexpr (requires { Unit::Family; }) {
      for (int32_t kind : Unit::Keywords) {
        if (compiled < 0 && Unit::Family == family && kind == s.keyword) compiled = Unit::Compile(s);
      }
    }
  });
  if (compiled >= 0) return compiled;
  *s.error = ErrBadKeyword;
  return 0;
}

}  // namespace

int CompileTableStatement(StepStatement& statement) {
  if (statement.keyword == TokFormel) return CompileFormula(statement);
  int compiled = -1;
  VisitUnits([&]<class Unit>() {
    if constexpr (requires { Unit::Statements; }) {
      for (int32_t keyword : Unit::Statements) {
        if (compiled < 0 && keyword == statement.keyword) compiled = Unit::Compile(statement);
      }
    }
  });
  return compiled;
}
