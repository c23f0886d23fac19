// Compiling a description text and running points through it.
#pragma once
#include <string>
#include <vector>

// The points after the compiled chain; the compile must succeed.
std::vector<double> RunDescription(const std::string& text, std::vector<double> points);
