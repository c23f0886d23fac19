// What the FORMEL statement's kinds share: the kind word after an optional
// INVERS, and the bound below which a divisor counts as zero.
#pragma once
#include <cstdint>

#include "steps/step.h"

// Determinants and factors at or below the smallest normal double are taken
// as zero: their inverse would overflow or lose all precision.
constexpr double SmallestNormal = 2.2250738585072014e-308;

// The kind word of a family, after an optional INVERS.
int ReadFormulaKind(const char* statement, int* cursor, int32_t* kind, bool* inverse,
                    int32_t* error);
