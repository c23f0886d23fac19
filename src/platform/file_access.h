// Whether a file is there, and whether this process may read or write it (or
// change a directory), for explaining a refusal; the operations never rely on
// it.
#pragma once

bool FileExists(const char* path);
bool MayRead(const char* path);
bool MayWrite(const char* path);
