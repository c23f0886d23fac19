#include "steps/formula_statement.h"

#include "common/error_codes.h"
#include "reading/fields.h"
#include "steps/height.h"
#include "steps/plane_formulas.h"
#include "steps/seven_param.h"

int ReadFormulaKind(const char* statement, int* cursor, int32_t* kind, bool* inverse,
                    int32_t* error) {
  if (!NextKeyword(statement, cursor, kind, error)) return 0;
  *inverse = *kind == TokInvers;
  if (*inverse && !NextKeyword(statement, cursor, kind, error)) return 0;
  return 1;
}

int CompileFormula(const char* statement, int* cursor, Step** link, int32_t* error) {
  int32_t family;
  if (!NextKeyword(statement, cursor, &family, error)) return 0;
  switch (family) {
    case TokPlan:
      return CompilePlaneFormula(statement, cursor, link, error);
    case TokCart:
      return CompileSevenParamStatement(statement, cursor, link, error);
    case TokHtrans:
      return CompileHeightFormula(statement, cursor, link, error);
    default:
      *error = ErrBadKeyword;
      return 0;
  }
}
