// The numbers of many points written at once, eight side by side where the
// processor has AVX-512: written one at a time, a number's digits cost more
// than its point's projection.
#pragma once
#include <cstddef>
#include <cstring>

#include "number_text.h"

// A number's text as WriteNumber writes it, made ahead; length 0 where it
// was not made and WriteNumber must write it.
struct NumberText {
  char text[28];
  int length;
};

// Whether this processor makes texts ahead; FormatPoints needs it.
bool FormatsAhead();

// Texts for count points of three values each (x, y, height), the value k
// of each at precisions[k]: made for values below 10^8 with at most 8
// decimals, but for the rare one near a tie, which WriteNumber rounds.
void FormatPoints(const double* values, std::size_t count, const int* precisions,
                  NumberText* texts);

// The value's text, made ahead or written now; stores as WriteNumber does.
inline char* WriteNumberText(char* out, const NumberText& text, double value, int precision) {
  if (text.length == 0) return WriteNumber(out, value, precision);
  // The whole buffer: one fixed copy is cheaper than one of the text's length.
  static_assert(sizeof text.text <= MaxNumberChars);
  std::memcpy(out, text.text, sizeof text.text);
  return out + text.length;
}
