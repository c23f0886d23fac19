// Reading a committed case table of numbers: one row a line, '#' lines skipped.
#pragma once
#include <string>
#include <vector>

// The rows of tests/cases/<name>; every row must have `columns` numbers.
std::vector<std::vector<double>> ReadNumberTable(const std::string& name, std::size_t columns);
