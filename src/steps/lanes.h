// The arithmetic the point formulas are written in. A formula is a template on
// its number type: double runs one point, and a lane type (several points side
// by side, with the same operators and functions) runs a few at once. Branches
// become selections, so every lane takes the path its own values choose.
//
// One point's functions are SLEEF's deterministic SSE2 functions without FMA
// (cinz_, 1 ulp), in the low lane of two: they give the same bits on every x86
// processor and in both builds, whatever the other lane holds, and the scalar
// path's pairs of points (engine/scalar_pairs.cpp) call them on both lanes.
// They are always inlined: a vector unit, built for AVX2 or AVX-512, that
// calls one must not leave a copy that another unit could be linked to.
#pragma once
#include <cmath>
#include <emmintrin.h>
#include <limits>
#include <sleef.h>

inline double Select(bool mask, double a, double b) { return mask ? a : b; }
inline bool Any(bool mask) { return mask; }

namespace scalar_math {
// f on x (and y) in both lanes: the low lane's result.
template <class F>
[[gnu::always_inline]] inline double OnBoth(F f, double x) {
  return _mm_cvtsd_f64(f(_mm_set1_pd(x)));
}
template <class F>
[[gnu::always_inline]] inline double OnBoth(F f, double y, double x) {
  return _mm_cvtsd_f64(f(_mm_set1_pd(y), _mm_set1_pd(x)));
}
}  // namespace scalar_math

[[gnu::always_inline]] inline double Sin(double x) {
  return scalar_math::OnBoth(Sleef_cinz_sind2_u10sse2, x);
}
[[gnu::always_inline]] inline double Cos(double x) {
  return scalar_math::OnBoth(Sleef_cinz_cosd2_u10sse2, x);
}
[[gnu::always_inline]] inline double Tan(double x) {
  return scalar_math::OnBoth(Sleef_cinz_tand2_u10sse2, x);
}
[[gnu::always_inline]] inline double Asin(double x) {
  return scalar_math::OnBoth(Sleef_cinz_asind2_u10sse2, x);
}
[[gnu::always_inline]] inline double Atan(double x) {
  return scalar_math::OnBoth(Sleef_cinz_atand2_u10sse2, x);
}
[[gnu::always_inline]] inline double Atan2(double y, double x) {
  return scalar_math::OnBoth(Sleef_cinz_atan2d2_u10sse2, y, x);
}
[[gnu::always_inline]] inline double Sinh(double x) {
  return scalar_math::OnBoth(Sleef_cinz_sinhd2_u10sse2, x);
}
[[gnu::always_inline]] inline double Exp(double x) {
  return scalar_math::OnBoth(Sleef_cinz_expd2_u10sse2, x);
}
[[gnu::always_inline]] inline double Expm1(double x) {
  return scalar_math::OnBoth(Sleef_cinz_expm1d2_u10sse2, x);
}
[[gnu::always_inline]] inline double Log(double x) {
  return scalar_math::OnBoth(Sleef_cinz_logd2_u10sse2, x);
}
[[gnu::always_inline]] inline double Pow(double x, double y) {
  return scalar_math::OnBoth(Sleef_cinz_powd2_u10sse2, x, y);
}
// Correctly rounded on every platform.
[[gnu::always_inline]] inline double Sqrt(double x) { return std::sqrt(x); }
[[gnu::always_inline]] inline double Fabs(double x) { return std::fabs(x); }

// Pairs that every number type computes in one call.
[[gnu::always_inline]] inline void SinCos(double x, double* s, double* c) {
  const Sleef___m128d_2 r = Sleef_cinz_sincosd2_u10sse2(_mm_set1_pd(x));
  *s = _mm_cvtsd_f64(r.x);
  *c = _mm_cvtsd_f64(r.y);
}

// Both from one exponential less one, u = e^x - 1: sinh x = (u + u/e^x)/2 and
// cosh x = 1 + u (u/e^x)/2 keep their relative accuracy near 0. Where e^x
// overflows, u/e^x is taken as its limit 1.
constexpr double Infinity = std::numeric_limits<double>::infinity();
template <class T>
void SinhCoshByExpm1(T x, T* sh, T* ch) {
  const T u = Expm1(x);
  const T r = Select(u == T(Infinity), T(1.0), u / (u + 1.0));
  *sh = 0.5 * (u + r);
  *ch = 1.0 + 0.5 * (u * r);
}
[[gnu::always_inline]] inline void SinhCosh(double x, double* sh, double* ch) {
  SinhCoshByExpm1(x, sh, ch);
}

// Sine and cosine of asin t and of 2 asin t from square roots alone: t and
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
[[gnu::always_inline]] inline void SinCosOfAsin(double t, double* s, double* c) {
  SinCosOfAsinByRoots(t, s, c);
}
[[gnu::always_inline]] inline void SinCosOfTwiceAsin(double t, double* s, double* c) {
  SinCosOfTwiceAsinByRoots(t, s, c);
}
