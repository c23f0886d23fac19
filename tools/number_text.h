// Decimal numbers as point files hold them: read and written without regard
// to the locale, exactly (correctly rounded both ways), and fast enough that
// the text, not the projection, sets the pace only a little.
#pragma once
#include <string>
#include <string_view>

// A whole field as a finite decimal number: one optional sign, digits with an
// optional decimal point, an optional exponent. False for anything else.
bool ParseNumber(std::string_view field, double* value);

// Fixed notation with the given digits (0 to 17) after the point: the exact
// value of the double rounded to nearest, ties to even. A result that rounds
// to zero carries no minus sign.
void AppendNumber(std::string* out, double value, int precision);
