// The numbers of many points written at once, eight side by side where the
// processor has AVX-512: written one at a time, a number's digits cost more
// than its point's projection.
#pragma once
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

#include "number_text.h"

// Whether this processor makes texts ahead; without, NumberTexts makes none.
bool FormatsAhead();

// Texts of the values of points (x, y, height) made ahead, as WriteNumber
// writes them: for values below 10^8 with at most 8 decimals, but for the
// rare one near a tie, which WriteNumber rounds. Each value's whole part and
// fraction are kept as the digits of a word each, put together when written.
class NumberTexts {
 public:
  explicit NumberTexts(std::size_t points);

  // Texts for count points (at most the constructor's), the value k of each
  // at precisions[k].
  void Make(const double* values, std::size_t count, const int* precisions);
  bool Made(std::size_t i) const { return shapes_[i] != 0; }

  // A shape is the whole part's digit count and a minus bit; 0 where no
  // text was made.
  static constexpr unsigned WholeDigits = 15;
  static constexpr int MinusShift = 4;

  // Value i's text, made ahead or written now; stores as WriteNumber does.
  char* Write(char* out, std::size_t i, double value, int precision) const {
    const unsigned shape = shapes_[i];
    if (shape == 0) return WriteNumber(out, value, precision);
    *out = '-';
    out += shape >> MinusShift;
    std::memcpy(out, &wholes_[i], sizeof wholes_[i]);
    out += shape & WholeDigits;
    if (precision > 0) {
      *out++ = '.';
      std::memcpy(out, &fractions_[i], sizeof fractions_[i]);
      out += precision;
    }
    return out;
  }

 private:
  std::vector<uint64_t> wholes_;
  std::vector<uint64_t> fractions_;  // the precision's digits, first in the lowest byte
  std::vector<uint8_t> shapes_;
};
