#include "steps/plane_formulas.h"

#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <string>
#include <vector>

#include "support/run_description.h"

namespace {

struct MappingCase {
  const char* name;
  const char* statement;
  double x, y;            // in
  double xOut, yOut;      // expected
};

class PlaneFormula : public testing::TestWithParam<MappingCase> {};

TEST_P(PlaneFormula, MapsXAndYAndKeepsTheHeight) {
  const MappingCase& c = GetParam();
  auto p = RunDescription(std::string("FSYSTEM A/ ") + c.statement + "/ SLUT/", {c.x, c.y, 7.25});
  ASSERT_EQ(p.size(), 3u);
  EXPECT_NEAR(p[0], c.xOut, 1e-12 * (1 + std::fabs(c.xOut)));
  EXPECT_NEAR(p[1], c.yOut, 1e-12 * (1 + std::fabs(c.yOut)));
  EXPECT_EQ(p[2], 7.25);
}

// Expected values worked out by hand.
INSTANTIATE_TEST_SUITE_P(
    Statements, PlaneFormula,
    testing::Values(
        MappingCase{"HelmertIdentity", "FORMEL PLAN 6-PAR HELMERT 0 1 0 0 0 1", 123.5, -456.25,
                    123.5, -456.25},
        MappingCase{"InverseIdentity", "FORMEL PLAN INVERS 6-PAR HELMERT 0 1 0 0 0 1", 123.5,
                    -456.25, 123.5, -456.25},
        // x0 m11 m12 y0 m21 m22: x' = 100 + 2x + 3y, y' = 200 + 5x + 7y.
        MappingCase{"AffineWrittenOrder", "FORMEL PLAN 6-PAR AFFIN6 100 2 3 200 5 7", 1, 10, 132,
                    275},
        MappingCase{"TranslationLabel", "FORMEL PLAN 6-PAR TRANSLATION 10 1 0 -20 0 1", 1, 2, 11,
                    -18},
        MappingCase{"InverseOfDiagonal", "FORMEL PLAN INVERS 6-PAR AFFIN# 100 2 0 200 0 4", 300,
                    1000, 100, 200},
        MappingCase{"InverseUndoesGeneralAffine", "FORMEL PLAN INVERS 6-PAR UNIT4 100 2 3 200 5 7",
                    132, 275, 1, 10},
        MappingCase{"KonformDegreeOne", "FORMEL PLAN KONFORM 1 1000 0 0 10 20 1 0", 5000, -3000,
                    15, 17},
        MappingCase{"KpolynomIsKonform", "FORMEL PLAN KPOLYNOM 1 1000 0 0 10 20 1 0", 5000, -3000,
                    15, 17},
        // u + iv = (130 - 100)/10 + i(180 - 200)/10 = 3 - 2i;
        // (1 + 2i) + (3 - i)(3 - 2i) + (0.5 + 0.25i)(3 - 2i)^2 = 13.5 - 11.75i.
        MappingCase{"KonformCentredAndScaled",
                    "FORMEL PLAN KONFORM 2 10 100 200 1 2 3 -1 0.5 0.25", 130, 180, 13.5, -11.75},
        MappingCase{"PolynomDegreeOne", "FORMEL PLAN POLYNOM 1 1 0 0 1 2 3 4 5 6", 10, 100, 321,
                    654},
        MappingCase{"ApolynomDegreeOne", "FORMEL PLAN APOLYNOM 1 1 0 0 1 4 2 5 3 6", 10, 100, 321,
                    654},
        // u = 3, v = -2; x' = 1 + 2u + 3v + 4u^2 + 5uv + 6v^2 = 31, y' = v^2 = 4.
        MappingCase{"PolynomTermOrder",
                    "FORMEL PLAN POLYNOM 2 2 10 20 1 2 3 4 5 6 0 0 0 0 0 1", 16, 16, 31, 4},
        MappingCase{"ApolynomTermOrder",
                    "FORMEL PLAN APOLYNOM 2 2 10 20 1 0 2 0 3 0 4 0 5 0 6 1", 16, 16, 31, 4},
        MappingCase{"PolynomDegreeZero", "FORMEL PLAN POLYNOM 0 1 5 5 7 8", -1e6, 1e6, 7, 8},
        MappingCase{"KonformDegreeZero", "FORMEL PLAN KONFORM 0 3 5 5 7 8", -1e6, 1e6, 7, 8}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(EvalComplexPolynomial, AgreesWithComplexArithmetic) {
  const double coef[] = {0.5, -1, 2, 0.25, -0.75, 3, 1.5, -2, 0.125, 0.5};
  const std::complex<double> z(0.3, -1.7);
  std::complex<double> expected = 0;
  for (int j = 4; j >= 0; --j) expected = expected * z + std::complex<double>(coef[2 * j], coef[2 * j + 1]);
  double p[2] = {z.real(), z.imag()};
  EvalComplexPolynomial(p, 4, coef);
  EXPECT_NEAR(p[0], expected.real(), 1e-13);
  EXPECT_NEAR(p[1], expected.imag(), 1e-13);
}

TEST(EvalPolynomialPair, TermsRunByDegreeThenByRisingPowerOfV) {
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
  const double coef[] = {2, 3, 5, 7, 11, 13};
  double p[2] = {0, 0};
  EvalPolynomialPair(p, 1, coef);
  EXPECT_EQ(p[0], 2);
  EXPECT_EQ(p[1], 3);
}

}  // namespace
