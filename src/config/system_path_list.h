// The configuration's path and its search keys, as a list for the caller.
#pragma once
#include <cstdint>

// The path of VUROVARE.INI, then the names of the "SystemPath" keys in search
// order, as a list into *list. Fails with 103.
int SystemPathKeyList(char** list, int32_t* error);
