#include "support/number_table.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

std::vector<std::vector<double>> ReadNumberTable(const std::string& name, std::size_t columns) {
  std::ifstream file(std::string(RUVIZE32_TEST_DIR "/cases/") + name);
  EXPECT_TRUE(file.is_open()) << name;
  std::vector<std::vector<double>> rows;
  std::string line;
  while (std::getline(file, line)) {
    if (line.empty() || line[0] == '#') continue;
    std::istringstream fields(line);
    std::vector<double> row;
    double value;
    while (fields >> value) row.push_back(value);
    EXPECT_EQ(row.size(), columns) << name << ": " << line;
    rows.push_back(row);
  }
  return rows;
}
