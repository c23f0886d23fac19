// The vector path on x86-64 processors with AVX2: four points per register,
// the transcendental functions from SLEEF (1-ulp variants). Built with
// -mavx2; reached only after ProcessorLaneWidth has seen the processor
// support it. The lane types live in an unnamed namespace, so no template
// instantiated here can stand in for the scalar one of another unit; the
// build fails when this object defines any weak symbol.
#include <immintrin.h>
#include <sleef.h>

#include "engine/lane_unit.h"
#include "engine/vector_lanes.h"
#include "kinds/step_units.h"

namespace {

struct Mask4 {
  __m256d m;
};

struct Lanes4 {
  static constexpr int Width = 4;
  __m256d v;
  Lanes4() = default;
  Lanes4(double d) : v(_mm256_set1_pd(d)) {}  // NOLINT: constants mix in as in scalar code
  explicit Lanes4(__m256d x) : v(x) {}
  static Lanes4 Load(const double* p) { return Lanes4(_mm256_loadu_pd(p)); }
  void Store(double* p) const { _mm256_storeu_pd(p, v); }
  Lanes4& operator+=(Lanes4 o) { return *this = Lanes4(_mm256_add_pd(v, o.v)); }
  Lanes4& operator-=(Lanes4 o) { return *this = Lanes4(_mm256_sub_pd(v, o.v)); }
};

Lanes4 operator+(Lanes4 a, Lanes4 b) { return Lanes4(_mm256_add_pd(a.v, b.v)); }
Lanes4 operator-(Lanes4 a, Lanes4 b) { return Lanes4(_mm256_sub_pd(a.v, b.v)); }
Lanes4 operator*(Lanes4 a, Lanes4 b) { return Lanes4(_mm256_mul_pd(a.v, b.v)); }
Lanes4 operator/(Lanes4 a, Lanes4 b) { return Lanes4(_mm256_div_pd(a.v, b.v)); }
// Flips the sign bit, as scalar negation does (NaNs and zeros included).
Lanes4 operator-(Lanes4 a) { return Lanes4(_mm256_xor_pd(a.v, _mm256_set1_pd(-0.0))); }

// Ordered comparisons are false on NaN, != is true, as in scalar code.
Mask4 operator<(Lanes4 a, Lanes4 b) { return {_mm256_cmp_pd(a.v, b.v, _CMP_LT_OQ)}; }
Mask4 operator<=(Lanes4 a, Lanes4 b) { return {_mm256_cmp_pd(a.v, b.v, _CMP_LE_OQ)}; }
Mask4 operator>(Lanes4 a, Lanes4 b) { return {_mm256_cmp_pd(a.v, b.v, _CMP_GT_OQ)}; }
Mask4 operator>=(Lanes4 a, Lanes4 b) { return {_mm256_cmp_pd(a.v, b.v, _CMP_GE_OQ)}; }
Mask4 operator==(Lanes4 a, Lanes4 b) { return {_mm256_cmp_pd(a.v, b.v, _CMP_EQ_OQ)}; }
Mask4 operator!=(Lanes4 a, Lanes4 b) { return {_mm256_cmp_pd(a.v, b.v, _CMP_NEQ_UQ)}; }
Mask4 operator&(Mask4 a, Mask4 b) { return {_mm256_and_pd(a.m, b.m)}; }
Mask4 operator|(Mask4 a, Mask4 b) { return {_mm256_or_pd(a.m, b.m)}; }

Lanes4 Select(Mask4 mask, Lanes4 a, Lanes4 b) { return Lanes4(_mm256_blendv_pd(b.v, a.v, mask.m)); }
bool Any(Mask4 mask) { return _mm256_movemask_pd(mask.m) != 0; }

Lanes4 Sin(Lanes4 x) { return Lanes4(Sleef_sind4_u10avx2(x.v)); }
Lanes4 Cos(Lanes4 x) { return Lanes4(Sleef_cosd4_u10avx2(x.v)); }
Lanes4 Tan(Lanes4 x) { return Lanes4(Sleef_tand4_u10avx2(x.v)); }
Lanes4 Asin(Lanes4 x) { return Lanes4(Sleef_asind4_u10avx2(x.v)); }
Lanes4 Atan(Lanes4 x) { return Lanes4(Sleef_atand4_u10avx2(x.v)); }
Lanes4 Atan2(Lanes4 y, Lanes4 x) { return Lanes4(Sleef_atan2d4_u10avx2(y.v, x.v)); }
Lanes4 Sinh(Lanes4 x) { return Lanes4(Sleef_sinhd4_u10avx2(x.v)); }
Lanes4 Exp(Lanes4 x) { return Lanes4(Sleef_expd4_u10avx2(x.v)); }
Lanes4 Expm1(Lanes4 x) { return Lanes4(Sleef_expm1d4_u10avx2(x.v)); }
Lanes4 Log(Lanes4 x) { return Lanes4(Sleef_logd4_u10avx2(x.v)); }
Lanes4 Pow(Lanes4 x, Lanes4 y) { return Lanes4(Sleef_powd4_u10avx2(x.v, y.v)); }
Lanes4 Sqrt(Lanes4 x) { return Lanes4(_mm256_sqrt_pd(x.v)); }
Lanes4 Fabs(Lanes4 x) { return Lanes4(_mm256_andnot_pd(_mm256_set1_pd(-0.0), x.v)); }

void SinCos(Lanes4 x, Lanes4* s, Lanes4* c) {
  const Sleef___m256d_2 r = Sleef_sincosd4_u10avx2(x.v);
  *s = Lanes4(r.x);
  *c = Lanes4(r.y);
}

void SinCosOfAsin(Lanes4 t, Lanes4* s, Lanes4* c) { SinCosOfAsinByRoots(t, s, c); }
void SinCosOfTwiceAsin(Lanes4 t, Lanes4* s, Lanes4* c) { SinCosOfTwiceAsinByRoots(t, s, c); }
void SinhCosh(Lanes4 x, Lanes4* sh, Lanes4* ch) { SinhCoshByExpm1(x, sh, ch); }

}  // namespace

bool RunStepFourLanes(int unit, const Step* step, CoordinateBlock* block, int count) {
  return lane_unit::RunStep<Lanes4>(unit, step, block, count);
}
