// The library's error texts, looked up by id as LoadStringA finds them in the
// Windows string table.
#pragma once

// Copies the text with that id into buffer, at most size - 1 bytes, and
// terminates it. Returns the number of bytes copied, 0 when there is no text
// with that id (buffer then holds the empty text). A size below 1 writes
// nothing.
int LoadErrorString(int id, char* buffer, int size);
