/*
 * Compares the polynomial evaluators, which overwrite the point they are given, with sums formed
 * independently from the same coefficients.
 */
#include "steps/plane_formulas.h"

#include <gtest/gtest.h>

#include <cmath>
#include <complex>

namespace {

TEST(EvalComplexPolynomial, AgreesWithComplexArithmetic) {
  const double coef[] = {0.5, -1, 2, 0.25, -0.75, 3, 1.5, -2, 0.125, 0.5};
  const std::complex<double> z(0.3, -1.7);
  std::complex<double> expected = 0;
  // Horner's scheme from the highest power down; each coefficient is a pair, real part first, and
  // the constant term leads the array.
  for (int j = 4; j >= 0; --j) expected = expected * z + std::complex<double>(coef[2 * j], coef[2 * j + 1]);
  double p[2] = {z.real(), z.imag()};
  EvalComplexPolynomial(p, 4, coef);
  EXPECT_NEAR(p[0], expected.real(), 1e-13);
  EXPECT_NEAR(p[1], expected.imag(), 1e-13);
}

TEST(EvalPolynomialPair, TermsRunByDegreeThenByRisingPowerOfV) {
  // Degree 3 in two variables has 1 + 2 + 3 + 4 = 10 terms, each with a coefficient for x' and one
  // for y'.
  double coef[20];
  for (int i = 0; i < 10; ++i) {
    coef[2 * i] = i + 1;   // x': 1, 2, ... 10
    coef[2 * i + 1] = -i;  // y': 0, -1, ... -9
  }
  const double u = 1.5, v = -0.5;
  const double t[] = {1, u, v, u * u, u * v, v * v, u * u * u, u * u * v, u * v * v, v * v * v};
  double x = 0, y = 0;
  for (int i = 0; i < 10; ++i) {
    x += coef[2 * i] * t[i];
    y += coef[2 * i + 1] * t[i];
  }
  double p[2] = {u, v};
  EvalPolynomialPair(p, 3, coef);
  EXPECT_NEAR(p[0], x, 1e-13);
  EXPECT_NEAR(p[1], y, 1e-13);
}

TEST(EvalPolynomialPair, ZeroToTheZeroIsOne) {
  // At the origin only the constant pair, 2 and 3, may remain.
  const double coef[] = {2, 3, 5, 7, 11, 13};
  double p[2] = {0, 0};
  EvalPolynomialPair(p, 1, coef);
  EXPECT_EQ(p[0], 2);
  EXPECT_EQ(p[1], 3);
}

}  // namespace
