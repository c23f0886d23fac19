// Private-profile (INI) access to the configuration file: section lines in
// square brackets, then key=value lines. Section and key names match without
// regard to case.
#pragma once
#include <cstddef>
#include <cstdint>

// With a key: its value, cut to size - 1 characters and terminated, or
// defaultText when the file, the section or the key does not exist.
// With a null key: the names of the section's keys in the order of the file,
// each terminated, then one more NUL; names that do not fit whole are left
// off; an empty or missing section gives an empty list.
// Returns the number of bytes written before the final NUL. An empty file
// name (no configuration path) reads as a file that does not exist.
// A file that cannot be read for lack of memory reads as a missing one too,
// and sets *outOfMemory where it is given (cleared otherwise), so that a
// caller can fail rather than take the default for the file's contents.
uint32_t GetProfileText(const char* section, const char* key, const char* defaultText,
                        char* buffer, uint32_t size, const char* file,
                        bool* outOfMemory = nullptr);

// Sets the key to value, creating the file, the section and the key as
// needed; a null value deletes the key (a missing key is no error). Every
// other line of the file is kept. Nonzero on success, zero when the file
// cannot be written, when file is empty, or when a name or value cannot be
// written so that it reads back the same (a line break, a key with '=' or
// beginning with '[' or ';').
int WriteProfileText(const char* section, const char* key, const char* value, const char* file);

// One section of a file read once, for a caller that reads many of its keys:
// the same reads as GetProfileText's, from the file as it was when read. The
// Linux layer keeps the file's bytes; the Windows one reads key by key
// through the system, which keeps the file cached, so file and section must
// outlive it there.
struct ProfileSection {
  const char* file = nullptr;
  const char* section = nullptr;
  char* contents = nullptr;
  std::size_t begin = 0;  // the section's lines, its header excluded
  std::size_t end = 0;
};

// 1, or 0 when memory ran out (nothing is then held). A missing file or
// section reads as an empty one.
int ReadProfileSection(const char* section, const char* file, ProfileSection* read);
// GetProfileText's reads of key (null: the list of keys) in the section read.
uint32_t GetSectionText(const ProfileSection& read, const char* key, const char* defaultText,
                        char* buffer, uint32_t size);
void ReleaseProfileSection(ProfileSection* read);
