// The platform's locale-aware comparisons.
#include "platform/text_compare.h"

#include <windows.h>

int CompareTextNoCase(const char* a, const char* b) { return lstrcmpiA(a, b); }

int CompareText(const char* a, const char* b) { return lstrcmpA(a, b); }
