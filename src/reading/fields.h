// Field readers: each starts at the statement cursor (on a field or on the
// statement's terminating NUL), advances it past what it read, returns 1 or 0
// and on failure writes the error code. None changes the statement.
#pragma once
#include <cstdint>

#include "reading/keywords.h"

constexpr int KeywordWordMax = 15;

inline bool AtStatementEnd(const char* statement, int cursor) { return statement[cursor] == '\0'; }

int SkipField(const char* statement, int* cursor);
int NextWord(const char* statement, int* cursor, char* word, int max, int32_t* error);
int NextKeyword(const char* statement, int* cursor, int32_t* token, int32_t* error);
int NextNumber(const char* statement, int* cursor, double* value, int32_t* error);
int NextInteger(const char* statement, int* cursor, int32_t* value, int32_t* error);
int NextNumberPair(const char* statement, int* cursor, double* first, double* second,
                   int32_t* error);

// Decimal conversion independent of the locale: blanks, sign, digits with an
// optional '.' fraction, an exponent after e, E, d or D. Stops at the first
// character that does not fit; no number reads as 0.0.
double ConvertNumber(const char* text);
// Sign and decimal digits; no digits read as 0, beyond 32 bits saturates.
int32_t ConvertInteger(const char* text);
