#include "platform/file_access.h"

#include <unistd.h>

bool FileExists(const char* path) { return access(path, F_OK) == 0; }
bool MayRead(const char* path) { return access(path, R_OK) == 0; }
bool MayWrite(const char* path) { return access(path, W_OK) == 0; }
