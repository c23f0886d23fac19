// The scalar path two points at a time: the lane formulas on SSE2 pairs with
// the scalar path's own functions (SLEEF's deterministic SSE2 ones, as
// steps/lanes.h gives one point), so that each lane comes out with the bits
// its point has alone. SSE2 is in every x86-64 processor and the Windows
// build's minimum, so this unit is built like the rest.
#include <emmintrin.h>
#include <sleef.h>

#include "engine/lane_unit.h"
#include "engine/vector_lanes.h"

namespace {

struct Mask2 {
  __m128d m;
};

struct Lanes2 {
  static constexpr int Width = 2;
  __m128d v;
  Lanes2() = default;
  Lanes2(double d) : v(_mm_set1_pd(d)) {}  // NOLINT: constants mix in as in scalar code
  explicit Lanes2(__m128d x) : v(x) {}
  static Lanes2 Load(const double* p) { return Lanes2(_mm_loadu_pd(p)); }
  void Store(double* p) const { _mm_storeu_pd(p, v); }
  Lanes2& operator+=(Lanes2 o) { return *this = Lanes2(_mm_add_pd(v, o.v)); }
  Lanes2& operator-=(Lanes2 o) { return *this = Lanes2(_mm_sub_pd(v, o.v)); }
};

Lanes2 operator+(Lanes2 a, Lanes2 b) { return Lanes2(_mm_add_pd(a.v, b.v)); }
Lanes2 operator-(Lanes2 a, Lanes2 b) { return Lanes2(_mm_sub_pd(a.v, b.v)); }
Lanes2 operator*(Lanes2 a, Lanes2 b) { return Lanes2(_mm_mul_pd(a.v, b.v)); }
Lanes2 operator/(Lanes2 a, Lanes2 b) { return Lanes2(_mm_div_pd(a.v, b.v)); }
// Flips the sign bit, as scalar negation does (NaNs and zeros included).
Lanes2 operator-(Lanes2 a) { return Lanes2(_mm_xor_pd(a.v, _mm_set1_pd(-0.0))); }

// Ordered comparisons are false on NaN, != is true, as in scalar code.
Mask2 operator<(Lanes2 a, Lanes2 b) { return {_mm_cmplt_pd(a.v, b.v)}; }
Mask2 operator<=(Lanes2 a, Lanes2 b) { return {_mm_cmple_pd(a.v, b.v)}; }
Mask2 operator>(Lanes2 a, Lanes2 b) { return {_mm_cmpgt_pd(a.v, b.v)}; }
Mask2 operator>=(Lanes2 a, Lanes2 b) { return {_mm_cmpge_pd(a.v, b.v)}; }
Mask2 operator==(Lanes2 a, Lanes2 b) { return {_mm_cmpeq_pd(a.v, b.v)}; }
Mask2 operator!=(Lanes2 a, Lanes2 b) { return {_mm_cmpneq_pd(a.v, b.v)}; }
Mask2 operator&(Mask2 a, Mask2 b) { return {_mm_and_pd(a.m, b.m)}; }
Mask2 operator|(Mask2 a, Mask2 b) { return {_mm_or_pd(a.m, b.m)}; }

// SSE2 has no blend.
Lanes2 Select(Mask2 mask, Lanes2 a, Lanes2 b) {
  return Lanes2(_mm_or_pd(_mm_and_pd(mask.m, a.v), _mm_andnot_pd(mask.m, b.v)));
}
bool Any(Mask2 mask) { return _mm_movemask_pd(mask.m) != 0; }

Lanes2 Sin(Lanes2 x) { return Lanes2(Sleef_cinz_sind2_u10sse2(x.v)); }
Lanes2 Cos(Lanes2 x) { return Lanes2(Sleef_cinz_cosd2_u10sse2(x.v)); }
Lanes2 Tan(Lanes2 x) { return Lanes2(Sleef_cinz_tand2_u10sse2(x.v)); }
Lanes2 Asin(Lanes2 x) { return Lanes2(Sleef_cinz_asind2_u10sse2(x.v)); }
Lanes2 Atan(Lanes2 x) { return Lanes2(Sleef_cinz_atand2_u10sse2(x.v)); }
Lanes2 Atan2(Lanes2 y, Lanes2 x) { return Lanes2(Sleef_cinz_atan2d2_u10sse2(y.v, x.v)); }
Lanes2 Sinh(Lanes2 x) { return Lanes2(Sleef_cinz_sinhd2_u10sse2(x.v)); }
Lanes2 Exp(Lanes2 x) { return Lanes2(Sleef_cinz_expd2_u10sse2(x.v)); }
Lanes2 Expm1(Lanes2 x) { return Lanes2(Sleef_cinz_expm1d2_u10sse2(x.v)); }
Lanes2 Log(Lanes2 x) { return Lanes2(Sleef_cinz_logd2_u10sse2(x.v)); }
Lanes2 Pow(Lanes2 x, Lanes2 y) { return Lanes2(Sleef_cinz_powd2_u10sse2(x.v, y.v)); }
Lanes2 Sqrt(Lanes2 x) { return Lanes2(_mm_sqrt_pd(x.v)); }
Lanes2 Fabs(Lanes2 x) { return Lanes2(_mm_andnot_pd(_mm_set1_pd(-0.0), x.v)); }

void SinCos(Lanes2 x, Lanes2* s, Lanes2* c) {
  const Sleef___m128d_2 r = Sleef_cinz_sincosd2_u10sse2(x.v);
  *s = Lanes2(r.x);
  *c = Lanes2(r.y);
}

void SinCosOfAsin(Lanes2 t, Lanes2* s, Lanes2* c) { SinCosOfAsinByRoots(t, s, c); }
void SinCosOfTwiceAsin(Lanes2 t, Lanes2* s, Lanes2* c) { SinCosOfTwiceAsinByRoots(t, s, c); }
void SinhCosh(Lanes2 x, Lanes2* sh, Lanes2* ch) { SinhCoshByExpm1(x, sh, ch); }

}  // namespace

bool RunStepPairs(int unit, const Step* step, CoordinateBlock* block, int count) {
  return lane_unit::RunStep<Lanes2>(unit, step, block, count);
}
