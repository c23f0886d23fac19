// The seven-parameter similarity transformation between geocentric frames,
// with rotations in the coordinate-frame convention.
#pragma once
#include <cstdint>

#include "engine/step.h"

// Translations in metres, rotations in seconds of arc, scale correction in
// parts per million.
SevenParams MakeSevenParams(double tx, double ty, double tz, double rx, double ry, double rz,
                            double s);
// P becomes translation + k R P.
void SevenParamForward(double* point, const SevenParams& params);
// The exact inverse: P becomes R^T (P - translation) / k.
void SevenParamInverse(double* point, const SevenParams& params);

// FORMEL CART [INVERS] BW 7 tx ty tz rx ry rz s: after the family word.
int CompileSevenParamStatement(const char* statement, int* cursor, Step** link, int32_t* error);
