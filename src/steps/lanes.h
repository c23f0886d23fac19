// The arithmetic the point formulas are written in. A formula is a template on
// its number type: double runs one point, and a lane type (several points side
// by side, with the same operators and functions) runs a few at once. Branches
// become selections, so every lane takes the path its own values choose.
#pragma once
#include <cmath>

inline double Select(bool mask, double a, double b) { return mask ? a : b; }
inline bool Any(bool mask) { return mask; }

inline double Sin(double x) { return std::sin(x); }
inline double Cos(double x) { return std::cos(x); }
inline double Tan(double x) { return std::tan(x); }
inline double Asin(double x) { return std::asin(x); }
inline double Atan(double x) { return std::atan(x); }
inline double Atan2(double y, double x) { return std::atan2(y, x); }
inline double Sinh(double x) { return std::sinh(x); }
inline double Exp(double x) { return std::exp(x); }
inline double Log(double x) { return std::log(x); }
inline double Pow(double x, double y) { return std::pow(x, y); }
inline double Sqrt(double x) { return std::sqrt(x); }
inline double Fabs(double x) { return std::fabs(x); }

// Pairs that a lane type computes in one call. One point keeps the separate
// functions, so that its results stay those of the reference tables.
inline void SinCos(double x, double* s, double* c) {
  *s = std::sin(x);
  *c = std::cos(x);
}
inline void SinhCosh(double x, double* sh, double* ch) {
  *sh = std::sinh(x);
  *ch = std::cosh(x);
}
// Sine and cosine of asin t.
inline void SinCosOfAsin(double t, double* s, double* c) {
  const double angle = std::asin(t);
  *s = std::sin(angle);
  *c = std::cos(angle);
}
// Sine and cosine of 2 asin t.
inline void SinCosOfTwiceAsin(double t, double* s, double* c) {
  const double angle = 2 * std::asin(t);
  *s = std::sin(angle);
  *c = std::cos(angle);
}

// What lanes take for the last two, and any number type where the results
// need not be those of the functions: from square roots alone, t and
// sqrt(1 − t²), 2t sqrt(1 − t²) and 1 − 2t²; NaN beyond |t| = 1, as through
// the arc sine (the root of a negative number is one).
template <class T>
void SinCosOfAsinByRoots(T t, T* s, T* c) {
  const T rest = (1.0 - t) * (1.0 + t);
  *c = Sqrt(rest);
  *s = Select(rest < 0.0, *c, t);
}
template <class T>
void SinCosOfTwiceAsinByRoots(T t, T* s, T* c) {
  const T rest = (1.0 - t) * (1.0 + t);
  const T root = Sqrt(rest);
  *s = 2.0 * t * root;
  *c = Select(rest < 0.0, root, 1.0 - 2.0 * (t * t));
}
