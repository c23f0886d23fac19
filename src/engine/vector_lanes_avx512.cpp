// The vector path on x86-64 processors with AVX-512F: eight points per
// register, the transcendental functions from SLEEF (1-ulp variants, which
// give the four-lane results). Built with -mavx512f and nothing beyond it;
// reached only after ProcessorLaneWidth has seen the processor support it.
// The lane types live in an unnamed namespace, so no template instantiated
// here can stand in for the scalar one of another unit; the build fails when
// this object defines any weak symbol.
#include <immintrin.h>
#include <sleef.h>

#include "engine/lane_unit.h"
#include "engine/vector_lanes.h"

namespace {

struct Mask8 {
  __mmask8 m;
};

// The sign bit, for the bitwise operations that AVX-512F has only on integers.
__m512i SignBits() { return _mm512_set1_epi64(static_cast<long long>(0x8000000000000000ULL)); }

struct Lanes8 {
  static constexpr int Width = 8;
  __m512d v;
  Lanes8() = default;
  Lanes8(double d) : v(_mm512_set1_pd(d)) {}  // NOLINT: constants mix in as in scalar code
  explicit Lanes8(__m512d x) : v(x) {}
  static Lanes8 Load(const double* p) { return Lanes8(_mm512_loadu_pd(p)); }
  void Store(double* p) const { _mm512_storeu_pd(p, v); }
  Lanes8& operator+=(Lanes8 o) { return *this = Lanes8(_mm512_add_pd(v, o.v)); }
  Lanes8& operator-=(Lanes8 o) { return *this = Lanes8(_mm512_sub_pd(v, o.v)); }
};

Lanes8 operator+(Lanes8 a, Lanes8 b) { return Lanes8(_mm512_add_pd(a.v, b.v)); }
Lanes8 operator-(Lanes8 a, Lanes8 b) { return Lanes8(_mm512_sub_pd(a.v, b.v)); }
Lanes8 operator*(Lanes8 a, Lanes8 b) { return Lanes8(_mm512_mul_pd(a.v, b.v)); }
Lanes8 operator/(Lanes8 a, Lanes8 b) { return Lanes8(_mm512_div_pd(a.v, b.v)); }
// Flips the sign bit, as scalar negation does (NaNs and zeros included).
Lanes8 operator-(Lanes8 a) {
  return Lanes8(_mm512_castsi512_pd(_mm512_xor_si512(_mm512_castpd_si512(a.v), SignBits())));
}

// Ordered comparisons are false on NaN, != is true, as in scalar code.
Mask8 operator<(Lanes8 a, Lanes8 b) { return {_mm512_cmp_pd_mask(a.v, b.v, _CMP_LT_OQ)}; }
Mask8 operator<=(Lanes8 a, Lanes8 b) { return {_mm512_cmp_pd_mask(a.v, b.v, _CMP_LE_OQ)}; }
Mask8 operator>(Lanes8 a, Lanes8 b) { return {_mm512_cmp_pd_mask(a.v, b.v, _CMP_GT_OQ)}; }
Mask8 operator>=(Lanes8 a, Lanes8 b) { return {_mm512_cmp_pd_mask(a.v, b.v, _CMP_GE_OQ)}; }
Mask8 operator==(Lanes8 a, Lanes8 b) { return {_mm512_cmp_pd_mask(a.v, b.v, _CMP_EQ_OQ)}; }
Mask8 operator!=(Lanes8 a, Lanes8 b) { return {_mm512_cmp_pd_mask(a.v, b.v, _CMP_NEQ_UQ)}; }
Mask8 operator&(Mask8 a, Mask8 b) { return {static_cast<__mmask8>(a.m & b.m)}; }
Mask8 operator|(Mask8 a, Mask8 b) { return {static_cast<__mmask8>(a.m | b.m)}; }

Lanes8 Select(Mask8 mask, Lanes8 a, Lanes8 b) { return Lanes8(_mm512_mask_blend_pd(mask.m, b.v, a.v)); }
bool Any(Mask8 mask) { return mask.m != 0; }

Lanes8 Sin(Lanes8 x) { return Lanes8(Sleef_sind8_u10avx512f(x.v)); }
Lanes8 Cos(Lanes8 x) { return Lanes8(Sleef_cosd8_u10avx512f(x.v)); }
Lanes8 Tan(Lanes8 x) { return Lanes8(Sleef_tand8_u10avx512f(x.v)); }
Lanes8 Asin(Lanes8 x) { return Lanes8(Sleef_asind8_u10avx512f(x.v)); }
Lanes8 Atan(Lanes8 x) { return Lanes8(Sleef_atand8_u10avx512f(x.v)); }
Lanes8 Atan2(Lanes8 y, Lanes8 x) { return Lanes8(Sleef_atan2d8_u10avx512f(y.v, x.v)); }
Lanes8 Sinh(Lanes8 x) { return Lanes8(Sleef_sinhd8_u10avx512f(x.v)); }
Lanes8 Exp(Lanes8 x) { return Lanes8(Sleef_expd8_u10avx512f(x.v)); }
Lanes8 Expm1(Lanes8 x) { return Lanes8(Sleef_expm1d8_u10avx512f(x.v)); }
Lanes8 Log(Lanes8 x) { return Lanes8(Sleef_logd8_u10avx512f(x.v)); }
Lanes8 Pow(Lanes8 x, Lanes8 y) { return Lanes8(Sleef_powd8_u10avx512f(x.v, y.v)); }
// Masked to all lanes: GCC 12 warns of the plain form's undefined source.
Lanes8 Sqrt(Lanes8 x) { return Lanes8(_mm512_maskz_sqrt_pd(0xff, x.v)); }
Lanes8 Fabs(Lanes8 x) { return Lanes8(_mm512_abs_pd(x.v)); }

void SinCos(Lanes8 x, Lanes8* s, Lanes8* c) {
  const Sleef___m512d_2 r = Sleef_sincosd8_u10avx512f(x.v);
  *s = Lanes8(r.x);
  *c = Lanes8(r.y);
}

void SinCosOfAsin(Lanes8 t, Lanes8* s, Lanes8* c) { SinCosOfAsinByRoots(t, s, c); }
void SinCosOfTwiceAsin(Lanes8 t, Lanes8* s, Lanes8* c) { SinCosOfTwiceAsinByRoots(t, s, c); }
void SinhCosh(Lanes8 x, Lanes8* sh, Lanes8* ch) { SinhCoshByExpm1(x, sh, ch); }

}  // namespace

bool RunStepEightLanes(int unit, const Step* step, CoordinateBlock* block, int count) {
  return lane_unit::RunStep<Lanes8>(unit, step, block, count);
}
