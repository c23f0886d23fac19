// The two forms of a system name: the readable one (white space tidied) for
// display, the compact one (no blanks) inside registry keys.
#pragma once

inline constexpr int SystemNameSize = 200;  // 199 characters and the NUL
inline constexpr int TransKeySize = 100;    // 99 characters and the NUL
inline constexpr char TransKeyArrow[] = "->";

// White space at the ends removed, every run inside made one blank; at most
// n - 1 characters of text (after its leading white space) are taken.
// Returns 1, or 0 when what was left off holds more than white space.
int NormalName(const char* text, int n, char* result);

// text without its blanks (byte 32; tabs stay), cut to size - 1 characters.
// Returns 1, or 0 when it was cut.
int CompactName(const char* text, int size, char* result);

// CompactName(source) "->" CompactName(target) into key (TransKeySize
// bytes). Returns 1, or 0 with the empty key when a compact name exceeds 199
// characters or the key 99: such names are refused rather than cut, since a
// cut key could name another pair.
int TransKey(const char* source, const char* target, char* key);
