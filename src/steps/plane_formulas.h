// Plane formulas: the six-parameter affine step and the polynomial steps in
// complex and in general form. They change x and y and never the height.
#pragma once
#include <cstdint>

#include "steps/step.h"
#include "ruvize.hpp"

void ApplyAffine(double* point, const AffineParams& params);

// The polynomials read the centred and scaled coordinates (u, v) from the
// point and write (x', y') over them. The coefficients are pairs: complex
// (real, imaginary) for degree + 1 terms, or (x', y') for every term of the
// general form, by total degree and within it by rising power of v.
void EvalComplexPolynomial(double* point, int32_t degree, const double* coef);
void EvalPolynomialPair(double* point, int32_t degree, const double* coef);

void DescribeAffine(const Step* step, ruvize::StepDescription* d);
void DescribePolynomial(const Step* step, ruvize::StepDescription* d);

// FORMEL PLAN [INVERS] kind ...: after the family word.
int CompilePlaneFormula(const char* statement, int* cursor, Step** link, int32_t* error);
