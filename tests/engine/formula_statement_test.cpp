// Compile errors of the FORMEL and HTRANS statements in every family.
#include "steps/formula_statement.h"

#include <gtest/gtest.h>

#include <string>

#include "common/error_codes.h"
#include "support/compile.h"

namespace {

struct ErrorCase {
  const char* name;
  const char* statement;
  int32_t code;
};

class FormulaError : public testing::TestWithParam<ErrorCase> {};

TEST_P(FormulaError, StopsTheCompileWithItsCode) {
  const ErrorCase& c = GetParam();
  TransformationPtr t = CompileText(std::string("FSYSTEM A/ ") + c.statement + "/ SLUT/");
  EXPECT_EQ(t->errorCode, c.code);
  EXPECT_EQ(std::string(t->errorContext), c.statement);
}

INSTANTIATE_TEST_SUITE_P(
    Statements, FormulaError,
    testing::Values(
        ErrorCase{"NoFamily", "FORMEL", ErrBadEnd},
        ErrorCase{"FamilyNotAKeyword", "FORMEL KART BW 7 0 0 0 0 0 0 0", ErrBadKeyword},
        ErrorCase{"FamilyOtherKeyword", "FORMEL LATLONG BW 7 0 0 0 0 0 0 0", ErrBadKeyword},
        ErrorCase{"PlaneNoKind", "FORMEL PLAN INVERS", ErrBadEnd},
        ErrorCase{"PlaneOtherKind", "FORMEL PLAN 2-PAR 1 2", ErrBadKeyword},
        ErrorCase{"AffineOtherLabel", "FORMEL PLAN 6-PAR GAUSS 0 1 0 0 0 1", ErrBadKeyword},
        ErrorCase{"AffineLabelNotAKeyword", "FORMEL PLAN 6-PAR AFIN 0 1 0 0 0 1", ErrBadKeyword},
        ErrorCase{"AffineFiveNumbers", "FORMEL PLAN 6-PAR HELMERT 0 1 0 0 0", ErrBadEnd},
        ErrorCase{"AffineSevenNumbers", "FORMEL PLAN 6-PAR HELMERT 0 1 0 0 0 1 9", ErrBadEnd},
        ErrorCase{"AffineSingular", "FORMEL PLAN INVERS 6-PAR UNIT# 0 1 2 0 2 4", ErrNoInverse},
        ErrorCase{"AffineSubnormalDeterminant",
                  "FORMEL PLAN INVERS 6-PAR HELMERT 0 1e-160 0 0 0 1e-160", ErrNoInverse},
        ErrorCase{"ScaleZero", "FORMEL PLAN KONFORM 1 0 0 0 10 20 1 0", ErrZeroDivisor},
        ErrorCase{"ScaleNegative", "FORMEL PLAN APOLYNOM 0 -1 0 0 1 2", ErrZeroDivisor},
        ErrorCase{"InversePolynom", "FORMEL PLAN INVERS POLYNOM 1 1 0 0 1 2 3 4 5 6",
                  ErrInversNotAllowed},
        ErrorCase{"InverseKonform", "FORMEL PLAN INVERS KONFORM 0 1 0 0 1 2",
                  ErrInversNotAllowed},
        ErrorCase{"NegativeDegree", "FORMEL PLAN POLYNOM -1 1 0 0", ErrBadKeyword},
        ErrorCase{"OneCoefficientShort", "FORMEL PLAN APOLYNOM 1 1 0 0 1 4 2 5 3", ErrBadEnd},
        ErrorCase{"NoCentre", "FORMEL PLAN KONFORM 0 1", ErrBadEnd},
        // Sized by a degree that the statement cannot fill: refused, never allocated.
        ErrorCase{"LargestDegree", "FORMEL PLAN POLYNOM 2147483647 1 0 0 1 2", ErrBadEnd},
        ErrorCase{"DegreeBeyond32Bits", "FORMEL PLAN KONFORM 99999999999 1 0 0 1 2", ErrBadEnd},
        ErrorCase{"SevenParamCountSix", "FORMEL CART BW 6 0 0 0 0 0 0", ErrBadKeyword},
        ErrorCase{"SevenParamMb", "FORMEL CART MB 7 0 0 0 0 0 0 0", ErrBadKeyword},
        ErrorCase{"SevenParamInverseMb", "FORMEL CART INVERS MB 7 0 0 0 0 0 0 0", ErrBadKeyword},
        ErrorCase{"SevenParamNoCount", "FORMEL CART BW", ErrBadEnd},
        ErrorCase{"SevenParamSixNumbers", "FORMEL CART BW 7 1 2 3 4 5 6", ErrBadEnd},
        ErrorCase{"HeightFormulaOtherKind", "FORMEL HTRANS 6-PAR 10 2", ErrBadKeyword},
        ErrorCase{"HeightFormulaNoFactor", "FORMEL HTRANS 2-PAR 10", ErrBadEnd},
        ErrorCase{"HeightFormulaInverseOfZero", "FORMEL HTRANS INVERS 2-PAR 10 0",
                  ErrBadHeightFactor},
        ErrorCase{"HeightFormulaInverseOfSubnormal", "FORMEL HTRANS INVERS 2-PAR 10 1e-310",
                  ErrBadHeightFactor},
        ErrorCase{"HtransNoKind", "HTRANS", ErrBadEnd},
        ErrorCase{"HtransOtherKind", "HTRANS PLAN 0", ErrBadKeyword},
        ErrorCase{"HtransNoValue", "HTRANS NORMAL", ErrBadEnd},
        ErrorCase{"HtransSignedValue", "HTRANS NORMAL -5", ErrBadKeyword},
        ErrorCase{"HtransValueNotAKeyword", "HTRANS ELLIPSOID FOO", ErrBadKeyword},
        ErrorCase{"HtransTwoValues", "HTRANS NORMAL 5 6", ErrBadEnd}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
