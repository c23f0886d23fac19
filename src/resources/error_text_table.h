// The error texts as the Linux build carries them: generated at build time
// from error_texts.txt, in Windows-1252.
#pragma once

struct ErrorTextEntry {
  int id;
  const char* text;
};

extern const ErrorTextEntry ErrorTextTable[];
extern const int ErrorTextCount;
