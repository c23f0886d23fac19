#include "number_batch.h"

#include <algorithm>

NumberTexts::NumberTexts(std::size_t points)
    : wholes_(3 * points), fractions_(3 * points), shapes_(3 * points) {}

#if defined(__x86_64__)

// GCC 12's AVX-512 shifts and multiplies start from an undefined register,
// which it then warns of as uninitialized wherever they are inlined.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wuninitialized"
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#include <immintrin.h>
#pragma GCC diagnostic pop

#include <bit>
#include <cstdint>

#include "decimal_digits.h"

namespace {

// Texts are made for whole parts of at most eight digits and at most eight
// decimals: one block of eight digits each.
constexpr int MaxAheadPrecision = 8;
constexpr uint64_t AheadBelow = 100000000;
constexpr int PointsAtOnce = 8;  // three registers of eight values

// What each lane of the three registers of a block of points holds: its
// value's 10^precision, and which lanes have texts made.
struct Lanes {
  __m512d power;
  __m512i integerPower;
  __m512i fractionShift;  // bits of the eight digits before the precision's last ones
  __mmask8 ahead;
};

[[gnu::target("avx512f")]] Lanes LanesOf(const int* precisions, int first) {
  Lanes lanes{};
  alignas(64) double powers[8];
  alignas(64) uint64_t integerPowers[8];
  alignas(64) uint64_t fractionShifts[8];
  for (int lane = 0; lane < 8; ++lane) {
    const int precision = precisions[(first + lane) % 3];
    const bool ahead = precision <= MaxAheadPrecision;
    integerPowers[lane] = IntegerPowers[ahead ? precision : 0];
    powers[lane] = ExactPowers[ahead ? precision : 0];
    fractionShifts[lane] = static_cast<uint64_t>(8 * (8 - (ahead ? precision : 0)));
    if (ahead) lanes.ahead = static_cast<__mmask8>(lanes.ahead | (1u << lane));
  }
  lanes.power = _mm512_load_pd(powers);
  lanes.integerPower = _mm512_load_si512(integerPowers);
  lanes.fractionShift = _mm512_load_si512(fractionShifts);
  return lanes;
}

// The eight decimal digits of each lane (below 10^8) as byte values, the
// first in the lowest byte: as the one-number writer splits them, the halves
// of four, their pairs and the pairs' digits by multiplying with
// reciprocals, here in 32- and 16-bit lanes.
[[gnu::target("avx512f,avx512bw"), gnu::always_inline]] inline __m512i EightDigitsEach(__m512i value) {
  // value / 10^4 as value * ceil(2^40 / 10^4) / 2^40, exact below 4.9 * 10^8.
  const __m512i high =
      _mm512_srli_epi64(_mm512_mul_epu32(value, _mm512_set1_epi64(109951163)), 40);
  const __m512i low = _mm512_sub_epi64(value, _mm512_mul_epu32(high, _mm512_set1_epi64(10000)));
  const __m512i halves = _mm512_or_si512(high, _mm512_slli_epi64(low, 32));
  const __m512i hundreds =
      _mm512_srli_epi32(_mm512_mullo_epi32(halves, _mm512_set1_epi32(5243)), 19);
  const __m512i rest = _mm512_sub_epi32(halves, _mm512_mullo_epi32(hundreds, _mm512_set1_epi32(100)));
  const __m512i pairs = _mm512_or_si512(hundreds, _mm512_slli_epi32(rest, 16));
  const __m512i tens = _mm512_srli_epi16(_mm512_mullo_epi16(pairs, _mm512_set1_epi16(103)), 10);
  const __m512i ones = _mm512_sub_epi16(pairs, _mm512_mullo_epi16(tens, _mm512_set1_epi16(10)));
  return _mm512_or_si512(tens, _mm512_slli_epi16(ones, 8));
}

// Where the texts of values go.
struct Out {
  uint64_t* wholes;
  uint64_t* fractions;
  uint8_t* shapes;
  Out At(std::size_t i) const { return {wholes + i, fractions + i, shapes + i}; }
};

// Eight values: the integer part and the scaled fraction rounded as
// WriteNumber's split does it, with the same operations in the same order,
// so that each text is the one WriteNumber writes.

[[gnu::target("avx512f,avx512dq,avx512bw,avx512cd")]] void FormatEight(const double* values,
                                                                     const Lanes& lanes,
                                                                     const Out& out) {
  const __m512d value = _mm512_loadu_pd(values);
  const __m512d magnitude = _mm512_abs_pd(value);
  const __mmask8 negative = _mm512_movepi64_mask(_mm512_castpd_si512(value));
  __mmask8 made = static_cast<__mmask8>(
      lanes.ahead &
      _mm512_cmp_pd_mask(magnitude, _mm512_set1_pd(static_cast<double>(AheadBelow)), _CMP_LT_OQ));
  const __m512d taken = _mm512_maskz_mov_pd(made, magnitude);
  __m512i whole = _mm512_cvttpd_epu64(taken);
  const __m512d scaled = _mm512_mul_pd(_mm512_sub_pd(taken, _mm512_cvtepu64_pd(whole)), lanes.power);
  const __m512d rounder = _mm512_set1_pd(0x1p52);
  const __m512d nearest = _mm512_sub_pd(_mm512_add_pd(scaled, rounder), rounder);
  const __m512d margin = _mm512_sub_pd(_mm512_set1_pd(0.5), _mm512_abs_pd(_mm512_sub_pd(scaled, nearest)));
  made = static_cast<__mmask8>(
      made & _mm512_cmp_pd_mask(margin, _mm512_mul_pd(scaled, _mm512_set1_pd(0x1p-52)), _CMP_GT_OQ));
  __m512i fraction = _mm512_cvttpd_epu64(nearest);
  const __mmask8 carry = _mm512_cmpeq_epu64_mask(fraction, lanes.integerPower);
  whole = _mm512_mask_add_epi64(whole, carry, whole, _mm512_set1_epi64(1));
  fraction = _mm512_mask_mov_epi64(fraction, carry, _mm512_setzero_si512());
  made = static_cast<__mmask8>(
      made & _mm512_cmplt_epu64_mask(whole, _mm512_set1_epi64(static_cast<long long>(AheadBelow))));
  const __mmask8 zero = _mm512_cmpeq_epu64_mask(_mm512_or_si512(whole, fraction), _mm512_setzero_si512());
  const __mmask8 minus = static_cast<__mmask8>(negative & ~zero);

  // The whole part's leading zeros are the low bytes that are zero: bits up
  // to the lowest that is set, rounded down to bytes. A mark in the last
  // byte keeps one digit of zero.
  const __m512i wholeDigits = EightDigitsEach(whole);
  const __m512i marked = _mm512_or_si512(wholeDigits, _mm512_set1_epi64(int64_t{1} << 56));
  const __m512i lowestBit = _mm512_and_si512(marked, _mm512_sub_epi64(_mm512_setzero_si512(), marked));
  const __m512i leadingBits = _mm512_andnot_si512(
      _mm512_set1_epi64(7), _mm512_sub_epi64(_mm512_set1_epi64(63), _mm512_lzcnt_epi64(lowestBit)));
  const __m512i zeros = _mm512_set1_epi64(static_cast<int64_t>(ZeroBytes));
  _mm512_storeu_si512(out.wholes, _mm512_srlv_epi64(_mm512_or_si512(wholeDigits, zeros), leadingBits));
  _mm512_storeu_si512(out.fractions,
                      _mm512_srlv_epi64(_mm512_or_si512(EightDigitsEach(fraction), zeros),
                                        lanes.fractionShift));
  const __m512i digits = _mm512_sub_epi64(_mm512_set1_epi64(8), _mm512_srli_epi64(leadingBits, 3));
  const __m512i shapes =
      _mm512_maskz_or_epi64(made, digits, _mm512_maskz_mov_epi64(minus, _mm512_set1_epi64(1 << NumberTexts::MinusShift)));
  _mm_storel_epi64(reinterpret_cast<__m128i*>(out.shapes), _mm512_cvtepi64_epi8(shapes));
}

[[gnu::target("avx512f,avx512dq,avx512bw,avx512cd")]] void MakeBlocks(const double* values,
                                                                    std::size_t count,
                                                                    const int* precisions,
                                                                    const Out& out) {
  const Lanes lanes[3] = {LanesOf(precisions, 0), LanesOf(precisions, 8),
                          LanesOf(precisions, 16)};
  std::size_t point = 0;
  for (; point + PointsAtOnce <= count; point += PointsAtOnce) {
    for (int k = 0; k < 3; ++k) {
      const std::size_t first = 3 * point + 8 * static_cast<std::size_t>(k);
      FormatEight(values + first, lanes[k], out.At(first));
    }
  }
  for (std::size_t i = 3 * point; i < 3 * count; ++i) out.shapes[i] = 0;
}

}  // namespace

bool FormatsAhead() {
  static const bool ahead = __builtin_cpu_supports("avx512f") &&
                            __builtin_cpu_supports("avx512dq") &&
                            __builtin_cpu_supports("avx512bw") &&
                            __builtin_cpu_supports("avx512cd");
  return ahead;
}

void NumberTexts::Make(const double* values, std::size_t count, const int* precisions) {
  if (FormatsAhead()) {
    MakeBlocks(values, count, precisions, {wholes_.data(), fractions_.data(), shapes_.data()});
  } else {
    std::fill_n(shapes_.begin(), 3 * count, 0);
  }
}

#else

bool FormatsAhead() { return false; }

void NumberTexts::Make(const double*, std::size_t count, const int*) {
  std::fill_n(shapes_.begin(), 3 * count, 0);
}

#endif
