// STACK: the statement that saves coordinates for a later RETURN, and what
// RETURN shares with it.
#pragma once
#include <cstdint>

#include "ruvize.hpp"
#include "steps/step.h"
#include "steps/step_inversion.h"
#include "steps/step_statement.h"

// STACK: the chain so far gives the step its scratch slot.
int CompileStack(const char* statement, int* cursor, const Step* chain, Step** link,
                 int32_t* error);

// One or more of X, Y, Z up to the statement's end.
int ReadComponents(const char* statement, int* cursor, int32_t* components, int32_t* error);
// A STACK with the next slot of the chain's scratch.
StackStep* AppendStack(const Step* chain, Step** link, int32_t* error);
// The STACK a RETURN of that name restores: the chain's last of the name.
const StackStep* LatestStack(const Step* chain, const char* name);
// Whether a RETURN after `after` reads stack.
bool ReadLater(const Step* after, const Step* stack);

constexpr int32_t CoordinateFlags[3] = {CoordFirst, CoordSecond, CoordThird};

// STACK and RETURN run on whole blocks, with the call's scratch; padded is
// the count of points the block runs, padding included. Reversed, a STACK's
// last RETURN saves what it restored and the STACK's place restores it.
struct StackUnit : PointUnit {
  static constexpr StepKind Kinds[] = {{StepStack, ruvize::Keyword::Stack, false}};
  static constexpr int32_t Statements[] = {TokStack};
  static int Compile(StepStatement& s);
  static int Invert(const Step* step, StepInversion& inversion);
  static constexpr bool Block = true;
  static constexpr int32_t Mixes = 0;
  static void Describe(const Step* step, ruvize::StepDescription* d);
  static void RunBlock(const Step* step, CoordinateBlock* block, int padded,
                       const StackScratch& scratch);
};
