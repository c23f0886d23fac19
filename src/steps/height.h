// The statements on the height: HTRANS sets the height kind and may set every
// height to a constant; FORMEL HTRANS 2-PAR maps it linearly.
#pragma once
#include <cstdint>

#include "steps/formula_statement.h"
#include "steps/step.h"
#include "ruvize.hpp"

// Written by ODEF.
constexpr double UndefinedHeight = SmallestNormal;

// HTRANS kind value|ODEF|keyword: after the statement keyword. Another keyword
// than ODEF appends no step.
int CompileHeightStatement(const char* statement, int* cursor, int32_t* heightKind, Step** link,
                           int32_t* error);
void DescribeHeightFormula(const Step* step, ruvize::StepDescription* d);
void DescribeSetHeight(const Step* step, ruvize::StepDescription* d);

// FORMEL HTRANS [INVERS] 2-PAR B A: after the family word; h' = A h + B.
int CompileHeightFormula(const char* statement, int* cursor, Step** link, int32_t* error);
