// The nodes of a compiled chain: a shared header and the payload of each kind.
// Projection steps are declared beside their projections.
#pragma once
#include <cstdint>

#include "compiler/keywords.h"

// An inverse projection or inverse seven-parameter step adds this to the
// forward type.
constexpr int32_t InverseStepOffset = 34;

enum StepType : int32_t {
  StepCartGeo = TokCartgeo,
  StepGeoCart = TokGeocart,
  StepGaussForward = TokGauss,
  StepLambertForward = TokLambert,
  StepMercatorForward = TokMercator,
  StepObliqueMercatorForward = TokObliqueMercator,
  StepStereoForward = TokStereogr,
  StepEqualAreaForward = TokLambertAzEqArea,
  StepSevenParamForward = TokBw,
  StepAffine = Tok6Par,
  StepComplexPolynomial = TokKonform,
  StepPolynomial = TokPolynom,
  StepPairedPolynomial = TokApolynom,
  StepHeightFormula = Tok2Par,
  StepStack = TokStack,
  StepReturn = TokReturn,
  StepXysub = TokXysub,
  StepGaussInverse = TokGauss + InverseStepOffset,
  StepLambertInverse = TokLambert + InverseStepOffset,
  StepMercatorInverse = TokMercator + InverseStepOffset,
  StepObliqueMercatorInverse = TokObliqueMercator + InverseStepOffset,
  StepStereoInverse = TokStereogr + InverseStepOffset,
  StepEqualAreaInverse = TokLambertAzEqArea + InverseStepOffset,
  StepSevenParamInverse = TokBw + InverseStepOffset,
  StepSetHeight = 50,
};

struct Step {
  Step* next;
  int32_t type;
};

// CARTGEO and GEOCART.
struct GeocentricStep : Step {
  double a;
  double e2;
};

struct XysubStep : Step {
  double dx;
  double dy;
};

// Coordinate flags of STACK and RETURN.
enum CoordinateFlag : int32_t { CoordFirst = 1, CoordSecond = 2, CoordThird = 4 };

constexpr int StackNameMax = 32;

// The chain runs this many points through each step before the next step.
constexpr int BlockPoints = 256;

// savedX, savedY, savedZ hold the last point that passed; the points of the
// block being run are kept in the room after the record (SavedBlock).
struct StackStep : Step {
  int32_t components;
  double savedX;
  double savedY;
  double savedZ;
  char name[StackNameMax + 1];
};

// The three coordinates of each point of a block, one row per coordinate.
struct CoordinateBlock {
  double coordinate[3][BlockPoints];
};

inline CoordinateBlock* SavedBlock(StackStep* step) { return reinterpret_cast<CoordinateBlock*>(step + 1); }
inline const CoordinateBlock* SavedBlock(const StackStep* step) {
  return reinterpret_cast<const CoordinateBlock*>(step + 1);
}

struct ReturnStep : Step {
  int32_t components;
  const StackStep* stack;  // not owned
};

// 6-PAR: x' = x0 + m11 x + m12 y, y' = y0 + m21 x + m22 y.
struct AffineStep : Step {
  double x0;
  double y0;
  double m11;
  double m21;
  double m12;
  double m22;
};

// KONFORM, POLYNOM, APOLYNOM. The coefficient pairs follow the record in the
// same allocation.
struct PolynomialStep : Step {
  int32_t degree;
  double invScale;
  double centreX;
  double centreY;
};

inline double* PolynomialCoefficients(PolynomialStep* step) {
  return reinterpret_cast<double*>(step + 1);
}
inline const double* PolynomialCoefficients(const PolynomialStep* step) {
  return reinterpret_cast<const double*>(step + 1);
}

struct SevenParams {
  double translation[3];
  double rotation[9];  // row by row
  double scale;
};

struct SevenParamStep : Step {
  SevenParams params;
};

struct HeightFormulaStep : Step {
  double factor;
  double addend;
};

struct SetHeightStep : Step {
  double height;
};
