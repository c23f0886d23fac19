#include "platform/file_access.h"

#include <io.h>

bool MayRead(const char* path) { return _access(path, 4) == 0; }
bool MayWrite(const char* path) { return _access(path, 2) == 0; }
