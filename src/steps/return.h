// RETURN: the statement that restores what a STACK of its name saved.
#pragma once
#include <cstdint>

#include "ruvize.hpp"
#include "steps/step.h"
#include "steps/step_inversion.h"
#include "steps/step_statement.h"

int CompileReturn(const char* statement, int* cursor, const Step* chain, Step** link,
                  int32_t* error);

// Runs on whole blocks, as StackUnit does.
struct ReturnUnit : PointUnit {
  static constexpr StepKind Kinds[] = {{StepReturn, ruvize::Keyword::Return, false}};
  static constexpr int32_t Statements[] = {TokReturn};
  static int Compile(StepStatement& s);
  static int Invert(const Step* step, StepInversion& inversion);
  static constexpr bool Block = true;
  static constexpr int32_t Mixes = 0;
  static void Describe(const Step* step, ruvize::StepDescription* d);
  static void RunBlock(const Step* step, CoordinateBlock* block, int padded,
                       const StackScratch& scratch);
};
