// A description that from-proj wrote, read back before it is given out: it
// must compile to what its statements alone compile to, so that nothing
// taken from a definition (a name, a remark) ended a comment or a statement
// or began another.
#pragma once
#include <string>

// Empty when text does; else what is wrong, in English.
std::string ReadBackProblem(const std::string& text, const std::string& statements);
