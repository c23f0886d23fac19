// The vector path on x86-64: four points per AVX2 register, the
// transcendental functions from SLEEF (1-ulp variants). Built with -mavx2;
// reached only after ChooseVectorLanes has seen the processor support it.
// The lane types live in an unnamed namespace, so no template instantiated
// here can stand in for the scalar one of another unit; the build fails when
// this object defines any weak symbol.
#include <immintrin.h>
#include <sleef.h>

#include <limits>

#include "engine/vector_lanes.h"
#include "kinds/step_units.h"

namespace {

// Constants, not calls: at -O0 a call would leave numeric_limits' functions
// compiled here as weak symbols, which the linker may keep for every unit.
constexpr double Infinity = std::numeric_limits<double>::infinity();
constexpr double QuietNaN = std::numeric_limits<double>::quiet_NaN();

struct Mask4 {
  __m256d m;
};

struct Lanes4 {
  __m256d v;
  Lanes4() = default;
  Lanes4(double d) : v(_mm256_set1_pd(d)) {}  // NOLINT: constants mix in as in scalar code
  explicit Lanes4(__m256d x) : v(x) {}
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
Lanes4 Log(Lanes4 x) { return Lanes4(Sleef_logd4_u10avx2(x.v)); }
Lanes4 Pow(Lanes4 x, Lanes4 y) { return Lanes4(Sleef_powd4_u10avx2(x.v, y.v)); }
Lanes4 Sqrt(Lanes4 x) { return Lanes4(_mm256_sqrt_pd(x.v)); }
Lanes4 Fabs(Lanes4 x) { return Lanes4(_mm256_andnot_pd(_mm256_set1_pd(-0.0), x.v)); }

void SinCos(Lanes4 x, Lanes4* s, Lanes4* c) {
  const Sleef___m256d_2 r = Sleef_sincosd4_u10avx2(x.v);
  *s = Lanes4(r.x);
  *c = Lanes4(r.y);
}

// Algebraically, with no function call: 2t sqrt(1 - t²) and 1 - 2t²; NaN
// beyond |t| = 1, as through the arc sine.
void SinCosOfTwiceAsin(Lanes4 t, Lanes4* s, Lanes4* c) {
  const Lanes4 rest = (1.0 - t) * (1.0 + t);
  const Lanes4 nan(QuietNaN);
  *s = 2.0 * t * Sqrt(rest);
  *c = Select(rest < 0.0, nan, 1.0 - 2.0 * (t * t));
}

// Both from one exponential less one, u = e^x - 1: sinh x = (u + u/e^x)/2 and
// cosh x = 1 + u (u/e^x)/2 keep their relative accuracy near 0. Where e^x
// overflows, u/e^x is taken as its limit 1.
void SinhCosh(Lanes4 x, Lanes4* sh, Lanes4* ch) {
  const Lanes4 u(Sleef_expm1d4_u10avx2(x.v));
  const Lanes4 infinity(Infinity);
  const Lanes4 r = Select(u == infinity, Lanes4(1.0), u / (u + 1.0));
  *sh = 0.5 * (u + r);
  *ch = 1.0 + 0.5 * (u * r);
}

}  // namespace

static_assert(VectorLaneWidth == 4);

bool RunStepLanes(int unit, const Step* step, CoordinateBlock* block, int count) {
  double* x = block->coordinate[0];
  double* y = block->coordinate[1];
  double* z = block->coordinate[2];
  bool ran = false;
  VisitUnitAt(unit, [&]<class Unit>() {
    if constexpr (Unit::Lanes) {
      for (int i = 0; i < count; i += VectorLaneWidth) {
        Lanes4 p[3] = {Lanes4(_mm256_loadu_pd(x + i)), Lanes4(_mm256_loadu_pd(y + i)),
                       Lanes4(_mm256_loadu_pd(z + i))};
        Unit::Run(step, p);
        _mm256_storeu_pd(x + i, p[0].v);
        _mm256_storeu_pd(y + i, p[1].v);
        _mm256_storeu_pd(z + i, p[2].v);
      }
      ran = true;
    }
  });
  return ran;
}
