// The ellipsoid catalogue: the entries of the ellipsoid file in memory, the
// file's format as read and as written, and reading and rewriting the file
// that the configuration names.
#pragma once
#include <cstddef>
#include <cstdint>
#include <cstdio>

#include "platform/rewrite_file.h"

constexpr int EllipsoidGroupSize = 80;
constexpr int EllipsoidNameSize = 50;
constexpr int EllipsoidNumberSize = 20;

// The texts as they stand in the file.
struct EllipsoidEntry {
  char group[EllipsoidGroupSize];
  char name[EllipsoidNameSize];
  char axis[EllipsoidNumberSize];
  char inverseFlattening[EllipsoidNumberSize];
};

struct EllipsoidCatalogue {
  EllipsoidEntry* entries = nullptr;
  int32_t count = 0;
  int32_t room = 0;
};

// Appends a copy of entry, making room for 10 more when full; false, with the
// catalogue unchanged, when memory is exhausted.
bool AppendEllipsoidEntry(EllipsoidCatalogue* catalogue, const EllipsoidEntry& entry);
void RemoveEllipsoidEntry(EllipsoidCatalogue* catalogue, int32_t index);
// Index of the first entry of exactly that name, or -1.
int32_t FindEllipsoidEntry(const EllipsoidCatalogue& catalogue, const char* name);
// By group, then by name, both without regard to case.
void SortEllipsoidCatalogue(EllipsoidCatalogue* catalogue);
void ReleaseEllipsoidCatalogue(EllipsoidCatalogue* catalogue);

// Appends the entries of the open file, in its order; false when memory is
// exhausted.
bool ReadEllipsoidLines(std::FILE* file, EllipsoidCatalogue* catalogue);
// Lays the file out as the writer writes it: group lines, entry lines in
// padded columns, CR LF line ends. Returns the length of the whole text and
// writes as much of it as fits into size bytes of text (terminated), nothing
// when text is null.
std::size_t LayOutEllipsoidLines(const EllipsoidCatalogue& catalogue, char* text,
                                 std::size_t size);

// The path (FoundFileSize bytes) of the ellipsoid file that the configuration
// names; false when it is nowhere to be found.
bool FindEllipsoidFile(char* path);

// The file that the configuration names: found through the search paths (5),
// read whole (101, 103). On failure the catalogue is empty.
int ReadEllipsoidCatalogue(EllipsoidCatalogue* catalogue, int32_t* error);
// The same for a change: the file is also locked against other writers until
// the hold is released, so that a rewrite starts from what it replaces. A
// file the writer may not write is not read (101). On failure nothing is held.
int HoldEllipsoidCatalogue(EllipsoidCatalogue* catalogue, FileHold* hold, int32_t* error);
// Replaces the held file's contents with the catalogue; the old file stays
// whole when it cannot be written (101) or memory is exhausted (103).
int WriteEllipsoidCatalogue(const EllipsoidCatalogue& catalogue, FileHold* hold,
                            int32_t* error);
