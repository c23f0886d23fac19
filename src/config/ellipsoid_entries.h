// The ellipsoid catalogue as its callers see it: every entry as a list, and
// one entry added, replaced or deleted in the file.
#pragma once
#include <cstdint>

// Four texts per entry (group, name, axis, inverse flattening) in the
// catalogue's order, into *list; a file that is there but cannot be opened
// lists as an empty catalogue. Fails with 5 or 103.
int ListEllipsoidEntries(char** list, int32_t* error);

// Adds or replaces (type 1) or deletes (type 216) the entry of that name and
// rewrites the file, sorted. The file is read and locked before the type and
// the texts are looked at: a missing or unreadable file (5, 101, 103) fails
// first, then an unknown type (6) or a text that does not fit or would not
// read back (10). On any failure the file stays as it was.
int ChangeEllipsoidEntry(short type, const char* group, const char* name, const char* axis,
                         const char* inverseFlattening, int32_t* error);
