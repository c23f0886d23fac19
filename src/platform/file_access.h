// Whether this process may read or write a file (or change a directory), for
// explaining a refusal; the operations themselves never rely on it.
#pragma once

bool FileExists(const char* path);
bool MayRead(const char* path);
bool MayWrite(const char* path);
