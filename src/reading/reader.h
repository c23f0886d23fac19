// Reading a description: the whole file into one buffer, comments removed and
// the text compacted in place into NUL-terminated statements.
#pragma once
#include <cstddef>
#include <cstdint>
#include <cstdio>

struct DescriptionText {
  char* buffer;         // HeapRelease when done
  std::size_t length;  // bytes in use
};

// Reads the open file whole into a buffer one byte larger than the file.
// Returns false (the compile's 103) when its size cannot be found or no buffer
// can be had; the file is closed in every case.
bool LoadDescriptionText(std::FILE* file, DescriptionText* text);
// The same for a pipe, read to its end into a buffer with a byte to spare.
bool LoadDescriptionStream(std::FILE* file, DescriptionText* text);

// Removes "/*" comments (to the end of their line) in place; returns the new length.
std::size_t StripComments(char* buffer, std::size_t length);

// The line (1 first) on which statement index (0 first) of the text as read
// begins, as StripComments and SplitStatements divide it; 0 beyond the last.
int64_t StatementLine(const char* text, std::size_t length, int32_t index);

// Compacts the text into statements separated by NULs, fields by single
// blanks, and appends the end marker "STOP" when the text shrank by at least
// five bytes (at *addedStop, when given; it stays as it is when none was
// added). Needs one byte of room after length; returns the new length.
std::size_t SplitStatements(char* buffer, std::size_t length, std::size_t* addedStop = nullptr);
