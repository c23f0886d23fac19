// The seven-parameter similarity transformation between geocentric frames,
// with rotations in the coordinate-frame convention.
#pragma once
#include <cstdint>

#include "ruvize.hpp"
#include "steps/step.h"
#include "steps/step_inversion.h"
#include "steps/step_statement.h"

// Translations in metres, rotations in seconds of arc, scale correction in
// parts per million.
SevenParams MakeSevenParams(double tx, double ty, double tz, double rx, double ry, double rz,
                            double s);
// P becomes translation + k R P.
template <class T>
void SevenParamForward(T* p, const SevenParams& q) {
  const T x = p[0], y = p[1], z = p[2];
  const double* r = q.rotation;
  for (int i = 0; i < 3; ++i) {
    p[i] = q.translation[i] + q.scale * (r[3 * i] * x + r[3 * i + 1] * y + r[3 * i + 2] * z);
  }
}

// The exact inverse: P becomes R^T (P - translation) / k.
template <class T>
void SevenParamInverse(T* p, const SevenParams& q) {
  const T x = p[0] - q.translation[0];
  const T y = p[1] - q.translation[1];
  const T z = p[2] - q.translation[2];
  const double* r = q.rotation;
  for (int i = 0; i < 3; ++i) p[i] = (r[i] * x + r[3 + i] * y + r[6 + i] * z) / q.scale;
}

// FORMEL CART [INVERS] BW 7 tx ty tz rx ry rz s.
struct SevenParamUnit : PointUnit {
  static constexpr StepKind Kinds[] = {
      {StepSevenParamForward, ruvize::Keyword::Bw, false, GeocentricCoordinates,
       GeocentricCoordinates},
      {StepSevenParamInverse, ruvize::Keyword::Bw, true, GeocentricCoordinates,
       GeocentricCoordinates}};
  static constexpr int32_t Family = TokCart;
  static constexpr int32_t Keywords[] = {TokBw};
  static int Compile(StepStatement& s);
  // The same parameters the other way; 111 for a scale of 0 or less.
  static int Invert(const Step* step, StepInversion& inversion);
  static constexpr bool Lanes = true;
  static void Describe(const Step* step, ruvize::StepDescription* d);
  template <class T>
  static void Run(const Step* step, T* p) {
    const SevenParams& params = static_cast<const SevenParamStep*>(step)->params;
    if (step->type == StepSevenParamForward) {
      SevenParamForward(p, params);
    } else {
      SevenParamInverse(p, params);
    }
  }
};
