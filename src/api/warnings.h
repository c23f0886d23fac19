// The notes of a compile as the C++ API's warnings.
#pragma once
#include <string>
#include <vector>

#include "reading/compile_notes.h"
#include "ruvize.hpp"

// original is the description text as read, from which each note's statement
// and line are taken.
std::vector<ruvize::Warning> DescribeNotes(const CompileNotes& notes, const std::string& original);
