#include "platform/file_access.h"

#include <unistd.h>

bool MayRead(const char* path) { return access(path, R_OK) == 0; }
bool MayWrite(const char* path) { return access(path, W_OK) == 0; }
