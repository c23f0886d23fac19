// Decimal numbers as point files hold them: read and written without regard
// to the locale, correctly rounded both ways, with the common short numbers
// on paths of their own because a file's text costs more than its projection.
#pragma once
#include <string>
#include <string_view>

// A whole field as a finite decimal number: one optional sign, digits with an
// optional decimal point, an optional exponent. False for anything else.
bool ParseNumber(std::string_view field, double* value);

// The number at p as ParseNumber reads the common short ones, up to the first
// byte that cannot continue it: its end, or nullptr for a number that needs
// the general reader or for no number. Lets a whole line be read in one pass.
const char* ReadPlainNumber(const char* p, const char* end, double* value);

inline constexpr int MaxPrecision = 17;
// The longest number written: a minus, 309 digits, the point and the decimals.
inline constexpr std::size_t MaxNumberChars = 330;

// Fixed notation with the given digits (0 to MaxPrecision) after the point:
// the exact value of the double rounded to nearest, ties to even. A result
// that rounds to zero carries no minus sign. WriteNumber returns the end and
// stores within MaxNumberChars of out, also beyond that end.
char* WriteNumber(char* out, double value, int precision);
void AppendNumber(std::string* out, double value, int precision);
