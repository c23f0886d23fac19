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

// FORMEL HTRANS [INVERS] 2-PAR B A: after the family word; h' = A h + B.
int CompileHeightFormula(const char* statement, int* cursor, Step** link, int32_t* error);

struct HeightFormulaUnit {
  static constexpr StepKind Kinds[] = {{StepHeightFormula, "2-PAR", false}};
  static constexpr bool Lanes = false;
  static constexpr bool Block = false;
  static void Describe(const Step* step, ruvize::StepDescription* d);
  template <class T>
  static void Run(const Step* step, T* p) {
    const auto* s = static_cast<const HeightFormulaStep*>(step);
    p[2] = s->factor * p[2] + s->addend;
  }
};

struct SetHeightUnit {
  static constexpr StepKind Kinds[] = {{StepSetHeight, "HTRANS", false}};
  static constexpr bool Lanes = false;
  static constexpr bool Block = false;
  static void Describe(const Step* step, ruvize::StepDescription* d);
  template <class T>
  static void Run(const Step* step, T* p) {
    p[2] = static_cast<const SetHeightStep*>(step)->height;
  }
};
