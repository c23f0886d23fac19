#include "reading/fields.h"

#include <charconv>
#include <cmath>
#include <cstring>

#include "common/char_class.h"
#include "ruvize_error_codes.h"
#include "platform/heap.h"

int SkipField(const char* statement, int* cursor) {
  int at = *cursor;
  if (statement[at] == '\0') return 0;
  while (statement[at] != ' ' && statement[at] != '\0') ++at;
  while (statement[at] == ' ') ++at;
  *cursor = at;
  return 1;
}

int NextWord(const char* statement, int* cursor, char* word, int max, int32_t* error) {
  word[0] = '\0';
  if (AtStatementEnd(statement, *cursor)) {
    *error = ErrBadEnd;
    return 0;
  }
  const char* field = statement + *cursor;
  int length = 0;
  while (length < max && field[length] != ' ' && field[length] != '\0') {
    word[length] = field[length];
    ++length;
  }
  word[length] = '\0';
  SkipField(statement, cursor);
  return 1;
}

int NextKeyword(const char* statement, int* cursor, int32_t* token, int32_t* error) {
  char word[KeywordWordMax + 1];
  *token = TokNone;
  if (!NextWord(statement, cursor, word, KeywordWordMax, error)) return 0;
  for (char* c = word; *c != '\0'; ++c) *c = static_cast<char>(ToUpper(*c));
  *token = LookUpKeyword(word);
  if (*token == TokNone) {
    *error = ErrBadKeyword;
    return 0;
  }
  return 1;
}

namespace {

bool IsAsciiDigit(char c) { return c >= '0' && c <= '9'; }

// The spans of a number as the conversion accepts it.
struct NumberSpans {
  const char* mantissa;  // digits and point, after the sign
  int mantissaLength;
  bool negative;
  const char* exponent;  // sign and digits after the letter, or null
  int exponentLength;
};

bool ScanNumber(const char* text, NumberSpans* spans) {
  const char* c = text;
  while (*c == ' ' || (*c >= '\t' && *c <= '\r')) ++c;
  spans->negative = *c == '-';
  if (*c == '+' || *c == '-') ++c;
  spans->mantissa = c;
  int digits = 0;
  while (IsAsciiDigit(*c)) ++c, ++digits;
  if (*c == '.') {
    ++c;
    while (IsAsciiDigit(*c)) ++c, ++digits;
  }
  if (digits == 0) return false;
  spans->mantissaLength = static_cast<int>(c - spans->mantissa);
  spans->exponent = nullptr;
  spans->exponentLength = 0;
  if (*c == 'e' || *c == 'E' || *c == 'd' || *c == 'D') {
    const char* e = c + 1;
    if (*e == '+' || *e == '-') ++e;
    if (IsAsciiDigit(*e)) {
      while (IsAsciiDigit(*e)) ++e;
      spans->exponent = c + 1;
      spans->exponentLength = static_cast<int>(e - spans->exponent);
    }
  }
  return true;
}

// Decimal order of magnitude of a scanned number beyond the double range:
// above zero it overflowed, otherwise it underflowed.
long MagnitudeOrder(const NumberSpans& spans) {
  const char* m = spans.mantissa;
  const int n = spans.mantissaLength;
  int i = 0;
  while (i < n && m[i] == '0') ++i;
  long order = 0;
  while (i < n && IsAsciiDigit(m[i])) ++i, ++order;
  if (order == 0 && i < n && m[i] == '.') {
    for (++i; i < n && m[i] == '0'; ++i) --order;
  }
  long exponent = 0;
  for (int k = 0; k < spans.exponentLength; ++k) {
    char c = spans.exponent[k];
    if (IsAsciiDigit(c) && exponent < 100000) exponent = exponent * 10 + (c - '0');
  }
  if (spans.exponentLength > 0 && spans.exponent[0] == '-') exponent = -exponent;
  return order + exponent;
}

}  // namespace

double ConvertNumber(const char* text) {
  NumberSpans spans;
  if (!ScanNumber(text, &spans)) return 0.0;
  // from_chars knows only 'e': the text is rewritten as mantissa e exponent.
  const char* exponent = spans.exponent ? spans.exponent : "0";
  const int exponentLength = spans.exponent ? spans.exponentLength : 1;
  const int used = spans.mantissaLength + 1 + exponentLength;
  char local[256];
  char* copy = used <= static_cast<int>(sizeof local)
                   ? local
                   : static_cast<char*>(HeapAllocate(static_cast<std::size_t>(used)));
  if (copy == nullptr) return 0.0;
  std::memcpy(copy, spans.mantissa, spans.mantissaLength);
  copy[spans.mantissaLength] = 'e';
  std::memcpy(copy + spans.mantissaLength + 1, exponent, exponentLength);
  double value = 0.0;
  auto result = std::from_chars(copy, copy + used, value, std::chars_format::general);
  if (result.ec == std::errc::result_out_of_range) {
    value = MagnitudeOrder(spans) > 0 ? HUGE_VAL : 0.0;
  }
  if (copy != local) HeapRelease(copy);
  return spans.negative ? -value : value;
}

int32_t ConvertInteger(const char* text) {
  const char* c = text;
  while (*c == ' ' || (*c >= '\t' && *c <= '\r')) ++c;
  bool negative = *c == '-';
  if (*c == '+' || *c == '-') ++c;
  int64_t value = 0;
  for (; IsAsciiDigit(*c); ++c) {
    if (value <= INT32_MAX) value = value * 10 + (*c - '0');
  }
  if (negative) value = -value;
  if (value > INT32_MAX) return INT32_MAX;
  if (value < INT32_MIN) return INT32_MIN;
  return static_cast<int32_t>(value);
}

int NextNumber(const char* statement, int* cursor, double* value, int32_t* error) {
  *value = ConvertNumber(statement + *cursor);
  if (!SkipField(statement, cursor)) {
    *error = ErrBadEnd;
    return 0;
  }
  return 1;
}

int NextInteger(const char* statement, int* cursor, int32_t* value, int32_t* error) {
  *value = ConvertInteger(statement + *cursor);
  if (!SkipField(statement, cursor)) {
    *error = ErrBadEnd;
    return 0;
  }
  return 1;
}

int NextNumberPair(const char* statement, int* cursor, double* first, double* second,
                   int32_t* error) {
  *first = ConvertNumber(statement + *cursor);
  SkipField(statement, cursor);
  return NextNumber(statement, cursor, second, error);
}
