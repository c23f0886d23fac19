// The texts of a list the library handed out.
#pragma once
#include <string>
#include <vector>

// Every text of *list, which is then released.
std::vector<std::string> TakeList(char** list);
