// Text order for sorting and matching names.
#pragma once

// Case ignored, 8-bit letters upper-cased as ToUpper does, byte order
// otherwise (so "SystemPath10" sorts before "SystemPath2"). <0, 0 or >0.
int CompareTextNoCase(const char* a, const char* b);
// Byte order, case counts.
int CompareText(const char* a, const char* b);
