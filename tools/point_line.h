// One line of a point file: which fields hold the coordinates, their values,
// and the rewritten line with the results put in their place.
#pragma once
#include <string>
#include <string_view>

enum class LineKind { PassThrough, Point, Malformed };

struct FieldSpan {
  std::size_t begin = 0;
  std::size_t end = 0;
};

struct PointLine {
  LineKind kind = LineKind::PassThrough;
  int coordinates = 0;  // 2 or 3 fields read from the line
  FieldSpan fields[3];
  double values[3] = {0.0, 0.0, 0.0};
  std::string reason;  // why a line is malformed
};

// Blank lines and '#' comments pass through. Otherwise the first two fields
// (separated by blanks, tabs or commas) are x and y; a third field that is a
// number is z, and everything after the coordinates passes through.
void ParsePointLine(std::string_view line, PointLine* parsed);

// A whole field as a finite decimal number; false when it is anything else.
bool ParseNumber(std::string_view field, double* value);

// Fixed notation with the given digits after the point, no locale; a result
// that rounds to zero carries no minus sign.
void AppendNumber(std::string* out, double value, int precision);

// The line with its coordinate fields replaced by values, each with its own
// precision.
void AppendRewrittenLine(std::string* out, std::string_view line, const PointLine& parsed,
                         const double* values, const int* precisions);
