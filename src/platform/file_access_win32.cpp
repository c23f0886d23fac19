#include "platform/file_access.h"

#include <io.h>

bool FileExists(const char* path) { return _access(path, 0) == 0; }
bool MayRead(const char* path) { return _access(path, 4) == 0; }
bool MayWrite(const char* path) { return _access(path, 2) == 0; }
