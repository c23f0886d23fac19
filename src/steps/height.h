// The statements on the height: HTRANS sets the height kind and may set every
// height to a constant; FORMEL HTRANS 2-PAR maps it linearly.
#pragma once
#include <cstdint>

#include "ruvize.hpp"
#include "steps/formula_statement.h"
#include "steps/step.h"
#include "steps/step_inversion.h"
#include "steps/step_statement.h"

// Written by ODEF.
constexpr double UndefinedHeight = SmallestNormal;

// FORMEL HTRANS [INVERS] 2-PAR B A; h' = A h + B.
struct HeightFormulaUnit : PointUnit {
  static constexpr bool Lanes = true;
  static constexpr int32_t Mixes = 0;
  static constexpr StepKind Kinds[] = {{StepHeightFormula, ruvize::Keyword::TwoPar, false}};
  static constexpr int32_t Family = TokHtrans;
  static constexpr int32_t Keywords[] = {Tok2Par};
  static int Compile(StepStatement& s);
  // The written formula with INVERS turned; 108 for a factor of 0.
  static int Invert(const Step* step, StepInversion& inversion);
  static void Describe(const Step* step, ruvize::StepDescription* d);
  template <class T>
  static void Run(const Step* step, T* p) {
    const auto* s = static_cast<const HeightFormulaStep*>(step);
    p[2] = s->factor * p[2] + s->addend;
  }
};

// HTRANS kind value|ODEF|keyword. Another keyword than ODEF appends no step.
struct SetHeightUnit : PointUnit {
  static constexpr bool Lanes = true;
  static constexpr int32_t Mixes = 0;
  static constexpr StepKind Kinds[] = {{StepSetHeight, ruvize::Keyword::Htrans, false}};
  static constexpr int32_t Statements[] = {TokHtrans};
  static int Compile(StepStatement& s);
  // The heights it replaced are gone.
  static int Invert(const Step*, StepInversion& inversion) { return RefuseInverse(inversion); }
  static void Describe(const Step* step, ruvize::StepDescription* d);
  template <class T>
  static void Run(const Step* step, T* p) {
    p[2] = static_cast<const SetHeightStep*>(step)->height;
  }
};
