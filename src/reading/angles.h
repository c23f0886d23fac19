// Angle groups of a statement (one to three numbers and a unit keyword) and
// central meridians, turned into radians.
#pragma once
#include <cstdint>

#include "reading/compile_notes.h"

// A value in the unit DEG, GON, SEC, DPT or DMP; any other unit gives 0.0.
double AngleToRadians(int32_t unit, double value);
// A packed DDMMSS.sss value.
double DmsToRadians(double value);
// One angle group in DEG, GON or SEC at the cursor; 105 when the statement
// ends first, 104 for a unit that is no keyword, 115 for any other unit. A
// group that likely reads otherwise than meant is noted in notes (may be null).
int ReadAngle(const char* statement, int* cursor, double* angle, int32_t* error,
              CompileNotes* notes);
// G or S and an angle group; S counts from 18°03'29.8" east. 114 for another
// reference keyword.
int ReadMeridian(const char* statement, int* cursor, double* angle, int32_t* error,
                 CompileNotes* notes);
