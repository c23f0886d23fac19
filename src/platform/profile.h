// Private-profile (INI) access to the configuration file: section lines in
// square brackets, then key=value lines. Section and key names match without
// regard to case.
#pragma once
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
