// A description's warnings on standard error, as check and transform print them.
#pragma once
#include <vector>

#include "ruvize.hpp"

// Each as "ruvize: warning: line L, field F (text): what", then its statement.
void ReportWarnings(const std::vector<ruvize::Warning>& warnings);
