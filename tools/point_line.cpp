#include "point_line.h"

#include <charconv>
#include <cmath>

#include "text_encoding.h"

namespace {

bool IsSeparator(char c) { return c == ' ' || c == '\t' || c == ',' || c == '\r'; }

// The next field from position on, or an empty span at the end of the line.
FieldSpan NextField(std::string_view line, std::size_t position) {
  while (position < line.size() && IsSeparator(line[position])) ++position;
  FieldSpan span{position, position};
  while (span.end < line.size() && !IsSeparator(line[span.end])) ++span.end;
  return span;
}

std::string_view Text(std::string_view line, FieldSpan span) {
  return line.substr(span.begin, span.end - span.begin);
}

}  // namespace

bool ParseNumber(std::string_view field, double* value) {
  // from_chars takes a minus but no plus; either way a number has one sign.
  if (field.starts_with('+')) {
    field.remove_prefix(1);
    if (field.starts_with('-')) return false;
  }
  if (field.empty() || field.front() == '+') return false;
  const char* end = field.data() + field.size();
  auto [stop, error] = std::from_chars(field.data(), end, *value);
  return error == std::errc() && stop == end && std::isfinite(*value);
}

void ParsePointLine(std::string_view line, PointLine* parsed) {
  parsed->kind = LineKind::PassThrough;
  parsed->coordinates = 0;
  parsed->values[2] = 0.0;
  // A byte-order mark, as some spreadsheets write it, stays in the output.
  constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";
  FieldSpan first = NextField(line, line.starts_with(ByteOrderMark) ? ByteOrderMark.size() : 0);
  if (first.begin == first.end || line[first.begin] == '#') return;

  parsed->kind = LineKind::Malformed;
  static const char* const names[] = {"x", "y"};
  FieldSpan span = first;
  for (int i = 0; i < 2; ++i) {
    if (span.begin == span.end) {
      parsed->reason = "expected x and y, found only one field";
      return;
    }
    if (!ParseNumber(Text(line, span), &parsed->values[i])) {
      parsed->reason = std::string(names[i]) + " is not a number: " + Quoted(Text(line, span));
      return;
    }
    parsed->fields[i] = span;
    span = NextField(line, span.end);
  }
  parsed->kind = LineKind::Point;
  parsed->coordinates = 2;
  if (span.begin != span.end && ParseNumber(Text(line, span), &parsed->values[2])) {
    parsed->fields[2] = span;
    parsed->coordinates = 3;
  }
}

void AppendNumber(std::string* out, double value, int precision) {
  char buffer[400];  // fixed notation of the largest double with any precision we allow
  auto [end, error] =
      std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, precision);
  if (error != std::errc()) {
    out->append("nan");
    return;
  }
  const char* begin = buffer;
  if (*begin == '-' && std::string_view(begin + 1, end - begin - 1).find_first_not_of("0.") ==
                           std::string_view::npos) {
    ++begin;
  }
  out->append(begin, static_cast<std::size_t>(end - begin));
}

void AppendRewrittenLine(std::string* out, std::string_view line, const PointLine& parsed,
                         const double* values, const int* precisions) {
  std::size_t copied = 0;
  for (int i = 0; i < parsed.coordinates; ++i) {
    out->append(line.substr(copied, parsed.fields[i].begin - copied));
    AppendNumber(out, values[i], precisions[i]);
    copied = parsed.fields[i].end;
  }
  out->append(line.substr(copied));
}
