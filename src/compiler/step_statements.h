// The statements that the kind table names: a unit's own statement keyword
// (CARTGEO, STACK, HTRANS ...) or FORMEL with a unit's family and kind words.
#pragma once
#include <cstdint>

#include "steps/step_statement.h"

// Compiles the rest of the statement whose first keyword statement.keyword
// is; -1 (nothing read) when the table has no such statement.
int CompileTableStatement(StepStatement& statement);
