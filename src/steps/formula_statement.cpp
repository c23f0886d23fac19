#include "steps/formula_statement.h"

#include "ruvize_error_codes.h"
#include "reading/fields.h"

int ReadFormulaKind(const char* statement, int* cursor, int32_t* kind, bool* inverse,
                    int32_t* error) {
  if (!NextKeyword(statement, cursor, kind, error)) return 0;
  *inverse = *kind == TokInvers;
  if (*inverse && !NextKeyword(statement, cursor, kind, error)) return 0;
  return 1;
}
