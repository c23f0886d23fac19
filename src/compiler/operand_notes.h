// The notes on a step's operands that read but likely mean something else: a
// value that is not finite, a scale factor or an angle out of any sensible range.
#pragma once
#include "reading/compile_notes.h"
#include "steps/step.h"

// Notes the operands of step and of the steps after it, as their units
// describe them; notes may be null.
void NoteOperands(const Step* step, CompileNotes* notes);
